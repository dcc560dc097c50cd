/*
 * Turns floats into whole-number text and reads such text back. parseShownNumber trims the text,
 * has normalise check its shape and drop the commas, and only then converts it, so a partly
 * numeric text such as "12 km" is refused rather than read as 12.
 */
#include "game/widgets/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace game {

namespace {
// The cast matters because the character functions are undefined for negative char values other
// than EOF.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Copies the digits of [sign] digits[,digits...][.digits][e[sign]digits] into `out`
// without the group separators; false when the text has any other shape.
bool normalise(std::string_view s, std::string& out) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
    bool digits = false;
    // A comma counts only after a digit, and group sizes are not checked: "1,250" gives "1250",
    // while ",5" fails.
    for (; i < s.size() && (isDigit(s[i]) || (s[i] == ',' && digits)); ++i)
        if (s[i] != ',') out += s[i], digits = true;
    if (i < s.size() && s[i] == '.') {
        out += s[i++];
        for (; i < s.size() && isDigit(s[i]); ++i) out += s[i], digits = true;
    }
    // Digits on either side of the point are enough, so ".5" and "5." pass but "." does not.
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        out += s[i++];
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
        bool exponent = false;
        for (; i < s.size() && isDigit(s[i]); ++i) out += s[i], exponent = true;
        if (!exponent) return false;
    }
    return i == s.size();
}
}  // namespace

std::string wholeNumberText(float value) {
    // Rounding comes before printing because "%.0f" alone would normally turn 2.5 into "2";
    // std::round gives 3, and -2.5 gives -3.
    double r = std::round(static_cast<double>(value));
    if (!std::isfinite(r)) return r > 0 ? "Infinity" : (r < 0 ? "-Infinity" : "NaN");
    if (r == 0) return "0";   // no "-0"
    // The largest float has 39 digits, so sign and terminator fit too.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", r);
    return buffer;
}

std::optional<float> parseShownNumber(std::string_view text) {
    std::string plain;
    if (!normalise(trimmed(text), plain)) return std::nullopt;
    float value = std::strtof(plain.c_str(), nullptr);
    // A well-formed number can still overflow: "1e99" becomes infinite and is refused.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace game
