#include "engine/core/scenario_core_steps.h"

#include <cmath>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/scenario_runner.h"

namespace engine {

namespace {

std::string pathText(const Json& path) {
    if (!path.is_string()) return "";
    std::string p = path.get<std::string>();
    return p.starts_with("@") ? p.substr(1) : p;
}

int framesFor(double seconds, float frameLength) {
    return static_cast<int>(std::ceil(seconds / frameLength - 1e-6));
}

std::string frames(const Json& step, Engine& engine, FieldContext&) {
    if (!step["frames"].is_number_integer() || step["frames"].get<int>() < 0) return "a whole number of frames";
    engine.runFrames(step["frames"].get<int>());
    return {};
}

std::string advance(const Json& step, Engine& engine, FieldContext&) {
    if (!step["advance"].is_number() || step["advance"].get<double>() < 0) return "a number of seconds";
    engine.runFrames(framesFor(step["advance"].get<double>(), engine.options().frameLength));
    return {};
}

std::string key(const Json& step, Engine& engine, FieldContext&) {
    if (!step["key"].is_string()) return "a key name";
    std::string name = step["key"].get<std::string>();
    std::string phase = step.contains("phase") && step["phase"].is_string() ? step["phase"].get<std::string>() : "press";
    if (phase == "down" || phase == "press") engine.input().queueKey(name, true);
    if (phase == "up" || phase == "press") engine.input().queueKey(name, false);
    if (phase != "down" && phase != "up" && phase != "press") return "phase down, up or press, got \"" + phase + "\"";
    return {};
}

// The accelerometer reading in g (x right, y up, z out of the screen), held until the next
// `tilt`, as a phone's sensor would deliver it.
std::string tilt(const Json& step, Engine& engine, FieldContext&) {
    const Json& g = step["tilt"];
    const char* wanted = "\"tilt\": [x, y, z] in g";
    if (!g.is_array() || g.size() != 3) return wanted;
    glm::vec3 reading;
    for (int i = 0; i < 3; ++i) {
        if (!g[i].is_number() || !std::isfinite(g[i].get<double>())) return wanted;
        reading[i] = g[i].get<float>();
    }
    engine.input().setAcceleration(reading);
    return {};
}

std::string readArgs(const Json& step, std::vector<Arg>& args, FieldContext& refs) {
    Json list = step.contains("args") ? step["args"] : step.contains("arg") ? Json::array({step["arg"]}) : Json::array();
    if (!list.is_array()) return "\"args\" must be an array";
    args.assign(list.size(), {});
    for (std::size_t i = 0; i < list.size(); ++i) readArg(list[i], args[i], refs);
    return refs.errors.empty() ? "" : refs.errors.front();
}

std::string call(const Json& step, Engine& engine, FieldContext& refs) {
    std::string problem;
    Component* target = stepComponent(engine, step["call"], problem);
    if (!target) return problem;
    if (!step.contains("op") || !step["op"].is_string()) return "an \"op\" name";
    std::vector<Arg> args;
    if (problem = readArgs(step, args, refs); !problem.empty()) return problem;
    return callOp(*target, step["op"].get<std::string>(), args);
}

std::string set(const Json& step, Engine& engine, FieldContext& refs) {
    std::string problem;
    Component* target = stepComponent(engine, step["set"], problem);
    if (!target) return problem;
    if (!step.contains("field") || !step["field"].is_string() || !step.contains("value")) return "\"field\" and \"value\"";
    return writeField(*target, step["field"].get<std::string>(), step["value"], refs);
}

std::string load(const Json& step, Engine& engine, FieldContext&) {
    if (!step["load"].is_string()) return "a scene name";
    std::string name = step["load"].get<std::string>();
    return engine.openScene(name) ? "" : "scene '" + name + "' could not be loaded";
}

std::string random(const Json& step, Engine& engine, FieldContext&) {
    const Json& values = step["random"];
    Json list = values.is_array() ? values : Json::array({values});
    for (const Json& v : list) {
        if (!v.is_number_integer()) return "whole numbers to queue";
        engine.random().force(v.get<int>());
    }
    return {};
}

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

std::string expectFlag(const Json& e, Engine& engine, const char* kind, bool hierarchy) {
    std::string problem;
    Object* o = stepObject(engine, e[kind], problem);
    if (!o) return problem;
    return compareValue(hierarchy ? o->activeInHierarchy() : o->activeSelf(), e);
}

std::string expectPref(const Json& e, Engine& engine, FieldContext&) {
    if (!e["pref"].is_string()) return "a pref key";
    std::string key = e["pref"].get<std::string>();
    auto value = engine.prefs().find(key);
    if (e.contains("absent") && e["absent"].get<bool>()) return value ? "'" + key + "' never written, got a value" : "";
    if (!value) return (e.contains("equals") ? e["equals"].dump() : "a value") + ", got '" + key + "' never written";
    bool wantsString = e.contains("equals") && e["equals"].is_string();
    if (wantsString) {
        const auto* s = std::get_if<std::string>(&*value);
        return compareValue(s ? Json(*s) : Json(nullptr), e);
    }
    const auto* i = std::get_if<std::int32_t>(&*value);
    return compareValue(i ? Json(*i) : Json(std::get<std::string>(*value)), e);
}

std::string expectField(const Json& e, Engine& engine, FieldContext&) {
    std::string problem;
    Component* c = stepComponent(engine, e["field"], problem);
    if (!c) return problem;
    if (!e.contains("name") || !e["name"].is_string()) return "a field \"name\"";
    std::string name = e["name"].get<std::string>();
    FieldHandle h = findField(*c, name);
    if (!h.field) return "a field '" + name + "', got none";
    Json actual = h.field->write(h.self);
    if (e.contains("equals")) {
        const Json& want = e["equals"];
        if (want.is_number() && h.field->number) actual = h.field->number(h.self);
        // A reference compares to "@path" whatever component it names there.
        if (want.is_string() && actual.is_string()) {
            std::string a = actual.get<std::string>(), w = want.get<std::string>();
            if (a.starts_with(w + "#")) actual = want;
        }
    }
    return compareValue(actual, e);
}

std::string expectExists(const Json& e, Engine& engine, FieldContext&) {
    bool exists = e["exists"].is_string() && engine.find(pathText(e["exists"])) != nullptr;
    bool want = !e.contains("equals") || e["equals"].get<bool>();
    if (exists == want) return {};
    return std::string(want ? "'" : "no '") + pathText(e["exists"]) + "', got " + (exists ? "it" : "nothing");
}

std::string expectScene(const Json& e, Engine& engine, FieldContext&) {
    Json want = e;
    want["equals"] = e["scene"];
    return compareValue(engine.scene().name(), want);
}

std::string expectTimeScale(const Json& e, Engine& engine, FieldContext&) {
    Json want = e;
    if (!e.contains("approx") && !e.contains("gt") && !e.contains("lt")) want["equals"] = e["timeScale"];
    return compareValue(engine.time().timeScale, want);
}

std::string expectVector(const Json& e, Engine& engine, const char* kind) {
    std::string problem;
    Object* o = stepObject(engine, e[kind], problem);
    if (!o) return problem;
    glm::vec3 v = std::string(kind) == "position" ? o->transform().position() : o->transform().localScale();
    if (e.contains("axis") && e["axis"].is_string()) {
        std::string axis = e["axis"].get<std::string>();
        int i = axis == "x" ? 0 : axis == "y" ? 1 : axis == "z" ? 2 : -1;
        if (i < 0) return "axis x, y or z";
        return compareValue(v[i], e);
    }
    if (!e.contains("approx") || !e["approx"].is_array() || e["approx"].size() != 3) return "\"approx\": [x,y,z] or an axis";
    double tol = e.contains("tol") ? e["tol"].get<double>() : 1e-3;
    for (int i = 0; i < 3; ++i)
        if (std::abs(v[i] - e["approx"][i].get<double>()) > tol)
            return e["approx"].dump() + " +- " + std::to_string(tol) + ", got [" + std::to_string(v.x) + "," +
                   std::to_string(v.y) + "," + std::to_string(v.z) + "]";
    return {};
}

}  // namespace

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

Component* stepComponent(Engine& engine, const Json& ref, std::string& problem) {
    Object* o = stepObject(engine, ref, problem);
    if (!o) return nullptr;
    std::string text = pathText(ref);
    auto hash = text.find('#');
    std::string type = hash == std::string::npos ? "" : text.substr(hash + 1);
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
