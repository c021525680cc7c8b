/*
 * Translates changes in the game model into flying records. Each trigger subscribes to one model
 * object in its constructor, turns what it hears into currency, road or building records through
 * the shared Show methods, and fires them through TriggeredEvent. The handlers capture the
 * trigger, so Release must run before it is destroyed; it also clears the pointer, which makes a
 * second Release harmless.
 */
#include "src/gui/hud/currency_animator_trigger.h"

#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/buildings/properties/building_enums.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "src/builder/building_builder/building_builder_view.h"
#include "src/builder/building_builder/building_preview.h"
#include "src/buildings/cranes/i_crane_manager.h"
#include "src/buildings/properties/building_properties.h"
#include "src/citylife/roads/roads_manager.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/gui/hud/flying_object_data.h"

namespace isle {

// Splits one gain into a row of icons and returns the delay at which a following row can start.
// Only the last icon carries the value, so whoever adds up the landings gets the full sum once. If
// the cap allows three, a value of 50 with amount 3 gives records of 0, 0 and 50, each one step
// later than the one before, and returns the delay plus three steps. An amount below 1 shows
// nothing and uses no time.
float CurrencyAnimatorTrigger::ShowCurrencies(const Currency& currency, int amount, const engine::Decimal& multiplier,
                                              float delay, const void* earnSource) {
  if (amount < 1) return delay;
  // The cap limits the icons, not the value: the last one still carries all of it.
  const int count = amount == 1 ? 1 : std::min(amount, MaxCurrencyIcons);
  for (int i = 0; i < count; ++i) {
    const bool last = i == count - 1;
    ShowCurrency(Currency(currency.Name(), last ? currency.Value() : 0), multiplier,
                 delay + static_cast<float>(i) * DelayBetweenCurrencies, earnSource);
  }
  return delay + static_cast<float>(count) * DelayBetweenCurrencies;
}

void CurrencyAnimatorTrigger::ShowCurrency(const Currency& currency, const engine::Decimal& multiplier, float delay,
                                           const void* earnSource) {
  // The record is shared because it outlives this call: the spawner may hold it until its delay is
  // over, and the icon keeps it until landing.
  TriggeredEvent.Fire(std::make_shared<const FlyingCurrencyData>(currency, multiplier, delay, earnSource));
}

void CurrencyAnimatorTrigger::ShowRoad(RoadType roadType, float delay, const void* earnSource) {
  TriggeredEvent.Fire(std::make_shared<const FlyingRoadData>(roadType, delay, earnSource));
}

// Works like ShowCurrencies, with its own cap and step for buildings: the last icon carries the
// value, the others carry 0.
float CurrencyAnimatorTrigger::ShowBuilding(const BuildingProperties& properties, BuildingSource source, int amount,
                                            std::int64_t value, float delay, const void* earnSource) {
  if (amount < 1) return delay;
  const int count = amount == 1 ? 1 : std::min(amount, MaxBuildingIcons);
  for (int i = 0; i < count; ++i) {
    const bool last = i == count - 1;
    TriggeredEvent.Fire(std::make_shared<const FlyingBuildingData>(
        properties, source, last ? value : 0, delay + static_cast<float>(i) * DelayBetweenBuildings, earnSource));
  }
  return delay + static_cast<float>(count) * DelayBetweenBuildings;
}

WarehouseCurrencyAnimatorTrigger::WarehouseCurrencyAnimatorTrigger(BuildingWarehouseManager& buildingWarehouseManager)
    : _buildingWarehouseManager(&buildingWarehouseManager) {
  _handle = buildingWarehouseManager.WarehouseBuildingAddedEvent.Add(
      [this](const BuildingProperties& properties, const IBuildingImageData&, const FlyingCurrenciesData& data) {
        // The value is 1 however many icons fly, so three icons carry 0, 0 and 1.
        ShowBuilding(properties, BuildingSource::Warehouse, data.AmountOfFlyingCurrencies, 1, 0, data.EarnSource);
      });
}

void WarehouseCurrencyAnimatorTrigger::Release() {
  if (_buildingWarehouseManager != nullptr) _buildingWarehouseManager->WarehouseBuildingAddedEvent.Remove(_handle);
  _buildingWarehouseManager = nullptr;
}

// Gains of these types raise no icons from the balance. The crane types would otherwise risk
// flying twice, as CraneCurrencyAnimatorTrigger raises icons for crane counts.
const std::array<CurrencyType, 12> BalanceCurrencyAnimatorTrigger::IgnoredCurrencyTypes{
    CurrencyType::WoodenTreasureChest, CurrencyType::SilverTreasureChest, CurrencyType::GoldTreasureChest,
    CurrencyType::DiamondTreasureChest, CurrencyType::LevelUp, CurrencyType::LevelPercentage, CurrencyType::Crane,
    CurrencyType::Crane12h, CurrencyType::Crane18h, CurrencyType::Crane24h, CurrencyType::Crane48h,
    CurrencyType::Crane72h};

BalanceCurrencyAnimatorTrigger::BalanceCurrencyAnimatorTrigger(Balance& balance) : _balance(&balance) {
  _handle = balance.BalanceChangedEvent.Add(
      [this](const Currencies& oldBalance, const Currencies& newBalance, const FlyingCurrenciesData& data) {
        OnBalanceChanged(oldBalance, newBalance, data);
      });
}

void BalanceCurrencyAnimatorTrigger::Release() {
  if (_balance != nullptr) _balance->BalanceChangedEvent.Remove(_handle);
  _balance = nullptr;
}

void BalanceCurrencyAnimatorTrigger::OnBalanceChanged(const Currencies& oldBalance, const Currencies& newBalance,
                                                      const FlyingCurrenciesData& data) {
  // Spending shows nothing: if one currency goes from 100 to 150 and another from 30 to 10, just
  // the gain of 50 is left.
  const Currencies gain = (newBalance - oldBalance).OnlyPositive();
  float delay = 0;
  for (std::size_t i = 0; i < gain.KeyCount(); ++i) {
    const Currency currency = gain[i];
    const CurrencyType type = currency.ToCurrencyType();
    if (std::find(IgnoredCurrencyTypes.begin(), IgnoredCurrencyTypes.end(), type) != IgnoredCurrencyTypes.end()) {
      continue;
    }
    // The returned delay is passed on, so the currencies fly one row after another. Ignored types
    // are skipped before this point and leave no gap in between.
    delay = ShowCurrencies(currency, data.AmountOfFlyingCurrencies, data.Multiplier, delay, data.EarnSource);
  }
}

CraneCurrencyAnimatorTrigger::CraneCurrencyAnimatorTrigger(ICraneManager& craneManager) : _craneManager(&craneManager) {
  _handle = craneManager.CraneCountChangedEvent.Add([this](std::int32_t delta, CurrencyType craneType) {
    // Losing cranes, such as when a temporary one runs out, raises no icon.
    if (delta <= 0) return;
    // The change serves as both value and icon count: two new cranes give records of 0 and 2 if
    // the cap allows two. With no earning object, the icons start at the spawner.
    ShowCurrencies(Currency(craneType, delta), delta, engine::Decimal::One, 0, nullptr);
  });
}

void CraneCurrencyAnimatorTrigger::Release() {
  if (_craneManager != nullptr) _craneManager->CraneCountChangedEvent.Remove(_handle);
  _craneManager = nullptr;
}

RoadsCurrencyAnimationTrigger::RoadsCurrencyAnimationTrigger(RoadsManager& roadsManager)
    : _roadsManager(&roadsManager) {
  _handle = roadsManager.RoadUnlockedEvent.Add([this](RoadType roadType) { ShowRoad(roadType, 0, nullptr); });
}

void RoadsCurrencyAnimationTrigger::Release() {
  if (_roadsManager != nullptr) _roadsManager->RoadUnlockedEvent.Remove(_handle);
  _roadsManager = nullptr;
}

// The island already in view won't be announced again, so it is taken up here by hand. A null view
// is fine: the casts below turn it into no builder.
IslandCurrencyAnimationTrigger::IslandCurrencyAnimationTrigger(IslandsManagerView& islandsManagerView)
    : _islandsManagerView(&islandsManagerView) {
  _islandHandle = islandsManagerView.IslandChangedEvent.Add([this](BaseIslandView* view) { OnIslandChanged(view); });
  OnIslandChanged(islandsManagerView.CurrentIslandView());
}

// The island subscription goes first, then the one on the builder, which is separate and would
// otherwise still call into this trigger.
void IslandCurrencyAnimationTrigger::Release() {
  if (IslandsManagerView* view = _islandsManagerView.get()) view->IslandChangedEvent.Remove(_islandHandle);
  _islandsManagerView = nullptr;
  UnsubscribeFromBuilder();
}

// Letting go of the old builder first keeps it to one subscription at a time, also when the new
// island has no builder and the method stops early.
void IslandCurrencyAnimationTrigger::OnIslandChanged(BaseIslandView* islandView) {
  UnsubscribeFromBuilder();
  // Only a regular island's view places buildings.
  auto* buildingIsland = dynamic_cast<IslandView*>(islandView);
  BuildingBuilderView* builder = buildingIsland != nullptr ? buildingIsland->BuildingBuilderView() : nullptr;
  if (builder == nullptr) return;
  _buildingBuilderView = builder;
  _cancelHandle = builder->BuilidCancelledEvent.Add(
      [this](const std::shared_ptr<BuildingPreview>& preview) { OnBuildCancelled(preview); });
}

// The builder may be gone or never have been set, hence the check. Clearing the reference and
// handle lets this run again without removing anything twice.
void IslandCurrencyAnimationTrigger::UnsubscribeFromBuilder() {
  if (BuildingBuilderView* builder = _buildingBuilderView.get()) builder->BuilidCancelledEvent.Remove(_cancelHandle);
  _buildingBuilderView = nullptr;
  _cancelHandle = 0;
}

// Raises one building record of value 0, without delay, that starts from the original building if
// a source marks it. Cancelled moves are left out.
void IslandCurrencyAnimationTrigger::OnBuildCancelled(const std::shared_ptr<BuildingPreview>& preview) {
  if (preview == nullptr || preview->BuildingSource() == BuildingSource::Moving) return;
  const auto* properties = dynamic_cast<const BuildingProperties*>(&preview->BuildingProperties());
  if (properties == nullptr) {
    engine::Log::Warning("A cancelled placement without balance properties shows no flying building.");
    return;
  }
  // A new placement has no original building, so the icon starts at the spawner itself.
  ShowBuilding(*properties, preview->BuildingSource(), 1, 0, 0, preview->OriginalBuilding());
}

}  // namespace isle
