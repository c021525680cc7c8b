/*
 * One body component holds the form's logic, and two thin popups wrap it: one gives it the model's
 * user, the other none. Each edit recounts the text and switches the send button. Sending opens a
 * mail URL and then closes through the callback that Show received, so the body needs no knowledge
 * of which popup it is in.
 */
#include "src/popups/support_form_popup/support_form_popup.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "src/core/model/device/device.h"
#include "src/core/model/device/user.h"
#include "src/core/model/model.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Just the six ASCII blanks, independent of locale; a UTF-8 no-break space counts as text.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Characters as the player counts them: code points, not bytes.
std::size_t Length(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "é" is C3 A9, of which only
    // C3 counts, giving 1.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

void SupportFormPopupBody::SetParts(const Parts& parts) {
  _sendButton = parts.sendButton;
  _inputField = parts.inputField;
  _characterCountLabel = parts.characterCountLabel;
}

bool SupportFormPopupBody::MeetsMinimumRequirements(std::string_view text) {
  return Length(Trimmed(text)) >= MinimumInputLength;
}

bool SupportFormPopupBody::InputMeetsMinimumRequirements() const {
  return _inputField != nullptr && MeetsMinimumRequirements(_inputField->text());
}

void SupportFormPopupBody::Show(std::function<void(bool)> closeCallback) {
  _closeCallback = std::move(closeCallback);
  UpdateContent();
}

void SupportFormPopupBody::OnInputTextChanged(const std::string& /*text*/) { UpdateContent(); }

void SupportFormPopupBody::UpdateContent() {
  if (_sendButton != nullptr) _sendButton->SetInteractable(InputMeetsMinimumRequirements());
  if (_characterCountLabel != nullptr && _inputField != nullptr) {
    // The counter takes the raw text while the button judges the trimmed one: 49 letters with
    // three spaces on either side show 55 but cannot be sent.
    _characterCountLabel->SetLocalizedString(Localization::Literal(
        std::to_string(Length(_inputField->text())) + "/" + std::to_string(_inputField->characterLimit())));
  }
}

void SupportFormPopupBody::OnSendFeedbackClicked() {
  // Passing this check also proves that _inputField is set, which the call below relies on.
  if (!InputMeetsMinimumRequirements()) {
    if (_sendButton != nullptr) _sendButton->SetInteractable(false);
    return;
  }
  engine::Application::OpenURL(
      LumoGameConstants::GetSupportEmailString(User::GetPlayerId(_user), Trimmed(_inputField->text())));
  // The flag is passed on as the popup's instant argument, so sending closes at once and
  // cancelling does not.
  if (_closeCallback) _closeCallback(true);
}

void SupportFormPopupBody::OnCloseClicked() {
  if (_closeCallback) _closeCallback(false);
}

void SupportFormPopupGame::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (_body != nullptr) _body->Initialize(model != nullptr ? &model->GetDevice().GetUser() : nullptr);
}

void SupportFormPopupGame::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) {
  if (_body == nullptr) return;
  _body->Show([this](bool instant) { ClosePopupRequest(instant); });
}

void SupportFormPopupWelcome::Open() {
  if (SupportFormPopupBody* body = _body.get()) {
    // The body is filled before the base class opens the popup, so button and counter already
    // match the text.
    body->Initialize(nullptr);
    body->Show([this](bool instant) { Close(instant); });
  }
  WelcomePopup::Open();
}

}  // namespace isle
