// The live events that touch buildings: sales of buildings by kind, sales of upgrades, and extra
// experience. Until live events are pulled from the server nothing makes them but tests; what an
// event is relevant for is the kinds of building it names (none named: every kind).
#pragma once

#include <cstdint>
#include <set>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/liveops/events/i_discount_event.h"
#include "src/liveops/events/i_live_ops_event.h"
#include "src/liveops/events/live_ops_event_type.h"

namespace isle {

class Building;
class IBuildingProperties;

// Which prices of a building a sale lowers; flags.
enum class BuildingDiscountType : std::int32_t {
  None = 0,
  PurchasePrice = 1,
  InstantPrice = 2,
  PurchaseAndInstantPrice = 3,
  All = -1,
};

// Every flag of the wanted type is in the event's; a wanted None matches only an event of None.
constexpr bool ContainsDiscountType(BuildingDiscountType eventType, BuildingDiscountType wanted) {
  const auto e = static_cast<std::int32_t>(eventType);
  const auto w = static_cast<std::int32_t>(wanted);
  if (w == 0) return e == 0;
  return (e & w) == w;
}

// An event that runs until its end.
class TimedLiveOpsEvent : public ILiveOpsEvent {
 public:
  explicit TimedLiveOpsEvent(engine::DateTime endTime) : _endTime(endTime) {}
  engine::DateTime EndTime() const { return _endTime; }
  std::optional<engine::DateTime> EndDateTime() const override { return _endTime; }
  // Whether it still runs at now.
  bool IsValid(engine::DateTime now) const { return now < _endTime; }

 private:
  engine::DateTime _endTime;
};

class BuildingLiveOpsEvent : public TimedLiveOpsEvent, public IDiscountEvent {
 public:
  BuildingLiveOpsEvent(engine::DateTime endTime, BuildingDiscountType discountType, engine::Decimal discountMultiplier,
                       std::set<BuildingType> buildingTypes = {})
      : TimedLiveOpsEvent(endTime),
        _discountType(discountType),
        _discountMultiplier(discountMultiplier),
        _buildingTypes(std::move(buildingTypes)) {}

  BuildingDiscountType ActiveDiscountType() const { return _discountType; }
  engine::Decimal DiscountMultiplier() const override { return _discountMultiplier; }
  const IDiscountEvent* AsDiscountEvent() const override { return this; }

 protected:
  bool IsRelevantForType(BuildingType type) const { return _buildingTypes.empty() || _buildingTypes.contains(type); }

 private:
  BuildingDiscountType _discountType;
  engine::Decimal _discountMultiplier;
  std::set<BuildingType> _buildingTypes;
};

class BuildingSaleEvent final : public BuildingLiveOpsEvent {
 public:
  using BuildingLiveOpsEvent::BuildingLiveOpsEvent;
  bool IsRelevantForBuilding(const IBuildingProperties& buildingProperties) const;
};

class UpgradeSaleEvent final : public BuildingLiveOpsEvent {
 public:
  using BuildingLiveOpsEvent::BuildingLiveOpsEvent;
  bool IsRelevantForBuilding(const Building& building) const;
};

class ExtraXPEvent final : public TimedLiveOpsEvent {
 public:
  ExtraXPEvent(engine::DateTime endTime, engine::Decimal multiplier, std::set<BuildingType> buildingTypes = {})
      : TimedLiveOpsEvent(endTime), _multiplier(multiplier), _buildingTypes(std::move(buildingTypes)) {}

  engine::Decimal Multiplier() const { return _multiplier; }
  // building may be null (the shop).
  bool IsRelevantForBuilding(const Building* building, const IBuildingProperties& buildingProperties,
                             BuildingObtainSource buildingObtainSource) const;

 private:
  engine::Decimal _multiplier;
  std::set<BuildingType> _buildingTypes;
};

}  // namespace isle
