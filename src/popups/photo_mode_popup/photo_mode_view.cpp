/*
 * Holds whether photo mode is active, and supplies the popup with its preview and its sharing.
 * Starting puts one request into the popup manager's hands; the end comes either from
 * StopScreenshotProcess or from the manager's closed event, which leads to the same method. The
 * preview is drawn by a short-lived copy of the current camera into a texture. Initialize has to
 * run first, since without a manager and properties photo mode stays disabled.
 */
#include "src/popups/photo_mode_popup/photo_mode_view.h"

#include "engine/core/custom_yield_instruction.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "src/backend/world_map/world_map_camera_operator_view.h"
#include "src/backend/world_map/world_map_view.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/popups/photo_mode_popup/photo_mode_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/native_sharing/photo_mode_properties.h"
#include "src/services/native_sharing/views/native_sharing_view.h"

namespace isle {

namespace {

// A copy of the camera that draws into the texture for one frame and is then removed.
class OneFrameCamera : public engine::Component {
 protected:
  void LateUpdate() override {
    // The first call only sets the flag, which leaves the frame's drawing still to come; the
    // second call, a frame later, removes the object. Destroying it at once would leave the
    // texture without a picture.
    if (_drawn) {
      engine::Destroy(gameObject());
    } else {
      _drawn = true;
    }
  }

 private:
  bool _drawn = false;
};

}  // namespace

PhotoModeView::PhotoModeView() = default;
PhotoModeView::~PhotoModeView() = default;

void PhotoModeView::Initialize(PopupManager& popupManager, const PhotoModeProperties& properties,
                               IslandsManagerView* islandsManagerView, WorldMapView* worldMapView) {
  // Lets Initialize be called again: the old handlers are removed first, so a closed popup is not
  // reported twice.
  Deinitialize();
  _nativeSharing = NativeSharing::CreateNativeSharing();
  _popupManager = &popupManager;
  // Kept as a pointer, so the properties must outlive this view or its next Deinitialize.
  _properties = &properties;
  _islandsManagerView = islandsManagerView;
  _worldMapView = worldMapView;
  _closedHandle = popupManager.PopupClosedEvent.Add(
      [this](const std::shared_ptr<PopupRequest>& request, bool) { OnPopupClosed(request); });
  // The game's models go before the scene.
  _releasedHandle = popupManager.ReleasedEvent.Add([this] { Deinitialize(); });
}

void PhotoModeView::SetNativeSharing(std::unique_ptr<NativeSharing> nativeSharing) {
  _nativeSharing = std::move(nativeSharing);
}

bool PhotoModeView::IsEnabled() const {
  return _nativeSharing != nullptr && _properties != nullptr && _properties->IsEnabled.Value;
}

void PhotoModeView::StartScreenshotProcess() {
  if (_isActive || !IsEnabled() || _popupManager == nullptr) return;
  // Set before the request and the event, so a listener that calls back into this method is turned
  // away by the check above.
  _isActive = true;
  _popupRequest = std::make_shared<PhotoModePopupRequest>();
  _popupManager->RequestSinglePopup(_popupRequest);
  IsActiveChangedEvent.Fire(true);
}

void PhotoModeView::StopScreenshotProcess() {
  if (!_isActive) return;
  // Cleared before the request is removed: if the removal fires the closed event, OnPopupClosed
  // comes back here and returns at once, and listeners hear false only once.
  _isActive = false;
  std::shared_ptr<PhotoModePopupRequest> request = std::move(_popupRequest);
  _popupRequest = nullptr;
  // Taken out of the queue, or closed when it shows; a request already closed is left as it is.
  if (request != nullptr && _popupManager != nullptr) _popupManager->RemovePopupRequest(request, false);
  IsActiveChangedEvent.Fire(false);
}

void PhotoModeView::OnPopupClosed(const std::shared_ptr<PopupRequest>& request) {
  // The manager reports other popups too; the cast lets those pass without ending photo mode.
  if (std::dynamic_pointer_cast<PhotoModePopupRequest>(request) != nullptr) StopScreenshotProcess();
}

engine::Camera* PhotoModeView::PreviewCamera() const {
  IslandsManagerView* islands = _islandsManagerView.get();
  BaseIslandView* island = islands != nullptr ? islands->CurrentIslandView() : nullptr;
  // An open island wins over the world map, which is asked only when there is no island view or it
  // has no camera operator.
  if (island != nullptr && island->CameraOperatorView() != nullptr) return island->CameraOperatorView()->CameraToOperate();
  WorldMapView* map = _worldMapView.get();
  if (map != nullptr && map->CameraOperatorView() != nullptr) return map->CameraOperatorView()->CameraToOperate();
  return nullptr;
}

std::shared_ptr<engine::Texture> PhotoModeView::CreateScreenshotPreview() {
  engine::Camera* source = PreviewCamera();
  engine::Renderer* renderer = engine::SpriteLibrary::renderer();
  if (source == nullptr || renderer == nullptr) return nullptr;
  std::shared_ptr<engine::Texture> texture =
      renderer->CreateRenderTexture(engine::Screen::width(), engine::Screen::height(), "PhotoModePreview");
  if (texture == nullptr) return nullptr;
  // Hung under the source's transform so that it looks from the same place.
  engine::GameObject* copy = engine::GameObject::Create("Photo Camera", source->transform());
  auto* camera = copy->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(source->orthographicSize());
  camera->SetBackgroundColor(source->backgroundColor());
  // One below the source, so 0 becomes -1 and the copy is drawn before it.
  camera->SetDepth(source->depth() - 1);
  camera->SetTargetTexture(texture);
  copy->AddComponent<OneFrameCamera>();
  // Still undrawn at this point: the picture arrives when the copy renders, and the texture can
  // already be assigned to the image.
  return texture;
}

engine::Routine PhotoModeView::CreateAndShareScreenshotRoutine() {
  if (_nativeSharing == nullptr) co_return;
  // A copy in the coroutine's own frame, which stays valid across the yield even if Deinitialize
  // clears the properties meanwhile.
  const std::string body = _properties != nullptr ? _properties->ShareText : std::string();
  co_yield _nativeSharing->CreateAndShareScreenshotFromScreenRoutine(ShareTitle, body);
}

void PhotoModeView::Deinitialize() {
  if (_popupManager != nullptr) {
    // The handlers go before the request is removed, so its closing no longer reaches
    // OnPopupClosed; this way out fires no IsActiveChangedEvent.
    _popupManager->PopupClosedEvent.Remove(_closedHandle);
    _popupManager->ReleasedEvent.Remove(_releasedHandle);
    if (_popupRequest != nullptr) _popupManager->RemovePopupRequest(_popupRequest, true);
  }
  _closedHandle = _releasedHandle = 0;
  _popupRequest = nullptr;
  _isActive = false;
  // A null manager makes a further call skip the block above, so release and OnDestroy may both
  // come through here.
  _popupManager = nullptr;
  _properties = nullptr;
}

void PhotoModeView::OnDestroy() { Deinitialize(); }

}  // namespace isle
