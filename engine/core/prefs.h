// Prefs: the persistent preference store. Case-sensitive keys, int32 or string values; a
// key holds one type (read as the other type, it gives the default). A write is durable
// when the call returns.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<std::int32_t, std::string>;

class Prefs {
public:
    virtual ~Prefs() = default;
    std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    void setInt(std::string_view key, std::int32_t value) { store(key, value); }
    void setString(std::string_view key, std::string_view value) { store(key, std::string(value)); }
    // A value read back for this run only and never stored (a choice made on the command
    // line); a later set stores as usual.
    void setIntForThisRun(std::string_view key, std::int32_t value) { values_[std::string(key)] = value; }
    std::optional<PrefValue> find(std::string_view key) const;   // absent: never written
    const std::map<std::string, PrefValue, std::less<>>& entries() const { return values_; }

protected:
    virtual void store(std::string_view key, PrefValue value) = 0;
    std::map<std::string, PrefValue, std::less<>> values_;   // every entry, for fast reads
};

// Lives only as long as the process: tests, and the fallback when no file can be used.
class MemoryPrefs : public Prefs {
protected:
    void store(std::string_view key, PrefValue value) override { values_[std::string(key)] = std::move(value); }
};

}  // namespace engine
