// The views of the dialog the dialog manager has made active: the characters at their places with the
// silent ones darkened, the speaker's name and text in a bubble beside the speaker, the continue, skip
// and quit buttons, and a banner before the first line. While a dialog runs the display is hidden and
// the island and world map take no input.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/ui/text_anchor.h"
#include "src/gui/input/input_disable_request.h"
#include "src/popups/dialogs/model/dialog_manager.h"
#include "src/popups/hud_regions/hud_region_hide_request.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class HUDRegionUpdater;
class InputDisableRequestHandler;
class LumoText;
class PopupManager;
class Tweener;

class DialogCharacterView : public engine::Component {
 public:
  struct Parts {
    engine::Image* characterImage = nullptr;
    // The appear animation, with the delay built into it.
    Tweener* characterTweener = nullptr;
    float characterTweenerDelay = 0;
    // Where the speech bubble goes while this character talks.
    engine::RectTransform* dialogParent = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  engine::RectTransform* DialogParent() const { return _parts.dialogParent; }

  // Without a character the place stays empty.
  void Initialize(const DialogCharacterData* character);
  void Deinitialize();
  void Show(bool skipTweenerDelays);
  void Hide(bool instant);
  bool IsActive() const { return _isActive; }
  bool IsTalking() const { return _isTalking; }

 private:
  void MarkSilent(bool silent);

  Parts _parts;
  bool _isActive = false;
  bool _isTalking = false;
};

class DialogBannerView : public engine::Component {
 public:
  struct Parts {
    Tweener* openTweener = nullptr;
    Tweener* closeTweener = nullptr;
    LumoText* title = nullptr;
  };
  void SetParts(const Parts& parts);

  void Show(const Dialog& dialog);
  void Hide();
  void Reset();
  bool IsShowing() const { return _isShowing; }

  // The open animation has finished.
  engine::Event<> BannerTweenFinishedPlayingEvent;

 protected:
  void OnDestroy() override;

 private:
  Parts _parts;
  bool _isShowing = false;
  engine::EventHandle _openHandle = 0;
  engine::EventHandle _closeHandle = 0;
};

class BaseDialogView : public engine::Component {
 public:
  struct TextParts {
    LumoText* nameText = nullptr;
    LumoText* dialogText = nullptr;
    LumoText* buttonText = nullptr;
    Tweener* dialogTweener = nullptr;
  };
  void SetTextParts(const TextParts& parts) { _textParts = parts; }
  const TextParts& GetTextParts() const { return _textParts; }

  virtual void Initialize(Dialog& dialog, const DialogLineSettingsAsset& line, bool isFirstDialogLine);
  virtual void Deinitialize();
  virtual void Show();
  virtual void Hide(bool instant);
  // Bound to the continue button: a second tap on the same line does nothing.
  void OnContinueClicked();

 protected:
  bool IsFirstDialogLine() const { return _isFirstDialogLine; }
  void ForgetContinue() { _onContinueClicked = nullptr; }

 private:
  TextParts _textParts;
  std::function<void()> _onContinueClicked;
  bool _isFirstDialogLine = false;
};

class FullDialogView : public BaseDialogView {
 public:
  struct CharacterDataView {
    DialogCharacterPositionType characterPositionType = DialogCharacterPositionType::Left;
    // The name's alignment while this character talks.
    engine::TextAnchor nameAlignment = engine::TextAnchor::MiddleLeft;
    DialogCharacterView* dialogCharacterView = nullptr;
  };
  struct Parts {
    std::vector<CharacterDataView> characterViews;
    engine::RectTransform* dialogTransform = nullptr;
    engine::RectTransform* characterNameGroup = nullptr;
    engine::Image* characterNameBackground = nullptr;
    engine::RectTransform* skipButton = nullptr;
    Tweener* skipDialogTween = nullptr;
    engine::RectTransform* quitButton = nullptr;
    Tweener* quitDialogTween = nullptr;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  void Initialize(Dialog& dialog, const DialogLineSettingsAsset& line, bool isFirstDialogLine) override;
  void Deinitialize() override;
  void Show() override;
  void Hide(bool instant) override;

 private:
  void HideButton(engine::RectTransform* button, Tweener* tween);

  Parts _parts;
  engine::Lifetime _lifetime;
};

class DialogManagerView : public engine::Component {
 public:
  struct VisualisationSettings {
    DialogVisualisationType type = DialogVisualisationType::Full;
    BaseDialogView* dialogView = nullptr;
  };
  struct Parts {
    std::vector<VisualisationSettings> dialogVisualisationTypeSettings;
    DialogBannerView* banner = nullptr;
    // Seconds between clearing the view and deactivating it.
    float disableViewTime = 0.3f;
    // The view's canvas goes under the popups while one shows (the quit confirmation), else above the
    // cinematic bars that frame a dialog.
    engine::Canvas* canvas = nullptr;
    int sortingOrder = 0;
    int sortingOrderUnderPopups = 0;
  };
  static constexpr const char* QuitScreenName = "dialog_skip";

  DialogManagerView();
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  void Initialize(DialogManager& dialogManager, PopupManager& popupManager,
                  std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler,
                  std::shared_ptr<HUDRegionUpdater> hudRegionUpdater);
  void OnSkipDialogClicked();
  void OnQuitDialogClicked();

  const Dialog* CurrentDialog() const { return _currentDialog; }
  BaseDialogView* CurrentDialogView() const {
    return _currentSettings != nullptr ? _currentSettings->dialogView : nullptr;
  }

 protected:
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void OnDialogChanged();
  void UpdateVisuals();
  void DisplayCharacters();
  void ClearVisuals();
  void Deactivate();
  void UnsubscribeBanner();

  Parts _parts;
  DialogManager* _dialogManager = nullptr;
  engine::LifeGuard _dialogManagerAlive;
  PopupManager* _popupManager = nullptr;
  std::shared_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  std::shared_ptr<HUDRegionUpdater> _hudRegionUpdater;
  Dialog* _currentDialog = nullptr;
  // The shown line, by the number of lines left when it was shown; 0 for none.
  std::size_t _shownLineRemaining = 0;
  const VisualisationSettings* _currentSettings = nullptr;
  InputDisableRequest _inputDisableRequest;
  HUDRegionHideRequest _hudRegionHideRequest;
  engine::EventHandle _dialogChangedHandle = 0;
  engine::EventHandle _dialogUpdatedHandle = 0;
  engine::EventHandle _bannerHandle = 0;
};

}  // namespace isle
