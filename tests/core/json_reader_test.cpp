#include <gtest/gtest.h>

#include "engine/core/json_reader.h"

namespace {
using engine::Json;

struct Reading {
    const char* what;
    const char* text;
    const char* document;   // as compact JSON; null: refused
    const char* problem;    // the start of the refusal, with the position in the text as written
};

// The layout between tokens is read past quickly; what the text means, or why it is
// refused and where, stays as written.
TEST(JsonReaderTest, LayoutChangesNeitherTheDocumentNorTheVerdict) {
    const Reading kCases[] = {
        {"pretty printed", "{\n \"a\": [\n  1,\n  2.5\n ],\n \"b\": \"x y\"\n}\n", R"({"a":[1,2.5],"b":"x y"})", nullptr},
        {"layout inside strings", "[ \" a \\\" \\\\\" ,\t\"\\n \" ]", R"([" a \" \\","\n "])", nullptr},
        {"mark then layout", "\xEF\xBB\xBF [1]", "[1]", nullptr},
        {"numbers apart", "[1 2]", nullptr, "t: [1]: not valid JSON at line 1, column 4"},
        {"words apart", "[true\n  false]", nullptr, "t: [1]: not valid JSON at line 2, column 7"},
        {"key without a comma", "{\"a\": 1\n \"b\": 2}", nullptr, "t: a: not valid JSON at line 2, column 4"},
        {"mark after layout", " \xEF\xBB\xBF[1]", nullptr, "t: (top): not valid JSON at line 1, column 2"},
        {"string left open", "[\"a \\\"", nullptr, "t: [0]: not valid JSON at line 1, column 6"},
    };
    for (const Reading& c : kCases) {
        std::string problem;
        Json doc = engine::parseJson(c.text, "t", problem);
        if (c.document) {
            EXPECT_EQ(problem, "") << c.what;
            EXPECT_EQ(doc.dump(), c.document) << c.what;
        } else {
            EXPECT_TRUE(problem.starts_with(c.problem)) << c.what << ": " << problem;
            EXPECT_TRUE(doc.is_null()) << c.what;
        }
    }
}

}  // namespace
