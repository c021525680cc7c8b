/*
 * Runs a character's message as a chain: opening stores the texts and shows the character, the
 * character's visibility event then brings up the balloon, and the balloon's button closes the
 * popup. The optional texts live from opening until the popup has fully closed, and the event
 * handler uses them to tell whether there is a message to show.
 */
#include "src/popups/character_with_message_popup/character_with_message_popup.h"

#include "engine/core/transform.h"
#include "src/popups/character_with_message_popup/character_with_message_popup_request.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/characters/character_views.h"

namespace isle {

void CharacterWithMessagePopup::Initialize(PopupManager& popupManager, Model* model,
                                           const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (_characterView != nullptr) {
    _characterView->Initialize();
    // The handler captures this, so the handle is kept for OnDestroy to remove it.
    _visibilityHandle = _characterView->VisibilityStateChangedEvent.Add(
        [this](VisibilityStateMachine::VisibilityStatus) { OnCharacterVisibilityChanged(); });
  }
  if (_speechBalloonView != nullptr) _speechBalloonView->HideInstant();
}

void CharacterWithMessagePopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto typed = std::dynamic_pointer_cast<CharacterWithMessagePopupRequest>(request);
  if (typed == nullptr) return;
  _bodyText = typed->BodyText();
  _titleText = typed->TitleText();
  _buttonText = typed->ButtonText() ? *typed->ButtonText() : Localization::Key("ok");
  if (_characterView == nullptr) return;
  // The texts are stored before the character is shown, because the visibility handler does
  // nothing without a body text. Mirroring is a negative x scale on the character alone, so the
  // balloon's text is not flipped.
  _characterView->transform()->SetLocalScale({typed->MirrorCharacter() ? -1.0f : 1.0f, 1, 1});
  _characterView->ShowCharacter(typed->CharacterType());
}

void CharacterWithMessagePopup::OnCharacterVisibilityChanged() {
  // The event can also arrive while the popup is closed or closing, when no balloon may appear.
  // The button text needs no check of its own, as it is set together with the body.
  if (_characterView == nullptr || _speechBalloonView == nullptr || !IsOpen() || !_bodyText) return;
  if (_characterView->VisibilityState() != VisibilityStateMachine::VisibilityStatus::Showing) return;
  _speechBalloonView->ShowSpeechBalloon(_titleText, *_bodyText, *_buttonText, [this] { OnCloseClicked(); });
}

void CharacterWithMessagePopup::OnPopupClose(bool instant) {
  if (_characterView != nullptr) _characterView->HideCharacter();
  if (_speechBalloonView != nullptr) _speechBalloonView->HideSpeechBalloon();
  Popup::OnPopupClose(instant);
}

void CharacterWithMessagePopup::OnPopupClosed() {
  // Cleared here rather than in OnPopupClose, which merely starts the hiding.
  _bodyText.reset();
  _titleText.reset();
  _buttonText.reset();
  if (_characterView != nullptr) _characterView->HideInstant();
  if (_speechBalloonView != nullptr) _speechBalloonView->HideInstant();
  Popup::OnPopupClosed();
}

void CharacterWithMessagePopup::OnDestroy() {
  // The character is fetched through its reference and checked, since it may already be gone when
  // the popup is destroyed.
  if (CharacterView* character = _characterView.get()) character->VisibilityStateChangedEvent.Remove(_visibilityHandle);
  Popup::OnDestroy();
}

}  // namespace isle
