// Photo mode's popup: the whole display is out of the way and the island takes no taps (the camera
// still moves). The shutter draws the camera into a preview with a flash and a click; the preview can
// be thrown away or shared, and sharing takes the screen without the popup's own controls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/gui/input/input_disable_request.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class RawImage;
class Texture;
}  // namespace engine

namespace isle {

class InputDisableRequestHandler;
class PhotoModeView;
class Tweener;

class PhotoModePopup : public Popup {
 public:
  enum class PopupState : std::int32_t { TakeScreenshot = 0, ShareScreenshot = 1, GenerateScreenshot = 2 };

  struct Parts {
    Tweener* flashTweener = nullptr;
    engine::GameObject* takeScreenshotRoot = nullptr;
    engine::GameObject* shareScreenshotRoot = nullptr;
    engine::RawImage* screenshotImage = nullptr;
    std::vector<engine::GameObject*> disableBeforeSharing;
  };

  PhotoModePopup();

  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;

  std::string AnalyticsScreenName() const override { return "photo_mode"; }
  PopupState State() const { return _state; }
  const std::shared_ptr<engine::Texture>& Preview() const { return _renderTexture; }

  void OnTakeScreenshotClicked();
  void OnDiscardScreenshotClicked();
  void OnShareClicked();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void ShowState(PopupState state);
  void DiscardPreview();
  engine::Routine TakeScreenshotRoutine();
  engine::Routine ShareRoutine();

  Parts _parts;
  engine::ObjectRef<PhotoModeView> _photoModeView;
  std::weak_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  InputDisableRequest _inputDisableRequest;
  std::shared_ptr<engine::Texture> _renderTexture;
  PopupState _state = PopupState::TakeScreenshot;
};

}  // namespace isle
