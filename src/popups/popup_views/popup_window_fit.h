// Shrinks a popup whose window is wider than the screen, as a 4:3 screen is narrower than the
// layout's 16:9, so that the window and the close button on its corner stand whole on it.
#pragma once

#include "engine/core/object_ref.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/safe_area/root_canvas.h"

namespace isle {

class PopupWindowFit : public RootCanvasListener {
 public:
  // popup is scaled rather than window, whose own scale the opening animation plays on.
  void Configure(engine::RectTransform* popup, engine::RectTransform* window, float screenMargin);
  // The popup's scale for a window of the width on a screen of the width, in canvas units; 0 is a
  // screen not measured yet.
  static float ScaleOnScreen(float windowWidth, float screenMargin, float screenWidth);

 protected:
  void OnEnabled() override;
  // Each frame, as a popup may change its window's width itself (the warehouse narrows its own).
  void LateUpdate() override;

 private:
  void Apply();

  engine::ObjectRef<engine::RectTransform> _popup;
  engine::ObjectRef<engine::RectTransform> _window;
  float _screenMargin = 0;
};

}  // namespace isle
