/*
 * Draws the predicted reversing path as a fixed pool of thin UI panels. build() makes the pool
 * once, and update() decides each frame whether the lines show and calls layout() if they do.
 * layout() moves points of the rear bumper along the turning circle with backedUp(), turns them
 * into rectangle pixels with project(), trims each stretch with visiblePart() and hands the ends
 * to place(). The pool's order is shared knowledge: layout() counts through it in the order of its
 * loops.
 */
#include "game/aids/guide_lines.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/vehicle/car_controller.h"
#include "game/aids/car_geometry.h"
#include "game/aids/setting_switch.h"
#include "game/play/driven_car.h"
#include "game/play/game_manager.h"

namespace game {

namespace {
constexpr float kThickness = 3;                 // pixels
constexpr float kLift = 0.02f;                  // m above the ground, so the lines sit on it
constexpr float kMarks[] = {0.5f, 1.5f, 3.0f};  // m behind the bumper
const glm::vec4 kRed{1, 0.25f, 0.2f, 1}, kYellow{1, 0.85f, 0.2f, 1}, kGreen{0.3f, 0.95f, 0.4f, 1};

// The limits are exclusive: 0.49 m is red, but 0.5 m is already yellow.
glm::vec4 colorAt(float behind) { return behind < kMarks[0] ? kRed : behind < kMarks[1] ? kYellow : kGreen; }

// The part of the stretch from t0 to t1 that `seen` sees, when one end is out of sight: the
// edge of sight found by halving, so a line runs right up to the picture's edge.
template <class Seen>
std::pair<std::optional<glm::vec2>, std::optional<glm::vec2>> visiblePart(const Seen& seen, float t0, float t1) {
    auto a = seen(t0), b = seen(t1);
    // With both ends seen or both unseen there is no single edge to search for, so the ends go
    // back as they are.
    if (a.has_value() == b.has_value()) return {a, b};
    float in = a ? t0 : t1, out = a ? t1 : t0;
    // Ten halvings cut the gap to 1/1024, about a quarter of a millimetre on a 0.25 m piece. `in`
    // stays on a seen point throughout, so seen(in) below has a value.
    for (int i = 0; i < 10; ++i) {
        float mid = 0.5f * (in + out);
        (seen(mid) ? in : out) = mid;
    }
    return a ? std::pair{a, seen(in)} : std::pair{seen(in), b};
}

// The rectangle the lines are drawn in, as the last layout left it, else as its parent is meant.
glm::vec2 sizeOf(const engine::Object& box) {
    auto* rect = box.getComponent<engine::RectTransform>();
    glm::vec2 size = rect ? rect->screenRect().size() : glm::vec2(0);
    auto* parent = box.parent() ? box.parent()->getComponent<engine::RectTransform>() : nullptr;
    if ((size.x <= 0 || size.y <= 0) && parent) size = parent->sizeDelta;
    return size;
}
}  // namespace

std::optional<glm::vec2> GuideLines::project(const engine::Camera& camera, const glm::vec3& world) const {
    // Needs `lines` to be set; update() makes sure of that before it calls layout().
    glm::vec2 size = sizeOf(*lines.get());
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    glm::vec4 clip = camera.projection(size.x / size.y) * camera.view() * glm::vec4(world, 1);
    // Must come before the division: a point behind the camera has a negative w and would be
    // mirrored into the picture.
    if (clip.w <= camera.near) return std::nullopt;
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    if (std::abs(ndc.x) > 1 || std::abs(ndc.y) > 1) return std::nullopt;
    // x runs from the middle and y from the bottom: in a 400 by 200 rectangle, ndc (0.5, 0)
    // becomes (100, 100).
    return glm::vec2(ndc.x * 0.5f * size.x, (ndc.y * 0.5f + 0.5f) * size.y);
}

glm::vec2 GuideLines::backedUp(glm::vec2 body, float s, float steerDegrees, const CarGeometry& g) {
    glm::vec2 p{body.x, body.y - g.rearAxle};   // from the rear axle's middle
    float tangent = std::tan(glm::radians(steerDegrees));
    glm::vec2 moved;
    // Near straight ahead the radius grows without bound, and at 0 degrees it would divide by
    // zero, so the point just moves back.
    if (std::abs(tangent) < 1e-3f) {
        moved = {p.x, p.y - s};
    } else {
        // About the turning centre on the rear axle's line, R to the right (left if negative).
        float radius = g.wheelbase / tangent;
        glm::vec2 centre{radius, 0};
        // With wheelbase 2.7 and tangent 0.5 the radius is 5.4, and backing 2.7 m turns 0.5 rad:
        // the axle's middle goes from (0, 0) to about (0.66, -2.59). A negative radius also flips
        // the angle, so the car still moves back, but to the left.
        float angle = s / radius;
        glm::vec2 v = p - centre;
        moved = centre + glm::vec2{v.x * std::cos(angle) - v.y * std::sin(angle), v.x * std::sin(angle) + v.y * std::cos(angle)};
    }
    return {moved.x, moved.y + g.rearAxle};
}

void GuideLines::build() {
    engine::Object* box = need(lines, "lines");
    if (!box) return;
    // 27 pieces: 12 for each side line and one for each cross mark. They are pinned to the bottom
    // centre, the origin project() measures from.
    for (int i = 0; i < 2 * kPieces + 3; ++i) {
        engine::Object& piece = engine::uiPanel(*box, "Piece " + std::to_string(i), engine::pinned({0.5f, 0}, {0, 0}, {1, kThickness}), kGreen);
        pieces_.emplace_back(&piece);
    }
    box->setActive(false);
}

void GuideLines::place(std::size_t index, std::optional<glm::vec2> a, std::optional<glm::vec2> b, glm::vec4 color) {
    engine::Object* piece = index < pieces_.size() ? pieces_[index].get() : nullptr;
    if (!piece) return;
    // A piece missing either end is hidden, which also clears what an earlier frame drew there.
    piece->setActive(a && b);
    if (!a || !b) return;
    glm::vec2 d = *b - *a;
    if (auto* rect = piece->getComponent<engine::RectTransform>()) {
        rect->anchoredPosition = (*a + *b) * 0.5f;
        rect->sizeDelta = {glm::length(d), kThickness};
    }
    piece->transform().setLocalEulerAngles({0, 0, glm::degrees(std::atan2(d.y, d.x))});
    if (auto* image = piece->getComponent<engine::Image>()) image->color = color;
}

void GuideLines::layout(const engine::CarController& car, const engine::Camera& camera) {
    CarGeometry g = carGeometry(car);
    float bumper = g.bodyCenter.z - g.bodyHalfSize.z;
    float steer = car.steerAngle();
    // A corner's point `behind` m along its path; a cross mark's point `across` (-1..1) of the way over.
    auto corner = [&](float side, float behind) {
        glm::vec2 at = backedUp({side * g.bodyHalfSize.x, bumper}, behind, steer, g);
        return project(camera, car.transform().transformPoint({at.x, g.ground + kLift, at.y}));
    };
    // Pieces 0 to 11 are the left line, 12 to 23 the right one, 24 to 26 the cross marks.
    std::size_t next = 0;
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < kPieces; ++i) {
            // Each piece covers 0.25 m and takes the colour of its near end, so the third,
            // starting at 0.5 m, is the first yellow one.
            float s0 = kLength * i / kPieces, s1 = kLength * (i + 1) / kPieces;
            auto [a, b] = visiblePart([&](float s) { return corner(side, s); }, s0, s1);
            place(next++, a, b, colorAt(s0));
        }
    for (float mark : kMarks) {
        auto across = [&](float t) {
            glm::vec2 left = backedUp({-g.bodyHalfSize.x, bumper}, mark, steer, g);
            glm::vec2 right = backedUp({g.bodyHalfSize.x, bumper}, mark, steer, g);
            glm::vec2 at = glm::mix(left, right, 0.5f * (t + 1));
            return project(camera, car.transform().transformPoint({at.x, g.ground + kLift, at.y}));
        };
        auto [a, b] = visiblePart(across, -1, 1);
        // The small step back keeps a mark in the zone it closes: 0.5 m is looked up as 0.49 and
        // comes out red.
        place(next++, a, b, colorAt(mark - 0.01f));
    }
}

void GuideLines::start() { build(); }

void GuideLines::update() {
    auto* gm = need(gameManager, "gameManager");
    auto* box = lines.get();
    engine::CarController* car = gm ? drivenCar(engine(), *gm) : nullptr;
    engine::Object* eye = car ? car->object().findChild(kCamera) : nullptr;
    auto* camera = eye ? eye->getComponent<engine::Camera>() : nullptr;
    bool shown = box && camera && car->direction == 1 && SettingSwitch::isOn(engine(), kSetting) && box->parent() &&
                 box->parent()->activeInHierarchy();
    if (box && box->activeSelf() != shown) box->setActive(shown);
    if (shown) layout(*car, *camera);
}

void GuideLines::reflect(engine::Reflect<GuideLines>& r) {
    r.field("gameManager", &GuideLines::gameManager).field("lines", &GuideLines::lines);
}

}  // namespace game
