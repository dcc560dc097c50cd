#include "engine/core/sqlite_prefs.h"

#include <sqlite3.h>

#include "engine/core/log.h"

namespace engine {

namespace {

bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

}  // namespace

std::unique_ptr<SqlitePrefs> SqlitePrefs::open(const std::string& path, Log& log) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<SqlitePrefs> prefs(db ? new SqlitePrefs(db, log) : nullptr);
    std::string error = rc == SQLITE_OK ? "" : (db ? sqlite3_errmsg(db) : "out of memory");
    if (rc == SQLITE_OK && prefs->load(error)) return prefs;
    log.write("Preferences file " + path + " cannot be used (" + error + "); settings are kept for this run only");
    if (!prefs && db) sqlite3_close(db);
    return nullptr;
}

std::unique_ptr<Prefs> SqlitePrefs::openOrMemory(const std::string& path, Log& log) {
    if (auto prefs = open(path, log)) return prefs;
    return std::make_unique<MemoryPrefs>();
}

bool SqlitePrefs::load(std::string& error) {
    sqlite3_busy_timeout(db_, 2000);
    const bool readOnly = sqlite3_db_readonly(db_, "main") == 1;
    // WAL with FULL sync: a committed write is on disk when sqlite3_step returns.
    if (!readOnly && !exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", error)) return false;
    if (!readOnly && !exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                                "int_value INTEGER, text_value TEXT)", error))
        return false;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, int_value, text_value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    while (sqlite3_step(select) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (!key) continue;
        if (sqlite3_column_type(select, 2) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            values_[key] = std::string(text ? text : "");
        } else {
            values_[key] = static_cast<std::int32_t>(sqlite3_column_int64(select, 1));
        }
    }
    sqlite3_finalize(select);
    if (readOnly) {
        writeFailed_ = true;
        log_.write("Preferences file is read-only; settings are kept for this run only");
    }
    const char* upsertSql =
        "INSERT INTO prefs (key, int_value, text_value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, text_value = excluded.text_value";
    if (sqlite3_prepare_v2(db_, upsertSql, -1, &upsert_, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

SqlitePrefs::~SqlitePrefs() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

void SqlitePrefs::store(std::string_view key, PrefValue value) {
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int64(upsert_, 2, *i);
        sqlite3_bind_null(upsert_, 3);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_null(upsert_, 2);
        sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE && !writeFailed_) {
        // The game goes on with the value in memory; say so once rather than every write.
        writeFailed_ = true;
        log_.write(std::string("Preferences could not be saved (") + sqlite3_errmsg(db_) + "); settings are kept for this run only");
    }
    values_[std::string(key)] = std::move(value);
}

}  // namespace engine
