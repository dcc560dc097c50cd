/*
 * Looks up a component's registered type, finds a field or operation in it by name, and moves JSON
 * or Arg values in and out through the callables stored there. The component entry points start at
 * Registry::typeOf and cast the component before using a FieldInfo or OpInfo, because those
 * callables take a bare void pointer. References are checked for shape when read, but their
 * targets are looked up in a closure given to FieldContext::defer, so the destination and the
 * context must still exist when it runs. Problems travel as text, either in ctx.errors or as a
 * returned string that is empty on success.
 */
#include "engine/core/reflect.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/object.h"

namespace engine {

void FieldContext::error(const std::string& problem) {
    std::string where = location();
    errors.push_back(where.empty() ? problem : where + ": " + problem);
}

// Copies the open lists now, because their Replaceable guards will usually be gone when the fix
// runs. The closure keeps `this`, so the context must outlive it. Outside any list the fix is
// returned unwrapped.
std::function<void()> FieldContext::unlessReplaced(std::function<void()> fix) {
    if (open_.empty()) return fix;
    return [this, within = open_, fix = std::move(fix)] {
        // If a list was read as generation 1 and again as generation 2, a fix from the first
        // reading finds 2 != 1 and returns before touching freed elements.
        for (const OpenStorage& s : within)
            if (generations_[s.storage] != s.generation) return;
        fix();
    };
}

// Numbers come from one counter per context, so two readings never share one. The destructor pops
// the last entry, so guards must end in the reverse order of their creation, as nested locals do.
Replaceable::Replaceable(FieldContext& ctx, const void* storage) : ctx_(ctx) {
    std::uint64_t generation = ++ctx.lastGeneration_;
    ctx.generations_[storage] = generation;
    ctx.open_.push_back({storage, generation});
}

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

// Both name and argument count must match; of two equal entries the earlier one in `ops` wins.
const OpInfo* TypeInfo::op(std::string_view opName, std::size_t arity) const {
    for (const OpInfo& o : ops)
        if (o.name == opName && o.arity == arity) return &o;
    return nullptr;
}

// Ignores the argument count, which lets callOp tell a wrong count from an unknown name.
bool TypeInfo::hasOp(std::string_view opName) const {
    for (const OpInfo& o : ops)
        if (o.name == opName) return true;
    return false;
}

const TypeInfo* Registry::find(std::string_view typeName) const {
    auto it = byName_.find(typeName);
    return it == byName_.end() ? nullptr : it->second;
}

// Matches the object's dynamic class exactly: a class derived from a registered one, but not
// registered itself, gives null.
const TypeInfo* Registry::typeOf(const Component& component) const {
    auto it = byType_.find(std::type_index(typeid(component)));
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (const auto& [typeName, info] : byName_) out.push_back(typeName);
    return out;
}

// Built on the first call, so code running during static initialisation can already register
// types.
Registry& registry() {
    static Registry instance;
    return instance;
}

// For "info.VehicleLocked" the first pass finds `info` and steps into its record, and the second
// finds `VehicleLocked` there. The returned `self` is the innermost record, not the component, and
// is what the field's callables expect.
FieldHandle findField(Component& component, std::string_view dottedName) {
    const TypeInfo* info = registry().typeOf(component);
    void* self = info ? info->cast(&component) : nullptr;
    while (info && self) {
        auto dot = dottedName.find('.');
        const FieldInfo* f = info->field(dottedName.substr(0, dot));
        if (!f) return {};
        if (dot == std::string_view::npos) return {f, self};
        if (!f->recordType) return {};
        // `self` and `info` must advance together, since the next field's callables cast `self` to
        // the type that `info` describes.
        self = f->address(self);
        info = f->recordType();
        dottedName.remove_prefix(dot + 1);
    }
    return {};
}

// A missing field gives JSON null, which a field may also write as its value; `found` tells the
// two apart.
Json readField(Component& component, std::string_view dottedName, bool* found) {
    FieldHandle h = findField(component, dottedName);
    if (found) *found = h.field != nullptr;
    return h.field ? h.field->write(h.self) : Json();
}

std::string writeField(Component& component, std::string_view dottedName, const Json& value,
                       FieldContext& ctx) {
    FieldHandle h = findField(component, dottedName);
    if (!h.field) return "no field '" + std::string(dottedName) + "'";
    // The context may already hold errors from earlier reads, so only growth during this read
    // counts. A reference can add an error even though read returned true, when the context
    // resolves at once; one resolved later is reported only in ctx.errors.
    std::size_t before = ctx.errors.size();
    bool ok = h.field->read(h.self, value, ctx);
    if (ok && ctx.errors.size() == before) return {};
    return ctx.errors.size() > before ? ctx.errors.back() : "bad value";
}

std::string callOp(Component& component, std::string_view opName, std::span<const Arg> args) {
    const TypeInfo* info = registry().typeOf(component);
    if (!info) return "type not registered";
    const OpInfo* o = info->op(opName, args.size());
    if (!o) {
        if (info->hasOp(opName))
            return info->name + "." + std::string(opName) + " does not take " + std::to_string(args.size()) + " argument(s)";
        return "no operation '" + std::string(opName) + "' on " + info->name;
    }
    std::string problem = o->call(info->cast(&component), args);
    return problem.empty() ? problem : info->name + "." + std::string(opName) + ": " + problem;
}

bool hasOp(const Component& component, std::string_view opName) {
    const TypeInfo* info = registry().typeOf(component);
    return info && info->hasOp(opName);
}

std::string describe(const Arg& arg) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const {
            // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
            std::ostringstream s;
            s << v;
            return s.str();
        }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
        // A reference whose target was destroyed tests false and prints as "null", so path() is
        // not called on it.
        std::string operator()(const ObjectRef& v) const { return v ? "@" + v->path() : "null"; }
        std::string operator()(const ComponentRef<Component>& v) const {
            return v ? "@" + v->object().path() + "#component" : "null";
        }
    };
    return std::visit(Visitor{}, arg);
}

std::string jsonKind(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        // Goes by how the number is stored, so 2.0 is also described this way; integers fall to
        // the default.
        case Json::value_t::number_float: return "a number with a fraction";
        default: return "a number";
    }
}

// The constant false lets a codec report and fail in one return statement.
bool readFailed(FieldContext& ctx, const char* expected, const Json& got) {
    ctx.error(std::string("expected ") + expected + ", got " + jsonKind(got));
    return false;
}

std::optional<std::int64_t> wholeNumber(const Json& v) {
    // Must come before the integer test, which also accepts unsigned values: one above the signed
    // maximum would wrap negative there, while here it is held at the maximum.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ? std::numeric_limits<std::int64_t>::max()
                                                                                       : static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (!v.is_number_float()) return std::nullopt;
    double d = v.get<double>();
    // 3.0 passes and 2.5 does not; NaN is refused too, as it never equals itself.
    if (d != std::floor(d)) return std::nullopt;
    constexpr double kLimit = 9.2e18;   // inside the 64-bit range, far outside any field's
    // Clamping comes before the cast because converting a double outside the 64-bit range is
    // undefined.
    return static_cast<std::int64_t>(std::clamp(d, -kLimit, kLimit));
}

std::string NotNegative::operator()(float v) const { return v < 0 ? "a size is never negative, got " + std::to_string(v) : ""; }

// One negative component refuses the whole vector; zero is allowed.
std::string NotNegative::operator()(const glm::vec3& v) const {
    return v.x < 0 || v.y < 0 || v.z < 0 ? "a size is never negative, got [" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + "]"
                                         : "";
}

// Takes either {"quat": [x, y, z, w]} or Euler angles as three numbers. `out` is assigned only
// once the value has been accepted.
bool Codec<glm::quat>::read(const Json& v, glm::quat& out, FieldContext& ctx) {
    if (v.is_object() && v.contains("quat")) {
        glm::vec4 q;
        if (!Codec<glm::vec4>::read(v["quat"], q, ctx)) return false;
        // In double: the squares of large float components overflow a float.
        glm::dvec4 wide(q);
        double length = glm::length(wide);
        // Written as a negation so that a NaN length is refused as well. Otherwise (0, 0, 0, 2)
        // has length 2 and becomes (0, 0, 0, 1).
        if (!(length > 1e-9)) {
            ctx.error("a rotation quaternion of length 0");
            return false;
        }
        glm::dvec4 unit = wide / length;
        // The constructor takes w first, while the JSON order puts it last.
        out = glm::quat(static_cast<float>(unit.w), static_cast<float>(unit.x), static_cast<float>(unit.y), static_cast<float>(unit.z));
        return true;
    }
    glm::vec3 euler;
    if (!Codec<glm::vec3>::read(v, euler, ctx)) return false;
    out = quatFromEuler(euler);
    return true;
}

// Null succeeds without calling `apply`, so the caller must clear its destination first. A true
// result means only that the text has the right form.
bool readReference(const Json& v, FieldContext& ctx, ReferenceApply apply) {
    if (v.is_null()) return true;
    if (!v.is_string() || v.get<std::string>().rfind('@', 0) != 0)
        return readFailed(ctx, "a reference \"@path\" or null", v);
    std::string text = v.get<std::string>();
    // Taken now because the reading position moves on before a deferred fix runs; for the same
    // reason the fix pushes to ctx.errors directly instead of calling ctx.error.
    std::string where = ctx.location();
    // Held as a handle, so a prefab root destroyed in the meantime reads as null.
    ObjectRef base(ctx.relativeRoot());
    ctx.defer(ctx.unlessReplaced([&ctx, text, where, base, apply = std::move(apply)] {
        auto hash = text.find('#');
        // For "@a/b#Type" the hash is at 4, so three characters from index 1 give "a/b" and the
        // rest gives "Type".
        std::string path = text.substr(1, hash == std::string::npos ? std::string::npos : hash - 1);
        std::string typeName = hash == std::string::npos ? "" : text.substr(hash + 1);
        std::string problem;
        Object* target = ctx.resolveObject(path, base.get(), problem);
        if (!target) {
            ctx.errors.push_back(where + ": " + (problem.empty() ? "no object at '" + clipped(text) + "'" : problem));
            return;
        }
        if (!typeName.empty() && !registry().find(typeName)) problem = "unknown component type '" + clipped(typeName) + "'";
        else problem = apply(*target, typeName);
        if (!problem.empty()) ctx.errors.push_back(where + ": " + problem + " at '" + clipped(text) + "'");
    }));
    return true;
}

Json referenceJson(const Object* object, const Component* component) {
    if (!object) return nullptr;
    std::string text = "@" + object->path();
    if (component) {
        // An unregistered component has no name to write, so the text names its object alone.
        if (const TypeInfo* info = registry().typeOf(*component)) text += "#" + info->name;
    }
    return text;
}

// With no type name the choice is left to `first`. Otherwise removed components are skipped and
// the earliest one that casts to the type wins.
Component* componentOfType(Object& object, const std::string& typeName,
                           const std::function<Component*(Object&)>& first) {
    if (typeName.empty()) return first(object);
    const TypeInfo* wanted = registry().find(typeName);
    if (!wanted) return nullptr;
    for (const auto& c : object.components())
        if (!c->removed() && wanted->cast(c.get())) return c.get();
    return nullptr;
}

// Clearing first leaves the field empty for null and for a target that is not found. The fix
// writes through the field's address, so the field must not move before then.
bool Codec<ObjectRef>::read(const Json& v, ObjectRef& out, FieldContext& ctx) {
    out.reset();
    ObjectRef* slot = &out;
    return readReference(v, ctx, [slot](Object& target, const std::string&) -> std::string {
        slot->reset(&target);
        return {};
    });
}

std::optional<int> ArgAs<int>::from(const Arg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) {
        // The bound is 2^31, beyond which the cast would be undefined; the negation also catches
        // NaN. The cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2.
        if (!(std::abs(*f) < 2147483648.0f)) return std::nullopt;
        return static_cast<int>(*f);
    }
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    return std::nullopt;
}

std::optional<float> ArgAs<float>::from(const Arg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<bool> ArgAs<bool>::from(const Arg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    return std::nullopt;
}

std::optional<std::string> ArgAs<std::string>::from(const Arg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return std::nullopt;
}

// An empty optional means the wrong kind of argument, while an optional holding null is a valid
// "no object". A component reference stands for its owning object.
std::optional<Object*> ArgAs<Object*>::from(const Arg& a) {
    if (std::holds_alternative<std::monostate>(a)) return static_cast<Object*>(nullptr);
    if (auto* o = std::get_if<ObjectRef>(&a)) return o->get();
    if (auto* c = std::get_if<ComponentRef<Component>>(&a)) return *c ? &(*c)->object() : nullptr;
    return std::nullopt;
}

std::optional<ObjectRef> ArgAs<ObjectRef>::from(const Arg& a) {
    auto o = ArgAs<Object*>::from(a);
    return o ? std::optional<ObjectRef>(ObjectRef(*o)) : std::nullopt;
}

// Null covers both an empty reference and an argument of another kind; callers cannot tell them
// apart.
Component* componentFromArg(const Arg& a, const std::function<Component*(Object&)>& first) {
    if (auto* c = std::get_if<ComponentRef<Component>>(&a)) return c->get();
    if (auto* o = std::get_if<ObjectRef>(&a)) return o->get() ? first(*o->get()) : nullptr;
    return nullptr;
}

bool readArg(const Json& value, Arg& out, FieldContext& ctx) {
    // Null, and a reference not yet resolved, leave this empty state behind.
    out = std::monostate{};
    if (value.is_boolean()) {
        out = value.get<bool>();
    } else if (value.is_number_integer()) {
        int i = 0;
        if (!Codec<int>::read(value, i, ctx)) return false;
        out = i;
    } else if (value.is_number()) {
        float f = 0;
        if (!Codec<float>::read(value, f, ctx)) return false;
        out = f;
    } else if (value.is_null()) {
        return true;
    } else if (value.is_string() && value.get<std::string>().rfind('@', 0) != 0) {
        out = value.get<std::string>();
    } else if (value.is_string()) {
        // The fix writes here later, so the caller must keep `out` at the same address until it
        // has run.
        Arg* slot = &out;
        return readReference(value, ctx, [slot](Object& target, const std::string& typeName) -> std::string {
            if (typeName.empty()) {
                *slot = ObjectRef(&target);
                return {};
            }
            // The type name is not empty here, so the fallback is never called.
            Component* c = componentOfType(target, typeName, [](Object&) { return nullptr; });
            if (!c) return "no " + typeName + " component";
            *slot = ComponentRef<Component>(c);
            return {};
        });
    } else {
        return readFailed(ctx, "a number, boolean, string or reference", value);
    }
    return true;
}

}  // namespace engine
