// A picture out of a live event's downloaded package (a sale's banner), shown only while the
// package holds it; a template may give it a fixed picture of its own instead.
#pragma once

#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"

namespace engine {
class Image;
}

namespace isle {

class IAssetRequestHandle;
class IAssetRequester;
class ILoadedAsset;

class LiveOpsEventImage : public engine::Component {
 public:
  // Template fields: with a local picture the image keeps what it shows and is always shown.
  void SetTemplateFields(engine::Image* image, bool useLocalImage) {
    _image = image;
    _useLocalImage = useLocalImage;
  }

  // Asks for the package over the event's window and shows its picture as it arrives, changes or
  // goes; no requester shows nothing (unless the picture is local).
  void Initialize(IAssetRequester* requester, const std::string& packageKey, engine::DateTime from,
                  engine::DateTime to, std::string imageKey);
  void Deinitialize();
  // Looks the picture up again in the package at hand.
  void UpdateImage() { Refresh(); }

  bool IsShowing() const { return _isShowing; }
  engine::Event<> IsShowingChangedEvent;

 protected:
  void OnDestroy() override;

 private:
  void Refresh();
  bool TryShowImage();
  void Toggle(bool show);

  engine::Image* _image = nullptr;
  bool _useLocalImage = false;
  std::unique_ptr<IAssetRequestHandle> _assetRequest;
  bool _requested = false;
  std::shared_ptr<const ILoadedAsset> _asset;
  std::string _imageKey;
  bool _isShowing = false;
  engine::Lifetime _requestLifetime;
};

}  // namespace isle
