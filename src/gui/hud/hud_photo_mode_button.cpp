/*
 * Binds a HUD button's click to starting the photo mode view's screenshot process.
 */
#include "src/gui/hud/hud_photo_mode_button.h"

#include "src/popups/photo_mode_popup/photo_mode_view.h"

namespace isle {

void HUDPhotoModeButton::Initialize(PhotoModeView& photoModeView) {
  // Drops the earlier click handler, so repeated set-up doesn't stack handlers.
  Deinitialize();
  _photoModeView = &photoModeView;
  _isEnabled = photoModeView.IsEnabled();
  _clickedHandle = ClickedEvent.Add([this] {
    // Looked up per click; a null view makes the click do nothing.
    if (PhotoModeView* view = _photoModeView.get()) view->StartScreenshotProcess();
  });
  UpdateRegion(false);
}

void HUDPhotoModeButton::Deinitialize() {
  ClickedEvent.Remove(_clickedHandle);
  _clickedHandle = 0;
  _photoModeView = nullptr;
}

}  // namespace isle
