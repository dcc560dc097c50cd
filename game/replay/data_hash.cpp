/*
 * Walks an object tree depth first, an object before its children, and feeds what it finds into
 * one running hash. Order counts: the same children or components in another order give another
 * value. Anything added to or left out of the walk changes the result for existing levels too.
 */
#include "game/replay/data_hash.h"

#include <bit>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

namespace game {

namespace {
// What a player sees and hears, never what moves.
constexpr std::string_view kLooks[] = {
    "MeshRenderer", "SpriteRenderer", "ParticleSystem", "Light", "Camera", "Skybox", "AudioSource",
    "AudioListener", "Canvas", "Image", "Text", "CanvasGroup", "ChangeVehicleColor", "SetTextures", "SetBikeTextures"};

// FNV-1a, 64 bits.
class Fingerprint {
public:
    void add(std::string_view bytes) {
        for (unsigned char c : bytes) hash_ = (hash_ ^ c) * 0x100000001b3ull;
        // The length closes the text, so neighbours cannot run together: "ab", "c" and "a", "bc"
        // would otherwise feed the same bytes.
        add(static_cast<std::uint32_t>(bytes.size()));
    }
    void add(std::uint32_t v) {
        // Low byte first by shifting, whatever the machine's own byte order.
        for (int i = 0; i < 4; ++i) hash_ = (hash_ ^ ((v >> (8 * i)) & 0xFF)) * 0x100000001b3ull;
    }
    // Hashes the bit pattern, so 0.0 and -0.0 count as different.
    void add(float v) { add(std::bit_cast<std::uint32_t>(v)); }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

bool isLook(std::string_view type) {
    for (auto look : kLooks)
        if (look == type) return true;
    return false;
}

void addComponent(Fingerprint& f, engine::Component& component) {
    const engine::TypeInfo* type = engine::registry().typeOf(component);
    if (!type || isLook(type->name)) return;
    f.add(type->name);
    for (const engine::FieldInfo& field : type->fields) {
        f.add(field.name);
        f.add(engine::readField(component, field.name).dump());
    }
}

void addObject(Fingerprint& f, const engine::Object& object) {
    f.add(object.name());
    f.add(object.tag());
    f.add(static_cast<std::uint32_t>(object.activeSelf()));
    const auto& t = object.transform();
    for (float v : {t.localPosition().x, t.localPosition().y, t.localPosition().z, t.localRotation().x,
                    t.localRotation().y, t.localRotation().z, t.localRotation().w, t.localScale().x,
                    t.localScale().y, t.localScale().z})
        f.add(v);
    for (const auto& component : object.components()) addComponent(f, *component);
    // The count keeps the tree's shape in the hash. Without it, a parent with children B and C
    // would feed the same sequence of objects as a parent whose child B holds C.
    f.add(static_cast<std::uint32_t>(object.children().size()));
    for (const auto& child : object.children()) addObject(f, *child);
}
}  // namespace

std::uint64_t dataHash(const engine::Object& root) {
    Fingerprint f;
    addObject(f, root);
    return f.value();
}

}  // namespace game
