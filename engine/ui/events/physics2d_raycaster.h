// Finds the 2D colliders under a pointer in its camera's view (it sits on the camera's object),
// on the layers of its event mask. A collider with a renderer sorts by that renderer's layer and
// order, then the nearer (smaller z) goes first; the camera sees every depth.
#pragma once

#include "engine/core/layer_mask.h"
#include "engine/ui/events/base_raycaster.h"

namespace engine {

class Physics2DRaycaster : public BaseRaycaster {
 public:
  LayerMask eventMask() const { return _eventMask; }
  void SetEventMask(LayerMask mask) { _eventMask = mask; }

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  Camera* eventCamera() const override;

 private:
  LayerMask _eventMask = LayerMask::Everything();
};

}  // namespace engine
