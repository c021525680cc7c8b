// Triggers turn a change of the game model into a series of flying records: icons of one series
// leave 0.1 s apart and only the last one carries the whole value, so a bar counts up once the
// series has arrived.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/core/object_ref.h"
#include "src/citylife/roads/road_type.h"
#include "src/economy/currencies/currency_type.h"

namespace isle {

class Balance;
class BaseIslandView;
class BuildingBuilderView;
class BuildingPreview;
class BuildingProperties;
class BuildingWarehouseManager;
class IBuildingImageData;
enum class BuildingSource : std::int32_t;
class Currencies;
class Currency;
class FlyingObjectData;
class ICraneManager;
class IslandsManagerView;
class RoadsManager;
struct FlyingCurrenciesData;

class CurrencyAnimatorTrigger {
 public:
  static constexpr float DelayBetweenCurrencies = 0.1f;
  static constexpr float MaxTimeCapToMakeFlyingCurrencies = 3.0f;
  static constexpr int MaxCurrencyIcons = 30;
  static constexpr float DelayBetweenBuildings = 0.2f;
  static constexpr int MaxBuildingIcons = 15;

  virtual ~CurrencyAnimatorTrigger() = default;
  // Unsubscribes from the model.
  virtual void Release() = 0;

  engine::Event<const std::shared_ptr<const FlyingObjectData>&> TriggeredEvent;

 protected:
  // Returns the delay after the series.
  float ShowCurrencies(const Currency& currency, int amount, const engine::Decimal& multiplier, float delay,
                       const void* earnSource);
  void ShowCurrency(const Currency& currency, const engine::Decimal& multiplier, float delay, const void* earnSource);
  void ShowRoad(RoadType roadType, float delay, const void* earnSource);
  // Like ShowCurrencies, with building icons 0.2 s apart; returns the delay after the series.
  float ShowBuilding(const BuildingProperties& properties, BuildingSource source, int amount, std::int64_t value,
                     float delay, const void* earnSource);
};

class BalanceCurrencyAnimatorTrigger : public CurrencyAnimatorTrigger {
 public:
  static const std::array<CurrencyType, 12> IgnoredCurrencyTypes;

  explicit BalanceCurrencyAnimatorTrigger(Balance& balance);
  void Release() override;

 private:
  void OnBalanceChanged(const Currencies& oldBalance, const Currencies& newBalance, const FlyingCurrenciesData& data);

  Balance* _balance;
  engine::EventHandle _handle = 0;
};

// Crane icons for cranes gained; a loss shows nothing.
class CraneCurrencyAnimatorTrigger : public CurrencyAnimatorTrigger {
 public:
  explicit CraneCurrencyAnimatorTrigger(ICraneManager& craneManager);
  void Release() override;

 private:
  ICraneManager* _craneManager;
  engine::EventHandle _handle = 0;
};

// Building icons to the warehouse for every building stored.
class WarehouseCurrencyAnimatorTrigger : public CurrencyAnimatorTrigger {
 public:
  explicit WarehouseCurrencyAnimatorTrigger(BuildingWarehouseManager& buildingWarehouseManager);
  void Release() override;

 private:
  BuildingWarehouseManager* _buildingWarehouseManager;
  engine::EventHandle _handle = 0;
};

class RoadsCurrencyAnimationTrigger : public CurrencyAnimatorTrigger {
 public:
  explicit RoadsCurrencyAnimationTrigger(RoadsManager& roadsManager);
  void Release() override;

 private:
  RoadsManager* _roadsManager;
  engine::EventHandle _handle = 0;
};

// A placement cancelled on the island in view sends its building back to the shop or warehouse
// button it came from; a cancelled move shows nothing, since the building stays where it stood.
class IslandCurrencyAnimationTrigger : public CurrencyAnimatorTrigger {
 public:
  explicit IslandCurrencyAnimationTrigger(IslandsManagerView& islandsManagerView);
  void Release() override;

 private:
  void OnIslandChanged(BaseIslandView* islandView);
  void UnsubscribeFromBuilder();
  void OnBuildCancelled(const std::shared_ptr<BuildingPreview>& preview);

  engine::ObjectRef<IslandsManagerView> _islandsManagerView;
  // The builder of the island in view; it goes away with its island.
  engine::ObjectRef<BuildingBuilderView> _buildingBuilderView;
  engine::EventHandle _islandHandle = 0;
  engine::EventHandle _cancelHandle = 0;
};

}  // namespace isle
