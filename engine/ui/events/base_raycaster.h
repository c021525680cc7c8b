// The base of the raycasters: each finds what lies under a pointer in its own world (a canvas's
// graphics, a camera's colliders), and the event system merges and sorts what they find.
#pragma once

#include <climits>
#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/events/raycast_result.h"

namespace engine {

class Camera;
class PointerEventData;

class BaseRaycaster : public Component {
 public:
  ~BaseRaycaster() override;

  // Appends what lies under the pointer's position.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
  // The camera the raycaster sees through; null for screen-overlay canvases.
  virtual Camera* eventCamera() const = 0;
  // Between raycasters, the higher goes first (screen-overlay canvases by their sorting).
  virtual int sortOrderPriority() const { return INT_MIN; }
  virtual int renderOrderPriority() const { return INT_MIN; }
  // The outermost raycaster of this one's parents (itself when none): results of raycasters with
  // the same root compare by depth.
  BaseRaycaster* rootRaycaster() const;

  // The raycasters enabled on active objects, in the order they were enabled.
  static std::vector<BaseRaycaster*> ActiveRaycasters();

 protected:
  // Subclasses that override these call them too.
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::size_t _slot = kNoSlot;
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  friend struct RaycasterRegistry;
};

}  // namespace engine
