// GameEconomy: the player's four stored currencies (cash, gold, points, stars) and the two
// counters of the level being played. Every accepted change of a stored currency is in the
// preference store when the call returns; a subtraction that would go below zero is
// refused without a word.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

class GameEconomy : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "GameEconomy";

    engine::ComponentRef<engine::Text> EarningText;
    engine::ComponentRef<engine::Text> GoldText;
    engine::ComponentRef<engine::Text> PointsText;
    engine::ComponentRef<engine::Text> StarText;
    engine::ComponentRef<engine::Text> TempEarningText;
    engine::ComponentRef<engine::Text> TempPointsText;
    int Earning = 0;       // cash, stored under "Cash"
    int Gold = 0;
    int Points = 0;
    int Star = 0;
    int TempEarning = 0;   // cash earned in this level; never stored
    int TempPoints = 0;    // coins collected in this level; never stored

    void start() override;

    void AddEarning(int value);
    void SubtractEarning(int value);
    void AddGold(int value);
    void SubtractGold(int value);
    void AddPoints(int value);
    void SubtractPoints(int value);
    void AddStar(int value);
    void SubtractStar(int value);
    void AddTempEarning(int value);
    void SubtractTempEarning(int value);
    void AddTempPoints(int value);
    void SubtractTempPoints(int value);
    void UpdateUI();

    static void reflect(engine::Reflect<GameEconomy>& r);

private:
    void add(int& field, int value, const char* key);
    void subtract(int& field, int value, const char* key);
};

}  // namespace game
