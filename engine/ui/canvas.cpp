/*
 * Keeps the list of enabled canvases, links each canvas to the graphics that draw with it, and
 * answers questions of sorting, scale and camera. Nested canvases pass most of these questions up
 * through parentCanvas, which caches its answer per hierarchy version. Enabling and disabling a
 * canvas makes graphics register again, so that each can find its canvas anew. SortedCanvases
 * combines the enabled list with the sorting keys to give the drawing order.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/hierarchy_version.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
struct Registry {
  std::vector<Canvas*> enabled;  // enable order
  std::uint64_t sequence = 0;
};
Registry& Canvases() {
  static Registry registry;
  return registry;
}
}  // namespace

Canvas::Canvas() {
  // The object must already be attached at construction, since the rectangle is looked up and
  // added here.
  if (gameObject()->GetComponent<RectTransform>() == nullptr) gameObject()->AddComponent<RectTransform>();
}

Canvas::~Canvas() {
  std::erase(Canvases().enabled, this);
  // Graphics can outlive the canvas, so their back pointers are cleared before it goes.
  for (Graphic* graphic : _graphics) graphic->_registeredCanvas = nullptr;
}

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode == _renderMode) return;
  _renderMode = mode;
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void Canvas::SetOverrideSorting(bool value) { _overrideSorting = value; }

int Canvas::sortingOrder() const {
  if (!drawsSeparately()) {
    // The parent applies the same test, so the answer comes from the nearest canvas above that
    // draws separately.
    if (const Canvas* parent = parentCanvas()) return parent->sortingOrder();
  }
  return _sortingOrder;
}

void Canvas::SetSortingOrder(int order) { _sortingOrder = order; }

const std::string& Canvas::sortingLayerName() const {
  if (!drawsSeparately()) {
    if (const Canvas* parent = parentCanvas()) return parent->sortingLayerName();
  }
  return _sortingLayerName;
}

void Canvas::SetSortingLayerName(std::string name) {
  _sortingLayerName = std::move(name);
  // Marks the cached layer value as stale, so the next sortingLayerValue looks up the new name.
  _layerGeneration = ~0u;
}

int Canvas::sortingLayerValue() const {
  if (!drawsSeparately()) {
    if (const Canvas* parent = parentCanvas()) return parent->sortingLayerValue();
  }
  // The name lookup runs again only when the sorting layers' generation differs from the one the
  // value was cached at.
  if (_layerGeneration != SortingLayer::generation()) {
    _layerValue = SortingLayer::GetLayerValueFromName(_sortingLayerName);
    _layerGeneration = SortingLayer::generation();
  }
  return _layerValue;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  // A factor set on a nested canvas is stored but has no effect until that canvas becomes a root.
  return root == this ? _scaleFactor : root->scaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
  if (!(std::isfinite(factor) && factor > 0)) {
    Log::ErrorFormat("Canvas '{0}': scale factor must be positive, got {1}", name(), factor);
    return;
  }
  if (factor == _scaleFactor) return;
  _scaleFactor = factor;
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void Canvas::SetReferencePixelsPerUnit(float value) {
  if (!(std::isfinite(value) && value > 0)) {
    Log::ErrorFormat("Canvas '{0}': reference pixels per unit must be positive, got {1}", name(), value);
    return;
  }
  _referencePixelsPerUnit = value;
}

Canvas* Canvas::parentCanvas() const {
  // Read for every key of every canvas each frame; the answer holds until the hierarchy changes.
  const std::uint64_t now = HierarchyVersion();
  if (_parentCanvasAt == now) return _parentCanvas;
  _parentCanvas = nullptr;
  // The walk starts at the parent, so another canvas on this same object is not considered.
  // Disabled canvases and those on inactive objects are passed over, and the search goes on above
  // them.
  for (const Transform* t = transform()->parent(); t != nullptr && _parentCanvas == nullptr; t = t->parent()) {
    for (Canvas* canvas : t->gameObject()->GetComponents<Canvas>()) {
      if (canvas->enabled() && t->gameObject()->activeInHierarchy()) {
        _parentCanvas = canvas;
        break;
      }
    }
  }
  _parentCanvasAt = now;
  return _parentCanvas;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  while (const Canvas* parent = root->parentCanvas()) root = parent;
  return const_cast<Canvas*>(root);
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (root->_renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->_worldCamera;
    case RenderMode::WorldSpace:
      if (root->_worldCamera != nullptr) return root->_worldCamera;
      // Without a camera of its own, a world canvas uses the last one in the camera list.
      if (auto cameras = Camera::allCameras(); !cameras.empty()) return cameras.back();
      return nullptr;
  }
  return nullptr;
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

void Canvas::AddGraphic(Graphic* graphic) {
  graphic->_registeredCanvas = this;
  graphic->_canvasIndex = _graphics.size();
  _graphics.push_back(graphic);
}

void Canvas::RemoveGraphic(Graphic* graphic) {
  const size_t index = graphic->_canvasIndex;
  // The index may be out of date once OnDisable has emptied the list, so both range and identity
  // are checked before anything is removed.
  if (index < _graphics.size() && _graphics[index] == graphic) {
    // The last graphic fills the gap, which avoids shifting the rest but changes their order.
    // Removing index 1 of 4 moves the graphic at 3 to 1, and its stored index must follow.
    _graphics[index] = _graphics.back();
    _graphics[index]->_canvasIndex = index;
    _graphics.pop_back();
  }
  graphic->_registeredCanvas = nullptr;
}

std::vector<Canvas*> Canvas::allCanvases() { return Canvases().enabled; }

std::vector<Canvas*> Canvas::SortedCanvases() {
  // Each key is read once: reading one looks up the canvas's parents.
  struct Keyed {
    int layer;
    int order;
    Canvas* canvas;
  };
  std::vector<Keyed> keyed;
  for (Canvas* canvas : Canvases().enabled) {
    if (canvas->isActiveAndEnabled() && canvas->drawsSeparately()) {
      keyed.push_back({canvas->sortingLayerValue(), canvas->sortingOrder(), canvas});
    }
  }
  // Entries were collected in enable order and the sort is stable, so canvases with equal keys
  // keep that order. Layer and order pairs (0, 5), (1, 0), (0, 1) come out as (0, 1), (0, 5), (1,
  // 0).
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order < b.order;
  });
  std::vector<Canvas*> sorted;
  sorted.reserve(keyed.size());
  for (const Keyed& entry : keyed) sorted.push_back(entry.canvas);
  return sorted;
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

Event<>& Canvas::willRenderCanvases() {
  static Event<> event;
  return event;
}

void Canvas::OnEnable() {
  auto& registry = Canvases();
  // Guards against listing a canvas twice. Disabling removes it, so enabling it again puts it at
  // the end, in front of others with equal keys.
  if (std::find(registry.enabled.begin(), registry.enabled.end(), this) == registry.enabled.end()) {
    _sequence = ++registry.sequence;
    registry.enabled.push_back(this);
  }
  // Graphics below may have been drawing with a canvas further up.
  for (Graphic* graphic : GetComponentsInChildren<Graphic>()) graphic->Register();
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void Canvas::OnDisable() {
  std::erase(Canvases().enabled, this);
  // The list is moved out and every back pointer cleared before the first Register call, because
  // registering can change canvases' lists while this loop runs. Inactive graphics stay without a
  // canvas.
  const std::vector<Graphic*> graphics = std::move(_graphics);
  _graphics.clear();
  for (Graphic* graphic : graphics) graphic->_registeredCanvas = nullptr;
  for (Graphic* graphic : graphics) {
    if (graphic->IsActive()) graphic->Register();
  }
  _renderOrder = -1;
}

}  // namespace engine
