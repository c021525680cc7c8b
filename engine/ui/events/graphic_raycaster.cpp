#include "engine/ui/events/graphic_raycaster.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {
bool IsOverlay(const Canvas* canvas) { return canvas->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay; }

// The canvas whose place in the drawing order this one's graphics take.
const Canvas* DrawingCanvas(const Canvas* canvas) {
  while (!canvas->drawsSeparately()) {
    const Canvas* parent = canvas->parentCanvas();
    if (parent == nullptr) break;
    canvas = parent;
  }
  return canvas;
}
}  // namespace

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
  const Canvas* own = canvas();
  return own != nullptr ? own->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
  const Canvas* own = canvas();
  return own != nullptr && IsOverlay(own) ? own->sortingOrder() : BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
  const Canvas* own = canvas();
  return own != nullptr && IsOverlay(own) ? DrawingCanvas(own)->renderOrder() : BaseRaycaster::renderOrderPriority();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
  Canvas* own = canvas();
  if (own == nullptr || !own->isActiveAndEnabled()) return;
  const Vector2 point = eventData.position;
  Camera* camera = eventCamera();
  if (camera != nullptr) {
    if (camera->targetTexture() != nullptr) return;
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (!camera->view().PixelRect(screen).Contains(point)) return;
  }

  std::vector<Graphic*> hits;
  for (Graphic* graphic : own->graphics()) {
    if (graphic->depth() < 0 || !graphic->raycastTarget() || !graphic->isActiveAndEnabled()) continue;
    if (!graphic->ContainsScreenPoint(point, camera)) continue;
    if (graphic->Raycast(point, camera)) hits.push_back(graphic);
  }
  std::sort(hits.begin(), hits.end(), [](const Graphic* a, const Graphic* b) { return a->depth() > b->depth(); });

  const float cameraZ = camera != nullptr ? camera->transform()->position().z : 0;
  for (Graphic* graphic : hits) {
    const Vector3 facing = graphic->transform()->rotation() * Vector3{0, 0, 1};
    if (_ignoreReversedGraphics && facing.z <= 0) continue;
    const Vector3 world = RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->rectTransform(), point, camera)
                              .value_or(Vector3{point.x, point.y, 0});
    RaycastResult result;
    result.gameObject = graphic->gameObject();
    result.module = this;
    result.distance = camera != nullptr && !IsOverlay(own) ? world.z - cameraZ : 0;
    result.screenPosition = point;
    result.index = static_cast<float>(resultAppendList.size());
    result.depth = graphic->depth();
    result.sortingLayer = own->sortingLayerValue();
    result.sortingOrder = own->sortingOrder();
    result.worldPosition = world;
    result.worldNormal = -facing;
    resultAppendList.push_back(std::move(result));
  }
}

}  // namespace engine
