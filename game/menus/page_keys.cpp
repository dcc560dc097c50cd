/*
 * Compares the current frame number with the one stored by opened; while they are equal, both key
 * queries answer false. With frame 120 stored, a release in frame 120 is ignored and one in frame
 * 121 counts.
 */
#include "game/menus/page_keys.h"

#include "engine/core/engine.h"

namespace game {

void PageKeys::opened(engine::Engine& engine) { openedFrame_ = engine.time().frameCount; }

bool PageKeys::openedBefore(engine::Engine& engine) const { return engine.time().frameCount != openedFrame_; }

bool PageKeys::released(engine::Engine& engine, engine::KeyCode key) const {
    return openedBefore(engine) && engine.input().getKeyUp(key);
}

bool PageKeys::pressed(engine::Engine& engine, engine::KeyCode key) const {
    return openedBefore(engine) && engine.input().getKeyDown(key);
}

}  // namespace game
