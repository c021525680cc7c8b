/*
 * Passes a request to the generic body first and then opens the base popup, and lets that body
 * handle a close click so that the request's own closing runs. Without a body both fall back to
 * the base class.
 */
#include "src/popups/generic_popup/generic_popup_welcome.h"

#include "src/citylife/audio/audio_manager.h"
#include "src/popups/generic_popup/generic_popup_body.h"
#include "src/popups/generic_popup/generic_popup_request.h"

namespace isle {

void GenericPopupWelcome::SetGenericPopupBody(GenericPopupBody* body) { _genericPopupBody = body; }

std::string GenericPopupWelcome::AnalyticsScreenName() const {
  const GenericPopupBody* body = _genericPopupBody.get();
  return body != nullptr ? body->AnalyticsScreenName() : std::string();
}

void GenericPopupWelcome::Open(std::shared_ptr<GenericPopupRequest> request) {
  if (GenericPopupBody* body = _genericPopupBody.get()) {
    body->Show(std::move(request), [this](const std::shared_ptr<GenericPopupRequest>&) {
      // The test skips the close when the popup has already been shut another way.
      if (IsOpen()) Close(false);
    });
  }
  WelcomePopup::Open();
}

void GenericPopupWelcome::OnHandleCloseClicked() {
  GenericPopupBody* body = _genericPopupBody.get();
  if (body == nullptr) {
    WelcomePopup::OnHandleCloseClicked();
    return;
  }
  AudioManager::PlayClip(Clip::PopupClose);
  body->OnCloseClicked();
}

}  // namespace isle
