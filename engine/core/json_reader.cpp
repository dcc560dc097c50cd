#include "engine/core/json_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kExcerptChars = 60;
constexpr std::size_t kReasonChars = 200;
constexpr int kExcerptDepth = 3;
constexpr std::size_t kPathFrames = 10;   // levels of a JSON path shown in a message

// Where the parser is: one frame per open array or object, for the JSON path of a fault.
struct PathFrame {
    bool array = false;
    std::size_t index = 0;
    std::string key;
};

std::string pathText(const std::vector<PathFrame>& frames) {
    std::string out;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (i == kPathFrames) return out + "...";
        const PathFrame& f = frames[i];
        if (f.array) out += "[" + std::to_string(f.index) + "]";
        else if (!f.key.empty()) out += (out.empty() ? "" : ".") + clipped(f.key);
    }
    return out.empty() ? "(top)" : out;
}

// The library's message without its "[json.exception...]" tag and its own position.
std::string reason(const std::string& what) {
    std::string_view text = what;
    if (auto tag = text.find("] "); tag != std::string_view::npos) text.remove_prefix(tag + 2);
    if (text.starts_with("parse error")) {
        if (auto colon = text.find(": "); colon != std::string_view::npos) text.remove_prefix(colon + 2);
    }
    return clipped(text, kReasonChars);   // it may quote a whole bad token
}

// Builds the document through the library's own builder, checking depth and keeping the
// path on the way.
template <class BasicJson>
class CheckedBuilder {
public:
    using Builder = nlohmann::detail::json_sax_dom_parser<BasicJson>;
    CheckedBuilder(BasicJson& root, std::string_view text) : builder_(root, false), text_(text) {}

    bool null() { return value(builder_.null()); }
    bool boolean(bool v) { return value(builder_.boolean(v)); }
    bool number_integer(typename BasicJson::number_integer_t v) { return value(builder_.number_integer(v)); }
    bool number_unsigned(typename BasicJson::number_unsigned_t v) { return value(builder_.number_unsigned(v)); }
    bool number_float(typename BasicJson::number_float_t v, const std::string& s) { return value(builder_.number_float(v, s)); }
    bool string(std::string& v) { return value(builder_.string(v)); }
    bool binary(typename BasicJson::binary_t& v) { return value(builder_.binary(v)); }
    bool start_object(std::size_t n) { return open(false) && builder_.start_object(n); }
    bool start_array(std::size_t n) { return open(true) && builder_.start_array(n); }
    bool key(std::string& k) {
        frames_.back().key = k;
        return builder_.key(k);
    }
    bool end_object() { return close(builder_.end_object()); }
    bool end_array() { return close(builder_.end_array()); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        fault(position, reason(ex.what()));
        return false;
    }

    const std::string& problem() const { return problem_; }

private:
    bool value(bool ok) {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
        return ok;
    }
    bool open(bool array) {
        if (frames_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            fault(positionHint(), "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
            return false;
        }
        frames_.push_back({array, 0, {}});
        return true;
    }
    bool close(bool ok) {
        frames_.pop_back();
        return value(ok);
    }
    // The parser does not pass a position to value events: find the bracket that opened the
    // level too deep by counting, which only a bad file pays for.
    std::size_t positionHint() const {
        std::size_t depth = 0;
        bool inString = false;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            char c = text_[i];
            if (inString) {
                if (c == '\\') ++i;
                else if (c == '"') inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                if (++depth > static_cast<std::size_t>(kMaxJsonDepth)) return i + 1;
            } else if (c == ']' || c == '}') {
                --depth;
            }
        }
        return text_.size();
    }
    void fault(std::size_t position, const std::string& why) {
        position = std::min(position, text_.size());
        std::size_t line = 1, lineStart = 0;
        for (std::size_t i = 0; i < position; ++i)
            if (text_[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        std::size_t column = position - lineStart;
        problem_ = pathText(frames_) + ": not valid JSON at line " + std::to_string(line) + ", column " +
                   std::to_string(column) + ": " + why;
    }

    Builder builder_;
    std::string_view text_;
    std::vector<PathFrame> frames_;
    std::string problem_;
};

bool isLayout(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool isStructural(char c) { return c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"'; }

// The text without the layout between its tokens (most of a pretty-printed file, and most
// of the library's reading time): the same tokens, so the same document or the same
// verdict. A run between two bare tokens ("1 2") stays one space, so they stay two.
std::string withoutLayout(std::string_view text) {
    std::string out(text.size(), '\0');
    char* to = out.data();
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        if (*at == '"') {
            const char* close = at + 1;
            while (close < end && *close != '"') close += *close == '\\' ? 2 : 1;
            close = std::min(close + 1, end);
            to = std::copy(at, close, to);
            at = close;
        } else if (!isLayout(*at)) {
            *to++ = *at++;
        } else {
            while (at < end && isLayout(*at)) ++at;
            // Kept first too: a byte order mark counts only as the very first bytes.
            bool bare = to == out.data() || !isStructural(to[-1]);
            if (bare && at < end && !isStructural(*at)) *to++ = ' ';
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

template <class BasicJson>
bool parseInto(BasicJson& doc, std::string_view text, std::string& problem) {
    CheckedBuilder<BasicJson> builder(doc, text);
    if (BasicJson::sax_parse(text, &builder) && !doc.is_discarded()) return true;
    problem = builder.problem().empty() ? "(top): not valid JSON" : builder.problem();
    return false;
}

template <class BasicJson>
BasicJson parseChecked(std::string_view text, const std::string& label, std::string& error) {
    BasicJson doc;
    std::string problem;
    if (parseInto(doc, withoutLayout(text), problem)) return doc;
    // Bad data is read again as written, for the line and column of the fault.
    doc = BasicJson();
    parseInto(doc, text, problem);
    error = label + ": " + problem;
    return nullptr;
}

void appendExcerpt(const Json& v, std::string& out, int depth) {
    if (out.size() > kExcerptChars) return;
    if (v.is_string()) {
        out += Json(clipped(v.get_ref<const std::string&>())).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    if (!v.is_structured()) {
        out += v.dump();
        return;
    }
    out += v.is_array() ? '[' : '{';
    if (depth >= kExcerptDepth && !v.empty()) out += "...";
    else {
        bool first = true;
        for (auto it = v.begin(); it != v.end() && out.size() <= kExcerptChars; ++it) {
            out += first ? "" : ",";
            first = false;
            if (v.is_object()) out += Json(clipped(it.key())).dump(-1, ' ', false, Json::error_handler_t::replace) + ":";
            appendExcerpt(*it, out, depth + 1);
        }
    }
    out += v.is_array() ? ']' : '}';
}

}  // namespace

std::string tooLarge(std::size_t maxBytes) { return "larger than the " + std::to_string(maxBytes) + " bytes allowed"; }

bool readDataFile(const fs::path& file, std::size_t maxBytes, std::string& bytes, std::string& error) {
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer forever.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok || !S_ISREG(info.st_mode)) error = "not a regular file";
    else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        error = tooLarge(maxBytes);
    bytes.clear();
    char buffer[65536];
    while (error.empty()) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = std::string("cannot be read (") + std::strerror(errno) + ")";
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // The size can grow while we read; the cap holds anyway.
        if (bytes.size() > maxBytes) error = tooLarge(maxBytes);
    }
    ::close(fd);
    if (!error.empty()) bytes.clear();
    return error.empty();
}

Json parseJson(std::string_view text, const std::string& label, std::string& error) {
    return parseChecked<Json>(text, label, error);
}

nlohmann::ordered_json parseOrderedJson(std::string_view text, const std::string& label, std::string& error) {
    return parseChecked<nlohmann::ordered_json>(text, label, error);
}

Json readJsonFile(const fs::path& file, std::string& error) {
    std::string bytes;
    if (!readDataFile(file, kMaxJsonFileBytes, bytes, error)) {
        error = file.string() + ": " + error;
        return nullptr;
    }
    return parseJson(bytes, file.string(), error);
}

std::string excerpt(const Json& value) {
    std::string out;
    appendExcerpt(value, out, 0);
    if (out.size() > kExcerptChars + 20) out = clipped(out);
    return out;
}

std::string printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            out += escaped;
        }
    }
    return out;
}

std::string clipped(std::string_view text, std::size_t limit) {
    std::size_t cut = std::min(limit, text.size());
    // Never split a UTF-8 sequence.
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    std::string out = printable(text.substr(0, cut));
    return cut < text.size() ? out + "..." : out;
}

}  // namespace engine
