// The game's hold on the cross-promotion package for the whole run: it starts the service with the
// game's own store id and hands out the interstitial, banners and icons that the popup, the
// settings' more-games list and the welcome scene show.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "src/adsanalytics/cross_promotion/cross_promo_behaviour.h"

namespace isle {

class CrossPromo {
 public:
  // The game's store application id, which the server knows it by.
  static constexpr const char* StoreApplicationId = "com.isletown.game";
  using Ad = std::shared_ptr<CrossPromotion::CrossPromoAd>;
  using AdList = std::optional<std::vector<Ad>>;

  explicit CrossPromo(CrossPromotion::CrossPromoDependencies dependencies = {});
  ~CrossPromo();
  CrossPromo(const CrossPromo&) = delete;
  CrossPromo& operator=(const CrossPromo&) = delete;

  Ad Interstitial();
  AdList Banners();
  AdList Icons();
  void Release();

  // Null once released, or when the package did not start.
  CrossPromotion::CrossPromoAPI* API() { return _crossPromoAPI.get(); }

 private:
  std::unique_ptr<CrossPromotion::CrossPromoAPI> _crossPromoAPI;
};

}  // namespace isle
