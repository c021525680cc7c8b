/*
 * Drives the link popups from button clicks to backend calls and on to the next popup. One path
 * asks the login manager for a code and shows it until it expires; the other checks an entered
 * code, passes the account details to a confirm popup and links on confirmation. Popups hand data
 * on through request objects rather than to each other. Callbacks of backend calls are bound to a
 * _lifetime that OnDestroy cancels, and interaction is switched off while a call is pending.
 */
#include "src/popups/link_device_popup/link_device_popups.h"

#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "src/backend/social/social_login_manager.h"
#include "src/backend/vardel/vardel_webservice.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/session_restarter/session_restarter.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/action_invoker.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/link_device_popup/link_device_popup_requests.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Gives null when the model or its game is missing; the popups test for that before each backend
// call.
SocialLoginManager* LoginManagerOf(Model* model) {
  Game* game = model != nullptr ? model->GetGame() : nullptr;
  return game != nullptr ? &game->SocialLoginManager() : nullptr;
}

// An empty string also counts as blank, since find_first_not_of finds nothing in it; a single tab
// gives true, a space followed by a letter gives false.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Shared by code entry and confirmation. The response code becomes a text key first, so a new
// refusal text needs a case in ToUserErrorMessage.
void RequestError(PopupManager* popupManager, VardelAPIResponseCode code) {
  if (popupManager == nullptr) return;
  popupManager->RequestInActiveSequence(
      GenericPopupRequest::VardelErrorPopup(Localization::Key(LinkVardelErrorPopupConverter::ToUserErrorMessage(code))));
}

}  // namespace

std::string LinkVardelErrorPopupConverter::ToUserErrorMessage(VardelAPIResponseCode code) {
  switch (code) {
    case VardelAPIResponseCode::LinkCodeInvalidOrExpired:
      return "link_invalid_or_expired";
    case VardelAPIResponseCode::LinkingSameAccountBlocked:
      return "link_same_account";
    // Also reached by numbers that match no enumerator, which can arrive because the callers cast
    // the raw ErrorCode.
    default:
      return "social_code_error";
  }
}

void LinkDevicePopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  ToggleableInteractionPopup::Initialize(popupManager, model, popupViewModel);
  _socialLoginManager = LoginManagerOf(model);
}

void LinkDevicePopup::OnDestroy() {
  // Cancelled first, so a reply arriving later does not run a lambda holding this on a popup being
  // torn down.
  _lifetime.Cancel();
  _socialLoginManager = nullptr;
  ToggleableInteractionPopup::OnDestroy();
}

void LinkDevicePopup::OnGetCode() {
  if (!Interactable() || _socialLoginManager == nullptr) return;
  // Switched off before the call so a second tap is stopped by the check above; both callbacks
  // switch it on again.
  SetInteractable(false);
  _socialLoginManager->GetLinkCode(
      _lifetime.Bind([this](const AccountLinkingCode& code) {
        SetInteractable(true);
        if (GetPopupManager() != nullptr) {
          GetPopupManager()->RequestInActiveSequence(
              std::make_shared<LinkGetCodePopupRequest>(code.Code, code.ExpirationDateTime()));
        }
      }),
      _lifetime.Bind([this](const VardelErrorResponse& error) {
        LogErrorResponse(error, "LinkDevicePopup", error.ErrorMessage);
        SetInteractable(true);
      }));
}

void LinkDevicePopup::OnUseCode() {
  if (GetPopupManager() != nullptr) GetPopupManager()->RequestInActiveSequence(std::make_shared<LinkUseCodePopupRequest>());
}

void LinkGetCodePopup::OnPopupOpen(const std::shared_ptr<PopupRequest>&) {
  auto code = GetRequest<LinkGetCodePopupRequest>();
  if (code == nullptr) return;
  // UpdateTimeLeft reads this, so it is set before the repeating call starts.
  _expiration = code->ExpirationDateTime;
  if (_parts.bodyText != nullptr) {
    _parts.bodyText->SetLocalizedString(Localization::Format(
        Localization::Key("link_get_code_body"), {Localization::Key("link_transfer_to"), Localization::Key("link_device")}));
  }
  // The code is data and not a text key, hence Literal.
  if (_parts.codeLabel != nullptr) _parts.codeLabel->SetLocalizedString(Localization::Literal(code->Code));
  _counting = true;
  ActionInvoker::InvokeRepeating(*this, Action::Bind<&LinkGetCodePopup::UpdateTimeLeft>(*this), 0, 1);
}

void LinkGetCodePopup::UpdateTimeLeft() {
  if (!_counting) return;
  const engine::TimeSpan left = _expiration - AntiCheatDateTime::RunUtcNow();
  if (_parts.timerLabel != nullptr) _parts.timerLabel->SetLocalizedString(Localization::TimeSpan(left, false));
  // The label is written before this test, so it also shows the final value. With 0.4 seconds left
  // the popup stays open, and a tick one second later, at -0.6, closes it; exactly 0 closes at
  // once.
  if (left.TotalSeconds() <= 0) {
    // Cleared before closing, so a tick that still gets through returns at the top.
    _counting = false;
    ActionInvoker::CancelInvoke(*this, Action::Bind<&LinkGetCodePopup::UpdateTimeLeft>(*this));
    ClosePopupRequest();
  }
}

// Ends the countdown when the player closes early; after expiry it has already been cancelled and
// this repeats it.
void LinkGetCodePopup::OnPopupClosed() {
  _counting = false;
  ActionInvoker::CancelInvoke(*this, Action::Bind<&LinkGetCodePopup::UpdateTimeLeft>(*this));
  Popup::OnPopupClosed();
}

void LinkGetCodePopup::OnDestroy() {
  _counting = false;
  ActionInvoker::CancelInvoke(*this, Action::Bind<&LinkGetCodePopup::UpdateTimeLeft>(*this));
  Popup::OnDestroy();
}

void LinkUseCodePopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  ToggleableInteractionPopup::Initialize(popupManager, model, popupViewModel);
  _socialLoginManager = LoginManagerOf(model);
  if (_parts.inputField != nullptr) {
    _parts.inputField->onValueChanged.Add(_lifetime.Bind([this](const std::string&) { OnInputChanged(); }));
  }
}

void LinkUseCodePopup::OnDestroy() {
  _lifetime.Cancel();
  _socialLoginManager = nullptr;
  ToggleableInteractionPopup::OnDestroy();
}

void LinkUseCodePopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  ToggleableInteractionPopup::OnPopupOpen(request);
  if (_parts.inputField != nullptr) _parts.inputField->SetText(std::string());
  // Called directly so the button is right for the emptied field whether or not SetText raises
  // onValueChanged.
  OnInputChanged();
}

void LinkUseCodePopup::OnInputChanged() {
  if (_parts.confirmButton == nullptr || _parts.inputField == nullptr) return;
  _parts.confirmButton->SetInteractable(!IsBlank(_parts.inputField->text()));
}

void LinkUseCodePopup::ShowError(VardelAPIResponseCode code) { RequestError(GetPopupManager(), code); }

void LinkUseCodePopup::OnConfirmClicked() {
  if (!Interactable() || _socialLoginManager == nullptr || _parts.inputField == nullptr) return;
  // A copy of the text as typed: IsBlank tests it but trims nothing.
  const std::string code = _parts.inputField->text();
  if (IsBlank(code)) {
    // Blank input gets the same text as a refused code, link_invalid_or_expired, without a server
    // call.
    ShowError(VardelAPIResponseCode::LinkCodeInvalidOrExpired);
    return;
  }
  SetInteractable(false);
  _socialLoginManager->GetLinkCodeMetadata(
      code,
      _lifetime.Bind([this](const std::string& linkCode, const AccountLinkingMetadata& metadata) {
        if (GetPopupManager() != nullptr) {
          // Passes on the linkCode handed to the callback, not the field's text, so the
          // confirmation is tied to the code the metadata belongs to.
          GetPopupManager()->RequestInActiveSequence(
              std::make_shared<LinkConfirmPopupRequest>(linkCode, metadata.DisplayName, metadata.PlayerLevel));
        }
        SetInteractable(true);
      }),
      _lifetime.Bind([this](const VardelErrorResponse& error) {
        LogErrorResponse(error, "LinkUseCodePopup", error.ErrorMessage);
        ShowError(static_cast<VardelAPIResponseCode>(error.ErrorCode));
        SetInteractable(true);
      }));
}

void LinkConfirmPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  ToggleableInteractionPopup::Initialize(popupManager, model, popupViewModel);
  _socialLoginManager = LoginManagerOf(model);
  _sessionRestarter = popupViewModel.sessionRestarter;
}

void LinkConfirmPopup::OnDestroy() {
  _lifetime.Cancel();
  _socialLoginManager = nullptr;
  _sessionRestarter = nullptr;
  ToggleableInteractionPopup::OnDestroy();
}

void LinkConfirmPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  ToggleableInteractionPopup::OnPopupOpen(request);
  auto confirm = GetRequest<LinkConfirmPopupRequest>();
  if (confirm == nullptr) return;
  // Kept for OnConfirm, which runs later and sends it to LinkAccount.
  _linkCode = confirm->LinkCode;
  if (_parts.displayNameLabel != nullptr) _parts.displayNameLabel->SetLocalizedString(Localization::Literal(confirm->DisplayName));
  if (_parts.levelLabel != nullptr) _parts.levelLabel->SetLocalizedString(Localization::Integer(confirm->PlayerLevel));
}

// On success this popup stays non-interactable and a success popup takes over; a failure makes it
// interactable again for another try.
void LinkConfirmPopup::OnConfirm() {
  if (!Interactable() || _socialLoginManager == nullptr) return;
  SetInteractable(false);
  _socialLoginManager->LinkAccount(
      _linkCode,
      _lifetime.Bind([this] {
        auto success = std::make_shared<GenericPopupRequest>("link_device_success", GameContext::Default);
        // Copied to a local because the button may be pressed after this popup is gone; the lambda
        // then needs neither this nor _sessionRestarter, which OnDestroy clears.
        SessionRestarter* restarter = _sessionRestarter;
        // Not dismissable, so the player leaves through the OK button, which restarts the session.
        success->SetDismissable(PopupDismissableType::None)
            .SetTexts(Localization::Key("link_device"), Localization::Key("link_account_success"), std::nullopt,
                      TextStyleType::Default_Black)
            .SetLeftOkButton(
                [restarter] {
                  if (restarter != nullptr) restarter->RequestSessionRestart();
                },
                ButtonStyleType::RectangleLarge_Green);
        if (GetPopupManager() != nullptr) GetPopupManager()->RequestInActiveSequence(std::move(success));
      }),
      _lifetime.Bind([this](const VardelErrorResponse& error) {
        LogErrorResponse(error, "LinkConfirmPopup", "Couldn't link accounts with the given code, as it was not valid");
        RequestError(GetPopupManager(), static_cast<VardelAPIResponseCode>(error.ErrorCode));
        SetInteractable(true);
      }));
}

}  // namespace isle
