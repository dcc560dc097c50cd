// Ghost: a see-through copy of the car of the level's best run, driving that run's track
// alongside the player by level time. It is made of renderers only, so nothing collides
// with it. Shown when the setting "Ghost" is on (the default) and the level has a best run;
// a missing track shows nothing, a damaged one says so in one line.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "game/replay/ghost_track.h"

namespace game {

class GameManager;

class Ghost : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Ghost";
    static constexpr const char* kSetting = "Ghost";

    engine::ComponentRef<GameManager> gameManager;
    float opacity = 0.35f;

    void start() override;
    void update() override;

    static void reflect(engine::Reflect<Ghost>& r);

private:
    bool loadTrack(int level);
    void buildBody(const engine::Object& vehicle);

    GhostTrack track_;
    engine::ObjectRef body_;
};

}  // namespace game
