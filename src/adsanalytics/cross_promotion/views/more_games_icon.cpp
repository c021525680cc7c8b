/*
 * Sets up a tile from its ad once, in Initialize, and afterwards only forwards views and clicks to
 * that ad. The visibility check is the one the banner view uses, so both count views by the same
 * rule.
 */
#include "src/adsanalytics/cross_promotion/views/more_games_icon.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/adsanalytics/cross_promotion/cross_promo_ads.h"
#include "src/adsanalytics/cross_promotion/views/cross_promo_banner_view.h"
#include "src/adsanalytics/cross_promotion/views/cross_promo_sprite.h"

namespace isle {

void MoreGamesIcon::Initialize(std::shared_ptr<CrossPromotion::CrossPromoAd> ad) {
  _crossPromoAd = std::move(ad);
  if (_crossPromoAd == nullptr) return;
  _sprite = CrossPromotion::CrossPromoSprite(*_crossPromoAd);
  // Read once and used for the shade and both badges, so they agree; a later install shows only
  // after another Initialize.
  const bool installed = _crossPromoAd->IsInstalled();
  if (engine::Image* icon = _icon.get()) {
    icon->SetSprite(_sprite);
    const float shade = installed ? 0.5f : 1.0f;
    icon->SetColor({shade, shade, shade, 1});
  }
  if (engine::GameObject* badge = _notInstalledBadge.get()) badge->SetActive(!installed);
  if (engine::GameObject* badge = _installedBadge.get()) badge->SetActive(installed);
}

void MoreGamesIcon::AddViewWhenFullyVisible(const engine::RectTransform& viewport) {
  engine::RectTransform* rect = _rectTransform.get();
  if (_crossPromoAd != nullptr && rect != nullptr) CrossPromoAreas::AddViewIfFullyVisible(*_crossPromoAd, *rect, viewport);
}

void MoreGamesIcon::OnIconClicked() {
  if (_crossPromoAd != nullptr) _crossPromoAd->Click();
}

void MoreGamesIcon::OnDestroy() {
  // Release needs the ad, so it runs before the pointer is dropped.
  if (_crossPromoAd != nullptr) _crossPromoAd->Release();
  _crossPromoAd.reset();
  _sprite = {};
}

}  // namespace isle
