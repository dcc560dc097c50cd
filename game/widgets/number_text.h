// Numbers as the counting labels show and read them: whole numbers rounded half away from
// zero, and shown numbers read back with blanks, a sign, a decimal point and "," group
// separators allowed ("1,250" is 1250).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

std::string wholeNumberText(float value);
std::optional<float> parseShownNumber(std::string_view text);   // empty when it is no number

}  // namespace game
