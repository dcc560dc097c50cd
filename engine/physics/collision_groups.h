// Broadphase groups: which kinds of physics objects are ever tested against each other.
// Static and kinematic objects never meet each other, nor fixed trigger zones.
#pragma once

namespace engine::collision_groups {

constexpr int kDynamic = 1 << 0;
constexpr int kStatic = 1 << 1;
constexpr int kKinematic = 1 << 2;
constexpr int kFixedTrigger = 1 << 3;    // a trigger on static scenery
constexpr int kMovingTrigger = 1 << 4;   // a trigger that is part of a body
constexpr int kAll = kDynamic | kStatic | kKinematic | kFixedTrigger | kMovingTrigger;

constexpr int kDynamicMask = kAll;
constexpr int kStaticMask = kDynamic | kMovingTrigger;
constexpr int kKinematicMask = kDynamic | kFixedTrigger | kMovingTrigger;
constexpr int kFixedTriggerMask = kDynamic | kKinematic | kMovingTrigger;
constexpr int kMovingTriggerMask = kAll;

}  // namespace engine::collision_groups
