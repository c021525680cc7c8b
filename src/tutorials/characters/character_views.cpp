/*
 * Drives the speaking character and its balloon: each setter stores what is shown, updates the
 * scene parts that are present, and leaves visibility to the inherited state machine. The stored
 * values let IsShowingRequest compare a view with a dialog request.
 */
#include "src/tutorials/characters/character_views.h"

#include <string>

#include "engine/core/game_object.h"
#include "src/citylife/asset_collections/views/character_sprite_asset_collection.h"
#include "engine/ui/image.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/view/tutorial_dialog.h"

namespace isle {

std::string CharacterView::PictureKey(CharacterType characterType) {
  return CharacterSpriteAssetCollection::ShippedPictureKey(characterType);
}

void CharacterView::Initialize() {
  // Gives the view a defined character and sprite before it is first shown.
  SetCharacter(CharacterType::Rudo);
  HideInstant();
}

void CharacterView::SetCharacter(CharacterType characterType) {
  // Recorded even without an image, so CurrentCharacterType and IsShowingRequest still answer
  // correctly.
  _currentCharacterType = characterType;
  if (_image != nullptr) _image->SetSprite(CharacterSpriteAssetCollection::GetSprite(characterType));
}

void CharacterView::ShowCharacter(CharacterType characterType) {
  SetCharacter(characterType);
  Show();
}

bool CharacterView::IsShowingRequest(const TutorialDialogRequest& request) const {
  // Compares the character only, not visibility: right after Initialize a request for Rudo matches
  // although the view is hidden.
  return _currentCharacterType == request.CharacterType();
}

namespace {

bool SameObject(const std::optional<LocalizedString>& a, const std::optional<LocalizedString>& b) {
  // Two absent texts match, and one absent text never matches a present one; b is dereferenced
  // only when both hold a value.
  return a.has_value() == b.has_value() && (!a || a->IsSameObject(*b));
}

}  // namespace

void SpeechBalloonView::ShowSpeechBalloon(const std::optional<LocalizedString>& title, const LocalizedString& body,
                                          const LocalizedString& buttonText, std::function<void()> buttonCallback) {
  // The explicit optional selects the other overload; passing buttonText as it is would call this
  // one again without end.
  ShowSpeechBalloon(title, body, std::optional<LocalizedString>(buttonText), std::move(buttonCallback));
}

void SpeechBalloonView::ShowSpeechBalloon(const std::optional<LocalizedString>& title, const LocalizedString& body,
                                          const std::optional<LocalizedString>& buttonText,
                                          std::function<void()> buttonCallback) {
  if (_parts.titleText != nullptr) {
    const bool hasTitle = !Localization::IsNullOrEmpty(title);
    _parts.titleText->gameObject()->SetActive(hasTitle);
    if (hasTitle) _parts.titleText->SetLocalizedString(*title);
  }
  if (_parts.bodyText != nullptr) _parts.bodyText->SetLocalizedString(body);
  _currentTitleText = title;
  _currentBodyText = body;
  // Must come before the move below, after which buttonCallback can no longer be relied on to tell
  // whether there was a callback.
  if (_parts.button != nullptr) _parts.button->gameObject()->SetActive(buttonCallback != nullptr);
  _buttonCallback = std::move(buttonCallback);
  _currentButtonText = buttonText;
  // Without a button text the label keeps its previous wording.
  if (_parts.buttonText != nullptr && buttonText) _parts.buttonText->SetLocalizedString(*buttonText);
  Show();
}

void SpeechBalloonView::HideSpeechBalloon() {
  // With the body cleared, no request matches this balloon any more, even while it is still
  // animating out.
  _currentTitleText.reset();
  _currentBodyText.reset();
  _currentButtonText.reset();
  _buttonCallback = nullptr;
  Hide();
}

bool SpeechBalloonView::IsShowingRequest(const TutorialDialogRequest& request) const {
  return SameObject(_currentTitleText, request.TitleText()) &&
         SameObject(_currentBodyText, std::optional<LocalizedString>(request.BodyText())) &&
         SameObject(_currentButtonText, request.ButtonText());
}

void SpeechBalloonView::OnButtonClicked() {
  // The callback may close what holds the balloon.
  if (std::function<void()> callback = _buttonCallback) callback();
}

}  // namespace isle
