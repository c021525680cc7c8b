/*
 * Creates rewards through three factories that differ in how they pick the accessory index. Only
 * WithNextAccessory can also register a claim on its index, and the destructor gives that claim
 * back.
 */
#include "src/economy/currencies/reward/building_reward.h"

#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/buildings/accessories/accessory_index_usage.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/properties/i_building_properties.h"

namespace isle {

BuildingReward::BuildingReward(const IBuildingProperties& properties, std::int32_t accessoryIndex)
    : _buildingProperties(&properties), _buildingImageData(accessoryIndex, 0) {}

// The claim and the registrar are set together, so a claim implies a registrar. The claim is a
// member and is destroyed after this body, so the registrar still receives a live object.
BuildingReward::~BuildingReward() {
  if (_claim != nullptr) _registrar->DeregisterAccessoryIndexUsage(*_claim);
}

std::shared_ptr<const BuildingReward> BuildingReward::WithDefaultAccessory(const IBuildingProperties& properties) {
  // The constructor is private, so std::make_shared could not call it; the factories use new
  // directly.
  return std::shared_ptr<const BuildingReward>(
      new BuildingReward(properties, AccessoryUtilities::GetDefaultAccessoryIndex(properties)));
}

std::shared_ptr<const BuildingReward> BuildingReward::WithRandomAccessory(const IBuildingProperties& properties) {
  return std::shared_ptr<const BuildingReward>(
      new BuildingReward(properties, AccessoryUtilities::GetRandomAccessoryIndex(properties)));
}

std::shared_ptr<const BuildingReward> BuildingReward::WithNextAccessory(const IBuildingProperties& properties,
                                                                        AccessoryIndexRegistrar& registrar,
                                                                        bool registerAccessory) {
  const std::int32_t index = registrar.GetNextAccessoryIndex(properties);
  std::shared_ptr<BuildingReward> reward(new BuildingReward(properties, index));
  // Without registration nothing is recorded here, so a second call for the same building may be
  // given the same index.
  if (registerAccessory) {
    reward->_claim = std::make_unique<AccessoryIndexUsage>(properties, index);
    reward->_registrar = &registrar;
    registrar.RegisterAccessoryIndexUsage(*reward->_claim);
  }
  return reward;
}

}  // namespace isle
