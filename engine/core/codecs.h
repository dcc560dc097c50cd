// Field codecs and argument conversion for the reflection registry. Every value type a
// component field may have is read from and written to JSON here.
#pragma once
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/json_reader.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"

namespace engine {

std::string jsonKind(const Json& value);   // "a string", "a number", ... for messages

bool readFailed(FieldContext& ctx, const char* expected, const Json& got);   // reports, returns false

// A JSON number with no fraction, clamped to the 64-bit range; nothing for anything else.
std::optional<std::int64_t> wholeNumber(const Json& v);

template <>
struct Codec<bool> {
    static bool read(const Json& v, bool& out, FieldContext& ctx) {
        if (!v.is_boolean()) return readFailed(ctx, "true or false", v);
        out = v.get<bool>();
        return true;
    }
    static Json write(bool v) { return v; }
};

template <>
struct Codec<int> {
    static bool read(const Json& v, int& out, FieldContext& ctx) {
        // The value is taken at 64 bits first, so that one too large for int can be told from one
        // that is not whole. 3000000000 passes wholeNumber but exceeds 2147483647 and is reported
        // as out of range; 2.5 is refused as no whole number.
        auto wide = wholeNumber(v);
        if (!wide) return readFailed(ctx, "a whole number", v);
        if (*wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max()) {
            ctx.error("number " + excerpt(v) + " out of the 32-bit range");
            return false;
        }
        out = static_cast<int>(*wide);
        return true;
    }
    static Json write(int v) { return v; }
};

template <>
struct Codec<float> {
    static bool read(const Json& v, float& out, FieldContext& ctx) {
        if (!v.is_number()) return readFailed(ctx, "a number", v);
        // The limit is checked on the double before narrowing: 1e39 fits a double but lies above
        // the float maximum of about 3.4e38. The test is a negated <= so that NaN, for which the
        // comparison is false, is refused too.
        double d = v.get<double>();
        // Larger numbers would be infinite as a float.
        if (!(std::abs(d) <= std::numeric_limits<float>::max())) {
            ctx.error("number " + excerpt(v) + " out of the float range");
            return false;
        }
        out = static_cast<float>(d);
        return true;
    }
    static Json write(float v) { return v; }
};

template <>
struct Codec<std::string> {
    static bool read(const Json& v, std::string& out, FieldContext& ctx) {
        if (!v.is_string()) return readFailed(ctx, "a string", v);
        out = v.get<std::string>();
        return true;
    }
    static Json write(const std::string& v) { return v; }
};

// An enum qualifies when an enumNames overload accepts it. The argument's value does not matter to
// the codecs here, which pass E{} just to pick the overload.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T t) { enumNames(t); };

template <NamedEnum E>
struct Codec<E> {
    static bool read(const Json& v, E& out, FieldContext& ctx) {
        // Only integer JSON numbers are matched against the values. 1.0 is a floating number to
        // the JSON library, so number stays empty and the input is refused.
        auto number = v.is_number_integer() ? wholeNumber(v) : std::nullopt;
        for (const EnumName& n : enumNames(E{})) {
            if ((v.is_string() && v.get<std::string>() == n.name) || (number && *number == n.value)) {
                out = static_cast<E>(n.value);
                return true;
            }
        }
        std::string names;
        for (const EnumName& n : enumNames(E{})) names += (names.empty() ? "" : ", ") + std::string(n.name);
        ctx.error("expected one of " + names + ", got " + excerpt(v));
        return false;
    }
    static Json write(E v) {
        for (const EnumName& n : enumNames(E{}))
            if (n.value == static_cast<int>(v)) return n.name;
        return static_cast<int>(v);
    }
};

template <glm::length_t N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static bool read(const Json& v, V& out, FieldContext& ctx) {
        // Colours may leave alpha out.
        bool sizeOk = v.is_array() && (v.size() == N || (N == 4 && v.size() == 3));
        if (!sizeOk) return readFailed(ctx, N == 4 ? "[r,g,b,a]" : N == 3 ? "[x,y,z]" : "[x,y]", v);
        // An alpha left out stays at 1, so [0.2, 0.4, 0.6] read as four components gives (0.2,
        // 0.4, 0.6, 1). Filling a local keeps out unchanged when a later component turns out bad.
        V result(N == 4 ? 1.0f : 0.0f);
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return readFailed(ctx, "numbers in the array", v[i]);
            if (!Codec<float>::read(v[i], result[static_cast<glm::length_t>(i)], ctx)) return false;
        }
        out = result;
        return true;
    }
    static Json write(const V& v) {
        Json a = Json::array();
        for (glm::length_t i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
};

// Rotations: Euler degrees [x,y,z] or {"quat": [x,y,z,w]}.
template <>
struct Codec<glm::quat> {
    static bool read(const Json& v, glm::quat& out, FieldContext& ctx);
    // Written as Euler degrees whichever of the two forms was read, so a rotation given as a
    // quaternion comes back out as [x,y,z].
    static Json write(const glm::quat& q) { return Codec<glm::vec3>::write(eulerFromQuat(q)); }
};

// Field rules (Reflect::field's third argument): sizes and radii are never negative.
struct NotNegative {
    std::string operator()(float v) const;
    std::string operator()(const glm::vec3& v) const;
};

template <class T>
struct Codec<std::vector<T>> {
    static bool read(const Json& v, std::vector<T>& out, FieldContext& ctx) {
        if (!v.is_array()) return readFailed(ctx, "an array", v);
        // Sized first: deferred reference fixes keep pointers to the elements.
        out.assign(v.size(), T{});
        Replaceable filling(ctx, &out);
        bool ok = true;
        // The element is read before ok is consulted. With the operands the other way round, the
        // first bad element would stop the reading of the rest, and their problems would go
        // unreported.
        for (std::size_t i = 0; i < v.size(); ++i) ok = Codec<T>::read(v[i], out[i], ctx) && ok;
        return ok;
    }
    static Json write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const T& e : v) a.push_back(Codec<T>::write(e));
        return a;
    }
};

// References: "@path" (an object) or "@path#Type" (a component on it); null is absent.
// The text is checked now; `apply` gets the object once the scene is complete and returns
// a problem, or empty when it took the reference.
using ReferenceApply = std::function<std::string(Object& target, const std::string& typeName)>;
bool readReference(const Json& v, FieldContext& ctx, ReferenceApply apply);
Json referenceJson(const Object* object, const Component* component);
// The component "#Type" names on `object`, else the first that `first` finds.
Component* componentOfType(Object& object, const std::string& typeName,
                           const std::function<Component*(Object&)>& first);

template <class T>
const char* componentTypeName() {
    if constexpr (requires { T::kTypeName; }) return T::kTypeName;
    else return "component";
}

template <>
struct Codec<ObjectRef> {
    static bool read(const Json& v, ObjectRef& out, FieldContext& ctx);
    static Json write(const ObjectRef& r) { return referenceJson(r.get(), nullptr); }
};

template <class T>
    requires std::is_base_of_v<Component, T>
struct Codec<Ref<T>> {
    static bool read(const Json& v, Ref<T>& out, FieldContext& ctx) {
        // Cleared first, so a null, a malformed text or a target that is not found leaves the
        // reference empty rather than pointing at its old target.
        out.reset();
        // The lambda may run long after this function has returned, so it keeps the address of out
        // itself. The Ref must stay at that address until the scene is complete.
        Ref<T>* slot = &out;
        return readReference(v, ctx, [slot](Object& target, const std::string& typeName) -> std::string {
            Component* c = componentOfType(target, typeName, [](auto& o) -> Component* {
                return o.template getComponent<T>();
            });
            // A type named after # need not be related to T. The cast turns that case, like a
            // missing component, into a null and so into an error text.
            T* typed = dynamic_cast<T*>(c);
            if (!typed) return std::string("no ") + (typeName.empty() ? componentTypeName<T>() : typeName.c_str()) + " component";
            slot->reset(typed);
            return {};
        });
    }
    static Json write(const Ref<T>& r) {
        T* t = r.get();
        return referenceJson(t ? &t->object() : nullptr, t);
    }
};

// Records: plain structs with their own reflect(), read and written as JSON objects.
template <Reflected T>
    requires(!std::is_base_of_v<Component, T>)
struct Codec<T> {
    // Fields the JSON leaves out keep whatever out already held, such as the struct's own
    // defaults. An unknown key makes the result false but reading goes on, so one pass reports the
    // problems of all the keys.
    static bool read(const Json& v, T& out, FieldContext& ctx) {
        if (!v.is_object()) return readFailed(ctx, "an object", v);
        const TypeInfo& info = typeInfo<T>();
        bool ok = true;
        for (auto& [key, value] : v.items()) {
            const FieldInfo* f = info.field(key);
            if (!f) {
                ctx.error("unknown field '" + clipped(key) + "'");
                ok = false;
                continue;
            }
            ok = f->read(&out, value, ctx) && ok;
        }
        return ok;
    }
    static Json write(const T& v) {
        Json o = Json::object();
        for (const FieldInfo& f : typeInfo<T>().fields) o[f.name] = f.write(&v);
        return o;
    }
};

// Operation arguments: converts an Arg to a parameter type.
template <class P, class Enable = void>
struct ArgAs;

template <>
struct ArgAs<int> {
    // An empty optional means that the argument does not fit the parameter; callWith turns it into
    // a message instead of making the call.
    static std::optional<int> from(const Arg& a);
};
template <>
struct ArgAs<float> {
    static std::optional<float> from(const Arg& a);
};
template <>
struct ArgAs<bool> {
    static std::optional<bool> from(const Arg& a);
};
template <>
struct ArgAs<std::string> {
    static std::optional<std::string> from(const Arg& a);
};
template <>
struct ArgAs<Object*> {
    static std::optional<Object*> from(const Arg& a);
};
template <>
struct ArgAs<ObjectRef> {
    static std::optional<ObjectRef> from(const Arg& a);
};
Component* componentFromArg(const Arg& a, const std::function<Component*(Object&)>& first);

template <class T>
    requires std::is_base_of_v<Component, T>
struct ArgAs<T*> {
    static std::optional<T*> from(const Arg& a) {
        // No value is a legitimate null pointer, returned in a filled optional. It differs from
        // the empty optional below, which says that something was passed but gave no T.
        if (std::holds_alternative<std::monostate>(a)) return static_cast<T*>(nullptr);
        Component* c = componentFromArg(a, [](auto& o) -> Component* { return o.template getComponent<T>(); });
        if (auto* t = dynamic_cast<T*>(c)) return t;
        return std::nullopt;
    }
};
template <class T>
    requires std::is_base_of_v<Component, T>
struct ArgAs<Ref<T>> {
    static std::optional<Ref<T>> from(const Arg& a) {
        auto t = ArgAs<T*>::from(a);
        return t ? std::optional<Ref<T>>(Ref<T>(*t)) : std::nullopt;
    }
};
template <NamedEnum E>
struct ArgAs<E> {
    static std::optional<E> from(const Arg& a) {
        for (const EnumName& n : enumNames(E{})) {
            if (auto* i = std::get_if<int>(&a); i && *i == n.value) return static_cast<E>(n.value);
            if (auto* s = std::get_if<std::string>(&a); s && *s == n.name) return static_cast<E>(n.value);
        }
        return std::nullopt;
    }
};

template <class T>
template <class... A, class C, class Fn, std::size_t... I>
std::string Reflect<T>::callWith(C& self, Fn fn, std::span<const Arg> args, std::index_sequence<I...>) {
    if (args.size() != sizeof...(A)) return "expects " + std::to_string(sizeof...(A)) + " argument(s)";
    // Each argument is held by value: one for a const std::string& parameter is converted and
    // stored as a std::string, which lives until the call below has returned.
    std::tuple<std::optional<std::decay_t<A>>...> converted{ArgAs<std::decay_t<A>>::from(args[I])...};
    // Every argument is tested, and a later misfit overwrites an earlier one: if arguments 1 and 3
    // fail, the message names argument 3. The method is called only when bad is empty, so each
    // optional dereferenced there is filled.
    std::string bad;
    ((std::get<I>(converted) ? void() : void(bad = "argument " + std::to_string(I + 1) + " " + describe(args[I]) + " does not fit")), ...);
    if (!bad.empty()) return bad;
    (self.*fn)(std::move(*std::get<I>(converted))...);
    return {};
}

template <class T>
const TypeInfo& typeInfo() {
    // Built once, on first use, and then shared. T::reflect must not ask for typeInfo<T>() itself,
    // since the static is still being initialised while it runs.
    static const TypeInfo info = [] {
        TypeInfo built;
        if constexpr (std::is_base_of_v<Component, T>) {
            built.name = T::kTypeName;
            // Abstract types and those without a default constructor get a name and a cast, but
            // create is left unset.
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                built.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
            // The cast goes to T* before becoming void*, because a T may sit at a different
            // address from its Component base. Whoever turns the void* back must therefore use T*.
            built.cast = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
        }
        Reflect<T> r(built);
        // Every behaviour can be switched on and off by name; the switch runs its hooks.
        if constexpr (std::is_base_of_v<Behaviour, T>)
            r.template property<bool>("enabled", [](const T& b) { return b.enabled(); }, [](T& b, bool on) { b.setEnabled(on); });
        T::reflect(r);
        return built;
    }();
    return info;
}

}  // namespace engine
