/*
 * Keeps a list of requests for the one shared shade and switches the shade from it: Show puts a
 * popup at the front, Hide takes one entry out, and a click goes to the front entry.
 */
#include "src/popups/popup_views/popup_modal_background.h"

#include <algorithm>

#include "src/foundations/tweener/tweener.h"
#include "src/gui/materials/modal_background.h"
#include "src/popups/popup_views/base_popup.h"

namespace isle {

void PopupModalBackground::SetModalBackground(ModalBackground* modalBackground) { _modalBackground = modalBackground; }

void PopupModalBackground::Show(BasePopup& popup) {
  // A popup shown twice holds two entries, so the shade stays up until Hide has been called for it
  // twice.
  _requests.insert(_requests.begin(), engine::ObjectRef<BasePopup>(&popup));
  if (ModalBackground* shade = _modalBackground.get()) shade->Show();
}

void PopupModalBackground::Hide(BasePopup& popup) {
  auto found = std::find_if(_requests.begin(), _requests.end(),
                            [&popup](const engine::ObjectRef<BasePopup>& entry) { return entry.get() == &popup; });
  if (found != _requests.end()) _requests.erase(found);
  if (!_requests.empty()) return;
  if (ModalBackground* shade = _modalBackground.get()) shade->Hide();
}

bool PopupModalBackground::IsShownFor(const BasePopup& popup) const {
  return std::any_of(_requests.begin(), _requests.end(),
                     [&popup](const engine::ObjectRef<BasePopup>& entry) { return entry.get() == &popup; });
}

void PopupModalBackground::OnBackgroundClicked() {
  if (_requests.empty()) return;
  BasePopup* popup = _requests.front().get();
  // Only the front popup is asked. If it refuses the press, the click ends here and the popups
  // behind it are not tried.
  if (popup != nullptr && popup->CanPressModalBackground()) popup->OnModalBackgroundClicked();
}

}  // namespace isle
