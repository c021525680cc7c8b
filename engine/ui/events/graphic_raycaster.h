// Finds the graphics of its canvas under a pointer: those drawn last frame that catch ray casts,
// whose rectangle holds the point and whose canvas groups and masks let it through, the one drawn
// last first. It sits on a canvas; a nested canvas without one of its own is not hit. Overlay
// canvases go before everything seen through a camera, by their sorting and then drawing order.
#pragma once

#include "engine/base/vector.h"
#include "engine/ui/events/base_raycaster.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

class GraphicRaycaster : public BaseRaycaster {
 public:
  // Graphics turned away from the viewer (rotated half round about x or y) are not hit.
  bool ignoreReversedGraphics() const { return _ignoreReversedGraphics; }
  void SetIgnoreReversedGraphics(bool ignore) { _ignoreReversedGraphics = ignore; }

  Canvas* canvas() const;

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  Camera* eventCamera() const override;
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;

 private:
  struct Walk;
  void Visit(Walk& walk, const RectTransform* rect, Vector3 local, bool exact, bool root) const;

  bool _ignoreReversedGraphics = true;
};

}  // namespace engine
