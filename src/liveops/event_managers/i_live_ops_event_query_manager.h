// What the game asks of the running live events. NoLiveOpsEventQueryManager answers as when none runs,
// for what is built without the game's live events (catalogue checks, model tests); the sale queries
// are the run's, which hold no event until one is set.
#pragma once

#include <cstdint>

#include "engine/base/decimal.h"

namespace isle {

class ILiveOpsEvent;
class LiveOpsEventQuery;
enum class BuildingType : std::int32_t;
enum class CurrencyType : std::int32_t;
enum class LiveOpsEventType : std::int32_t;
enum class StoreProductCategory : std::int32_t;

class ILiveOpsEventQueryManager {
 public:
  virtual ~ILiveOpsEventQueryManager() = default;

  // The multiplier of the running extra-experience event; 1 when none runs.
  virtual engine::Decimal GetXPMultiplier() const = 0;
  // The event in force of that type (an upgrade sale, extra experience), or none.
  virtual const ILiveOpsEvent* GetActiveEvent(LiveOpsEventType /*eventType*/) const { return nullptr; }
  // The sale in force on buildings of that kind, or none: by default the building-sale query's event.
  virtual const ILiveOpsEvent* GetActiveBuildingSaleEvent(BuildingType buildingType) const;
  // The queries that follow sales of a kind of building or of a currency's packs; null where none can run.
  virtual LiveOpsEventQuery* GetBuildingSaleQuery(BuildingType buildingType) const;
  virtual LiveOpsEventQuery* GetCurrencySaleQuery(CurrencyType currencyType) const;
  // The query that follows sales of a kind of store product (chests); null where none can run.
  virtual LiveOpsEventQuery* GetStoreProductCategorySaleQuery(StoreProductCategory /*category*/) const {
    return nullptr;
  }
};

class NoLiveOpsEventQueryManager final : public ILiveOpsEventQueryManager {
 public:
  engine::Decimal GetXPMultiplier() const override { return engine::Decimal::One; }
};

}  // namespace isle
