// Photo mode: the display's photo button starts it, which queues the photo popup; it ends when the
// popup closes. It takes the preview from the camera on screen (the island's, or the world map's) and
// shares the screen through the platform's share sheet. It exists only where the balance data switch
// it on and the platform can share.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace isle {

class IslandsManagerView;
class NativeSharing;
class PhotoModePopupRequest;
class PopupManager;
class PopupRequest;
struct PhotoModeProperties;
class WorldMapView;

class PhotoModeView : public engine::Component {
 public:
  static constexpr const char* ShareTitle = "Pinewick";

  PhotoModeView();
  ~PhotoModeView() override;

  // All outlive the view or are gone with the scene; either view may be null.
  void Initialize(PopupManager& popupManager, const PhotoModeProperties& properties, IslandsManagerView* islandsManagerView,
                  WorldMapView* worldMapView);
  // Tests and platforms without a share sheet set their own (null: none).
  void SetNativeSharing(std::unique_ptr<NativeSharing> nativeSharing);

  bool IsEnabled() const;
  bool IsActive() const { return _isActive; }
  void StartScreenshotProcess();
  void StopScreenshotProcess();
  // The camera on screen drawn once into a new texture of the screen's size; null without a camera.
  std::shared_ptr<engine::Texture> CreateScreenshotPreview();
  engine::Routine CreateAndShareScreenshotRoutine();
  // The camera the preview is taken from.
  engine::Camera* PreviewCamera() const;

  engine::Event<bool> IsActiveChangedEvent;

 protected:
  void OnDestroy() override;

 private:
  void Deinitialize();
  void OnPopupClosed(const std::shared_ptr<PopupRequest>& request);

  std::unique_ptr<NativeSharing> _nativeSharing;
  PopupManager* _popupManager = nullptr;
  const PhotoModeProperties* _properties = nullptr;
  engine::ObjectRef<IslandsManagerView> _islandsManagerView;
  engine::ObjectRef<WorldMapView> _worldMapView;
  std::shared_ptr<PhotoModePopupRequest> _popupRequest;
  bool _isActive = false;
  engine::EventHandle _closedHandle = 0;
  engine::EventHandle _releasedHandle = 0;
};

}  // namespace isle
