/*
 * Ties a HUD region's visibility to the value a feature flag has when Initialize runs, and
 * forwards clicks to the crane manager held between Initialize and Deinitialize.
 */
#include "src/buildings/cranes/views/cranes_overview_hud_button.h"

#include "src/buildings/cranes/i_crane_manager.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

void CranesOverviewHudButton::Initialize(ICraneManager& craneManager, const PersistentProperty<bool>& featureFlag) {
  _craneManager = &craneManager;
  _featureFlag = &featureFlag;
  if (HUDRegion* region = _hudRegion.get()) region->SetEnabled(featureFlag.Value, false);
}

void CranesOverviewHudButton::Deinitialize() {
  if (HUDRegion* region = _hudRegion.get()) region->SetEnabled(false, false);
  _craneManager = nullptr;
  _featureFlag = nullptr;
}

void CranesOverviewHudButton::OnClicked() {
  // A click before Initialize or after Deinitialize finds no manager and does nothing.
  if (_craneManager != nullptr) _craneManager->ShowCranesOverview();
}

}  // namespace isle
