// A building dialog's request whose purchase block another feature fills (the warehouse's placement of
// a stored building): the request describes the block, the popup shows it and hands the choice back.
#pragma once

#include <cstdint>
#include <functional>

namespace isle {

class BuildingProperties;
class Currency;

class IOwnPurchaseContentBuildingPopupRequest {
 public:
  // A stored building: a new one is built timed or at once, one that stood before is placed free.
  // build receives the price and the construction time in seconds.
  struct WarehousePurchase {
    const isle::BuildingProperties& buildingProperties;
    bool newBuilding;
    std::function<void(const Currency&, std::int32_t)> build;
  };

  virtual ~IOwnPurchaseContentBuildingPopupRequest() = default;
  virtual WarehousePurchase PurchaseContent() const = 0;
};

}  // namespace isle
