/*
 * Adds the level object types to the engine's registry in one function. The registry calls run
 * when that function is called, not during static initialisation, so it has to run before anything
 * relies on these types being registered. A new level object type needs both an include above and
 * an add line below.
 */
#include "game/level_objects/level_objects_types.h"

#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "game/level_objects/barrier.h"
#include "game/level_objects/boost.h"
#include "game/level_objects/boost_pad.h"
#include "game/level_objects/bus.h"
#include "game/level_objects/check_point.h"
#include "game/level_objects/check_point_manager.h"
#include "game/level_objects/destroy_object.h"
#include "game/level_objects/collision_sound.h"
#include "game/level_objects/fail_cause.h"
#include "game/level_objects/fail_reasons.h"
#include "game/level_objects/elivator.h"
#include "game/level_objects/finish_line.h"
#include "game/level_objects/forklifter.h"
#include "game/level_objects/game_over_triger.h"
#include "game/level_objects/headlight_switch.h"
#include "game/level_objects/hide_object.h"
#include "game/level_objects/hurdle.h"
#include "game/level_objects/light_move.h"
#include "game/level_objects/moveable_car.h"
#include "game/level_objects/moveable_car_triger.h"
#include "game/level_objects/object_rotation.h"
#include "game/level_objects/parking.h"
#include "game/level_objects/parking_collider.h"
#include "game/level_objects/parking_progress_bar.h"
#include "game/level_objects/player_car_triger.h"
#include "game/level_objects/power_ups.h"
#include "game/level_objects/progress_bar.h"
#include "game/level_objects/rotate_object.h"
#include "game/level_objects/rotating_disc.h"
#include "game/level_objects/rotating_disc_collider.h"
#include "game/level_objects/switch_vehicle.h"
#include "game/level_objects/task.h"
#include "game/level_objects/task_dialogue.h"
#include "game/level_objects/task_manager.h"
#include "game/level_objects/vehicle.h"
#include "game/level_objects/vehicle_lights.h"
#include "game/level_objects/vertical_lift.h"
#include "game/level_objects/zone_events.h"

namespace game {

void registerLevelObjectsTypes() {
    engine::Registry& r = engine::registry();
    r.add<Parking>();
    r.add<ParkingCollider>();
    r.add<ParkingProgressBar>();
    r.add<ProgressBar>();
    r.add<Vehicle>();
    r.add<VehicleLights>();
    r.add<HeadlightSwitch>();
    r.add<Hurdle>();
    r.add<GameOverTriger>();
    r.add<FailCause>();
    r.add<FailReasons>();
    r.add<CollisionSound>();
    r.add<FinishLine>();
    r.add<CheckPoint>();
    r.add<CheckPointManager>();
    r.add<Barrier>();
    r.add<PowerUps>();
    r.add<Boost>();
    r.add<BoostPad>();
    r.add<DestroyObject>();
    r.add<HideObject>();
    r.add<VerticalLift>();
    r.add<Elivator>();
    r.add<RotatingDisc>();
    r.add<RotatingDiscCollider>();
    // RotateObject and ObjectRotation share the AxisRotator behaviour but carry different
    // kTypeName strings, so both need an entry; dropping one would leave its name unregistered
    // here.
    r.add<RotateObject>();
    r.add<ObjectRotation>();
    r.add<LightMove>();
    r.add<MoveableCar>();
    r.add<PlayerCarTriger>();
    r.add<MoveableCarTriger>();
    r.add<Forklifter>();
    r.add<SwitchVehicle>();
    r.add<Bus>();
    r.add<Task>();
    r.add<TaskManager>();
    r.add<TaskDialogue>();
    r.add<ZoneEvents>();
}

}  // namespace game
