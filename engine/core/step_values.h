// StepValues: the values of one scenario step or expectation, read with their types and
// ranges checked, so no scenario file can abort the runner. The first problem is kept in
// the words of a FAIL line ("\"advance\": seconds from 0 to 16666.7, got 1e+300"); reads
// after a problem give their fallbacks, so a handler reads what it needs, then checks ok().
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_reader.h"

namespace engine {

class StepValues {
public:
    explicit StepValues(const Json& step) : step_(step) {}

    bool has(std::string_view key) const { return step_.is_object() && step_.contains(key); }
    const Json& value(std::string_view key) const;   // as written; null when absent
    bool ok() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

    // Required values: absent or of another kind is a problem.
    std::string text(std::string_view key, const char* expected = "a text");
    std::int64_t whole(std::string_view key, std::int64_t low, std::int64_t high, const char* expected = "a whole number");
    double number(std::string_view key, double low, double high, const char* expected = "a number");
    bool flag(std::string_view key);

    // Optional values: the fallback when absent.
    std::string text(std::string_view key, std::string fallback, const char* expected);
    std::int64_t whole(std::string_view key, std::int64_t fallback, std::int64_t low, std::int64_t high, const char* expected);
    double number(std::string_view key, double fallback, double low, double high, const char* expected);
    bool flag(std::string_view key, bool fallback);

    // Records "\"key\": expected, got <value>" (if it is the first problem) and returns it.
    const std::string& fail(std::string_view key, const std::string& expected);

private:
    const Json& step_;
    std::string problem_;
};

// The words of a range for messages: "from 0 to 1000000", "from 0" (no upper end), "".
std::string rangeText(double low, double high);

}  // namespace engine
