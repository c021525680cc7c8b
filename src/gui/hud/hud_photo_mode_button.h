// Starts photo mode. Shown only where photo mode exists, as the view tells once at set-up.
#pragma once

#include "engine/core/object_ref.h"
#include "src/gui/hud/hud_buttons.h"

namespace isle {

class PhotoModeView;

class HUDPhotoModeButton : public HUDFeatureButton {
 public:
  void Initialize(PhotoModeView& photoModeView);
  void Deinitialize();

 protected:
  bool ShouldShow() const override { return _isEnabled; }
  void OnDestroy() override { Deinitialize(); }

 private:
  engine::ObjectRef<PhotoModeView> _photoModeView;
  bool _isEnabled = false;
  engine::EventHandle _clickedHandle = 0;
};

}  // namespace isle
