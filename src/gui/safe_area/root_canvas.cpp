/*
 * Polls the canvas rectangle on each update and fires an event when its size in whole units
 * differs from the stored one. Listeners walk up from their own transform on enable and keep the
 * first such component they meet.
 */
#include "src/gui/safe_area/root_canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace isle {

engine::Canvas* RootCanvas::canvas() const { return _canvas != nullptr ? _canvas : GetComponent<engine::Canvas>(); }

float RootCanvas::ScaleFactor() const {
  engine::Canvas* c = canvas();
  return c != nullptr ? c->scaleFactor() : 1;
}

void RootCanvas::Update() {
  engine::Canvas* c = canvas();
  engine::RectTransform* rect =
      c != nullptr ? c->GetComponent<engine::RectTransform>() : GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const engine::Rect r = rect->rect();
  const CanvasSize size{RoundToEven(r.width), RoundToEven(r.height)};
  if (size == _canvasSize) return;
  // Stored before the event fires, so handlers that read canvasSize() get the new size.
  _canvasSize = size;
  SizeChangedEvent.Fire();
}

void RootCanvasListener::OnEnable() {
  _rootCanvas = nullptr;
  for (engine::Transform* t = transform(); t != nullptr; t = t->parent()) {
    if (auto* found = t->gameObject()->GetComponent<RootCanvas>()) {
      _rootCanvas = found;
      break;
    }
  }
  OnEnabled();
}

void RootCanvasListener::OnDisable() {
  // Runs before the pointer is cleared, so OnDisabled can still use rootCanvas().
  OnDisabled();
  _rootCanvas = nullptr;
}

}  // namespace isle
