#include "game/ads/ads_types.h"

#include "engine/core/reflect.h"

namespace game {

void registerAdsTypes() {}

}  // namespace game
