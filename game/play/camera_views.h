// CameraViews: the HUD's camera button cycles the driving views: chase (close behind the
// car), high chase (further back and up) and top-down over the bay (a camera of its own,
// under the car camera's object, so the intro and the hazard close-up still cover it).
// A bus keeps its own camera rigs on the button instead. The chase views stand back further
// behind a long vehicle, as far as it is longer than a family car.
#pragma once
#include <span>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class CarCamera;
class CarController;
}  // namespace engine

namespace game {

class GameManager;

class CameraViews : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "CameraViews";
    enum class View { Chase = 0, HighChase = 1, TopDown = 2 };

    engine::ComponentRef<GameManager> gameManager;
    engine::ComponentRef<engine::CarCamera> carCam;
    engine::ObjectRef topView;         // the top-down camera's object
    View view = View::Chase;
    float chaseDistance = 7, chaseHeight = 3;
    float highDistance = 12, highHeight = 8;
    float topHeight = 24;              // above the bay
    float referenceLength = 4.6f;      // m: vehicles up to this long get the distances as given

    void NextView();

    void start() override;
    void lateUpdate() override;        // the top-down camera stays over the bay
    static void reflect(engine::Reflect<CameraViews>& r);

private:
    void apply();
    float lengthScale(const engine::CarController* car) const;   // 1 for a family car, more for longer
    bool busCycles();                  // the driven car has its own rigs: the bus cycles them

    engine::ComponentRef<engine::CarController> followed_;   // the car the distances were set for
};

std::span<const engine::EnumName> enumNames(CameraViews::View);

}  // namespace game
