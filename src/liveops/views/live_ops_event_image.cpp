/*
 * Shows a picture from a requested package and deactivates the whole game object when there is
 * none. Initialize, the request's answers and UpdateImage all go through Refresh, which looks the
 * picture up and toggles the object by the result. IsShowingChangedEvent fires on each toggle,
 * even when the state stays the same.
 */
#include "src/liveops/views/live_ops_event_image.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/citylife/asset_requests/i_asset_requester.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"

namespace isle {

void LiveOpsEventImage::Initialize(IAssetRequester* requester, const std::string& packageKey, engine::DateTime from,
                                   engine::DateTime to, std::string imageKey) {
  Deinitialize();
  _imageKey = std::move(imageKey);
  // Set before Request, because an answer within that call already runs TryShowImage, which
  // refuses a picture while this is false.
  _requested = requester != nullptr;
  if (requester != nullptr) {
    // Content already loaded is answered within the call, before the handle is kept.
    _assetRequest = requester->Request(
        packageKey, from, to, [this, guard = _requestLifetime.guard()](std::shared_ptr<const ILoadedAsset> asset) {
          if (!guard) return;
          _asset = std::move(asset);
          Refresh();
        });
  }
  Refresh();
}

void LiveOpsEventImage::Deinitialize() {
  Toggle(false);
  _imageKey.clear();
  _requestLifetime.Cancel();
  _assetRequest = nullptr;
  _requested = false;
  _asset = nullptr;
}

void LiveOpsEventImage::OnDestroy() {
  // Unlike Deinitialize this doesn't toggle, so listeners hear nothing during destruction.
  _requestLifetime.Cancel();
  _assetRequest = nullptr;
  _asset = nullptr;
}

void LiveOpsEventImage::Refresh() { Toggle(TryShowImage()); }

bool LiveOpsEventImage::TryShowImage() {
  if (_useLocalImage) return true;
  if (!_requested || _asset == nullptr) return false;
  LoadedImage found = _asset->TryGetImage(_imageKey);
  if (_image != nullptr) _image->SetSprite(found ? found.sprite : engine::Sprite());
  return static_cast<bool>(found);
}

void LiveOpsEventImage::Toggle(bool show) {
  _isShowing = show;
  gameObject()->SetActive(show);
  IsShowingChangedEvent.Fire();
}

}  // namespace isle
