// JsonReader: the one way the game reads its JSON data (scenes, prefabs, includes, the
// scene list, scenarios, settings). A data file can neither hang nor crash the game: only
// regular files are read, never more than a cap, nesting stops at a depth the rest of the
// code can walk without running out of stack, and every fault is one line with the file
// and the JSON path where it happened.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

// Limits of one data file. Deeper nesting than this is bad data, not a scene: copying,
// comparing and printing JSON recurse once per level.
constexpr int kMaxJsonDepth = 256;
constexpr std::size_t kMaxJsonFileBytes = std::size_t{16} << 20;

// The bytes of a regular file of at most `maxBytes`; false with `error` (what is wrong,
// without the file name) for a missing, unreadable, special (FIFO, device) or oversized
// file. Never blocks.
bool readDataFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes, std::string& error);
std::string tooLarge(std::size_t maxBytes);   // readDataFile's text for a file over the cap

// Parses `text`; null with `error` = "<label>: <json path>: not valid JSON at line L,
// column C: <why>" for a syntax error, a number out of range or nesting too deep.
Json parseJson(std::string_view text, const std::string& label, std::string& error);
nlohmann::ordered_json parseOrderedJson(std::string_view text, const std::string& label, std::string& error);

// readDataFile + parseJson.
Json readJsonFile(const std::filesystem::path& file, std::string& error);

// A value for a message: short, whatever its size or depth ("[[[...]]]", "\"abc...\"").
std::string excerpt(const Json& value);
// Text for a one-line message: control characters shown as \xNN escapes, never written.
std::string printable(std::string_view text);
// Text from data for a message, cut to a readable length (and printable).
std::string clipped(std::string_view text, std::size_t limit = 80);

}  // namespace engine
