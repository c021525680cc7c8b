// Keeps the enabled regions of a heads-up display row first, in their designed order, and staggers
// their show animations along the row.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace isle {

class LayoutHUDRegion;

class LayoutHUDRegionOrderHandler : public engine::Component {
 public:
  // Scene data, set by the builder.
  void SetElementShowDelayInterval(float seconds) { _elementShowDelayInterval = seconds; }
  void SetLayoutElements(const std::vector<LayoutHUDRegion*>& elements);

  void UpdateOrder();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Element {
    engine::ObjectRef<LayoutHUDRegion> element;
    engine::EventHandle handle = 0;
  };

  void Subscribe();
  void Unsubscribe();

  bool _awake = false;
  float _elementShowDelayInterval = 0;
  std::vector<Element> _layoutElements;
};

}  // namespace isle
