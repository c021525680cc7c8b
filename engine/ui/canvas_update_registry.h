// The once-a-frame pass that brings every canvas up to date before it is drawn: root canvases take
// the screen's size and scale, changed rectangles, parents and children are told to their
// components, dirty layouts are rebuilt (each root once), then dirty graphics rebuild their meshes.
#pragma once

namespace engine {

class Graphic;
class ICanvasElement;

class CanvasUpdateRegistry {
 public:
  // Each element is rebuilt once in the next pass; false when it was already registered.
  static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
  static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
  static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);

  static bool IsRebuildingLayout();
  static bool IsRebuildingGraphics();

  // Runs the pass now. The frame's drawing runs it; Canvas::ForceUpdateCanvases too.
  static void PerformUpdate();

 private:
  friend class Graphic;
  static void AddFade(Graphic* graphic);
  static void RemoveFade(Graphic* graphic);
};

}  // namespace engine
