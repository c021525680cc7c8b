// What a building view shows above its building through the heads-up display: icons and balloons
// by kind, and plings. The game scene gives each view an implementation over its icon and pling
// managers; without one a view shows none of them.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/decimal.h"
#include "engine/base/vector.h"
#include "src/buildings/properties/building_enums.h"

namespace isle {

class Currencies;
class ProfitCollectBehaviour;

// The building views' share of the display's icon kinds, with the same values (the lower value
// wins among icons shown with priority).
enum class BuildingIconType : std::int32_t {
  ProfitBalloon = 7,
  MultiTapProfitBalloon = 8,
  MissingEmployeesBalloon = 10,
  MissingResidentsBalloon = 11,
  CurrencyConversionIcon = 12,
};

// What an icon does when touched, and what it shows; unset actions do nothing.
struct BuildingIconSetup {
  std::function<void()> Click;
  std::function<void(const engine::Vector2&)> PressDown;
  std::function<void()> PressUp;
  std::function<void(const engine::Vector2&)> Drag;
  // The waiting profit a profit balloon shows.
  const ProfitCollectBehaviour* Profit = nullptr;
};

class IBuildingViewOverlays {
 public:
  virtual ~IBuildingViewOverlays() = default;
  // Makes the icon of the kind once; a second call keeps the first icon.
  virtual void SetIcon(BuildingIconType iconType, bool withPriority, BuildingIconSetup setup) = 0;
  virtual void RemoveIcon(BuildingIconType iconType) = 0;
  virtual void ShowCurrencyPlings(const Currencies& currencies, const engine::Decimal& multiplier) = 0;
  virtual void ShowBuildingPropertyPling(BuildingProperty property, std::int32_t difference) = 0;
};

}  // namespace isle
