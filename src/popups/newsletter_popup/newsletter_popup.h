// The newsletter's sign-up: an address field and a send button that works only while the address
// holds an at sign. While the server answers, the popup takes no input and its button spins; a
// success closes it, and the manager shows the thank-you or the error.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

namespace isle {

class LumoButton;
class NewsletterManager;
class SpinnerButton;

class NewsletterPopup : public ToggleableInteractionPopup {
 public:
  struct Parts {
    engine::InputField* emailInputField = nullptr;
    LumoButton* sendButton = nullptr;
    SpinnerButton* spinnerButton = nullptr;
    engine::GameObject* spinnerWheel = nullptr;  // turns while the server answers
    float wheelDegreesPerSecond = 180;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "popup_newsletter"; }
  bool WaitingForCallback() const { return _waitingForCallback; }

  void OnSendClicked();
  void OnInputChanged();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnSubmitted(bool success);
  void UpdateSpinner();
  void UpdateSendButton();

  Parts _parts;
  NewsletterManager* _newsletterManager = nullptr;
  bool _waitingForCallback = false;
  engine::Lifetime _lifetime;
};

}  // namespace isle
