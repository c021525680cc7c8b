/*
 * Answers each question about the picture with a fresh reading of the building while its guard
 * holds, and from the stored look after that.
 */
#include "src/buildings/building/building_building_image_data.h"

#include "src/buildings/building/building.h"

namespace isle {

// A building that is already destroyed hands out an empty guard, so the look read here is then the
// one shown.
BuildingBuildingImageData::BuildingBuildingImageData(const Building& building)
    : _building(building), _guard(building.Guard()), _last(Read(building)) {}
BuildingBuildingImageData::Look BuildingBuildingImageData::Read(const Building& building) {
  return {building.State(), building.CurrentLevel(), static_cast<float>(building.ClampedBoostPercentage()),
          building.AccessoryIndexUsage().AccessoryIndex(), building.IsFlipped()};
}
// The guard is tested before the reference is used, because the building may be freed by then.
BuildingBuildingImageData::Look BuildingBuildingImageData::Current() const {
  return _guard ? Read(_building) : _last;
}
BuildingState BuildingBuildingImageData::BuildingState() const { return Current().state; }
std::int32_t BuildingBuildingImageData::Level() const { return Current().level; }
float BuildingBuildingImageData::ClampedBoostPercentage() const { return Current().boost; }
std::int32_t BuildingBuildingImageData::AccessoryIndex() const { return Current().accessoryIndex; }
bool BuildingBuildingImageData::IsFlipped() const { return Current().flipped; }

}  // namespace isle
