// A building's claim on an accessory variant of its kind, held with the game's registrar. The
// registrar tells claims apart by identity, so each claim is registered once and withdrawn once,
// before it is freed.
#pragma once

#include <cstdint>
#include <memory>

#include "src/buildings/accessories/accessory_index_usage.h"

namespace isle {

class AccessoryIndexRegistrar;
class IGridTileProperties;

class BuildingAccessoryClaim {
 public:
  // properties and the registrar (null without one: nothing is registered) outlive the claim.
  BuildingAccessoryClaim(const IGridTileProperties& properties, AccessoryIndexRegistrar* registrar,
                         std::int32_t accessoryIndex);
  ~BuildingAccessoryClaim() { Withdraw(); }
  BuildingAccessoryClaim(const BuildingAccessoryClaim&) = delete;
  BuildingAccessoryClaim& operator=(const BuildingAccessoryClaim&) = delete;

  const AccessoryIndexUsage& Usage() const { return *_usage; }
  std::int32_t AccessoryIndex() const { return _usage->AccessoryIndex(); }

  void Register();
  void Withdraw();
  // A new claim on that variant takes the old one's place with the registrar.
  void Replace(std::int32_t accessoryIndex);

 private:
  const IGridTileProperties& _properties;
  AccessoryIndexRegistrar* _registrar;
  std::unique_ptr<AccessoryIndexUsage> _usage;
  bool _registered = false;
};

}  // namespace isle
