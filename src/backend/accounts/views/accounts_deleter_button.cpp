/*
 * Leads the player through deleting the online accounts. A click opens a first warning, its
 * confirm button a second one, and only that one's confirm button starts the AccountsDeleter
 * behind a spinner. When the deleter reports back, the spinner gives way to a success popup that
 * restarts the session or to an error popup. The button shows only while the player is signed in
 * to the backend, so Initialize has to run before it is of use.
 */
#include "src/backend/accounts/views/accounts_deleter_button.h"

#include "engine/core/game_object.h"
#include "src/backend/accounts/accounts_deleter.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/session_restarter/session_restarter.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/spinner_popup/spinner_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Puts separately translated sentences into one text with a space between them.
LocalizedString Joined(std::vector<LocalizedString> parts) {
  return Localization::Join(Localization::Literal(" "), std::move(parts));
}

}  // namespace

void AccountsDeleterButton::Initialize(AccountsDeleter& deleter, PopupManager& popupManager,
                                       SessionRestarter* sessionRestarter, VardelServer& vardelServer) {
  // Has to come before the pointers change, as the old handles belong to the old deleter and
  // server. This makes a repeated Initialize leave one subscription to each event.
  Unsubscribe();
  _deleter = &deleter;
  _popupManager = &popupManager;
  _sessionRestarter = sessionRestarter;
  _vardelServer = &vardelServer;
  // One spinner request is kept for the button's whole life, since the popup manager is asked
  // about and told to remove this same object.
  _spinner = std::make_shared<SpinnerPopupRequest>("delete_account_spinner", Localization::Key("deleting_account"));
  // The events below report changes only, so the current state is applied here.
  UpdateVisibility();
  _finishedHandle = _deleter->RequestFinishedEvent.Add(_lifetime.Bind([this](bool success) { OnRequestFinished(success); }));
  _accountHandle = _vardelServer->CachedMasterAccountDataChangedEvent.Add(_lifetime.Bind([this] { UpdateVisibility(); }));
}

void AccountsDeleterButton::UpdateVisibility() {
  // Switches the whole game object, and without a server it is hidden.
  gameObject()->SetActive(_vardelServer != nullptr && _vardelServer->IsAuthenticated());
}

void AccountsDeleterButton::OnClicked() {
  // Null until Initialize has run; a click before that does nothing.
  if (_popupManager == nullptr) return;
  auto request = std::make_shared<GenericPopupRequest>("delete_account");
  request->SetWindowStyle(PopupWindowStyleType::Square_Red)
      .SetTexts(Localization::Key("account_deletion"),
                Joined({Localization::Key("are_you_sure_continue"), Localization::Key("delete_account_lose_social_cloudsave"),
                        Localization::Key("local_save_data_will_remain_available")}))
      .SetIcon("ui_sprites/Alert", std::nullopt, false)
      .SetLeftButton(Localization::Key("timewarp_cancel"), nullptr, ButtonStyleType::RectangleLarge_Green)
      .SetRightButton(Localization::Key("timewarp_confirm"), _lifetime.Bind([this] { ShowConfirmation(); }),
                      ButtonStyleType::RectangleLarge_Red);
  _popupManager->RequestInActiveSequence(request);
}

// The second warning, reached only from the first one's confirm button. Its cancel button has no
// callback, so nothing is deleted on that path.
void AccountsDeleterButton::ShowConfirmation() {
  auto request = std::make_shared<GenericPopupRequest>("delete_account_confirm");
  request->SetWindowStyle(PopupWindowStyleType::Square_Red)
      .SetTexts(Localization::Key("account_deletion"),
                Joined({Localization::Key("are_you_sure_continue"), Localization::Key("cannot_be_undone")}), std::nullopt,
                TextStyleType::Default_Red)
      .SetIcon("ui_sprites/Alert", std::nullopt, false)
      .SetLeftButton(Localization::Key("cancel"), nullptr, ButtonStyleType::RectangleLarge_Green)
      .SetRightButton(Localization::Key("delete_my_data"), _lifetime.Bind([this] { StartDeletion(); }),
                      ButtonStyleType::RectangleLarge_Red);
  _popupManager->RequestInActiveSequence(request);
}

void AccountsDeleterButton::StartDeletion() {
  // A second press while one runs starts nothing: the deleter ignores it.
  if (_deleter == nullptr || _deleter->IsDeleting()) return;
  // Requested before the deletion starts, because the deleter can finish inside DeleteAccounts. In
  // the other order OnRequestFinished would remove a spinner not yet requested, and it would then
  // be shown with nothing left to remove it.
  if (!_popupManager->IsPopupRequested(_spinner)) _popupManager->RequestInActiveSequence(_spinner);
  _deleter->DeleteAccounts();
}

void AccountsDeleterButton::OnRequestFinished(bool success) {
  // Removed first in both outcomes, ahead of the result popup.
  _popupManager->RemovePopupRequest(_spinner, false);
  if (success) {
    auto request = std::make_shared<GenericPopupRequest>("delete_account_success");
    // The restart is attached both to the dismissal and to the OK button, so either way of closing
    // the popup leads to it.
    request->SetDismissable(PopupDismissableType::None, _lifetime.Bind([this] { RestartSession(); }))
        .SetTexts(Localization::Key("account_deletion"),
                  Joined({Localization::Key("user_data_was_deleted"),
                          Localization::Format(Localization::Key("x_will_restart_play_locally"),
                                               {Localization::Literal(LumoGameConstants::GameTitle)})}))
        .SetLeftOkButton(_lifetime.Bind([this] { RestartSession(); }));
    _popupManager->RequestInActiveSequence(request);
  } else {
    auto request = std::make_shared<GenericPopupRequest>("delete_account_failed");
    request->SetWindowStyle(PopupWindowStyleType::Square_Red)
        .SetTexts(Localization::Key("oops_something_went_wrong"), Localization::Key("QVP_ERROR"))
        .SetLeftOkButton(nullptr);
    _popupManager->RequestInActiveSequence(request);
  }
  // Follows the sign-in state after the attempt: a player still signed in keeps the button and can
  // try again.
  UpdateVisibility();
}

void AccountsDeleterButton::RestartSession() {
  // The restarter may be null, as Initialize accepts none; then no restart is requested.
  if (SessionRestarter* restarter = _sessionRestarter.get()) restarter->RequestSessionRestart();
}

void AccountsDeleterButton::Unsubscribe() {
  // Zero stands for no subscription. Both handles are zeroed below, so a second call removes
  // nothing.
  if (_deleter != nullptr && _finishedHandle != 0) _deleter->RequestFinishedEvent.Remove(_finishedHandle);
  if (_vardelServer != nullptr && _accountHandle != 0) _vardelServer->CachedMasterAccountDataChangedEvent.Remove(_accountHandle);
  _finishedHandle = 0;
  _accountHandle = 0;
}

void AccountsDeleterButton::OnDestroy() {
  Unsubscribe();
  // Popups that are still open can hold callbacks bound to this lifetime, so it is cancelled along
  // with the button.
  _lifetime.Cancel();
}

}  // namespace isle
