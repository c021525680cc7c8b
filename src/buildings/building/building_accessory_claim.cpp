/*
 * Keeps one usage object for the building and registers it at most once; without a registrar the
 * flag stays false, so both registering and withdrawing do nothing.
 */
#include "src/buildings/building/building_accessory_claim.h"

#include "src/buildings/accessories/accessory_index_registrar.h"

namespace isle {

BuildingAccessoryClaim::BuildingAccessoryClaim(const IGridTileProperties& properties,
                                               AccessoryIndexRegistrar* registrar, std::int32_t accessoryIndex)
    : _properties(properties),
      _registrar(registrar),
      _usage(std::make_unique<AccessoryIndexUsage>(properties, accessoryIndex)) {}

void BuildingAccessoryClaim::Register() {
  if (_registrar == nullptr || _registered) return;
  _registrar->RegisterAccessoryIndexUsage(*_usage);
  _registered = true;
}

void BuildingAccessoryClaim::Withdraw() {
  if (!_registered) return;
  _registrar->DeregisterAccessoryIndexUsage(*_usage);
  _registered = false;
}

// The old usage is withdrawn before the assignment frees it. The new one is registered even if the
// old one was not.
void BuildingAccessoryClaim::Replace(std::int32_t accessoryIndex) {
  Withdraw();
  _usage = std::make_unique<AccessoryIndexUsage>(_properties, accessoryIndex);
  Register();
}

}  // namespace isle
