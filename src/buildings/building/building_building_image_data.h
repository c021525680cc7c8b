// What a picture of a building placed on an island shows, read from the building while it stands.
#pragma once

#include <cstdint>

#include "engine/base/lifetime.h"
#include "src/builder/building_renderer/building_image_data.h"

namespace isle {

class Building;

// A placed building, read live.
class BuildingBuildingImageData final : public IBuildingImageData {
 public:
  // Reads the building while it stands and what it last showed once it is destroyed.
  explicit BuildingBuildingImageData(const Building& building);
  isle::BuildingState BuildingState() const override;
  std::int32_t Level() const override;
  float ClampedBoostPercentage() const override;
  std::int32_t AccessoryIndex() const override;
  bool IsFlipped() const override;

 private:
  struct Look {
    isle::BuildingState state;
    std::int32_t level;
    float boost;
    std::int32_t accessoryIndex;
    bool flipped;
  };
  Look Current() const;
  static Look Read(const Building& building);

  const Building& _building;
  engine::LifeGuard _guard;
  Look _last;
};

}  // namespace isle
