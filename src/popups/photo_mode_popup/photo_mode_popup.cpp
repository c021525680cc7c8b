/*
 * Moves the popup between its three states and owns the preview texture that goes with them. Taps
 * on the shutter and on share start coroutines, which do the waiting, and ShowState alone decides
 * which controls are on screen. The picture comes from PhotoModeView, which also runs the sharing.
 * Island input is switched off on opening and given back on closing or destruction, with the same
 * stored request object for both.
 */
#include "src/popups/photo_mode_popup/photo_mode_popup.h"

#include "engine/core/custom_yield_instruction.h"
#include "engine/core/game_object.h"
#include "engine/ui/raw_image.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/popups/photo_mode_popup/photo_mode_view.h"
#include "src/popups/popup_views/popup_view_model.h"

namespace isle {

PhotoModePopup::PhotoModePopup()
    : _inputDisableRequest(InputDisableRequestSource::PhotoMode,
                           InputHandlerFlags::IslandInput | InputHandlerFlags::IslandOverlayVisibility |
                               InputHandlerFlags::WorldMapOverlayVisibility) {}

void PhotoModePopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _photoModeView = popupViewModel.photoModeView;
  _inputDisableRequestHandler = popupViewModel.inputDisableRequestHandler;
}

void PhotoModePopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) {
  if (Tweener* flash = _parts.flashTweener) {
    flash->Stop();
    flash->Reset(false);
  }
  if (auto handler = _inputDisableRequestHandler.lock()) handler->RequestDisableInput(_inputDisableRequest);
  ShowState(PopupState::TakeScreenshot);
}

void PhotoModePopup::ShowState(PopupState state) {
  _state = state;
  if (_parts.takeScreenshotRoot != nullptr) _parts.takeScreenshotRoot->SetActive(state == PopupState::TakeScreenshot);
  if (_parts.shareScreenshotRoot != nullptr) _parts.shareScreenshotRoot->SetActive(state != PopupState::TakeScreenshot);
  // The share root stays active while the picture is generated, so whatever must vanish is
  // switched off object by object. The other two states switch the same objects back on, which is
  // how the controls return after sharing.
  for (engine::GameObject* object : _parts.disableBeforeSharing) {
    if (object != nullptr) object->SetActive(state != PopupState::GenerateScreenshot);
  }
}

void PhotoModePopup::DiscardPreview() {
  // Both the image and the member let go here; a reference left in either would keep the texture
  // in memory.
  if (_parts.screenshotImage != nullptr) _parts.screenshotImage->SetTexture(nullptr);
  _renderTexture = nullptr;
}

void PhotoModePopup::OnTakeScreenshotClicked() { StartCoroutine(TakeScreenshotRoutine()); }

engine::Routine PhotoModePopup::TakeScreenshotRoutine() {
  DiscardPreview();
  if (PhotoModeView* view = _photoModeView.get()) _renderTexture = view->CreateScreenshotPreview();
  if (_parts.screenshotImage != nullptr) _parts.screenshotImage->SetTexture(_renderTexture);
  AudioManager::PlayClip(Clip::CapturePhoto, 1, 0);
  if (Tweener* flash = _parts.flashTweener) {
    flash->PlayFromStart();
    co_yield engine::WaitWhile([this] { return _parts.flashTweener != nullptr && _parts.flashTweener->IsPlaying(); });
    // Nothing waits for the reverse run: the state changes right after it starts, so the swap of
    // controls happens behind the white overlay.
    flash->PlayReverseFromEnd();
  }
  ShowState(PopupState::ShareScreenshot);
}

void PhotoModePopup::OnDiscardScreenshotClicked() {
  DiscardPreview();
  ShowState(PopupState::TakeScreenshot);
}

void PhotoModePopup::OnShareClicked() { StartCoroutine(ShareRoutine()); }

engine::Routine PhotoModePopup::ShareRoutine() {
  ShowState(PopupState::GenerateScreenshot);
  // Without a view nothing is yielded and the popup goes straight back to ShareScreenshot.
  if (PhotoModeView* view = _photoModeView.get()) co_yield view->CreateAndShareScreenshotRoutine();
  ShowState(PopupState::ShareScreenshot);
}

void PhotoModePopup::OnPopupClosed() {
  DiscardPreview();
  if (auto handler = _inputDisableRequestHandler.lock()) handler->RequestEnableInput(_inputDisableRequest);
  Popup::OnPopupClosed();
}

void PhotoModePopup::OnDestroy() {
  DiscardPreview();
  // Covers destruction without a close before it. The handler is held weakly, so it may be gone
  // already and the call is then skipped.
  if (auto handler = _inputDisableRequestHandler.lock()) handler->RequestEnableInput(_inputDisableRequest);
  _inputDisableRequestHandler.reset();
  Popup::OnDestroy();
}

}  // namespace isle
