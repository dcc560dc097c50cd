/*
 * Gives the level's data its reflected names and fills the health at the start; the rest of the
 * data is plain fields that other components read and write.
 */
#include "game/play/level_manager.h"

namespace game {

namespace {
// The numbers repeat the LevelStatus values by hand, so a new or renumbered status needs its row
// changed here too.
constexpr engine::EnumName kLevelStatusNames[] = {
    {"Playing", 0}, {"Complete", 1}, {"Fail", 2}, {"TimeUp", 3}, {"Locked", 4}};
}

std::span<const engine::EnumName> enumNames(LevelManager::LevelStatus) { return kLevelStatusNames; }

// Overwrites any current health set beforehand; only the full health value decides how a run
// begins.
void LevelManager::start() { playerCurrentHealth = playerTotalHealth; }

void LevelManager::reflect(engine::Reflect<LevelManager>& r) {
    r.field("levelStatus", &LevelManager::levelStatus)
        .field("levelNo", &LevelManager::levelNo)
        .field("spawnPoint", &LevelManager::spawnPoint)
        .field("levelCameraTarget", &LevelManager::levelCameraTarget)
        .field("levelTotalTime", &LevelManager::levelTotalTime)
        .field("levelClearEarning", &LevelManager::levelClearEarning)
        .field("playerCurrentHealth", &LevelManager::playerCurrentHealth)
        .field("playerTotalHealth", &LevelManager::playerTotalHealth);
}

}  // namespace game
