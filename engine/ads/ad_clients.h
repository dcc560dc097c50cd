// AdClients: the engine's ad networks as a system, so the game reaches them through the
// engine: the built-in test network unless a platform installed real ones.
#pragma once
#include "engine/ads/first_ad_client.h"
#include "engine/ads/second_ad_client.h"
#include "engine/core/engine.h"

namespace engine {

class AdClients : public System {
public:
    virtual FirstAdClient& first() = 0;
    virtual SecondAdClient& second() = 0;
};

}  // namespace engine
