// The request for a character's message: the character slides in and speaks a title and a body in a
// balloon with one button. The whole heads-up display is hidden meanwhile.
#pragma once

#include <optional>
#include <string_view>

#include "src/popups/popup_manager/popup_request.h"
#include "src/services/localization/localized_string.h"
#include "src/tutorials/characters/character_type.h"

namespace isle {

class CharacterWithMessagePopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "CharacterWithMessagePopup";

  CharacterWithMessagePopupRequest(LocalizedString titleText, LocalizedString bodyText, isle::CharacterType characterType,
                                   std::optional<LocalizedString> buttonText = std::nullopt, bool mirrorCharacter = false)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false,
                     HUDRegionFlags::All()),
        _titleText(std::move(titleText)),
        _bodyText(std::move(bodyText)),
        _buttonText(std::move(buttonText)),
        _characterType(characterType),
        _mirrorCharacter(mirrorCharacter) {}

  const LocalizedString& TitleText() const { return _titleText; }
  const LocalizedString& BodyText() const { return _bodyText; }
  // None: the "ok" caption.
  const std::optional<LocalizedString>& ButtonText() const { return _buttonText; }
  isle::CharacterType CharacterType() const { return _characterType; }
  bool MirrorCharacter() const { return _mirrorCharacter; }

 private:
  LocalizedString _titleText;
  LocalizedString _bodyText;
  std::optional<LocalizedString> _buttonText;
  isle::CharacterType _characterType;
  bool _mirrorCharacter;
};

}  // namespace isle
