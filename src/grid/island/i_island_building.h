// A building as its island buys, counts and announces it. The building classes implement it beside
// their grid-object face, which GridObject reaches without a cast.
#pragma once

#include <functional>
#include <string_view>

#include "src/buildings/properties/building_obtain_source.h"
#include "src/grid/island/i_building.h"

namespace isle {

class Currency;
class IIslandGridObject;

class IIslandBuilding : public IBuilding {
 public:
  using PurchaseCallback = std::function<void(bool success)>;

  // The save key of the accessory variant, which a new building's save tree may already hold.
  static constexpr std::string_view AccessoryIndexKey = "AccessoryIndex";

  virtual IIslandGridObject& GridObject() = 0;
  virtual const IIslandGridObject& GridObject() const = 0;
  virtual isle::BuildingObtainSource BuildingObtainSource() const = 0;
  virtual bool IsMaxLevel() const = 0;
  // Buys the building and starts building it; the callback hears whether the wallet paid.
  // stillPlaceable, when given, is asked again before a payment the player completes late: the spot
  // may have been taken meanwhile.
  virtual void StartConstructing(const Currency& price, bool instant, PurchaseCallback callback,
                                 std::function<bool()> stillPlaceable) = 0;
};

}  // namespace isle
