// The base of popups that show a downloaded full-screen picture, named "Background" in its asset.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/object_ref.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class RatioFitter;
class Image;
}  // namespace engine

namespace isle {

class LoadedAsset;

class AnnouncementPopup : public Popup {
 public:
  static constexpr std::string_view BackgroundImageKey = "Background";

  // Scene data, set by the template's builder.
  void SetParts(engine::RatioFitter* ratioFitter, engine::Image* image);

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  // Runs the request's close callback once the popup has finished closing.
  void OnPopupClosed() override;

 private:
  engine::ObjectRef<engine::RatioFitter> _ratioFitter;
  engine::ObjectRef<engine::Image> _image;
  std::shared_ptr<const LoadedAsset> _loadedAsset;
  std::function<void()> _closeCallback;
};

}  // namespace isle
