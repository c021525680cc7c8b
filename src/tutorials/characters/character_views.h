// The character who slides in to speak, and the speech balloon beside it with a title, a body and
// one button. Both show and hide through their visibility state machines (animated when they have a
// show animation).
#pragma once

#include <functional>
#include <optional>

#include "src/gui/visibility/visibility_state_machine.h"
#include "src/services/localization/localized_string.h"
#include "src/tutorials/characters/character_type.h"

namespace engine {
class Image;
}

namespace isle {

class LumoButton;
class LumoText;
class TutorialDialogRequest;

class CharacterView : public VisibilityStateMachine {
 public:
  // Scene data.
  void SetImage(engine::Image* image) { _image = image; }

  void Initialize();
  void SetCharacter(CharacterType characterType);
  void ShowCharacter(CharacterType characterType);
  void HideCharacter() { Hide(); }
  CharacterType CurrentCharacterType() const { return _currentCharacterType; }
  bool IsShowingRequest(const TutorialDialogRequest& request) const;
  // The picture of a character: "characters/<CharacterType>".
  static std::string PictureKey(CharacterType characterType);

 private:
  engine::Image* _image = nullptr;
  CharacterType _currentCharacterType = CharacterType::Rudo;
};

class SpeechBalloonView : public VisibilityStateMachine {
 public:
  struct Parts {
    LumoText* titleText = nullptr;
    LumoText* bodyText = nullptr;
    LumoButton* button = nullptr;
    LumoText* buttonText = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize() { HideInstant(); }
  // Without a title the title line is hidden; without a callback there is no button to tap. A
  // balloon already shown only changes its texts.
  void ShowSpeechBalloon(const std::optional<LocalizedString>& title, const LocalizedString& body,
                         const LocalizedString& buttonText, std::function<void()> buttonCallback);
  void ShowSpeechBalloon(const std::optional<LocalizedString>& title, const LocalizedString& body,
                         const std::optional<LocalizedString>& buttonText, std::function<void()> buttonCallback);
  // The texts stay on screen while the balloon goes; its button does nothing from now on.
  void HideSpeechBalloon();
  // Shows the very texts of the request, not only equal ones.
  bool IsShowingRequest(const TutorialDialogRequest& request) const;
  // Bound to the button.
  void OnButtonClicked();

 private:
  Parts _parts;
  std::optional<LocalizedString> _currentTitleText;
  std::optional<LocalizedString> _currentBodyText;
  std::optional<LocalizedString> _currentButtonText;
  std::function<void()> _buttonCallback;
};

}  // namespace isle
