// The support form: the player writes a message of at least 50 characters, which goes to the
// device's mail app addressed to support, with the player's support id.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/popups/popup_views/popup.h"
#include "src/popups/popup_views/welcome_popup.h"

namespace engine {
class InputField;
}

namespace isle {

class LumoButton;
class LumoText;
class User;

class SupportFormPopupBody : public engine::Component {
 public:
  static constexpr std::size_t MinimumInputLength = 50;

  struct Parts {
    LumoButton* sendButton = nullptr;
    engine::InputField* inputField = nullptr;
    LumoText* characterCountLabel = nullptr;
  };
  void SetParts(const Parts& parts);

  // user: none where there is no model; the support id then falls back to the cached one.
  void Initialize(const User* user) { _user = user; }
  // closeCallback: true when the message was sent (the popup closes at once).
  void Show(std::function<void(bool)> closeCallback);

  // Not empty or blank, and at least MinimumInputLength characters once trimmed.
  static bool MeetsMinimumRequirements(std::string_view text);
  bool InputMeetsMinimumRequirements() const;

  void OnInputTextChanged(const std::string& text);
  void OnSendFeedbackClicked();
  void OnCloseClicked();

 private:
  void UpdateContent();

  engine::ObjectRef<LumoButton> _sendButton;
  engine::ObjectRef<engine::InputField> _inputField;
  engine::ObjectRef<LumoText> _characterCountLabel;
  const User* _user = nullptr;
  std::function<void(bool)> _closeCallback;
};

class SupportFormPopupGame : public Popup {
 public:
  void SetBody(SupportFormPopupBody* body) { _body = body; }
  SupportFormPopupBody* Body() const { return _body.get(); }

  std::string AnalyticsScreenName() const override { return "support_form"; }
  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;

 private:
  engine::ObjectRef<SupportFormPopupBody> _body;
};

// The same form on the title screen, opened without a popup queue; it has no user, so the support
// id is the cached one.
class SupportFormPopupWelcome : public WelcomePopup {
 public:
  void SetBody(SupportFormPopupBody* body) { _body = body; }
  SupportFormPopupBody* Body() const { return _body.get(); }

  std::string AnalyticsScreenName() const override { return "support_form"; }
  void Open() override;

 private:
  engine::ObjectRef<SupportFormPopupBody> _body;
};

}  // namespace isle
