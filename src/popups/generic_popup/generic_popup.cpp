/*
 * Passes an opened request to the popup body and closes that request when the body reports a
 * press. The body holds the content and the analytics name; this class forwards to it and talks to
 * the popup manager. SetGenericPopupBody must come before the first open, since without a body
 * nothing is shown and the analytics name is empty.
 */
#include "src/popups/generic_popup/generic_popup.h"

#include "src/citylife/audio/audio_manager.h"
#include "src/popups/generic_popup/generic_popup_body.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

void GenericPopup::SetGenericPopupBody(GenericPopupBody* body) { _genericPopupBody = body; }
GenericPopupBody* GenericPopup::Body() const { return _genericPopupBody.get(); }

std::string GenericPopup::AnalyticsScreenName() const {
  const GenericPopupBody* body = _genericPopupBody.get();
  return body != nullptr ? body->AnalyticsScreenName() : std::string();
}

void GenericPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  GenericPopupBody* body = _genericPopupBody.get();
  if (body == nullptr) return;
  // A request of another type reaches the body as null.
  body->Show(std::dynamic_pointer_cast<GenericPopupRequest>(request),
             [this](const std::shared_ptr<GenericPopupRequest>& shown) { ClosePopupCallback(shown); });
}

void GenericPopup::ClosePopupCallback(const std::shared_ptr<GenericPopupRequest>& request) {
  PopupManager* popups = GetPopupManager();
  if (request == nullptr || popups == nullptr || !popups->IsPopupRequested(request)) return;
  // Played only past the check above, so a press that closes nothing is silent.
  AudioManager::PlayClip(Clip::PopupClose);
  popups->ClosePopup(request, false);
}

}  // namespace isle
