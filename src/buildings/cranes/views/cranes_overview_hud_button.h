// The heads-up display's button that opens the cranes overview, shown while its feature is on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/gui/hud_regions/hud_region.h"

namespace isle {

class HUDRegion;
class ICraneManager;
template <class T>
class PersistentProperty;

class CranesOverviewHudButton : public engine::Component {
 public:
  void Configure(HUDRegion* hudRegion) { _hudRegion = hudRegion; }
  // The town passes the feature flag CranesOverviewEnabled; both outlive the button's use.
  void Initialize(ICraneManager& craneManager, const PersistentProperty<bool>& featureFlag);
  void Deinitialize();
  // Bound to the button.
  void OnClicked();

 private:
  engine::ObjectRef<HUDRegion> _hudRegion;
  ICraneManager* _craneManager = nullptr;
  const PersistentProperty<bool>* _featureFlag = nullptr;
};

}  // namespace isle
