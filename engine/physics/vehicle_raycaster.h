// VehicleRaycaster: the wheels' ground rays. The broadphase names the candidates; the ray
// is then tested against each box and sphere exactly (Bullet's general convex ray test
// loses centimetres on large ground boxes). Trigger volumes and the vehicle's own body
// are looked through.
#pragma once
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

class VehicleRaycaster : public btVehicleRaycaster {
public:
    VehicleRaycaster(btCollisionWorld& world, const btCollisionObject& self) : world_(world), self_(self) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btCollisionWorld& world_;
    const btCollisionObject& self_;
    std::vector<const btCollisionObject*> candidates_;   // one ray's, kept for its storage
};

}  // namespace engine
