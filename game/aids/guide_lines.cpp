#include "game/aids/guide_lines.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/vehicle/car_controller.h"
#include "game/aids/car_geometry.h"
#include "game/aids/setting_switch.h"
#include "game/play/driven_car.h"
#include "game/play/game_manager.h"
#include "game/play/ui_manager.h"

namespace game {

namespace {
constexpr float kThickness = 3;                 // pixels
constexpr float kCameraAhead = 0.5f;            // m the view point stands inside the bumper
constexpr float kMarks[] = {0.5f, 1.5f, 3.0f};  // m behind the bumper
const glm::vec4 kRed{1, 0.25f, 0.2f, 1}, kYellow{1, 0.85f, 0.2f, 1}, kGreen{0.3f, 0.95f, 0.4f, 1};

glm::vec4 colorAt(float behind) { return behind < kMarks[0] ? kRed : behind < kMarks[1] ? kYellow : kGreen; }

glm::vec2 sizeOf(const engine::Object& o) {
    auto* rect = o.getComponent<engine::RectTransform>();
    return rect ? rect->screenRect().size() : glm::vec2(320, 90);
}
}  // namespace

glm::vec2 GuideLines::project(float lateral, float behind) const {
    glm::vec2 size = lines ? sizeOf(*lines.get()) : glm::vec2(320, 90);
    float depth = std::max(0.05f, behind) + kCameraAhead;
    // The bumper's half width (about 0.9 m) spans most of the view at the bottom edge.
    float focal = 0.4f * size.x * kCameraAhead / 0.9f;
    return {focal * lateral / depth, size.y * (1 - kCameraAhead / depth)};
}

glm::vec2 GuideLines::backedUp(glm::vec2 body, float s, float steerDegrees, const CarGeometry& g) {
    glm::vec2 p{body.x, body.y - g.rearAxle};   // from the rear axle's middle
    float tangent = std::tan(glm::radians(steerDegrees));
    glm::vec2 moved;
    if (std::abs(tangent) < 1e-3f) {
        moved = {p.x, p.y - s};
    } else {
        // About the turning centre on the rear axle's line, R to the right (left if negative).
        float radius = g.wheelbase / tangent;
        glm::vec2 centre{radius, 0};
        float angle = s / radius;
        glm::vec2 v = p - centre;
        moved = centre + glm::vec2{v.x * std::cos(angle) - v.y * std::sin(angle), v.x * std::sin(angle) + v.y * std::cos(angle)};
    }
    return {moved.x, moved.y + g.rearAxle};
}

void GuideLines::build() {
    engine::Object* box = need(lines, "lines");
    if (!box) return;
    for (int i = 0; i < 2 * kPieces + 3; ++i) {
        engine::Object& piece = engine::uiPanel(*box, "Piece " + std::to_string(i), engine::pinned({0.5f, 0}, {0, 0}, {1, kThickness}), kGreen);
        pieces_.emplace_back(&piece);
    }
    box->setActive(false);
}

void GuideLines::place(engine::Object& piece, glm::vec2 a, glm::vec2 b, glm::vec4 color) {
    glm::vec2 d = b - a;
    if (auto* rect = piece.getComponent<engine::RectTransform>()) {
        rect->anchoredPosition = (a + b) * 0.5f;
        rect->sizeDelta = {glm::length(d), kThickness};
    }
    piece.transform().setLocalEulerAngles({0, 0, glm::degrees(std::atan2(d.y, d.x))});
    if (auto* image = piece.getComponent<engine::Image>()) image->color = color;
}

void GuideLines::layout(const engine::CarController& car) {
    CarGeometry g = carGeometry(car);
    float bumper = g.bodyCenter.z - g.bodyHalfSize.z;
    float steer = car.steerAngle();
    auto screenAt = [&](float side, float s) {
        glm::vec2 at = backedUp({side * g.bodyHalfSize.x, bumper}, s, steer, g);
        return project(at.x, bumper - at.y);
    };
    std::size_t next = 0;
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < kPieces && next < pieces_.size(); ++i) {
            float s0 = kLength * i / kPieces, s1 = kLength * (i + 1) / kPieces;
            if (auto* piece = pieces_[next++].get()) place(*piece, screenAt(side, s0), screenAt(side, s1), colorAt(s0));
        }
    for (float mark : kMarks)
        if (auto* piece = next < pieces_.size() ? pieces_[next++].get() : nullptr)
            place(*piece, screenAt(-1, mark), screenAt(1, mark), colorAt(mark - 0.01f));
}

void GuideLines::start() { build(); }

void GuideLines::update() {
    auto* gm = need(gameManager, "gameManager");
    engine::CarController* car = gm ? drivenCar(engine(), *gm) : nullptr;
    bool reversing = car && car->direction == 1 && SettingSwitch::isOn(engine(), kSetting);
    auto* ui = need(uiManager, "uiManager");
    if (reversing != shown_) {
        shown_ = reversing;
        if (ui) reversing ? ui->ShowRearView() : ui->HideRearView();
        if (auto* box = lines.get()) box->setActive(reversing);
    }
    if (!reversing) return;
    // The level's own timed hiding of the rear view does not take it from a reversing driver.
    if (auto* view = ui ? ui->rearView.get() : nullptr; view && !view->activeSelf()) ui->ShowRearView();
    layout(*car);
}

void GuideLines::reflect(engine::Reflect<GuideLines>& r) {
    r.field("gameManager", &GuideLines::gameManager).field("uiManager", &GuideLines::uiManager).field("lines", &GuideLines::lines);
}

}  // namespace game
