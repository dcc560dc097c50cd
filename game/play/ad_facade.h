// The level's way to the ad facade. The facade belongs to the ads subsystem and outlives
// scene loads; the level reaches it by its registered type name, so a level opened without
// one (tests, a level started directly) simply shows no ads.
#pragma once

namespace engine {
class Engine;
}

namespace game {

// The second network's full-screen ad (`vela.ShowInterstitial` of the facade); nothing
// when there is no facade or it holds no second network.
void showVelaInterstitial(engine::Engine& engine);

}  // namespace game
