/*
 * Holds one shared registry of elements waiting for a rebuild and of fading graphics, and drains
 * it in PerformUpdate. A pass advances fades, places the root canvases, walks their trees to tell
 * components what changed, and runs the layout phases. It then walks the trees again to spread the
 * sizes layout produced, rebuilds graphics and fires willRenderCanvases. Layout comes before
 * graphics so that meshes are built from final rectangles. The flags in the shared state let other
 * code ask which stage is running.
 */
#include "engine/ui/canvas_update_registry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

namespace {
// The pointers are borrowed, and queued elements are dereferenced when a pass takes them, so an
// element must be unregistered before its memory goes away.
struct State {
  std::vector<ICanvasElement*> layout;
  std::vector<ICanvasElement*> graphic;
  std::vector<Graphic*> fades;
  // The frame in which fades last advanced; a further pass in the same frame leaves them alone, so
  // forced updates don't speed them up.
  int fadeFrame = -1;
  bool inLayout = false;
  bool afterLayout = false;  // the second walk: size changes are layout's own doing
  bool inGraphics = false;
  bool running = false;
};
State& Registry() {
  static State state;
  return state;
}

bool Register(std::vector<ICanvasElement*>& list, ICanvasElement* element) {
  if (element == nullptr || std::find(list.begin(), list.end(), element) != list.end()) return false;
  list.push_back(element);
  return true;
}

// Emptying the list first means that whatever registers while the taken elements are being rebuilt
// lands in the fresh list and waits for the next take.
std::vector<ICanvasElement*> TakeElements(std::vector<ICanvasElement*>& list) {
  std::vector<ICanvasElement*> elements = std::exchange(list, {});
  std::erase_if(elements, [](ICanvasElement* e) { return e->IsDestroyed(); });
  return elements;
}

// The destroyed check is repeated for each element because an earlier Rebuild may have destroyed a
// later one. A standard exception is logged and the loop goes on; if it escaped, PerformUpdate
// would leave its running flag set and later passes would return at once.
void RunPhase(const std::vector<ICanvasElement*>& elements, CanvasUpdate phase) {
  for (ICanvasElement* element : elements) {
    if (element->IsDestroyed()) continue;
    try {
      element->Rebuild(phase);
    } catch (const std::exception& e) {
      Log::ErrorFormat("Canvas element rebuild failed: {0}", e.what());
    }
  }
}

// Places a root canvas: an overlay covers the screen in pixels; a screen-camera canvas fills its
// camera's view at the plane distance; a world canvas is left where it is.
void PlaceRoot(Canvas& canvas) {
  // The scaler runs before scaleFactor is read below, so a scale it sets counts in this same pass.
  if (auto* scaler = canvas.GetComponent<CanvasScaler>(); scaler != nullptr && scaler->isActiveAndEnabled()) {
    scaler->Handle();
  }
  RectTransform* rect = canvas.rectTransform();
  if (rect == nullptr) return;
  const float scale = canvas.scaleFactor();
  // Stays null for a screen-camera canvas without a camera, which is then placed like an overlay.
  const Camera* camera = canvas.renderMode() == RenderMode::ScreenSpaceCamera ? canvas.worldCamera() : nullptr;
  if (canvas.renderMode() == RenderMode::WorldSpace) return;
  Vector2 pixels{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  Vector3 center{pixels.x * 0.5f, pixels.y * 0.5f, 0};
  float unitsPerPixel = 1;
  if (camera != nullptr) {
    pixels = {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
    const OrthographicView view = camera->view();
    // With an orthographic size of 5 and 1000 pixels of height, one pixel is 2 * 5 / 1000 = 0.01
    // units. At scale 2 the rectangle becomes 500 high with a local scale of 0.02, which again
    // spans the view's 10 units. A height of zero falls back to 1 instead of dividing by it.
    unitsPerPixel = pixels.y > 0 ? 2 * view.orthographicSize / pixels.y : 1;
    center = {view.position.x, view.position.y, camera->transform()->position().z + canvas.planeDistance()};
  }
  // With both anchors on one point, the size delta set below is the rectangle's whole size.
  if (rect->anchorMin() != Vector2::zero() || rect->anchorMax() != Vector2::zero()) rect->SetAnchors({}, {});
  if (rect->pivot() != Vector2{0.5f, 0.5f}) rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(pixels / scale);
  Transform* t = rect->transform();
  t->SetLocalRotation(Quaternion::identity());
  t->SetLocalScale({unitsPerPixel * scale, unitsPerPixel * scale, 1});
  rect->SetAnchoredPosition({center.x, center.y});
  // The anchored position carries only x and y, so the depth has to be written through the local
  // position.
  t->SetLocalPosition({center.x, center.y, center.z});
}
}  // namespace

// Walks a canvas's tree top-down, bringing each rectangle in step with its parent and telling the
// components what changed since the last walk.
class CanvasWalk {
 public:
  static void Run(RectTransform* root) {
    // The root has no parent in this walk to refresh it, as Visit does for children.
    root->Refresh();
    Visit(root, root->GetCanvas());
  }

 private:
  static void Visit(RectTransform* rect, Canvas* canvas) {
    const RectTransform::Components& components = rect->components();
    // The first enabled canvas on the object replaces the inherited one, for this rectangle and
    // everything below it.
    for (Canvas* own : components.canvases) {
      if (own->enabled()) {
        canvas = own;
        break;
      }
    }
    // The new values are recorded before any listener runs, so a change made by a listener differs
    // from the record and is noticed by the next walk.
    const Vector2 size{rect->_rect.width, rect->_rect.height};
    const bool parentChanged = std::exchange(rect->_parentChanged, false);
    const bool canvasChanged = canvas != rect->_canvasSeen;
    const bool sizeChanged = size != rect->_notifiedSize;
    rect->_canvasSeen = canvas;
    rect->_notifiedSize = size;

    const Transform* t = rect->transform();
    // Children are compared by position, so a reorder counts too: going from A, B to B, A keeps
    // the count at 2 but differs at index 0.
    bool childrenChanged = static_cast<int>(rect->_notifiedChildren.size()) != t->childCount();
    for (int i = 0; !childrenChanged && i < t->childCount(); ++i) {
      childrenChanged = rect->_notifiedChildren[static_cast<size_t>(i)] != t->GetChild(i);
    }
    if (childrenChanged) {
      rect->_notifiedChildren.resize(static_cast<size_t>(t->childCount()));
      for (int i = 0; i < t->childCount(); ++i) rect->_notifiedChildren[static_cast<size_t>(i)] = t->GetChild(i);
    }
    // On the first visit there is no earlier state to report against, so behaviours get no change
    // calls; active graphics are registered with their canvas instead.
    const bool first = !std::exchange(rect->_passSeen, true);
    if (!first && (parentChanged || canvasChanged || sizeChanged || childrenChanged)) {
      // Listeners may add or remove components; the list is taken first.
      const std::vector<UIBehaviour*> behaviours = components.behaviours;
      for (UIBehaviour* behaviour : behaviours) {
        if (!behaviour->IsActive()) continue;
        if (parentChanged) behaviour->OnTransformParentChanged();
        if (canvasChanged) behaviour->OnCanvasHierarchyChanged();
        if (sizeChanged) behaviour->OnRectTransformDimensionsChange();
        if (childrenChanged) behaviour->OnTransformChildrenChanged();
      }
    } else if (first && canvasChanged) {
      for (Graphic* graphic : components.graphics) {
        if (graphic->IsActive()) graphic->Register();
      }
    }
    // Listeners may have changed the children; the list is taken as it stands now.
    const std::vector<RectTransform*> children = rect->ChildRects();
    for (RectTransform* child : children) {
      // An inactive child's subtree is skipped and keeps its old records, so its changes are
      // reported by the first walk after it becomes active.
      if (child == nullptr || !child->gameObject()->activeSelf()) continue;
      // The child's rectangle must be refreshed before Visit compares its size with the recorded
      // one.
      child->RefreshFrom(rect, rect->_rect);
      Visit(child, canvas);
    }
  }
};

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
  return Register(Registry().layout, element);
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
  return Register(Registry().graphic, element);
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
  std::erase(Registry().layout, element);
  std::erase(Registry().graphic, element);
}

// The second walk counts as layout too: ContentSizeFitter ignores size changes while this is true,
// and would otherwise queue another layout in response to layout's own results.
bool CanvasUpdateRegistry::IsRebuildingLayout() {
  return Registry().inLayout || Registry().afterLayout || LayoutRebuilder::IsRebuilding();
}

bool CanvasUpdateRegistry::IsRebuildingGraphics() { return Registry().inGraphics; }

void CanvasUpdateRegistry::AddFade(Graphic* graphic) {
  auto& fades = Registry().fades;
  if (std::find(fades.begin(), fades.end(), graphic) == fades.end()) fades.push_back(graphic);
}

void CanvasUpdateRegistry::RemoveFade(Graphic* graphic) { std::erase(Registry().fades, graphic); }

void CanvasUpdateRegistry::PerformUpdate() {
  State& state = Registry();
  if (state.running) return;  // asked again from inside a pass
  state.running = true;

  if (state.fadeFrame != Time::frameCount()) {
    state.fadeFrame = Time::frameCount();
    // Ticking a copy lets TickFade add or remove fades without disturbing the loop.
    const std::vector<Graphic*> fading = state.fades;
    for (Graphic* graphic : fading) graphic->TickFade(Time::unscaledDeltaTime(), Time::deltaTime());
    std::erase_if(state.fades, [](Graphic* graphic) { return !graphic->_fade.running; });
  }

  std::vector<Canvas*> roots;
  for (Canvas* canvas : Canvas::allCanvases()) {
    if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
  }
  for (Canvas* canvas : roots) PlaceRoot(*canvas);
  for (Canvas* canvas : roots) {
    if (RectTransform* rect = canvas->rectTransform()) CanvasWalk::Run(rect);
  }

  state.inLayout = true;
  const std::vector<ICanvasElement*> layoutElements = TakeElements(state.layout);
  // The same taken elements go through all the phases, with the dirty layout roots rebuilt between
  // Prelayout and Layout.
  RunPhase(layoutElements, CanvasUpdate::Prelayout);
  LayoutRebuilder::RebuildDirty();
  RunPhase(layoutElements, CanvasUpdate::Layout);
  RunPhase(layoutElements, CanvasUpdate::PostLayout);
  for (ICanvasElement* element : layoutElements) {
    if (!element->IsDestroyed()) element->LayoutComplete();
  }
  state.inLayout = false;

  state.afterLayout = true;
  for (Canvas* canvas : roots) {
    if (RectTransform* rect = canvas->rectTransform()) CanvasWalk::Run(rect);
  }
  state.afterLayout = false;

  state.inGraphics = true;
  // Taken only now, so elements queued by layout or by the second walk are still handled in this
  // pass.
  const std::vector<ICanvasElement*> graphicElements = TakeElements(state.graphic);
  RunPhase(graphicElements, CanvasUpdate::PreRender);
  for (Canvas* canvas : Canvas::allCanvases()) {
    const std::vector<Graphic*> graphics = canvas->graphics();  // a rebuild may register others
    for (Graphic* graphic : graphics) graphic->Rebuild();
  }
  RunPhase(graphicElements, CanvasUpdate::LatePreRender);
  for (ICanvasElement* element : graphicElements) {
    if (!element->IsDestroyed()) element->GraphicUpdateComplete();
  }
  state.inGraphics = false;

  // Cleared before the event fires, so a handler that calls PerformUpdate gets a full nested pass,
  // which fires the event again.
  state.running = false;
  Canvas::willRenderCanvases().Fire();
}

}  // namespace engine
