// PairContacts: Bullet's own narrowphase for one pair of the broadphase's pair cache, run
// at the objects' current poses. Triggers use it after each step to learn which parts of
// an object whose bounds they overlap really overlap them: the pair keeps its collision
// algorithm (box-box, sphere-box, compound...) from step to step, so no general shape test
// runs and nothing is allocated once the pair exists.
#pragma once
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

class PairContacts {
public:
    PairContacts(btCollisionDispatcher& dispatcher, btOverlappingPairCache& pairs, const btDispatcherInfo& info)
        : dispatcher_(dispatcher), pairs_(pairs), info_(info) {}

    // The shape indices on `other`'s side of every contact deeper than touching (distance
    // below zero) between `self` and `other` now; empty when their bounds do not overlap.
    const std::vector<int>& overlappingParts(btCollisionObject& self, btCollisionObject& other);

    // For the step itself: pairs with a trigger (an object with no contact response) are
    // left out, since nothing in the step depends on them and they are tested after it.
    static void solidPairsOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

private:
    btCollisionDispatcher& dispatcher_;
    btOverlappingPairCache& pairs_;
    const btDispatcherInfo& info_;
    btManifoldArray manifolds_;
    std::vector<int> parts_;
};

}  // namespace engine
