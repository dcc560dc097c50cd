/*
 * Carries out the engine's scenario steps and expectations, each a function from a JSON object to
 * a problem text that is empty on success. Steps check their values through StepValues and then
 * act on the engine; expectations fetch a live value and hand it to compareValue or compareVector.
 * Both find their targets through stepObject and stepComponent, and reach fields and operations by
 * name through the reflection registry. addEngineScenarioSteps ties each function to the JSON key
 * it reads, so the two names must change together.
 */
#include "engine/core/scenario_core_steps.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/scenario_runner.h"
#include "engine/core/step_values.h"

namespace engine {

namespace {

// "@a/b" and "a/b" both give "a/b". A value that is not a string gives an empty path, which
// stepObject reports as a missing one.
std::string pathText(const Json& path) {
    if (!path.is_string()) return "";
    std::string p = path.get<std::string>();
    return p.starts_with("@") ? p.substr(1) : p;
}

std::string frames(const Json& step, Engine& engine, FieldContext&) {
    StepValues v(step);
    auto count = v.whole("frames", 0, scenarioLimits().framesPerStep, "a whole number of frames");
    // Checked before running, so a bad count advances nothing.
    if (!v.ok()) return v.problem();
    engine.runFrames(static_cast<int>(count));
    return {};
}

std::string advance(const Json& step, Engine& engine, FieldContext&) {
    StepValues v(step);
    double frameLength = engine.options().frameLength;
    double seconds = v.number("advance", 0, static_cast<double>(scenarioLimits().framesPerStep) * frameLength, "seconds");
    if (!v.ok()) return v.problem();
    // Rounds up to whole frames: at 0.02 a frame, 0.05 seconds is 2.5 and runs 3. The small
    // allowance keeps a quotient such as 5.0000000001, left by rounding, from costing a sixth
    // frame; zero seconds still runs none.
    engine.runFrames(static_cast<int>(std::ceil(seconds / frameLength - 1e-6)));
    return {};
}

std::string key(const Json& step, Engine& engine, FieldContext&) {
    StepValues v(step);
    std::string name = v.text("key", "a key name");
    std::string phase = v.text("phase", "press", "down, up or press");
    // The v.ok() test keeps an earlier problem from being followed by a second one about the
    // phase.
    if (v.ok() && phase != "down" && phase != "up" && phase != "press") v.fail("phase", "down, up or press");
    if (!v.ok()) return v.problem();
    // A press queues down and then up, in that order. No frame is run here; that is left to other
    // steps.
    if (phase == "down" || phase == "press") engine.input().queueKey(name, true);
    if (phase == "up" || phase == "press") engine.input().queueKey(name, false);
    return {};
}

// The accelerometer reading in g (x right, y up, z out of the screen), held until the next
// `tilt`, as a phone's sensor would deliver it.
std::string tilt(const Json& step, Engine& engine, FieldContext&) {
    StepValues v(step);
    const Json& g = v.value("tilt");
    if (!g.is_array() || g.size() != 3) return v.fail("tilt", "[x, y, z] in g");
    // Far beyond what a phone measures, still a float.
    constexpr double kMostG = 1000;
    // Gives the three elements names so that StepValues can range-check each one and say which
    // axis is wrong.
    Json axes{{"x", g[0]}, {"y", g[1]}, {"z", g[2]}};
    StepValues reading(axes);
    glm::vec3 acceleration(reading.number("x", -kMostG, kMostG, "g"), reading.number("y", -kMostG, kMostG, "g"),
                           reading.number("z", -kMostG, kMostG, "g"));
    // Returned before the input is touched, so a bad reading leaves the previous tilt in force.
    if (!reading.ok()) return "\"tilt\": " + reading.problem();
    engine.input().setAcceleration(acceleration);
    return {};
}

// "args" wins over "arg", and a lone "arg" becomes a list of one. With neither, the operation is
// called with no arguments.
std::string readArgs(const Json& step, std::vector<Arg>& args, FieldContext& refs) {
    StepValues v(step);
    Json list = v.has("args") ? v.value("args") : v.has("arg") ? Json::array({v.value("arg")}) : Json::array();
    if (!list.is_array()) return v.fail("args", "an array of arguments");
    // Sized before the loop because a reference keeps the address of its element until it is
    // resolved; growing the vector in between would move the elements.
    args.assign(list.size(), {});
    // A reference that fails to resolve leaves readArg returning true and shows only in
    // refs.errors. The context must therefore start without errors, or the first argument is
    // blamed for an old one.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!readArg(list[i], args[i], refs) || !refs.errors.empty())
            return "\"args\"[" + std::to_string(i) + "]: " + (refs.errors.empty() ? "a value" : refs.errors.front());
    return {};
}

std::string call(const Json& step, Engine& engine, FieldContext& refs) {
    std::string problem;
    // Indexing a const JSON object does not add a missing key, so the step must contain "call".
    Component* target = stepComponent(engine, step["call"], problem);
    if (!target) return problem;
    StepValues v(step);
    std::string op = v.text("op", "an operation name");
    if (!v.ok()) return v.problem();
    // These live only until the call returns, so `refs` must resolve references at once rather
    // than keep them for later.
    std::vector<Arg> args;
    if (problem = readArgs(step, args, refs); !problem.empty()) return problem;
    return callOp(*target, op, args);
}

std::string set(const Json& step, Engine& engine, FieldContext& refs) {
    std::string problem;
    Component* target = stepComponent(engine, step["set"], problem);
    if (!target) return problem;
    StepValues v(step);
    std::string field = v.text("field", "a field name");
    // Looked up ahead of the write so that an unknown name is reported against "field"; whatever
    // writeField returns is reported against "value".
    if (v.ok() && !findField(*target, field).field) v.fail("field", "a field of the component");
    if (v.ok() && !v.has("value")) v.fail("value", "the value to set");
    if (!v.ok()) return v.problem();
    problem = writeField(*target, field, v.value("value"), refs);
    return problem.empty() ? problem : "\"value\": " + problem;
}

std::string load(const Json& step, Engine& engine, FieldContext&) {
    StepValues v(step);
    std::string name = v.text("load", "a scene name");
    if (!v.ok()) return v.problem();
    return engine.openScene(name) ? "" : "scene '" + clipped(name) + "' could not be loaded";
}

std::string random(const Json& step, Engine& engine, FieldContext&) {
    const Json& values = step["random"];
    // A single number is treated as a list of one, and an empty list queues nothing.
    Json list = values.is_array() ? values : Json::array({values});
    for (const Json& entry : list) {
        // Each entry is wrapped under its own key so that the whole-number check can be reused.
        // Entries are queued as they pass, so those before a bad one stay queued.
        Json one{{"random", entry}};
        StepValues v(one);
        auto forced = v.whole("random", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "whole numbers to queue");
        if (!v.ok()) return v.problem();
        engine.random().force(static_cast<int>(forced));
    }
    return {};
}

// The first component with a field called "text" decides the result, whatever its type; later ones
// are not consulted.
std::string expectText(const Json& e, Engine& engine, FieldContext&) {
    std::string problem;
    Object* o = stepObject(engine, e["text"], problem);
    if (!o) return problem;
    for (const auto& c : o->components()) {
        bool found = false;
        Json text = readField(*c, "text", &found);
        if (found) return compareValue(text, e);
    }
    return "a text on '" + o->path() + "', got none";
}

// `hierarchy` selects the flag that takes the object's ancestors into account instead of its own.
// A missing object is a failure even when false is expected.
std::string expectFlag(const Json& e, Engine& engine, const char* kind, bool hierarchy) {
    std::string problem;
    Object* o = stepObject(engine, e[kind], problem);
    if (!o) return problem;
    // Written alone, as `exists` is, the flag is expected to be set.
    Json want = e;
    if (!e.contains("equals")) want["equals"] = true;
    return compareValue(hierarchy ? o->activeInHierarchy() : o->activeSelf(), want);
}

std::string expectPref(const Json& e, Engine& engine, FieldContext&) {
    StepValues v(e);
    std::string key = v.text("pref", "a pref key");
    bool absent = v.flag("absent", false);
    if (!v.ok()) return v.problem();
    auto value = engine.prefs().find(key);
    // Handled before the value is used: with "absent" true, any stored value is a failure and the
    // other conditions are ignored.
    if (absent) return value ? "'" + key + "' never written, got a value" : "";
    if (!value) return (e.contains("equals") ? e["equals"].dump() : "a value") + ", got '" + key + "' never written";
    // "absent": false alone asks only that the key was written.
    if (v.has("absent") && !e.contains("equals") && !e.contains("approx") && !e.contains("gt") && !e.contains("lt")) return {};
    // The wanted type picks the comparison. A pref stored as the number 5 does not match "5": it
    // is compared as null, which no string equals.
    bool wantsString = e.contains("equals") && e["equals"].is_string();
    if (wantsString) {
        const auto* s = std::get_if<std::string>(&*value);
        return compareValue(s ? Json(*s) : Json(nullptr), e);
    }
    const auto* i = std::get_if<std::int32_t>(&*value);
    // Anything that is not a 32-bit integer is read as a string here, so std::get would throw if
    // prefs gained a third kind of value.
    return compareValue(i ? Json(*i) : Json(std::get<std::string>(*value)), e);
}

std::string expectField(const Json& e, Engine& engine, FieldContext&) {
    std::string problem;
    Component* c = stepComponent(engine, e["field"], problem);
    if (!c) return problem;
    StepValues v(e);
    std::string name = v.text("name", "a field name");
    if (!v.ok()) return v.problem();
    FieldHandle h = findField(*c, name);
    if (!h.field) return "a field '" + name + "', got none";
    Json actual = h.field->write(h.self);
    if (e.contains("equals")) {
        const Json& want = e["equals"];
        // An enumeration can be compared by its number as well as by the form its codec writes.
        if (want.is_number() && h.field->number) actual = h.field->number(h.self);
        // A reference compares to "@path" whatever component it names there.
        if (want.is_string() && actual.is_string()) {
            // The "#" is part of the prefix, so "@Car" matches "@Car#Wheel" but not "@Car2#Wheel".
            // Copying `want` into `actual` makes the comparison below succeed.
            std::string a = actual.get<std::string>(), w = want.get<std::string>();
            if (a.starts_with(w + "#")) actual = want;
        }
        // A material compares to the asset name a scene file gives it by.
        if (want.is_string() && actual.is_object() && actual.contains("name") && actual["name"] == want) actual = want;
    }
    return compareValue(actual, e);
}

std::string expectExists(const Json& e, Engine& engine, FieldContext&) {
    StepValues v(e);
    std::string path = pathText(v.text("exists", "an object path"));
    bool want = v.flag("equals", true);
    if (!v.ok()) return v.problem();
    // "@path#Type" asks for that component on the object, so a behaviour that removed itself is gone.
    std::string problem;
    // The text in `problem` is dropped, because not finding the target is an answer here and not
    // an error.
    bool exists = path.find('#') == std::string::npos ? engine.find(path) != nullptr
                                                      : stepComponent(engine, e["exists"], problem) != nullptr;
    if (exists == want) return {};
    // Reads "'a/b', got nothing" or "no 'a/b', got it".
    return std::string(want ? "'" : "no '") + clipped(path) + "', got " + (exists ? "it" : "nothing");
}

std::string expectScene(const Json& e, Engine& engine, FieldContext&) {
    Json want = e;
    // Puts the wanted name where compareValue looks for it, replacing any "equals" already given.
    want["equals"] = e["scene"];
    return compareValue(engine.scene().name(), want);
}

std::string expectTimeScale(const Json& e, Engine& engine, FieldContext&) {
    Json want = e;
    // The number beside "timeScale" is the wanted value only when no other condition is given;
    // with "approx", "gt" or "lt" it is not used.
    if (!e.contains("approx") && !e.contains("gt") && !e.contains("lt")) want["equals"] = e["timeScale"];
    return compareValue(engine.time().timeScale, want);
}

std::string expectVector(const Json& e, Engine& engine, const char* kind) {
    std::string problem;
    Object* o = stepObject(engine, e[kind], problem);
    if (!o) return problem;
    // Any kind other than "position" means the local scale.
    return compareVector(e, std::string(kind) == "position" ? o->transform().position() : o->transform().localScale());
}

}  // namespace

// With "axis", one component is compared as a plain number under the conditions in `e`. Without
// it, "equals" asks for an exact match of the three, but only if "approx" is missing; otherwise
// "approx" must hold three numbers.
std::string compareVector(const Json& e, glm::vec3 at) {
    StepValues v(e);
    if (v.has("axis")) {
        std::string axis = v.text("axis", "x, y or z");
        int i = axis == "x" ? 0 : axis == "y" ? 1 : axis == "z" ? 2 : -1;
        if (v.ok() && i < 0) v.fail("axis", "x, y or z");
        return v.ok() ? compareValue(at[i], e) : v.problem();
    }
    // An exact position or scale, e.g. where a step placed an object, may be named with equals.
    if (!v.has("approx") && v.has("equals")) return compareValue(Json{at.x, at.y, at.z}, e);
    const Json& approx = v.value("approx");
    // Size and types are checked first because the loop below converts each element to a double.
    bool numbers = approx.is_array() && approx.size() == 3 && approx[0].is_number() && approx[1].is_number() && approx[2].is_number();
    if (!numbers) return v.fail("approx", "[x,y,z] or an \"axis\"");
    double tol = v.number("tol", 1e-3, 0, std::numeric_limits<double>::max(), "a tolerance");
    if (!v.ok()) return v.problem();
    // The tolerance applies to each axis alone, not to the distance. With the default 0.001, a
    // wanted 1 accepts 1.0005 and refuses 1.002.
    for (int i = 0; i < 3; ++i)
        if (std::abs(at[i] - approx[i].get<double>()) > tol)
            return excerpt(approx) + " +- " + std::to_string(tol) + ", got [" + std::to_string(at.x) + "," +
                   std::to_string(at.y) + "," + std::to_string(at.z) + "]";
    return {};
}

// `problem` is written only on failure. A "#Type" suffix is cut off, so "@Car#Wheel" finds the
// object "Car".
Object* stepObject(Engine& engine, const Json& path, std::string& problem) {
    std::string p = pathText(path);
    if (p.empty()) {
        problem = "an object path";
        return nullptr;
    }
    auto hash = p.find('#');
    if (hash != std::string::npos) p = p.substr(0, hash);
    Object* o = engine.find(p);
    if (!o) problem = "an object at '" + p + "', got none";
    return o;
}

// An unknown type name and a type the object lacks end in the same message, since componentOfType
// gives null for both.
Component* stepComponent(Engine& engine, const Json& ref, std::string& problem) {
    Object* o = stepObject(engine, ref, problem);
    if (!o) return nullptr;
    std::string text = pathText(ref);
    auto hash = text.find('#');
    std::string type = hash == std::string::npos ? "" : text.substr(hash + 1);
    // Used only when no type is named: it takes the first registered component, as an unregistered
    // one has no fields or operations to reach by name.
    Component* c = componentOfType(*o, type, [](Object& obj) -> Component* {
        for (const auto& comp : obj.components())
            if (registry().typeOf(*comp)) return comp.get();
        return nullptr;
    });
    if (!c) problem = "a " + (type.empty() ? std::string("component") : type) + " on '" + o->path() + "', got none";
    return c;
}

void addEngineScenarioSteps(ScenarioSteps& t) {
    t.addStep("frames", frames);
    t.addStep("advance", advance);
    t.addStep("key", key);
    t.addStep("tilt", tilt);
    t.addStep("call", call);
    t.addStep("set", set);
    t.addStep("load", load);
    t.addStep("random", random);
    t.addExpect("text", expectText);
    // "active" and "visible" share one function, as do "position" and "scale"; the lambdas supply
    // the key to read and, for the flags, which one to test.
    t.addExpect("active", [](const Json& e, Engine& en, FieldContext&) { return expectFlag(e, en, "active", false); });
    t.addExpect("visible", [](const Json& e, Engine& en, FieldContext&) { return expectFlag(e, en, "visible", true); });
    t.addExpect("pref", expectPref);
    t.addExpect("field", expectField);
    t.addExpect("exists", expectExists);
    t.addExpect("scene", expectScene);
    t.addExpect("timeScale", expectTimeScale);
    t.addExpect("position", [](const Json& e, Engine& en, FieldContext&) { return expectVector(e, en, "position"); });
    t.addExpect("scale", [](const Json& e, Engine& en, FieldContext&) { return expectVector(e, en, "scale"); });
}

}  // namespace engine
