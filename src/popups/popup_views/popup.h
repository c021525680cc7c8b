// A popup bound to a request of the popup queue. It never closes its own view: it asks the manager
// to close its request, and the popup manager view follows the manager's events.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "src/popups/popup_views/base_popup.h"
#include "src/popups/popup_views/i_popup.h"

namespace engine {
class CanvasGroup;
}

namespace isle {

class Model;
class PopupManager;
class PopupRequest;
struct PopupViewModel;

class Popup : public BasePopup, private IPopup {
 public:
  // Called once by the popup manager view when it creates the popup; leaves it inactive. The model
  // may be null where a scene runs without one.
  virtual void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel);

  // The request shown; null while closed.
  const std::shared_ptr<PopupRequest>& Request() const { return _request; }
  // The request as the popup's own request class; a request of another class is a broken contract.
  template <class T>
  std::shared_ptr<T> GetRequest() const {
    if (_request == nullptr) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(_request);
    if (typed == nullptr) throw std::logic_error("The popup shows a request of another class.");
    return typed;
  }

  bool IsOpen() const final { return _request != nullptr; }
  bool CanPressModalBackground() const override;
  bool CanPressBackButton() const override;

  // Only the popup manager view calls these three.
  void Open(std::shared_ptr<PopupRequest> request) { OpenPopup(std::move(request)); }
  void Close(bool instant) { ClosePopup(instant); }
  // Shows another request in a popup that is open: closed at once, then opened with it.
  void Refresh(std::shared_ptr<PopupRequest> request);

  // Asks the manager to close the request, animated when the popup can animate.
  void ClosePopupRequest();
  void ClosePopupRequest(bool instant);

 protected:
  PopupManager* GetPopupManager() const { return _popupManager; }

  void OnDestroy() override;
  void OnPopupOpen() final;
  virtual void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) = 0;
  void OnPopupClosed() override;
  void OnHandleCloseClicked() override;

 private:
  void OpenPopup(std::shared_ptr<PopupRequest> request) final;
  void ClosePopup(bool instant) final;

  PopupManager* _popupManager = nullptr;
  std::shared_ptr<PopupRequest> _request;
};

// A popup whose input can be switched off as a whole (while a purchase or a server call runs);
// switched off, it cannot be closed by the player either.
class ToggleableInteractionPopup : public Popup {
 public:
  // Scene data: the canvas group over the whole popup.
  void SetCanvasGroup(engine::CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }

  bool Interactable() const;
  void SetInteractable(bool interactable);
  bool CanCloseManually() const override;

 protected:
  // Subclasses call this first.
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClose(bool instant) override;

 private:
  engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace isle
