/*
 * Opens and closes a popup directly: the shade is shown or hidden first, then the flag behind
 * IsOpen changes, then the base class's internal step runs.
 */
#include "src/popups/popup_views/welcome_popup.h"

#include "src/citylife/audio/audio_manager.h"
#include "src/popups/popup_views/popup_modal_background.h"

namespace isle {

void WelcomePopup::Initialize(PopupModalBackground* modalBackground) {
  _modalBackground = modalBackground;
  BasePopup::Initialize();
}

void WelcomePopup::Open() {
  if (PopupModalBackground* shade = _modalBackground.get()) shade->Show(*this);
  // Set before OpenInternal, so code run during opening already sees the popup as open.
  _isOpen = true;
  OpenInternal();
}

void WelcomePopup::Close(bool instant) {
  if (PopupModalBackground* shade = _modalBackground.get()) shade->Hide(*this);
  _isOpen = false;
  CloseInternal(instant);
}

void WelcomePopup::OnHandleCloseClicked() {
  AudioManager::PlayClip(Clip::PopupClose);
  Close(false);
}

}  // namespace isle
