// A wish that some heads-up display regions be out of the way, and who has it. Each request is its own
// identity: two requests made apart are never equal, whatever they hide, so one owner's withdrawal
// never lifts another's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "src/popups/hud_regions/hud_region_flags.h"

namespace isle {

enum class HUDRegionHideRequestSource : std::int32_t {
  WorldMap = 0,
  Popup = 1,
  IslandCinematic = 3,
  Tutorial = 4,
  BuildingOrRoadEditMode = 5,
  CatchingCrooks = 6,
  Dialog = 7,
};

class HUDRegionHideRequest {
 public:
  HUDRegionHideRequest(HUDRegionHideRequestSource source, isle::HUDRegionFlags flags);

  HUDRegionHideRequestSource Source() const { return _source; }
  isle::HUDRegionFlags HUDRegionFlags() const { return _hudRegionFlags; }
  std::size_t GetHashCode() const { return _hashCode; }

  friend bool operator==(const HUDRegionHideRequest& a, const HUDRegionHideRequest& b) {
    return a._hashCode == b._hashCode && a._source == b._source && a._hudRegionFlags == b._hudRegionFlags &&
           a._uid == b._uid;
  }

 private:
  HUDRegionHideRequestSource _source;
  isle::HUDRegionFlags _hudRegionFlags;
  std::string _uid;
  std::size_t _hashCode;
};

}  // namespace isle

template <>
struct std::hash<isle::HUDRegionHideRequest> {
  std::size_t operator()(const isle::HUDRegionHideRequest& request) const { return request.GetHashCode(); }
};
