// Which vehicles each shipped level is meant for (1 City Hatch, 2 Family Sedan, 3 Pickup,
// 4 Box Truck, 5 City Bus, 6 Sports Coupe), and the level runs the sweeps make of it, one
// test each so they run side by side. The playable tests check the table against every
// level's solution path.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

struct LevelVehicles {
    int level;
    std::vector<int> vehicles;   // the ones the level is meant for
};

inline const std::vector<LevelVehicles> kMeantFor = {
    {1, {1, 2, 3, 6}}, {2, {1, 2, 3, 6}}, {3, {1, 2, 3, 6}}, {4, {1, 2, 3, 6}}, {5, {1, 2, 3, 6}},
    {6, {1, 2, 3, 4, 5, 6}}, {7, {1, 2, 3, 6}}, {8, {1, 2, 3, 6}}, {9, {1, 2, 3, 6}}, {10, {1, 2, 3, 6}},
    {11, {1, 2, 3, 6}}, {12, {1, 2, 3, 4, 5, 6}}, {13, {1, 2, 3, 6}}, {14, {1, 2, 3, 6}}, {15, {1, 2, 3, 6}},
    {16, {1, 2, 3, 6}}, {17, {1, 2, 3, 6}}, {18, {1, 2, 3, 4, 5, 6}}, {19, {1, 2, 3, 6}}, {20, {1, 2, 6}},
    {21, {1, 2, 3, 6}}, {22, {1, 2, 3, 6}}, {23, {1, 2, 3, 6}}, {24, {1, 2, 3, 6}}, {25, {1, 2, 3, 6}},
    {26, {1, 2, 3, 4, 5, 6}}, {27, {1, 2, 3, 6}}, {28, {1, 2, 3, 4, 5, 6}}, {29, {1, 2, 6}}, {30, {1, 2, 6}},
};

struct LevelRunCase {
    int level;
    int vehicle;
    int gear = 0;   // 0 forward, 1 reverse
};

// Every level with each vehicle it is meant for.
inline std::vector<LevelRunCase> meantForRuns() {
    std::vector<LevelRunCase> runs;
    for (const auto& [level, vehicles] : kMeantFor)
        for (int vehicle : vehicles) runs.push_back({level, vehicle});
    return runs;
}

// Every level in the hatch and in the last vehicle it is for, in each gear.
inline std::vector<LevelRunCase> pedalRuns() {
    std::vector<LevelRunCase> runs;
    for (const auto& [level, vehicles] : kMeantFor)
        for (int vehicle : {vehicles.front(), vehicles.back()})
            for (int gear : {0, 1}) runs.push_back({level, vehicle, gear});
    return runs;
}

// One level each, driven in the hatch.
inline std::vector<LevelRunCase> hatchRuns() {
    std::vector<LevelRunCase> runs;
    for (const auto& entry : kMeantFor) runs.push_back({entry.level, 1});
    return runs;
}

// "level06", "level06_vehicle4", "level06_vehicle4_reverse": the names in ctest.
inline std::string levelName(int level) { return (level < 10 ? "level0" : "level") + std::to_string(level); }

inline std::string runName(const LevelRunCase& run, bool withGear) {
    std::string name = levelName(run.level) + "_vehicle" + std::to_string(run.vehicle);
    if (withGear) name += run.gear ? "_reverse" : "_forward";
    return name;
}

// How a failing case is named in its report.
inline void PrintTo(const LevelVehicles& entry, std::ostream* out) { *out << "level " << entry.level; }
inline void PrintTo(const LevelRunCase& run, std::ostream* out) {
    *out << "level " << run.level << " with vehicle " << run.vehicle << (run.gear ? " in reverse" : "");
}

}  // namespace testing_support
