#include "game/ads/ads_types.h"

#include "engine/ads/ads_module.h"
#include "engine/core/reflect.h"
#include "game/ads/admob.h"
#include "game/ads/ads.h"
#include "game/ads/free_cash.h"
#include "game/ads/free_cash_vela_ad.h"
#include "game/ads/vela_ads.h"
#include "game/ads/watch_video.h"

namespace game {

void registerAdsTypes() {
    // The ads' scenario kinds come with the game's ad behaviours (idempotent).
    engine::registerAdsEngineTypes();
    engine::Registry& r = engine::registry();
    r.add<Ads>();
    r.add<Admob>();
    r.add<VelaAds>();
    r.add<FreeCash>();
    r.add<FreeCashVelaAd>();
    r.add<WatchVideo>();
}

}  // namespace game
