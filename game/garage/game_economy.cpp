/*
 * Keeps the amounts in memory, in the preference store and on the labels in step. start() loads
 * the stored four, and the public Add and Subtract methods are thin wrappers that pass a field and
 * its key to add() or subtract(). Those two change the field, store it when there is a key, then
 * redraw the labels.
 */
#include "game/garage/game_economy.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/engine.h"

namespace game {

namespace {
using Limits = std::numeric_limits<int>;

// A sum past the 32-bit range stays at its end: a wrap would turn a fortune into a debt.
int saturatingSum(int a, int b) {
    // Widened before adding, so the sum itself cannot overflow: 2147483647 + 1 is 2147483648 here
    // and comes back as 2147483647.
    std::int64_t sum = std::int64_t{a} + b;
    if (sum > Limits::max()) return Limits::max();
    if (sum < Limits::min()) return Limits::min();
    return static_cast<int>(sum);
}

// The affordability test works on the 32-bit difference, wrapping as the store's integers do.
int wrappingDifference(int a, int b) {
    // Unsigned subtraction wraps by definition, whereas signed overflow would be undefined
    // behaviour. 5 - 8 comes back as -3.
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// An unset label is skipped, so a scene may show just some of the amounts.
void show(const engine::ComponentRef<engine::Text>& label, int value) {
    if (auto* text = label.get()) text->text = std::to_string(value);
}
}  // namespace

// Has to run before any change: an Add made earlier would count from the field's initial value and
// store that result over the saved amount.
void GameEconomy::start() {
    engine::Prefs& prefs = engine().prefs();
    Earning = prefs.getInt("Cash", 0);
    Gold = prefs.getInt("Gold", 0);
    Points = prefs.getInt("Points", 0);
    Star = prefs.getInt("Star", 0);
    // The level counters have no key and begin at zero with each start.
    TempEarning = 0;
    TempPoints = 0;
    UpdateUI();
}

// A null key marks a counter that lives in memory only. The field is set first, since the store
// and the labels both take their value from it.
void GameEconomy::add(int& field, int value, const char* key) {
    field = saturatingSum(field, value);
    if (key) engine().prefs().setInt(key, field);
    UpdateUI();
}

void GameEconomy::subtract(int& field, int value, const char* key) {
    int candidate = wrappingDifference(field, value);
    // Refused before anything is written, so field, store and labels stay as they were. With 100
    // held, taking 100 leaves 0 and is accepted, while taking 101 gives -1 and is not. The caller
    // gets no result, so it must check the funds beforehand if it needs to know.
    if (candidate < 0) return;
    field = candidate;
    if (key) engine().prefs().setInt(key, field);
    UpdateUI();
}

void GameEconomy::AddEarning(int value) { add(Earning, value, "Cash"); }
void GameEconomy::SubtractEarning(int value) { subtract(Earning, value, "Cash"); }
void GameEconomy::AddGold(int value) { add(Gold, value, "Gold"); }
void GameEconomy::SubtractGold(int value) { subtract(Gold, value, "Gold"); }
void GameEconomy::AddPoints(int value) { add(Points, value, "Points"); }
void GameEconomy::SubtractPoints(int value) { subtract(Points, value, "Points"); }
void GameEconomy::AddStar(int value) { add(Star, value, "Star"); }
void GameEconomy::SubtractStar(int value) { subtract(Star, value, "Star"); }
void GameEconomy::AddTempEarning(int value) { add(TempEarning, value, nullptr); }
void GameEconomy::SubtractTempEarning(int value) { subtract(TempEarning, value, nullptr); }
void GameEconomy::AddTempPoints(int value) { add(TempPoints, value, nullptr); }
void GameEconomy::SubtractTempPoints(int value) { subtract(TempPoints, value, nullptr); }

// Redraws all six labels from the fields, whichever one changed. Code that sets a field directly
// has to call this itself.
void GameEconomy::UpdateUI() {
    show(EarningText, Earning);
    show(GoldText, Gold);
    show(PointsText, Points);
    show(StarText, Star);
    show(TempEarningText, TempEarning);
    show(TempPointsText, TempPoints);
}

void GameEconomy::reflect(engine::Reflect<GameEconomy>& r) {
    r.field("EarningText", &GameEconomy::EarningText)
        .field("GoldText", &GameEconomy::GoldText)
        .field("PointsText", &GameEconomy::PointsText)
        .field("StarText", &GameEconomy::StarText)
        .field("TempEarningText", &GameEconomy::TempEarningText)
        .field("TempPointsText", &GameEconomy::TempPointsText)
        .field("Earning", &GameEconomy::Earning)
        .field("Gold", &GameEconomy::Gold)
        .field("Points", &GameEconomy::Points)
        .field("Star", &GameEconomy::Star)
        .field("TempEarning", &GameEconomy::TempEarning)
        .field("TempPoints", &GameEconomy::TempPoints)
        .op("AddEarning", &GameEconomy::AddEarning)
        .op("SubtractEarning", &GameEconomy::SubtractEarning)
        .op("AddGold", &GameEconomy::AddGold)
        .op("SubtractGold", &GameEconomy::SubtractGold)
        .op("AddPoints", &GameEconomy::AddPoints)
        .op("SubtractPoints", &GameEconomy::SubtractPoints)
        .op("AddStar", &GameEconomy::AddStar)
        .op("SubtractStar", &GameEconomy::SubtractStar)
        .op("AddTempEarning", &GameEconomy::AddTempEarning)
        .op("SubtractTempEarning", &GameEconomy::SubtractTempEarning)
        .op("AddTempPoints", &GameEconomy::AddTempPoints)
        .op("SubtractTempPoints", &GameEconomy::SubtractTempPoints)
        .op("UpdateUI", &GameEconomy::UpdateUI);
}

}  // namespace game
