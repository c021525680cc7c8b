// The building views' icons and plings in the running game: they go through the same icon and pling
// managers as the state icons of the building's display (BuildingViewIcons), so the priorities of
// both sets meet in one manager. The state icons stay with BuildingViewIcons; the kinds' balloons
// (profit, missing people, conversion) and every pling of the view come through here.
#pragma once

#include "engine/core/component.h"
#include "src/buildings/views/building_view_overlays.h"

namespace isle {

class GridTileIconManager;
class PlingManager;

class BuildingViewIconOverlays final : public engine::Component, public IBuildingViewOverlays {
 public:
  // Until the display's icons are set up on the same object (the view does so before its kinds
  // ask), icons and plings are dropped.
  void SetIcon(BuildingIconType iconType, bool withPriority, BuildingIconSetup setup) override;
  void RemoveIcon(BuildingIconType iconType) override;
  void ShowCurrencyPlings(const Currencies& currencies, const engine::Decimal& multiplier) override;
  void ShowBuildingPropertyPling(BuildingProperty property, std::int32_t difference) override;

 private:
  GridTileIconManager* IconManager() const;
  PlingManager* Plings() const;
};

}  // namespace isle
