// The root of a tree of user interface graphics, and how it reaches the screen: drawn over
// everything in screen pixels (overlay), placed in front of a camera and sized to its view (screen
// camera), or an ordinary rectangle in the world (world space). Canvases draw after the world
// cameras, back to front by sorting layer, then sorting order, then the order they were enabled. A
// canvas inside another draws as part of it unless it overrides sorting, in which case it takes its
// own place in that order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/render/rect.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;

  RenderMode renderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode);
  // The camera of a screen-camera canvas (overlay when none is set) or the one that sees a world
  // canvas. Not owned; cleared when that camera is destroyed is the caller's business.
  Camera* worldCamera() const { return _worldCamera; }
  void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
  // World units in front of the camera of a screen-camera canvas.
  float planeDistance() const { return _planeDistance; }
  void SetPlaneDistance(float distance) { _planeDistance = distance; }

  // Own sorting only for a root canvas or one that overrides sorting; others report their parent's.
  bool overrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool value);
  int sortingOrder() const;
  void SetSortingOrder(int order);
  const std::string& sortingLayerName() const;
  void SetSortingLayerName(std::string name);
  int sortingLayerValue() const;

  // Canvas units to screen pixels; only a root canvas has its own, nested ones use their root's.
  float scaleFactor() const;
  void SetScaleFactor(float factor);
  float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float value);

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The nearest enabled canvas above this one, or null.
  Canvas* parentCanvas() const;
  // A root or overriding canvas: one that takes its own place in the drawing order.
  bool drawsSeparately() const { return isRootCanvas() || _overrideSorting; }
  // Screen points (pixels from the bottom-left) reach this canvas through this camera; null means
  // the screen's pixels are the canvas's world units.
  Camera* eventCamera() const;
  RectTransform* rectTransform() const;

  // The place of this canvas in the last frame's drawing order (0 first, at the back); -1 when it
  // was not drawn.
  int renderOrder() const { return _renderOrder; }
  // The graphics whose nearest canvas this is, enabled ones only, in no particular order; each
  // one's depth() is its place in the last frame's drawing.
  const std::vector<Graphic*>& graphics() const { return _graphics; }

  // Enabled canvases on active objects, in the order they were enabled.
  static std::vector<Canvas*> allCanvases();
  // The canvases that draw separately, back to front.
  static std::vector<Canvas*> SortedCanvases();
  // Lays out and rebuilds every dirty canvas now instead of before the next drawing.
  static void ForceUpdateCanvases();
  // Fired once a frame after layout and graphics are rebuilt, just before canvases are drawn.
  static Event<>& willRenderCanvases();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Graphic;
  friend class CanvasRenderPass;
  friend class CanvasUpdateRegistry;

  void AddGraphic(Graphic* graphic);
  void RemoveGraphic(Graphic* graphic);

  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  Camera* _worldCamera = nullptr;
  float _planeDistance = 100;
  bool _overrideSorting = false;
  int _sortingOrder = 0;
  std::string _sortingLayerName = "Default";
  mutable int _layerValue = 0;
  mutable unsigned _layerGeneration = ~0u;
  float _scaleFactor = 1;
  float _referencePixelsPerUnit = 100;
  int _renderOrder = -1;
  std::uint64_t _sequence = 0;  // enable order, for equal sorting keys
  std::vector<Graphic*> _graphics;
  // The objects above this canvas that hold a canvas group or a mask, nearest first, as found at
  // a hierarchy version: what a drawing of it starts from.
  std::vector<const Transform*> _decoratedAbove;
  std::uint64_t _decoratedAboveAt = 0;
  mutable Canvas* _parentCanvas = nullptr;
  mutable std::uint64_t _parentCanvasAt = 0;  // the hierarchy version it was found at
};

}  // namespace engine
