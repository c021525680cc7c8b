// The services an event's buildings, its tile factory and its expansion chests use, handed to each
// in one record that the event builds once. Each event has its own cranes, warehouse, video ads,
// speed-up prices and feature switches, so nothing here reaches the main town's instances. The record
// owns nothing; a service left null is one the buildings go without (no process runs without the
// clock, the wallet, the videos and the routine runner).
#pragma once

#include "src/buildings/dependencies/building_dependencies.h"

namespace isle {

class BaseVideoAdsManager;
class EventIslandBuildingPropertiesList;
class EventIslandBuildingWarehouseManager;
class EventIslandCutTimeInHalfProperties;
class EventIslandGoldCostBucketsProperties;

class EventIslandBuildingDependencies final : public IExpansionChestDependencies {
 public:
  struct Services {
    isle::RoutineRunner* RoutineRunner = nullptr;
    const isle::Timing* Timing = nullptr;
    isle::Balance* Balance = nullptr;
    isle::PopupManager* PopupManager = nullptr;
    isle::AccessoryIndexRegistrar* AccessoryIndexRegistrar = nullptr;
    // The event's crane manager; without one every process finds a free crane.
    ICraneManager* CraneManager = nullptr;
    BaseVideoAdsManager* EventIslandVideoAdsManager = nullptr;
    const EventIslandGoldCostBucketsProperties* GoldCostBucketsProperties = nullptr;
    const EventIslandCutTimeInHalfProperties* CutTimeInHalfProperties = nullptr;
    const EventIslandBuildingPropertiesList* BuildingPropertiesList = nullptr;
    EventIslandBuildingWarehouseManager* BuildingWarehouseManager = nullptr;
    isle::CurrencyConversionManager* CurrencyConversionManager = nullptr;
    const IBuildingFeatureManager* BuildingFeatureManager = nullptr;
    const isle::XPLevel* XPLevel = nullptr;
    const ILiveOpsEventQueryManager* LiveOpsEventQueryManager = nullptr;
  };

  explicit EventIslandBuildingDependencies(const Services& services) : _services(services) {}

  isle::RoutineRunner* RoutineRunner() const { return _services.RoutineRunner; }
  const isle::Timing* Timing() const { return _services.Timing; }
  isle::Balance* Balance() const override { return _services.Balance; }
  isle::PopupManager* PopupManager() const override { return _services.PopupManager; }
  isle::AccessoryIndexRegistrar* AccessoryIndexRegistrar() const { return _services.AccessoryIndexRegistrar; }
  ICraneManager& CraneManager() const;
  BaseVideoAdsManager* EventIslandVideoAdsManager() const { return _services.EventIslandVideoAdsManager; }
  const EventIslandGoldCostBucketsProperties* GoldCostBucketsProperties() const {
    return _services.GoldCostBucketsProperties;
  }
  const EventIslandCutTimeInHalfProperties* CutTimeInHalfProperties() const {
    return _services.CutTimeInHalfProperties;
  }
  const IBuildingPropertiesList* BuildingPropertiesList() const override;
  const EventIslandBuildingPropertiesList* EventBuildingPropertiesList() const {
    return _services.BuildingPropertiesList;
  }
  EventIslandBuildingWarehouseManager* BuildingWarehouseManager() const { return _services.BuildingWarehouseManager; }
  isle::CurrencyConversionManager* CurrencyConversionManager() const { return _services.CurrencyConversionManager; }
  const IBuildingFeatureManager* BuildingFeatureManager() const { return _services.BuildingFeatureManager; }
  const isle::XPLevel* XPLevel() const { return _services.XPLevel; }
  // Without one, no event multiplies experience.
  const ILiveOpsEventQueryManager* LiveOpsEventQueryManager() const { return _services.LiveOpsEventQueryManager; }

 private:
  Services _services;
};

}  // namespace isle
