/*
 * Checks that behaviours can be driven by text and JSON: operations called by name, fields read
 * and written by dotted name. Each type lists its members in a static reflect(), and callOp,
 * readField and writeField work from that list. callOp and writeField return an empty string on
 * success and a problem otherwise, which is why results are compared with "". Writing also needs a
 * FieldContext to turn paths into objects.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/reflect.h"

namespace {
using namespace engine;

enum class Status { Playing, Complete, Fail };
// The numbers must equal the enumerators' values, since a status can be given either way:
// "Complete" as an argument, 2 for Fail in a field write.
constexpr EnumName kStatusNames[] = {{"Playing", 0}, {"Complete", 1}, {"Fail", 2}};
std::span<const EnumName> enumNames(Status) { return kStatusNames; }

struct Record {
    std::string Name;
    bool Locked = true;
    int Price = 0;
    static void reflect(Reflect<Record>& r) { r.field("Name", &Record::Name).field("Locked", &Record::Locked).field("Price", &Record::Price); }
};

class Target : public Behaviour {
public:
    static constexpr const char* kTypeName = "ReflectTarget";
    int hits = 0;
    int lastDamage = 0;
    Object* lastHurdle = nullptr;
    float speed = 1.5f;
    Status status = Status::Playing;
    Record info;
    std::vector<ObjectRef> levels;
    ComponentRef<Target> other;
    Event onHit;

    void Pause() { ++hits; }
    // Both overloads are registered under one name. Overload picks the member pointer for each,
    // and callOp then chooses by the number of arguments.
    void hitDamage(int d) { lastDamage = d; }
    void hitDamage(int d, Object* hurdle) { lastDamage = d; lastHurdle = hurdle; }
    void setStatus(Status s) { status = s; }

    static void reflect(Reflect<Target>& r) {
        r.field("speed", &Target::speed)
            .field("status", &Target::status)
            .field("info", &Target::info)
            .field("levels", &Target::levels)
            .field("other", &Target::other)
            .field("onHit", &Target::onHit)
            .op("Pause", &Target::Pause)
            .op("hitDamage", Overload<int>{}(&Target::hitDamage))
            .op("hitDamage", Overload<int, Object*>{}(&Target::hitDamage))
            .op("setStatus", &Target::setStatus);
    }
};

class Derived : public Target {
public:
    static constexpr const char* kTypeName = "ReflectDerived";
    int extra = 0;
    // base<Target>() brings in the inherited members, so speed, info.Locked and Pause work on a
    // Derived too.
    static void reflect(Reflect<Derived>& r) { r.base<Target>().field("extra", &Derived::extra); }
};

struct Immediate : FieldContext {
    Engine& engine;
    explicit Immediate(Engine& e) : engine(e) {}
    Object* resolveObject(std::string_view path, Object*, std::string&) override { return engine.find(path); }
    // Runs the fix at once: the objects these tests refer to already exist, so there is nothing to
    // wait for.
    void defer(std::function<void()> fix) override { fix(); }
};

class ReflectTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry().add<Target>();
        registry().add<Derived>();
    }
    Engine engine;
    // Keeps a reference to engine, so it is declared after it.
    Immediate ctx{engine};
};

TEST_F(ReflectTest, OperationsByNameAndArity) {
    auto& t = engine.scene().createObject("A").addComponent<Target>();
    Object& cone = engine.scene().createObject("Cone");
    EXPECT_EQ(callOp(t, "Pause", {}), "");
    EXPECT_EQ(t.hits, 1);
    Arg one[] = {Arg(3)};
    EXPECT_EQ(callOp(t, "hitDamage", one), "");
    EXPECT_EQ(t.lastDamage, 3);
    Arg two[] = {Arg(5), Arg(ObjectRef(&cone))};
    EXPECT_EQ(callOp(t, "hitDamage", two), "");
    EXPECT_EQ(t.lastHurdle, &cone);
    Arg named[] = {Arg(std::string("Complete"))};
    EXPECT_EQ(callOp(t, "setStatus", named), "");
    EXPECT_EQ(t.status, Status::Complete);
    EXPECT_NE(callOp(t, "Nope", {}), "");
    Arg bad[] = {Arg(std::string("x"))};
    // One argument selects the int overload, and the text "x" cannot become an int.
    EXPECT_NE(callOp(t, "hitDamage", bad), "");
}

TEST_F(ReflectTest, FieldsReadAndWriteByDottedName) {
    auto& d = engine.scene().createObject("B").addComponent<Derived>();
    EXPECT_EQ(writeField(d, "speed", 2.5, ctx), "");
    EXPECT_FLOAT_EQ(d.speed, 2.5f);
    EXPECT_EQ(writeField(d, "info.Locked", false, ctx), "");
    EXPECT_FALSE(d.info.Locked);
    EXPECT_EQ(readField(d, "status"), Json("Playing"));
    EXPECT_EQ(writeField(d, "status", 2, ctx), "");
    EXPECT_EQ(d.status, Status::Fail);
    // "@B" names only the object, and the Derived on it is accepted as a Target. Reading back
    // gives the full form, with the component's own type name after the #.
    EXPECT_EQ(writeField(d, "other", "@B", ctx), "");
    EXPECT_EQ(d.other.get(), &d);
    EXPECT_EQ(readField(d, "other"), Json("@B#ReflectDerived"));
    EXPECT_NE(writeField(d, "speed", "fast", ctx), "");
    EXPECT_NE(writeField(d, "nothing", 1, ctx), "");
    EXPECT_EQ(callOp(d, "Pause", {}), "");
}
}  // namespace
