/*
 * Reads typed values out of one JSON object and remembers the first thing that was wrong. The
 * readers look a key up through value, which gives a null for an absent one, so missing and
 * mistyped values fail the same type test and reach fail. The optional forms return their fallback
 * for an absent key and otherwise hand over to the required forms. Once a problem is recorded,
 * those return the low end of the range, an empty text or false.
 */
#include "engine/core/step_values.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace engine {

namespace {

// Returned by reference from value, so it has to outlive the call.
const Json kAbsent;

std::string shortNumber(double v) {
    // Whole numbers are written without an exponent, 1000000 as "1000000", and the size limit
    // keeps the cast within range. Others get the stream's six digits, so 16666.67 becomes
    // "16666.7".
    if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<std::int64_t>(v));
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

std::string rangeText(double low, double high) {
    // An end at the largest double means no limit on that side and is left out of the words.
    constexpr double kAny = std::numeric_limits<double>::max();
    if (low <= -kAny && high >= kAny) return {};
    if (high >= kAny) return "from " + shortNumber(low);
    if (low <= -kAny) return "up to " + shortNumber(high);
    return "from " + shortNumber(low) + " to " + shortNumber(high);
}

const Json& StepValues::value(std::string_view key) const {
    if (!step_.is_object()) return kAbsent;
    auto it = step_.find(key);
    return it == step_.end() ? kAbsent : *it;
}

const std::string& StepValues::fail(std::string_view key, const std::string& expected) {
    if (problem_.empty()) {
        const Json& got = value(key);
        // has tells an absent key, reported as "nothing", from a null that was written out.
        problem_ = "\"" + clipped(key) + "\": " + expected + ", got " + (has(key) ? excerpt(got) : std::string("nothing"));
    }
    return problem_;
}

std::string StepValues::text(std::string_view key, const char* expected) {
    const Json& v = value(key);
    if (ok() && v.is_string()) return v.get<std::string>();
    if (ok()) fail(key, expected);
    return {};
}

std::string StepValues::text(std::string_view key, std::string fallback, const char* expected) {
    return has(key) ? text(key, expected) : fallback;
}

std::int64_t StepValues::whole(std::string_view key, std::int64_t low, std::int64_t high, const char* expected) {
    const Json& v = value(key);
    if (!ok()) return low;
    // A number written as 3.0 counts as whole, 3.5 does not.
    bool whole = v.is_number_integer() || (v.is_number_float() && v.get<double>() == std::floor(v.get<double>()));
    double asDouble = v.is_number() ? v.get<double>() : 0;
    if (whole && asDouble >= static_cast<double>(low) && asDouble <= static_cast<double>(high)) {
        if (v.is_number_unsigned()) return static_cast<std::int64_t>(v.get<std::uint64_t>());
        if (v.is_number_integer()) return v.get<std::int64_t>();
        return static_cast<std::int64_t>(asDouble);
    }
    fail(key, std::string(expected) + " " + rangeText(static_cast<double>(low), static_cast<double>(high)));
    return low;
}

std::int64_t StepValues::whole(std::string_view key, std::int64_t fallback, std::int64_t low, std::int64_t high,
                               const char* expected) {
    // The fallback is returned as given, without a range check.
    return has(key) ? whole(key, low, high, expected) : fallback;
}

double StepValues::number(std::string_view key, double low, double high, const char* expected) {
    const Json& v = value(key);
    if (!ok()) return low;
    // The ends belong to the range: with 0 to 10, a 10 is accepted and 10.5 is a problem.
    if (v.is_number() && v.get<double>() >= low && v.get<double>() <= high) return v.get<double>();
    std::string range = rangeText(low, high);
    fail(key, range.empty() ? std::string(expected) : std::string(expected) + " " + range);
    return low;
}

double StepValues::number(std::string_view key, double fallback, double low, double high, const char* expected) {
    return has(key) ? number(key, low, high, expected) : fallback;
}

bool StepValues::flag(std::string_view key) {
    const Json& v = value(key);
    if (ok() && v.is_boolean()) return v.get<bool>();
    if (ok()) fail(key, "true or false");
    return false;
}

bool StepValues::flag(std::string_view key, bool fallback) { return has(key) ? flag(key) : fallback; }

}  // namespace engine
