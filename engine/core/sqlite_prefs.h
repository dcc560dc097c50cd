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
    // The store at `path`, or null with one line in the log when the file is not a
    // usable database (it is left untouched).
    static std::unique_ptr<SqlitePrefs> open(const std::string& path, Log& log);
    // open(), else an in-memory store: the game always has preferences.
    static std::unique_ptr<Prefs> openOrMemory(const std::string& path, Log& log);
    ~SqlitePrefs() override;

protected:
    void store(std::string_view key, PrefValue value) override;

private:
    SqlitePrefs(sqlite3* db, Log& log) : db_(db), log_(log) {}
    bool load(std::string& error);

    sqlite3* db_;
    sqlite3_stmt* upsert_ = nullptr;
    Log& log_;
    bool writeFailed_ = false;
};

}  // namespace engine
