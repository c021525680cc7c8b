// What a picture of a building needs to know beyond its definition: the state, level, boost,
// accessory variant and mirroring to show. ManualBuildingImageData describes a building that is not
// placed (a reward, an offer, a warehouse entry).
#pragma once

#include <cstdint>

#include "src/buildings/building/building_state.h"

namespace isle {

class IBuildingImageData {
 public:
  virtual ~IBuildingImageData() = default;
  virtual isle::BuildingState BuildingState() const = 0;
  virtual std::int32_t Level() const = 0;
  virtual float ClampedBoostPercentage() const = 0;
  // Negative for no accessory.
  virtual std::int32_t AccessoryIndex() const = 0;
  virtual bool IsFlipped() const = 0;
};

class ManualBuildingImageData final : public IBuildingImageData {
 public:
  ManualBuildingImageData(std::int32_t accessoryIndex, std::int32_t level)
      : _accessoryIndex(accessoryIndex), _level(level) {}

  isle::BuildingState BuildingState() const override { return BuildingState::Preview; }
  std::int32_t Level() const override { return _level; }
  float ClampedBoostPercentage() const override { return 0; }
  std::int32_t AccessoryIndex() const override { return _accessoryIndex; }
  bool IsFlipped() const override { return false; }

 private:
  std::int32_t _accessoryIndex;
  std::int32_t _level;
};

}  // namespace isle
