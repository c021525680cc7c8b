/*
 * Ties one promoted ad to the time its popup is open. Opening takes the ad from the request and
 * keeps it in _crossPromoAd, which a tap then acts on and closing lets go. The scheduler, looked
 * up in Initialize, is told of the close.
 */
#include "src/popups/cross_promotion_popup/cross_promo_popup.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/adsanalytics/cross_promotion/cross_promo_ads.h"
#include "src/adsanalytics/cross_promotion/cross_promo_popup_request.h"
#include "src/adsanalytics/cross_promotion/cross_promo_popup_scheduler.h"
#include "src/adsanalytics/cross_promotion/views/cross_promo_sprite.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"

namespace isle {

void CrossPromoPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (model != nullptr && model->GetGame() != nullptr) {
    _crossPromoPopupScheduler = &model->GetGame()->CrossPromoPopupScheduler();
    // OnPopupClosed tests this guard beside the raw pointer, so that a scheduler that has gone is
    // not called.
    _schedulerGuard = _crossPromoPopupScheduler->Guard();
  }
}

engine::Vector2 CrossPromoPopup::GetImageSize(engine::Vector2 pictureSize) {
  if (pictureSize.x <= 0 || pictureSize.y <= 0) return MaxImageSize;
  // The tighter side sets one scale for both, and the 1 stops enlarging: 900 by 1000 gives
  // min(0.83, 0.5, 1) = 0.5, so 450 by 500.
  const float scale = std::min({MaxImageSize.x / pictureSize.x, MaxImageSize.y / pictureSize.y, 1.0f});
  return {pictureSize.x * scale, pictureSize.y * scale};
}

void CrossPromoPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  const auto* promoRequest = dynamic_cast<const CrossPromoPopupRequest*>(request.get());
  _crossPromoAd = promoRequest != nullptr ? promoRequest->CrossPromoAd() : nullptr;
  if (_crossPromoAd == nullptr) return;
  _crossPromoAd->AddView();
  engine::Sprite sprite = CrossPromotion::CrossPromoSprite(*_crossPromoAd);
  engine::Vector2 size = MaxImageSize;
  // The size is read before the sprite is moved into the image; without a picture the full frame
  // stays.
  if (sprite) size = GetImageSize({static_cast<float>(sprite.texture()->width()), static_cast<float>(sprite.texture()->height())});
  if (engine::Image* image = _image.get()) image->SetSprite(std::move(sprite));
  if (engine::RectTransform* rect = _imageRect.get()) rect->SetSizeDelta(size);
}

void CrossPromoPopup::OnImageClicked() {
  if (_crossPromoAd != nullptr) _crossPromoAd->Click();
}

void CrossPromoPopup::OnPopupClosed() {
  if (_crossPromoPopupScheduler != nullptr && _schedulerGuard) _crossPromoPopupScheduler->ShowedPromo();
  _crossPromoAd.reset();
  if (engine::Image* image = _image.get()) image->SetSprite({});
  Popup::OnPopupClosed();
}

}  // namespace isle
