/*
 * Opens an SQLite file, checks it and copies its rows into values_; after that each store writes
 * one row through a single prepared statement and updates the map. tryOpen makes the connection
 * and load does the checking and reading, and between them they sort a failure into damaged or
 * unavailable. openOrReset acts on that difference: a damaged file is moved away and the path
 * tried once more, while an unavailable one leads to a store in memory. A failed write does not
 * stop the game, since the map still takes the value.
 */
#include "engine/core/sqlite_prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/set_aside.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    // The message is allocated by SQLite and has to go back through sqlite3_free, which accepts
    // null. It is copied into the string first.
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// The database's own check of its pages: true with `verdict` "ok" or what it found; false
// when the check itself could not run (the SQLite code in `code`).
bool quickCheck(sqlite3* db, std::string& verdict, int& code) {
    sqlite3_stmt* check = nullptr;
    code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(check);
    // One row is enough: a sound database answers with the single row "ok", and a bad one with its
    // first finding. The text belongs to the statement, so it is copied before the finalize.
    const auto* text = code == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    verdict = text ? text : sqlite3_errmsg(db);
    sqlite3_finalize(check);
    return code == SQLITE_ROW;
}

}  // namespace

// The game writes 32-bit values only; a larger one (an edited or foreign file) is held at
// the nearest value that fits rather than wrapped, so a huge balance does not turn negative.
std::int32_t SqlitePrefs::readInt(const char* key, std::int64_t stored) {
    // Clamped while still 64 bits wide: 3000000000 is read as 2147483647.
    auto held = std::clamp<std::int64_t>(stored, INT32_MIN, INT32_MAX);
    if (held != stored)
        log_.write("Preference '" + std::string(key) + "' holds " + std::to_string(stored) + ", out of range; read as " +
                   std::to_string(held));
    return static_cast<std::int32_t>(held);
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::tryOpen(const std::string& path, Log& log, Opened& outcome, std::string& error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually gives a handle even when opening fails, and that handle must be closed too.
    // Wrapping it before looking at rc leaves this to the destructor on every return, after the
    // error text has been read from it.
    std::unique_ptr<SqlitePrefs> prefs(db ? new SqlitePrefs(db, log) : nullptr);
    if (rc != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        outcome = rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT ? Opened::Damaged : Opened::Unavailable;
        if (!prefs && db) sqlite3_close(db);
        return nullptr;
    }
    // Opening does not yet read the file, so one that is no database usually shows itself here.
    outcome = prefs->load(error);
    return outcome == Opened::Usable ? std::move(prefs) : nullptr;
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::open(const std::string& path, Log& log) {
    Opened outcome;
    std::string error;
    if (auto prefs = tryOpen(path, log, outcome, error)) return prefs;
    log.write("Preferences file " + path + " cannot be used (" + error + "); settings are kept for this run only");
    return nullptr;
}

std::unique_ptr<Prefs> SqlitePrefs::openOrReset(const std::string& path, Log& log, std::string& setAside) {
    Opened outcome;
    std::string error;
    if (auto prefs = tryOpen(path, log, outcome, error)) return prefs;
    // A locked or unreachable file may be perfectly good, so just the damaged outcome leads to a
    // rename. The failed attempt has already closed its connection.
    if (outcome == Opened::Damaged) {
        std::string moveError;
        fs::path aside = setAsideDamaged(path, moveError);
        // Its journal belongs with it.
        for (const char* companion : {"-wal", "-shm"}) {
            std::error_code ec;
            // SQLite finds these files by the database's name, so "prefs.sqlite3-wal" becomes
            // "prefs.sqlite3.bad-1-wal". Left behind, it would sit beside the fresh database as if
            // it were its own.
            if (!aside.empty() && fs::exists(withSuffix(path, companion), ec))
                fs::rename(withSuffix(path, companion), withSuffix(aside, companion), ec);
        }
        std::string freshError;
        // The path is free now, so this attempt creates a new file. Its error is kept apart so
        // that the log can still give the first one.
        auto fresh = aside.empty() ? nullptr : tryOpen(path, log, outcome, freshError);
        if (fresh) {
            setAside = aside.string();
            log.write("Preferences file " + path + " is damaged (" + error + "); set aside as " + setAside +
                      ", saved progress starts afresh");
            return fresh;
        }
        error += aside.empty() ? "; cannot set it aside: " + moveError : "; no fresh file either: " + freshError;
    }
    log.write("Preferences file " + path + " cannot be used (" + error + "); settings are kept for this run only");
    return std::make_unique<MemoryPrefs>();
}

SqlitePrefs::Opened SqlitePrefs::load(std::string& error) {
    // The codes that say the file itself is bad, not the folder or another process.
    auto failed = [&](int code) {
        error = sqlite3_errmsg(db_);
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Opened::Damaged : Opened::Unavailable;
    };
    // Waits up to two seconds for another process's lock before giving up.
    sqlite3_busy_timeout(db_, 2000);
    // SQLite falls back to reading when the file is write-protected, although writing was asked
    // for. The statements that would write are then skipped.
    const bool readOnly = sqlite3_db_readonly(db_, "main") == 1;
    // WAL with FULL sync: a committed write is on disk when sqlite3_step returns.
    if (!readOnly && !exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", error)) return failed(sqlite3_errcode(db_));
    if (!exec(db_, "SELECT 1 FROM sqlite_master LIMIT 1", error)) return failed(sqlite3_errcode(db_));
    std::string verdict;
    if (int code = 0; !quickCheck(db_, verdict, code)) return failed(code);
    if (verdict != "ok") {
        error = "its pages do not check out: " + verdict;
        return Opened::Damaged;
    }
    if (!readOnly && !exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                                "int_value INTEGER, text_value TEXT)", error))
        return failed(sqlite3_errcode(db_));
    sqlite3_stmt* select = nullptr;
    // On a read-only file the table may simply be absent, because creating it was skipped. The
    // same SQLITE_ERROR then counts as unavailable, not damaged.
    if (int rc = sqlite3_prepare_v2(db_, "SELECT key, int_value, text_value FROM prefs", -1, &select, nullptr); rc != SQLITE_OK) {
        // A "prefs" table of another shape: some other program's database, not ours to use.
        Opened outcome = rc == SQLITE_ERROR && !readOnly ? Opened::Damaged : failed(rc);
        error = sqlite3_errmsg(db_);
        return outcome;
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // An existing table is used as it stands and may allow null keys, which cannot become a
        // string.
        if (!key) continue;
        // The text column decides the kind of the entry. Without text it is a number, and a null
        // number reads as 0.
        if (sqlite3_column_type(select, 2) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            values_[key] = std::string(text ? text : "");
        } else {
            values_[key] = readInt(key, sqlite3_column_int64(select, 1));
        }
    }
    sqlite3_finalize(select);
    // The loop also ends on an error, and a store with part of its entries must not pass for the
    // whole.
    if (rc != SQLITE_DONE) return failed(rc);
    if (readOnly) {
        // Set in advance so that store, whose writes will fail, does not log the same thing again.
        writeFailed_ = true;
        log_.write("Preferences file is read-only; settings are kept for this run only");
    }
    const char* upsertSql =
        "INSERT INTO prefs (key, int_value, text_value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, text_value = excluded.text_value";
    if (sqlite3_prepare_v2(db_, upsertSql, -1, &upsert_, nullptr) != SQLITE_OK) return failed(sqlite3_errcode(db_));
    return Opened::Usable;
}

SqlitePrefs::~SqlitePrefs() {
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    // Both calls accept null, as after a failed open.
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

void SqlitePrefs::store(std::string_view key, PrefValue value) {
    // A statement that has been stepped must be reset before it takes new values.
    sqlite3_reset(upsert_);
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since the binding outlives this call and the
    // caller's key may not.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int64(upsert_, 2, *i);
        // The unused column is cleared, so an entry that changes from text to number is not read
        // back as text.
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
    // Reached after a failed write too, so reads in this run see the new value.
    values_[std::string(key)] = std::move(value);
}

}  // namespace engine
