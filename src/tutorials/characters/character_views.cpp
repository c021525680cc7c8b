#include "src/tutorials/characters/character_views.h"

#include <string>

#include "engine/core/game_object.h"
#include "src/citylife/asset_collections/views/character_sprite_asset_collection.h"
#include "engine/ui/image.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

std::string CharacterView::PictureKey(CharacterType characterType) {
  return CharacterSpriteAssetCollection::ShippedPictureKey(characterType);
}

void CharacterView::Initialize() {
  SetCharacter(CharacterType::Rudo);
  HideInstant();
}

void CharacterView::SetCharacter(CharacterType characterType) {
  _currentCharacterType = characterType;
  if (_image != nullptr) _image->SetSprite(CharacterSpriteAssetCollection::GetSprite(characterType));
}

void CharacterView::ShowCharacter(CharacterType characterType) {
  SetCharacter(characterType);
  Show();
}

void SpeechBalloonView::ShowSpeechBalloon(const std::optional<LocalizedString>& title, const LocalizedString& body,
                                          const LocalizedString& buttonText, std::function<void()> buttonCallback) {
  if (_parts.titleText != nullptr) {
    _parts.titleText->gameObject()->SetActive(title.has_value());
    if (title) _parts.titleText->SetLocalizedString(*title);
  }
  if (_parts.bodyText != nullptr) _parts.bodyText->SetLocalizedString(body);
  if (_parts.buttonText != nullptr) _parts.buttonText->SetLocalizedString(buttonText);
  _buttonCallback = std::move(buttonCallback);
  Show();
}

void SpeechBalloonView::OnButtonClicked() {
  // The callback may close what holds the balloon.
  if (std::function<void()> callback = _buttonCallback) callback();
}

}  // namespace isle
