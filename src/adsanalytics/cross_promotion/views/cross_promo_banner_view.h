// One banner of the settings' more-games list: the promoted game's picture, which counts its view
// once it lies wholly in the list's viewport and opens the store page when tapped.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

namespace CrossPromotion {
class CrossPromoAd;
}

class CrossPromoBannerView : public engine::Component {
 public:
  void SetParts(engine::RectTransform* rect, engine::Image* gameImage) {
    _rect = rect;
    _gameImage = gameImage;
  }

  // A view the list binds to another banner lets the previous one go without releasing it, since
  // the list may bind it again.
  void Initialize(std::shared_ptr<CrossPromotion::CrossPromoAd> ad);
  // Releases the ad's picture and forgets it.
  void Deinitialize();
  // A PNG picture's size from its header; zero for anything else.
  static engine::Vector2 PictureSize(const CrossPromotion::CrossPromoAd& ad);
  void AddViewWhenFullyVisible(const engine::RectTransform& viewport);
  void OnDownloadButtonClick();

  const std::shared_ptr<CrossPromotion::CrossPromoAd>& Ad() const { return _crossPromoAd; }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  engine::ObjectRef<engine::RectTransform> _rect;
  engine::ObjectRef<engine::Image> _gameImage;
  std::shared_ptr<CrossPromotion::CrossPromoAd> _crossPromoAd;
  engine::Sprite _sprite;
};

// The rectangle of a view in world space, as the ads' visibility check takes it.
struct CrossPromoAreas {
  static void Of(const engine::RectTransform& rect, float& x, float& y, float& width, float& height);
  // Counts the ad's view once the view's rectangle lies wholly within the viewport's.
  static void AddViewIfFullyVisible(CrossPromotion::CrossPromoAd& ad, const engine::RectTransform& rect,
                                    const engine::RectTransform& viewport);
};

}  // namespace isle
