// A character's message: the character slides in first; once it stands there, the balloon shows the
// title, the body and one button, which closes the dialog as its close button would.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/object_ref.h"
#include "src/popups/popup_views/popup.h"
#include "src/services/localization/localized_string.h"
#include "src/tutorials/characters/character_views.h"

namespace isle {

class CharacterView;
class SpeechBalloonView;

class CharacterWithMessagePopup : public Popup {
 public:
  void SetViews(CharacterView* characterView, SpeechBalloonView* speechBalloonView) {
    _characterView = characterView;
    _speechBalloonView = speechBalloonView;
  }
  CharacterView* GetCharacterView() const { return _characterView.get(); }
  SpeechBalloonView* GetSpeechBalloonView() const { return _speechBalloonView; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "character_with_message"; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClose(bool instant) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void OnCharacterVisibilityChanged();

  engine::ObjectRef<CharacterView> _characterView;
  SpeechBalloonView* _speechBalloonView = nullptr;
  std::optional<LocalizedString> _bodyText;
  std::optional<LocalizedString> _titleText;
  std::optional<LocalizedString> _buttonText;
  engine::EventHandle _visibilityHandle = 0;
};

}  // namespace isle
