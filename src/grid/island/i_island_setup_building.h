// Grid objects that an island setup places itself (portals, the currencies trader): they are not
// saved and not counted among the player's buildings.
#pragma once

namespace isle {

class IIslandSetupBuilding {
 public:
  virtual ~IIslandSetupBuilding() = default;
};

}  // namespace isle
