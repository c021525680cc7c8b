/*
 * Finds the graphics under a pointer in one recursive walk of the canvas's tree. Raycast turns the
 * screen point into the root rectangle's space, Visit carries it down and collects the graphics
 * hit, and Raycast then sorts them by depth and appends a result for each that faces the right
 * way. The camera and the two priorities reported here let EventSystem::RaycastAll order these
 * results against those of other raycasters.
 */
#include "engine/ui/events/graphic_raycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

// What stays the same through one walk. hits refers to the vector in Raycast, so a Walk must not
// outlive that call.
struct GraphicRaycaster::Walk {
  Vector2 point;
  const Camera* camera;
  std::vector<Graphic*>& hits;
};

namespace {
// Turned about x or y: the plane is not the screen's, so the point depends on depth there.
bool Tilted(Quaternion q) { return std::fabs(q.x) > 1e-6f || std::fabs(q.y) > 1e-6f; }

// The edges count as inside, and z is ignored.
bool Inside(const Rect& r, Vector3 p) { return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax(); }

bool MayHit(const Graphic* graphic) {
  return graphic->depth() >= 0 && graphic->raycastTarget() && graphic->isActiveAndEnabled();
}

// The render mode is read from the root canvas, so a nested canvas is an overlay when its root is
// one.
bool IsOverlay(const Canvas* canvas) { return canvas->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay; }

// The canvas whose place in the drawing order this one's graphics take.
const Canvas* DrawingCanvas(const Canvas* canvas) {
  // Ends at the topmost canvas if none on the way draws separately, so the result is never null.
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

// local is the point in rect's own space. exact means that rect or something above it is tilted,
// so local cannot be relied on and the slower screen point tests are used. root marks the canvas
// the walk starts from.
void GraphicRaycaster::Visit(Walk& walk, const RectTransform* rect, Vector3 local, bool exact, bool root) const {
  const GameObject* object = rect->gameObject();
  // Returning here also leaves out everything below the object.
  if (!object->activeSelf()) return;
  const RectTransform::Components& parts = rect->components();
  if (!root) {
    for (const Canvas* nested : parts.canvases) {
      // The starting canvas is exempt from this check, or the walk would end at its first step.
      if (nested->isActiveAndEnabled()) return;  // its own raycaster's
    }
  }
  const Rect area = rect->rect();
  // Masks are tested before the graphics, so a missed mask rules out the graphics on its own
  // object as well as the children.
  for (const RectMask2D* mask : parts.rectMasks) {
    if (!mask->isActiveAndEnabled()) continue;
    if (exact ? !mask->IsRaycastLocationValid(walk.point, walk.camera) : !Inside(mask->clipRect(), local)) return;
  }
  for (const Mask* mask : parts.masks) {
    if (!mask->isActiveAndEnabled()) continue;
    if (exact ? !mask->IsRaycastLocationValid(walk.point, walk.camera) : !Inside(area, local)) return;
  }
  for (Graphic* graphic : parts.graphics) {
    if (!MayHit(graphic)) continue;
    const bool contains = exact ? graphic->ContainsScreenPoint(walk.point, walk.camera) : Inside(area, local);
    // The graphic's own Raycast is asked last, only when its rectangle holds the point.
    if (contains && graphic->Raycast(walk.point, walk.camera)) walk.hits.push_back(graphic);
  }
  for (const RectTransform* child : rect->ChildRects()) {
    if (child == nullptr) continue;  // not drawn below a child without a rectangle, so not hit
    child->Refresh();
    const Transform* ct = child->transform();
    const Vector3 scale = ct->localScale();
    // This also keeps the division below from dividing by zero.
    if (scale.x == 0 || scale.y == 0) continue;  // flattened: nothing below has any area
    const Quaternion rotation = ct->localRotation();
    // Undoes the child's position, rotation and scale in that order. With a child at (100, 50),
    // unrotated and scaled by 2, the point (120, 60) becomes (20, 10) and then (10, 5).
    Vector3 p = Quaternion::Inverse(rotation) * (local - ct->localPosition());
    p = {p.x / scale.x, p.y / scale.y, scale.z != 0 ? p.z / scale.z : 0};
    // Once set, exact stays set for the whole subtree. A turn about z alone keeps the plane, so
    // the cheap test still works.
    Visit(walk, child, p, exact || Tilted(rotation), false);
  }
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
  Canvas* own = canvas();
  if (own == nullptr || !own->isActiveAndEnabled()) return;
  const Vector2 point = eventData.position;
  Camera* camera = eventCamera();
  if (camera != nullptr) {
    // A camera that draws into a texture does not show its picture at the pointer's place on the
    // screen.
    if (camera->targetTexture() != nullptr) return;
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (!camera->view().PixelRect(screen).Contains(point)) return;
  }

  std::vector<Graphic*> hits;
  if (RectTransform* root = own->rectTransform()) {
    // One walk down the canvas's tree, carrying the point into each rectangle's space: a child's
    // point is its parent's through one local step, and a mask the point misses rules out all
    // below it.
    Walk walk{point, camera, hits};
    const Transform* t = root->transform();
    const Vector3 world = camera != nullptr ? camera->ScreenToWorldPoint({point.x, point.y, 0})
                                            : Vector3{point.x, point.y, 0};
    // Takes z from the canvas itself, so that for an untilted canvas the point lies in its plane.
    const Vector3 local = t->InverseTransformPoint({world.x, world.y, t->position().z});
    Visit(walk, root, local, Tilted(t->rotation()), true);
  }
  // A higher depth was drawn later and so comes first.
  std::sort(hits.begin(), hits.end(), [](const Graphic* a, const Graphic* b) { return a->depth() > b->depth(); });

  const float cameraZ = camera != nullptr ? camera->transform()->position().z : 0;
  for (Graphic* graphic : hits) {
    const Vector3 facing = graphic->transform()->rotation() * Vector3{0, 0, 1};
    // A half turn about y makes facing.z -1. A graphic seen exactly edge-on, at 0, is dropped too.
    if (_ignoreReversedGraphics && facing.z <= 0) continue;
    const Vector3 world = RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->rectTransform(), point, camera)
                              .value_or(Vector3{point.x, point.y, 0});
    RaycastResult result;
    result.gameObject = graphic->gameObject();
    result.module = this;
    // Measured along z: a graphic at z 0 seen from a camera at z -10 is at distance 10. On an
    // overlay every distance is 0.
    result.distance = camera != nullptr && !IsOverlay(own) ? world.z - cameraZ : 0;
    result.screenPosition = point;
    // Counts the results already in the list, other raycasters' included, so on a full tie the
    // earlier find stays in front.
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
