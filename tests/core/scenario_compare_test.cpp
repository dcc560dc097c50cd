// How a scenario's expectation compares a value the game reports with the one it names.
#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "engine/core/scenario_core_steps.h"
#include "engine/core/scenario_runner.h"

namespace {

// The expectation is JSON text, parsed when the case runs; holds says whether the comparison
// should find no problem.
struct Case {
    const char* what;
    engine::Json actual;
    const char* expectation;
    bool holds;
};

void expectEach(std::span<const Case> cases) {
    for (const Case& c : cases) {
        // An empty answer means the expectation holds; otherwise the text says what differs and is
        // shown if the case fails.
        std::string problem = engine::compareValue(c.actual, engine::Json::parse(c.expectation));
        EXPECT_EQ(problem.empty(), c.holds) << c.what << ": " << problem;
    }
}

TEST(ScenarioCompare, EqualsTakesAFloatFieldAtFloatPrecisionAndNothingLooser) {
    // Floats widened to double, as a float field is reported: 0.18f widened is not the double
    // 0.18, so a plain comparison of doubles would refuse every such channel.
    const engine::Json kPaint = {static_cast<double>(0.18f), static_cast<double>(0.4f), static_cast<double>(0.85f), 1.0};
    // Two cases guard against simply comparing as floats. 16777217 is 2^24 + 1, which a float
    // rounds to 16777216, so the two would look equal; 1e300 and 1.0000001e300 would both overflow
    // to infinity. The nextafter case allows no slack of even one float step.
    const Case cases[] = {
        {"a float field against its decimal", engine::Json(static_cast<double>(0.3f)), R"({"equals": 0.3})", true},
        {"a float position against its decimal", engine::Json(static_cast<double>(118.3f)), R"({"equals": 118.3})", true},
        {"the next float up is another value", engine::Json(static_cast<double>(std::nextafter(0.3f, 1.0f))), R"({"equals": 0.3})", false},
        {"a nearby decimal is another value", engine::Json(static_cast<double>(0.3f)), R"({"equals": 0.31})", false},
        {"whole numbers stay exact", engine::Json(16777217), R"({"equals": 16777216})", false},
        {"a whole float equals its integer", engine::Json(595.0), R"({"equals": 595})", true},
        {"beyond the float range", engine::Json(1e300), R"({"equals": 1.0000001e300})", false},
        {"a number is not its text", engine::Json(1), R"({"equals": "1"})", false},
        {"a float colour against its decimals", kPaint, R"({"equals": [0.18, 0.4, 0.85, 1]})", true},
        {"one channel off", kPaint, R"({"equals": [0.18, 0.41, 0.85, 1]})", false},
        {"fewer channels", kPaint, R"({"equals": [0.18, 0.4, 0.85]})", false},
    };
    expectEach(cases);
}

TEST(ScenarioCompare, ApproxTakesANumberOrAColourElementByElement) {
    const engine::Json kPaint = {0.85, 0.15, 0.12, 1.0};
    // 118.02 is 0.02 from 118 and within 0.05, while 118.2 is 0.2 away. For a colour the tolerance
    // applies to each channel: 0.15 against 0.25 fails although the others match. The last two
    // cases have a tolerance of 1, so it is the kind of value that refuses them, not the distance.
    const Case cases[] = {
        {"a number within the tolerance", engine::Json(118.02), R"({"approx": 118, "tol": 0.05})", true},
        {"a number beyond it", engine::Json(118.2), R"({"approx": 118, "tol": 0.05})", false},
        {"a colour within it", kPaint, R"({"approx": [0.851, 0.149, 0.12, 1], "tol": 0.01})", true},
        {"one channel beyond it", kPaint, R"({"approx": [0.85, 0.25, 0.12, 1], "tol": 0.01})", false},
        {"fewer channels", kPaint, R"({"approx": [0.85, 0.15, 0.12], "tol": 0.01})", false},
        {"a colour is not a number", kPaint, R"({"approx": 0.85, "tol": 1})", false},
        {"text is not near anything", engine::Json("0.85"), R"({"approx": [0.85], "tol": 1})", false},
    };
    expectEach(cases);
}

TEST(ScenarioCompare, EqualsNamesARecordByTheKeysItGives) {
    const engine::Json kRed = {{"color", {static_cast<double>(0.9f), static_cast<double>(0.05f), static_cast<double>(0.05f), 1.0}},
                               {"texture", ""}, {"shader", "lit"}, {"tiling", {1.0, 1.0}}};
    // Only the keys that the expectation names are compared, so texture, shader and tiling may go
    // unmentioned. A named key that the value lacks must fail, or a misspelling such as "colour"
    // would pass unnoticed.
    const Case cases[] = {
        {"an inline material by the keys it names", kRed, R"({"equals": {"color": [0.9, 0.05, 0.05, 1]}})", true},
        {"an inline material of another colour", kRed, R"({"equals": {"color": [1, 1, 1, 1]}})", false},
        {"a key the value does not hold", kRed, R"({"equals": {"colour": [0.9, 0.05, 0.05, 1]}})", false},
        {"a record is not a list", kRed, R"({"equals": [0.9, 0.05, 0.05, 1]})", false},
    };
    expectEach(cases);
}

TEST(ScenarioCompare, APositionTakesApproxAnAxisOrAnExactEquals) {
    // Has no actual value of its own, as each case is measured against the one position below.
    struct VectorCase {
        const char* what;
        const char* expectation;
        bool holds;
    };
    const glm::vec3 at(5, 0.3f, -7);
    // The same 0.31 against y = 0.3 is refused by equals and accepted by approx, being 0.01 off
    // with 0.05 allowed. The axis case looks at z alone: -7 is above -8. A tolerance with nothing
    // to compare must be a problem, not a silent pass.
    const VectorCase cases[] = {
        {"equals at float precision", R"({"equals": [5, 0.3, -7]})", true},
        {"equals one axis off", R"({"equals": [5, 0.31, -7]})", false},
        {"equals two numbers", R"({"equals": [5, 0.3]})", false},
        {"approx within the tolerance", R"({"approx": [5, 0.31, -7], "tol": 0.05})", true},
        {"an axis above", R"({"axis": "z", "gt": -8})", true},
        {"nothing to compare with", R"({"tol": 1})", false},
    };
    for (const VectorCase& c : cases) {
        std::string problem = engine::compareVector(engine::Json::parse(c.expectation), at);
        EXPECT_EQ(problem.empty(), c.holds) << c.what << ": " << problem;
    }
}

}  // namespace
