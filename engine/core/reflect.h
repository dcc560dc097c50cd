// Reflection registry: every component class names its type, fields and operations in one
// static reflect() beside the class. Scene files, scenarios, UI events and timed calls reach
// fields and operations through it by name. Values cross the registry as JSON; operation
// arguments as Arg.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ref.h"

namespace engine {

using Json = nlohmann::json;
class Component;
class Behaviour;
class Object;
class Engine;
struct TypeInfo;

// An operation argument: int, float, bool, string, object or component reference.
using Arg = std::variant<std::monostate, int, float, bool, std::string, ObjectRef, ComponentRef<Component>>;
std::string describe(const Arg& arg);   // for messages

// Enumerations name their values through an ADL-found function:
//   std::span<const EnumName> enumNames(LevelStatus);
struct EnumName {
    const char* name;
    int value;
};

// Where values are read: resolves references and collects problems. Scene loading defers
// reference resolution until the whole scene is built; a scenario resolves at once.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // `path` is the text after '@' ("./x" is relative to `relativeRoot`); null with
    // `error` set when nothing is there.
    virtual Object* resolveObject(std::string_view path, Object* relativeRoot, std::string& error) = 0;
    virtual Object* relativeRoot() const { return nullptr; }   // root of the prefab being read
    virtual void defer(std::function<void()> fix) = 0;
    virtual std::string location() const { return {}; }   // "file: json.path", for messages
    void error(const std::string& problem);                 // a problem at location()
    std::vector<std::string> errors;

    // A deferred fix writes into the storage of the field read now. A list may be read
    // again before fixes run (a prefab instance overriding a list the prefab set), which
    // frees the storage earlier fixes point into: lists being read are registered with a
    // Replaceable, and a fix made inside one runs only if none of them was replaced since.
    std::function<void()> unlessReplaced(std::function<void()> fix);

private:
    friend class Replaceable;
    struct OpenStorage {
        const void* storage;
        std::uint64_t generation;
    };
    std::vector<OpenStorage> open_;
    std::map<const void*, std::uint64_t> generations_;
    std::uint64_t lastGeneration_ = 0;
};

// Marks `storage` (a list's own object) as filled anew while it lives.
class Replaceable {
public:
    Replaceable(FieldContext& ctx, const void* storage);
    ~Replaceable() { ctx_.open_.pop_back(); }
    Replaceable(const Replaceable&) = delete;
    Replaceable& operator=(const Replaceable&) = delete;

private:
    FieldContext& ctx_;
};

struct FieldInfo {
    std::string name;
    std::function<bool(void* self, const Json& value, FieldContext& ctx)> read;
    std::function<Json(const void* self)> write;
    std::function<void*(void* self)> address;
    const TypeInfo* (*recordType)() = nullptr;   // set when the field is a record
    std::function<Json(const void* self)> number;  // enumerations: the value as a number
};

struct OpInfo {
    std::string name;
    std::size_t arity = 0;
    // Empty string on success, else what was wrong with the arguments.
    std::function<std::string(void* self, std::span<const Arg> args)> call;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;   // empty for records
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    std::function<void*(Component*)> cast;                // component -> this type, or null

    const FieldInfo* field(std::string_view name) const;
    const OpInfo* op(std::string_view name, std::size_t arity) const;
    bool hasOp(std::string_view name) const;
};

// The codec of one field type: read from JSON (false + ctx.error on a bad value) and write.
template <class T, class Enable = void>
struct Codec;

template <class T>
concept Reflected = requires(T* t) { T::reflect; };

template <class T>
const TypeInfo& typeInfo();

template <class T>
class Reflect {
public:
    explicit Reflect(TypeInfo& info) : info_(info) {}

    template <class M, class C>
    Reflect& field(std::string name, M C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](void* self, const Json& v, FieldContext& ctx) {
            return Codec<M>::read(v, static_cast<C&>(*static_cast<T*>(self)).*member, ctx);
        };
        f.write = [member](const void* self) {
            return Codec<M>::write(static_cast<const C&>(*static_cast<const T*>(self)).*member);
        };
        f.address = [member](void* self) -> void* {
            return &(static_cast<C&>(*static_cast<T*>(self)).*member);
        };
        if constexpr (Reflected<M>) f.recordType = [] { return &typeInfo<M>(); };
        if constexpr (std::is_enum_v<M>)
            f.number = [member](const void* self) {
                return Json(static_cast<int>(static_cast<const C&>(*static_cast<const T*>(self)).*member));
            };
        replace(info_.fields, std::move(f));
        return *this;
    }

    // A plain-value field whose value must keep `rule`: rule(value) is empty when it holds,
    // else what is wrong; a value breaking it is refused and the field keeps its old one.
    template <class M, class C, class Rule>
    Reflect& field(std::string name, M C::*member, Rule rule) {
        field(name, member);
        FieldInfo& f = *findField(name);
        f.read = [member, rule](void* self, const Json& v, FieldContext& ctx) {
            M& slot = static_cast<C&>(*static_cast<T*>(self)).*member;
            M value = slot;
            if (!Codec<M>::read(v, value, ctx)) return false;
            if (std::string problem = rule(value); !problem.empty()) {
                ctx.error(problem);
                return false;
            }
            slot = value;
            return true;
        };
        return *this;
    }

    // A field whose writes must act (a behaviour switched on, a gear changed): read through
    // `get(self)` and written through `set(self, value)` (lambdas or member functions), never
    // straight into its storage.
    template <class V, class Get, class Set>
    Reflect& property(std::string name, Get get, Set set) {
        return property<V>(std::move(name), get, set, [](const V&) { return std::string(); });
    }

    // A property whose value must keep `rule`, as a field's: a value breaking it is refused.
    template <class V, class Get, class Set, class Rule>
    Reflect& property(std::string name, Get get, Set set, Rule rule) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [get, set, rule](void* self, const Json& v, FieldContext& ctx) {
            T& object = *static_cast<T*>(self);
            V value = std::invoke(get, std::as_const(object));
            if (!Codec<V>::read(v, value, ctx)) return false;
            if (std::string problem = rule(value); !problem.empty()) {
                ctx.error(problem);
                return false;
            }
            std::invoke(set, object, value);
            return true;
        };
        f.write = [get](const void* self) { return Codec<V>::write(std::invoke(get, *static_cast<const T*>(self))); };
        f.address = [](void*) -> void* { return nullptr; };
        replace(info_.fields, std::move(f));
        return *this;
    }

    template <class C, class R, class... A>
    Reflect& op(std::string name, R (C::*fn)(A...)) {
        OpInfo o;
        o.name = std::move(name);
        o.arity = sizeof...(A);
        o.call = [fn](void* self, std::span<const Arg> args) -> std::string {
            return callWith<A...>(static_cast<C&>(*static_cast<T*>(self)), fn, args,
                                  std::index_sequence_for<A...>{});
        };
        for (auto& existing : info_.ops)
            if (existing.name == o.name && existing.arity == o.arity) {
                existing = std::move(o);
                return *this;
            }
        info_.ops.push_back(std::move(o));
        return *this;
    }

    // Takes over every field and operation of a base class.
    template <class B>
    Reflect& base() {
        const TypeInfo& b = typeInfo<B>();
        for (const FieldInfo& f : b.fields) {
            FieldInfo copy = f;
            copy.read = [r = f.read](void* self, const Json& v, FieldContext& ctx) {
                return r(up<B>(self), v, ctx);
            };
            copy.write = [w = f.write](const void* self) { return w(up<B>(const_cast<void*>(self))); };
            copy.address = [a = f.address](void* self) { return a(up<B>(self)); };
            if (f.number) copy.number = [n = f.number](const void* self) { return n(up<B>(const_cast<void*>(self))); };
            replace(info_.fields, std::move(copy));
        }
        for (const OpInfo& o : b.ops) {
            OpInfo copy = o;
            copy.call = [c = o.call](void* self, std::span<const Arg> args) { return c(up<B>(self), args); };
            info_.ops.push_back(std::move(copy));
        }
        return *this;
    }

private:
    FieldInfo* findField(const std::string& name) {
        for (auto& f : info_.fields)
            if (f.name == name) return &f;
        return nullptr;
    }
    template <class B>
    static void* up(void* self) {
        return static_cast<B*>(static_cast<T*>(self));
    }
    static void replace(std::vector<FieldInfo>& fields, FieldInfo f) {
        for (auto& existing : fields)
            if (existing.name == f.name) {
                existing = std::move(f);
                return;
            }
        fields.push_back(std::move(f));
    }
    template <class... A, class C, class Fn, std::size_t... I>
    static std::string callWith(C& self, Fn fn, std::span<const Arg> args, std::index_sequence<I...>);

    TypeInfo& info_;
};

// Picks one overload of an operation: r.op("hitDamage", Overload<int>{}(&GameManager::hitDamage)).
template <class... A>
struct Overload {
    template <class C, class R>
    constexpr auto operator()(R (C::*fn)(A...)) const {
        return fn;
    }
};

// All component types by name, for scene loading.
class Registry {
public:
    template <class T>
    void add() {
        const TypeInfo& info = typeInfo<T>();
        byName_[info.name] = &info;
        byType_[std::type_index(typeid(T))] = &info;
    }
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* typeOf(const Component& component) const;   // the exact registered class
    std::vector<std::string> names() const;

private:
    std::map<std::string, const TypeInfo*, std::less<>> byName_;
    std::map<std::type_index, const TypeInfo*> byType_;
};
Registry& registry();   // process-wide; types never change while running

// Field access by (dotted) name, e.g. "info.VehicleLocked". Null when there is none.
struct FieldHandle {
    const FieldInfo* field = nullptr;
    void* self = nullptr;
};
FieldHandle findField(Component& component, std::string_view dottedName);
Json readField(Component& component, std::string_view dottedName, bool* found = nullptr);
// Empty on success, else the problem.
std::string writeField(Component& component, std::string_view dottedName, const Json& value,
                       FieldContext& ctx);

// Calls an operation by name with as many arguments as given. Empty on success, else the
// problem (unknown operation, wrong argument).
std::string callOp(Component& component, std::string_view op, std::span<const Arg> args);
bool hasOp(const Component& component, std::string_view op);

// A JSON argument: numbers, booleans, strings; "@path" and "@path#Type" are references
// (resolved when the context resolves references: at once, or after a scene is built).
bool readArg(const Json& value, Arg& out, FieldContext& ctx);

}  // namespace engine

#include "engine/core/codecs.h"
