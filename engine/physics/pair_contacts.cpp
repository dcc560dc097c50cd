/*
 * Tests a single pair of Bullet objects on demand and lists the parts of `other` that penetrate
 * `self`, and supplies a near callback that passes over pairs without contact response. The list
 * is a reference to parts_, which the next call clears.
 */
#include "engine/physics/pair_contacts.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace engine {

const std::vector<int>& PairContacts::overlappingParts(btCollisionObject& self, btCollisionObject& other) {
    parts_.clear();
    btBroadphasePair* pair = pairs_.findPair(self.getBroadphaseHandle(), other.getBroadphaseHandle());
    if (!pair) return parts_;
    // The pair's own order: its algorithm was made for it.
    auto* first = static_cast<btCollisionObject*>(pair->m_pProxy0->m_clientObject);
    auto* second = static_cast<btCollisionObject*>(pair->m_pProxy1->m_clientObject);
    btCollisionObjectWrapper a(nullptr, first->getCollisionShape(), first, first->getWorldTransform(), -1, -1);
    btCollisionObjectWrapper b(nullptr, second->getCollisionShape(), second, second->getWorldTransform(), -1, -1);
    // solidPairsOnly() returns before Bullet makes an algorithm for a pair without contact
    // response, so it is made here and stays on the pair for later calls.
    if (!pair->m_algorithm) pair->m_algorithm = dispatcher_.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (!pair->m_algorithm) return parts_;
    // Contacts kept from earlier steps would speak of earlier poses: only this test counts.
    manifolds_.resize(0);
    pair->m_algorithm->getAllContactManifolds(manifolds_);
    for (int i = 0; i < manifolds_.size(); ++i) manifolds_[i]->clearManifold();
    btManifoldResult result(&a, &b);
    pair->m_algorithm->processCollision(&a, &b, info_, &result);
    manifolds_.resize(0);
    pair->m_algorithm->getAllContactManifolds(manifolds_);
    for (int i = 0; i < manifolds_.size(); ++i) {
        const btPersistentManifold& m = *manifolds_[i];
        // A manifold may hold the two bodies in either order, and m_index0 belongs to its body 0.
        bool otherFirst = m.getBody0() == &other;
        for (int j = 0; j < m.getNumContacts(); ++j) {
            const btManifoldPoint& p = m.getContactPoint(j);
            // Bullet also keeps points that are near but apart; a negative distance means overlap.
            // A part touching at several points is listed once for each.
            if (p.getDistance() < 0) parts_.push_back(otherFirst ? p.m_index0 : p.m_index1);
        }
    }
    return parts_;
}

void PairContacts::solidPairsOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Skipped pairs get no contacts during the step; overlappingParts() computes them when asked.
    if (!first->hasContactResponse() || !second->hasContactResponse()) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace engine
