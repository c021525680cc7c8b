// Rebuilds automatic layout. Changes mark the layout root above them (the topmost of a chain of
// layout groups) dirty; the canvas pass rebuilds each dirty root once a frame before drawing:
// sizes wanted, bottom-up, then sizes set, top-down, first horizontally, then vertically.
#pragma once

namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Rebuilds the layout of this rectangle and everything below it now.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Rebuilds every dirty root now; the canvas pass calls it.
  static void RebuildDirty();
  static bool IsRebuilding();
  static bool HasDirty();

 private:
  friend class RectTransform;
  static void Forget(RectTransform* rect);
  static void Rebuild(RectTransform* root);
};

}  // namespace engine
