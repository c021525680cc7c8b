/*
 * Shows an ad's picture on an image and passes views and clicks on to the ad. Initialize must come
 * before the other calls have any effect, since without an ad they do nothing. The visibility
 * check reduces both the view and the viewport to world-space boxes and leaves the decision to the
 * ad; CrossPromoAreas is separate from the banner so that other views can use the same check.
 */
#include "src/adsanalytics/cross_promotion/views/cross_promo_banner_view.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/adsanalytics/cross_promotion/cross_promo_ads.h"
#include "src/adsanalytics/cross_promotion/views/cross_promo_sprite.h"

namespace isle {

// Takes the smallest box, parallel to the axes, around the corners, so a rotated rectangle yields
// a box larger than itself. Starting from the first corner rather than zero matters: corners at x
// = 3 and x = 7 give x = 3 and width 4.
void CrossPromoAreas::Of(const engine::RectTransform& rect, float& x, float& y, float& width, float& height) {
  const auto corners = rect.GetWorldCorners();
  float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
  for (const auto& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y);
    top = std::max(top, corner.y);
  }
  x = left;
  y = bottom;
  width = right - left;
  height = top - bottom;
}

engine::Vector2 CrossPromoBannerView::PictureSize(const CrossPromotion::CrossPromoAd& ad) {
  const std::string& bytes = ad.Picture();
  // The size fields end at byte 24, so shorter data is refused before they are read; the
  // comparison skips the first signature byte and tests the three letters after it.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {};
  auto word = [&bytes](std::size_t at) {
    std::uint32_t value = 0;
    // PNG stores numbers with the highest byte first: 00 00 02 80 becomes 2 * 256 + 128 = 640.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  const std::uint32_t width = word(16), height = word(20);
  if (width == 0 || height == 0 || width > 16384 || height > 16384) return {};
  return {static_cast<float>(width), static_cast<float>(height)};
}

void CrossPromoBannerView::Initialize(std::shared_ptr<CrossPromotion::CrossPromoAd> ad) {
  _crossPromoAd = std::move(ad);
  if (_crossPromoAd == nullptr) return;
  _sprite = CrossPromotion::CrossPromoSprite(*_crossPromoAd);
  if (engine::Image* image = _gameImage.get()) image->SetSprite(_sprite);
}

void CrossPromoBannerView::Deinitialize() {
  // Release comes before reset, which may drop the last reference to the ad. A second call finds
  // no ad and merely clears the sprite again.
  if (_crossPromoAd != nullptr) _crossPromoAd->Release();
  _crossPromoAd.reset();
  _sprite = {};
  if (engine::Image* image = _gameImage.get()) image->SetSprite({});
}

void CrossPromoAreas::AddViewIfFullyVisible(CrossPromotion::CrossPromoAd& ad, const engine::RectTransform& rect,
                                            const engine::RectTransform& viewport) {
  CrossPromotion::CrossPromoAd::Area view;
  CrossPromotion::CrossPromoAd::Area area;
  Of(rect, view.x, view.y, view.width, view.height);
  Of(viewport, area.x, area.y, area.width, area.height);
  // The viewport's right and top edges are outside it; a view flush with them still counts.
  area.width += 0.5f;
  // With a viewport 100 high starting at y = 0, the ad receives 100.5, so a view whose top lies at
  // 100 is inside; the left and bottom edges stay exact.
  area.height += 0.5f;
  ad.AddViewIfFullyVisible(view, area);
}

void CrossPromoBannerView::AddViewWhenFullyVisible(const engine::RectTransform& viewport) {
  engine::RectTransform* rect = _rect.get();
  if (_crossPromoAd != nullptr && rect != nullptr) CrossPromoAreas::AddViewIfFullyVisible(*_crossPromoAd, *rect, viewport);
}

void CrossPromoBannerView::OnDownloadButtonClick() {
  if (_crossPromoAd != nullptr) _crossPromoAd->Click();
}

}  // namespace isle
