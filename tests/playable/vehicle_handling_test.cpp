// Each drivable vehicle on a flat test pad, driven as a player would: how fast it gets to
// 40 km/h, its top speed, how far it stops from 40 km/h and how tight it turns. The
// garage's ratings must rank the vehicles the way these measurements do.
#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/vehicle/car_controller.h"
#include "test_pad.h"
#include "vehicle_table.h"

namespace {

constexpr float kFps = 60;

struct Handling {
    float secondsTo40 = 0;    // from a standstill, full throttle
    float topSpeed = 0;       // km/h after 25 s of full throttle
    float stopFrom40 = 0;     // metres, full brake
    float turnDiameter = 0;   // metres, full lock at a crawl
};

class VehicleHandling : public ::testing::Test {
protected:
    Handling measure(const std::string& prefab) {
        Handling h;
        auto e = playable::openPad(prefab);
        if (!e) return h;
        auto* car = e->find("Car")->getComponent<engine::CarController>();
        auto drive = [&](float gas, float brake, float steer) {
            e->input().setDriveOverride(engine::DriveAxes{gas, brake, steer});
            e->frame();
        };
        for (int i = 0; i < 60; ++i) drive(0, 1, 0);   // settle on the springs
        int frames = 0;
        while (car->speed < 40 && frames < 60 * 30) drive(1, 0, 0), ++frames;
        h.secondsTo40 = frames / kFps;
        glm::vec3 from = car->transform().position();
        while (std::abs(car->forwardSpeed()) > 0.05f && frames < 60 * 60) drive(0, 1, 0), ++frames;
        h.stopFrom40 = glm::length(car->transform().position() - from);
        for (int i = 0; i < 25 * 60; ++i) drive(1, 0, 0);
        h.topSpeed = car->speed;
        for (int i = 0; i < 6 * 60; ++i) drive(0, 1, 0);
        // A slow full-lock circle: the widest sideways reach is its diameter.
        glm::vec3 start = car->transform().position(), right = car->transform().right();
        float reach = 0;
        for (int i = 0; i < 40 * 60; ++i) {
            drive(std::abs(car->speed) < 8 ? 0.6f : 0.0f, 0, 1);
            reach = std::max(reach, glm::dot(car->transform().position() - start, right));
        }
        h.turnDiameter = reach;
        return h;
    }
};

// Vehicles in order of one measure, best first; ties (within 3 %) keep table order.
template <class Better>
std::vector<int> ranked(const std::vector<Handling>& hs, Better better) {
    std::vector<int> order(hs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return better(hs[a], hs[b]); });
    return order;
}

// The garage sells what the levels drive: one record per vehicle, named as it, showing
// the model that vehicle carries.
TEST(Garage, HasTheLevelScenesVehiclesInOrderWithTheirModels) {
    const auto& table = playable::vehicleTable();
    ASSERT_GE(table.size(), 6u);
    EXPECT_EQ(playable::garageCarCount(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& v = table[i];
        ASSERT_TRUE(v.inGarage) << "no garage Car " << i + 1 << " for " << v.prefab;
        EXPECT_EQ(v.ratings.VehicleName, v.name) << "Car " << i + 1;
        EXPECT_EQ(v.garageModel, v.model) << "Car " << i + 1;
    }
}

TEST_F(VehicleHandling, GarageRatingsRankTheVehiclesAsTheyDrive) {
    const auto& table = playable::vehicleTable();
    std::vector<Handling> measured;
    for (const auto& v : table) {
        measured.push_back(measure(v.prefab));
    }
    struct Measure {
        const char* name;
        std::function<bool(const Handling&, const Handling&)> better;
        std::function<float(const playable::VehicleRow&)> rating;
    };
    const Measure measures[] = {
        {"acceleration", [](auto& a, auto& b) { return a.secondsTo40 < b.secondsTo40 * 0.97f; },
         [](auto& v) { return v.ratings.AccelerationValue; }},
        {"top speed", [](auto& a, auto& b) { return a.topSpeed > b.topSpeed * 1.03f; },
         [](auto& v) { return v.ratings.TopSpeedValue; }},
        {"braking", [](auto& a, auto& b) { return a.stopFrom40 < b.stopFrom40 * 0.97f; },
         [](auto& v) { return v.ratings.BrakingValue; }},
        {"handling", [](auto& a, auto& b) { return a.turnDiameter < b.turnDiameter * 0.97f; },
         [](auto& v) { return v.ratings.HandlingValue; }},
    };
    for (const Measure& m : measures) {
        std::vector<int> order = ranked(measured, m.better);
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            const auto& better = table[order[i]];
            const auto& worse = table[order[i + 1]];
            if (!m.better(measured[order[i]], measured[order[i + 1]])) continue;   // a tie
            EXPECT_GT(m.rating(better), m.rating(worse))
                << m.name << ": " << better.name << " drives better than " << worse.name;
        }
    }
}

}  // namespace
