// SqlitePrefs: the preference store in an SQLite file (prefs.sqlite3 in the save folder).
// Entries are read once at open and kept in memory; each write is its own committed
// transaction with synchronous=FULL, so it survives a crash once the call returns.
#pragma once
#include <memory>
#include <string>

#include "engine/core/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

class SqlitePrefs : public Prefs {
public:
    // The store at `path`, or null with one line in the log when the file cannot be used
    // (it is left untouched).
    static std::unique_ptr<SqlitePrefs> open(const std::string& path, Log& log);

    // What the game opens: the store at `path`. A file there that is not a usable
    // database (damaged, or not a database at all) is set aside as "<path>.bad-N", never
    // deleted, and a fresh store takes its place; `setAside` then names the old file. When
    // no file can be used (a locked or read-only folder), the store lives in memory for
    // this run. Either way, one line in the log.
    static std::unique_ptr<Prefs> openOrReset(const std::string& path, Log& log, std::string& setAside);
    ~SqlitePrefs() override;

protected:
    void store(std::string_view key, PrefValue value) override;

private:
    enum class Opened { Usable, Damaged, Unavailable };
    SqlitePrefs(sqlite3* db, Log& log) : db_(db), log_(log) {}
    static std::unique_ptr<SqlitePrefs> tryOpen(const std::string& path, Log& log, Opened& outcome, std::string& error);
    Opened load(std::string& error);
    std::int32_t readInt(const char* key, std::int64_t stored);

    sqlite3* db_;
    sqlite3_stmt* upsert_ = nullptr;
    Log& log_;
    bool writeFailed_ = false;
};

}  // namespace engine
