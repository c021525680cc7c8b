// What a building request keeps of the key deal it was made from.
#pragma once

#include <memory>

namespace isle {

class IBuildingImageData;
class IBuildingProperties;
class IIslandBuilding;

// The key deal a request was made from; the key deals hand their deal in through this.
class IKeyDeal {
 public:
  virtual ~IKeyDeal() = default;
  virtual const IBuildingProperties& BuildingProperties() const = 0;
  virtual std::shared_ptr<const IBuildingImageData> BuildingImageData() const = 0;
  virtual void OnPurchased(IIslandBuilding& building) = 0;
};

}  // namespace isle
