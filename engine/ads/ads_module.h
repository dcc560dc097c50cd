// The ads module: the built-in test network and its scenario kinds.
#pragma once

namespace engine {

class AdClients;
class Engine;

inline constexpr const char* kAdsSettingVariable = "CURBSIDE_ADS";   // "first.interstitial=fail, latency=2"

void registerAdsEngineTypes();      // the scenario step "ads" and the expectation "adLog"
void installAds(Engine& engine);    // the built-in test network, set up from $CURBSIDE_ADS
// The engine's ad networks; installs the built-in test network if none is installed yet.
AdClients& adClients(Engine& engine);

}  // namespace engine
