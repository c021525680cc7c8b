/*
 * Shows a downloaded picture in its own proportions and reports back when the popup closes.
 * Opening takes the asset and the callback from the request and holds them in the popup; closing
 * gives up both.
 */
#include "src/popups/small_popups/announcement_popup.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/ratio_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/requestable_assets/loaded_asset.h"
#include "src/popups/small_popups/small_popup_requests.h"

namespace isle {

void AnnouncementPopup::SetParts(engine::RatioFitter* ratioFitter, engine::Image* image) {
  _ratioFitter = ratioFitter;
  _image = image;
}

void AnnouncementPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto announcement = std::dynamic_pointer_cast<AnnouncementPopupRequest>(request);
  if (announcement == nullptr) return;
  _closeCallback = announcement->CloseCallback();
  _loadedAsset = announcement->GetLoadedAsset();
  std::optional<engine::Sprite> background;
  if (_loadedAsset != nullptr) background = _loadedAsset->GetImage(std::string(BackgroundImageKey));
  engine::RatioFitter* fitter = _ratioFitter.get();
  engine::Image* image = _image.get();
  // A null asset and an asset without the picture both end up here.
  if (!background) {
    if (fitter != nullptr) fitter->SetEnabled(false);
    if (image != nullptr) {
      if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({0, 0});
    }
  } else if (fitter != nullptr) {
    const engine::Rect rect = background->rect();
    // A picture 200 wide and 100 high gives 2; a height of zero gives 1 instead of a division by
    // zero.
    fitter->SetRatio(rect.height > 0 ? rect.width / rect.height : 1);
    fitter->SetEnabled(true);
  }
  if (image != nullptr) image->SetSprite(background.value_or(engine::Sprite()));
}

void AnnouncementPopup::OnPopupClosed() {
  _loadedAsset.reset();
  std::function<void()> callback = std::move(_closeCallback);
  // Cleared before the call, because a moved-from function may still hold something: a second
  // close, even from inside the callback, then finds nothing to run.
  _closeCallback = nullptr;
  if (callback) callback();
  Popup::OnPopupClosed();
}

}  // namespace isle
