// One rewarded building with the accessory variant its picture shows. A reward refers to its
// buildings by identity: two of them are the same only when they are one object.
#pragma once

#include <cstdint>
#include <memory>

#include "src/builder/building_renderer/building_image_data.h"

namespace isle {

class AccessoryIndexRegistrar;
class AccessoryIndexUsage;
class IBuildingProperties;

class BuildingReward {
 public:
  // The variant of a building with a single variant, else none.
  static std::shared_ptr<const BuildingReward> WithDefaultAccessory(const IBuildingProperties& properties);
  static std::shared_ptr<const BuildingReward> WithRandomAccessory(const IBuildingProperties& properties);
  // The lowest variant no copy of the building shows yet. With registerAccessory the reward claims
  // it until the reward is gone; the registrar must outlive the reward.
  static std::shared_ptr<const BuildingReward> WithNextAccessory(const IBuildingProperties& properties,
                                                                 AccessoryIndexRegistrar& registrar,
                                                                 bool registerAccessory);

  ~BuildingReward();
  BuildingReward(const BuildingReward&) = delete;
  BuildingReward& operator=(const BuildingReward&) = delete;

  const IBuildingProperties& BuildingProperties() const { return *_buildingProperties; }
  // Level 0 with the chosen variant.
  const IBuildingImageData& BuildingImageData() const { return _buildingImageData; }

 private:
  BuildingReward(const IBuildingProperties& properties, std::int32_t accessoryIndex);

  const IBuildingProperties* _buildingProperties;
  ManualBuildingImageData _buildingImageData;
  AccessoryIndexRegistrar* _registrar = nullptr;
  std::unique_ptr<AccessoryIndexUsage> _claim;
};

}  // namespace isle
