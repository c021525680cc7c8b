/*
 * Formats each flying record as type:name=value text, leaving out its delay and earn source.
 */
#include "src/gui/hud/flying_object_data.h"

#include "engine/base/format.h"
#include "src/buildings/properties/building_properties.h"

namespace isle {

std::string FlyingCurrencyData::ToString() const {
  return engine::Format("{0}:{1}={2}", "FlyingCurrencyData", "Currency", _currency.ToString());
}

std::string FlyingBuildingData::ToString() const {
  return engine::Format("{0}:{1}={2}", "FlyingBuildingData", "BuildingProperties", _properties->BaseKey());
}

std::string FlyingRoadData::ToString() const {
  // The isle:: is needed: inside the class a plain ToString finds the member, which takes no
  // argument.
  return engine::Format("{0}:{1}={2}", "FlyingRoadData", "RoadType", isle::ToString(RoadType()));
}

}  // namespace isle
