/*
 * Sets up the cross-promotion API with the game's fixed settings and passes requests for ads on to
 * it. While no API is held, they answer null or no list.
 */
#include "src/adsanalytics/cross_promotion/cross_promo.h"

namespace isle {

CrossPromo::CrossPromo(CrossPromotion::CrossPromoDependencies dependencies) {
  CrossPromotion::CrossPromoConfig config;
  config.AppId = StoreApplicationId;
  config.EnableInterstitials = true;
  config.EnableBanners = true;
  config.EnableIcons = true;
  config.UseSmallAssets = false;
  _crossPromoAPI = CrossPromotion::CrossPromoAPI::Create(config, std::move(dependencies));
}

CrossPromo::~CrossPromo() { Release(); }

CrossPromo::Ad CrossPromo::Interstitial() { return _crossPromoAPI ? _crossPromoAPI->GetInterstitial() : nullptr; }
CrossPromo::AdList CrossPromo::Banners() { return _crossPromoAPI ? _crossPromoAPI->GetBanners() : std::nullopt; }
CrossPromo::AdList CrossPromo::Icons() { return _crossPromoAPI ? _crossPromoAPI->GetIcons() : std::nullopt; }

// Dropping the pointer makes a second call do nothing, so the destructor may follow an explicit
// release.
void CrossPromo::Release() {
  if (_crossPromoAPI != nullptr) _crossPromoAPI->Release();
  _crossPromoAPI.reset();
}

}  // namespace isle
