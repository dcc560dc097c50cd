// Scenario kinds of the ads module. Step {"ads": {...}} sets the test network's fill
// (AdFill keys) and, with "close": true, closes the full-screen ad on top as the player's
// close or skip button would (reported in the next frame). Expectation {"adLog": [...]}
// is the whole ad log of this run, exactly; {"adLog": "entry", "count": N} counts one entry
// (without "count": at least once).
#pragma once
#include <string>

#include "engine/core/reflect.h"

namespace engine {

std::string adsStep(const Json& step, Engine& engine, FieldContext& refs);
std::string adLogExpectation(const Json& expectation, Engine& engine, FieldContext& refs);

}  // namespace engine
