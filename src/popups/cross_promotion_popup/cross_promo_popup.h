// The full-screen cross-promotion popup: the interstitial's picture, fitted to 750 by 500 with its
// shape kept and never enlarged. Opening counts its view, a tap on the picture its click and opens
// the promoted game's store page, and closing tells the scheduler when it was seen.
#pragma once

#include <memory>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/core/object_ref.h"
#include "engine/render/rect.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class Image;
class LayoutElement;
class RectTransform;
}  // namespace engine

namespace isle {

namespace CrossPromotion {
class CrossPromoAd;
}
class CrossPromoPopupScheduler;

class CrossPromoPopup : public Popup {
 public:
  static constexpr engine::Vector2 MaxImageSize{750, 500};

  void SetParts(engine::Image* image, engine::RectTransform* imageRect) {
    _image = image;
    _imageRect = imageRect;
  }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "cross_promo"; }
  void OnImageClicked();
  static engine::Vector2 GetImageSize(engine::Vector2 pictureSize);

  const std::shared_ptr<CrossPromotion::CrossPromoAd>& Ad() const { return _crossPromoAd; }
  engine::Image* Image() const { return _image.get(); }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;

 private:
  engine::ObjectRef<engine::Image> _image;
  engine::ObjectRef<engine::RectTransform> _imageRect;
  CrossPromoPopupScheduler* _crossPromoPopupScheduler = nullptr;
  engine::LifeGuard _schedulerGuard;
  std::shared_ptr<CrossPromotion::CrossPromoAd> _crossPromoAd;
};

}  // namespace isle
