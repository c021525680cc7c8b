// A popup of the welcome scene, opened and closed directly rather than through the popup queue.
#pragma once

#include "engine/core/object_ref.h"
#include "src/popups/popup_views/base_popup.h"

namespace isle {

class PopupModalBackground;

class WelcomePopup : public BasePopup {
 public:
  // Leaves the popup inactive; the shade may be absent.
  void Initialize(PopupModalBackground* modalBackground);

  bool IsOpen() const override { return _isOpen; }
  virtual void Open();
  void Close(bool instant);

 protected:
  void OnHandleCloseClicked() override;

 private:
  engine::ObjectRef<PopupModalBackground> _modalBackground;
  bool _isOpen = false;
};

}  // namespace isle
