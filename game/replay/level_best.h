// LevelBest: a level page's line for one level's best run, its stars and time
// ("★★☆ 21.4 s"), on the label's own Text; empty while the level has none.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class LevelBest : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "LevelBest";

    int level = 0;

    void onEnable() override;   // the page is shown: the stored best as it is now

    static void reflect(engine::Reflect<LevelBest>& r);
};

}  // namespace game
