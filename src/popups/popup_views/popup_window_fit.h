// Shrinks a popup whose window is wider than the screen, as a 4:3 screen is narrower than the
// layout's 16:9, so that the window and the close button on its corner stand whole on it.
#pragma once

#include "engine/core/object_ref.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/safe_area/root_canvas.h"

namespace isle {

// Sits on the popup's root, which it scales rather than the window, whose own scale the opening
// animation plays on.
class PopupWindowFit : public RootCanvasListener {
 public:
  void Configure(engine::RectTransform* window, float screenMargin);

 protected:
  void OnEnabled() override;
  // Each frame, as a popup may change its window's width itself (the warehouse narrows its own).
  void LateUpdate() override;

 private:
  void Apply();

  engine::ObjectRef<engine::RectTransform> _window;
  float _screenMargin = 0;
};

}  // namespace isle
