// The in-game list of languages, each written in its own script. A pick asks for confirmation;
// confirmed, the game switches its language and reloads the town so every text is built anew.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_request.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace isle {

class LocalizationCulture;
class LumoText;
class Settings;
class LanguageSelectButtonView;

class LanguageSelectPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "LanguageSelectPopup";
  LanguageSelectPopupRequest()
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false) {}
};

class LanguageSelectPopup : public Popup {
 public:
  // Builds one language button under the container.
  using ButtonTemplate = std::function<LanguageSelectButtonView*(engine::RectTransform& container)>;

  // Scene data, set by the template's builder.
  void SetParts(LumoText* currentLanguageText, engine::ScrollRect* scrollRect, engine::RectTransform* container,
                ButtonTemplate buttonTemplate);

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "language_select"; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  engine::ObjectRef<LumoText> _currentLanguageText;
  engine::ObjectRef<engine::ScrollRect> _scrollRect;
  engine::ObjectRef<engine::RectTransform> _languageItemContentContainer;
  ButtonTemplate _languageSelectButtonViewTemplate;
  Model* _model = nullptr;
  bool _hasCreatedButtons = false;
  bool _holdsFrameRate = false;
};

class LanguageSelectButtonView : public engine::Component {
 public:
  void SetNameText(LumoText* nameText) { _nameText = nameText; }

  // Hidden for the current culture.
  void Initialize(Model* model, PopupManager* popupManager, const LocalizationCulture& culture);
  // Bound to the button.
  void OnClicked();
  void OnLanguageConfirmed();

  const LocalizationCulture* Culture() const { return _culture; }

 private:
  engine::ObjectRef<LumoText> _nameText;
  Model* _model = nullptr;
  PopupManager* _popupManager = nullptr;
  Settings* _settings = nullptr;
  const LocalizationCulture* _culture = nullptr;
};

}  // namespace isle
