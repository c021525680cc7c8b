/*
 * Carries one event island building through purchase, construction, upgrade, demolition and
 * storage, with _state deciding what a call may do. Payments run as a chain of callbacks from
 * crane check to wallet to routine, and the links check that the building still exists and still
 * wants the step. Construction, upgrade and demolition each have a crane process that changes the
 * state through SetState, which refreshes behaviour, statistics and listeners. Finished
 * construction and upgrades wait for a press, which OnPressed turns into the final step. Joining,
 * moving and leaving an island keep the stoep area, the expansion listener and the routines in
 * step, and Serialize writes the values the constructor reads back.
 */
#include "src/eventislands/island/event_island_building.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "src/builder/building_builder/building_builder_request.h"
#include "src/builder/stoeps/stoeps_manager.h"
#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/buildings/building_manager/i_building_feature_manager.h"
#include "src/buildings/cranes/i_crane_manager.h"
#include "src/citylife/roads/road.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/eventislands/properties/event_island_settings_properties.h"
#include "src/eventislands/warehouse/event_island_building_warehouse_manager.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/popups/build_confirm_popup/build_confirm_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/speedup_popup/speedup_popup_request.h"

namespace isle {

namespace {

// An invalid, zero or negative amount counts as free, so callers can leave it out of a wallet
// call.
bool IsPaid(const Currency& currency) { return currency.IsValid() && currency.Value() > 0; }

// Only rarity matters on an event island: there are no key deals there.
CurrenciesSpentReason ConstructionSpentReason(BuildingRarity rarity, bool instant) {
  // Every rarity other than Common takes the gold reasons below.
  if (rarity == BuildingRarity::Common) {
    return instant ? CurrenciesSpentReason::EventIsland_CashBuildingInstant : CurrenciesSpentReason::EventIsland_CashBuilding;
  }
  return instant ? CurrenciesSpentReason::EventIsland_GoldBuildingInstant : CurrenciesSpentReason::EventIsland_GoldBuilding;
}

// A multiplier from a server may be anything; the icons stay within what the animation shows.
int FlyingIcons(const engine::Decimal& multiplier) {
  // Halves go to the even neighbour: 1.5 and 2.5 both round to 2, and 0.5 to 0. The limits are
  // checked while the value is still a decimal, so a huge multiplier never reaches the integer
  // conversion.
  const engine::Decimal rounded = engine::Decimal::Round(multiplier, engine::MidpointRounding::ToEven);
  if (rounded <= engine::Decimal::Zero) return 0;
  if (rounded >= engine::Decimal(FlyingCurrenciesData::kMaxFlyingCurrencies)) {
    return FlyingCurrenciesData::kMaxFlyingCurrencies;
  }
  return rounded.ToInt32();
}

// Levels outside the list use its nearest end: with three values, level 1 gives the second, level
// 7 the third and level -1 the first. The empty list is handled first because the clamp would
// otherwise have an upper bound of -1, below its lower one.
template <class T>
T AtLevel(const std::vector<T>& values, std::int32_t level, T empty) {
  if (values.empty()) return empty;
  const auto index =
      static_cast<std::size_t>(std::clamp<std::int32_t>(level, 0, static_cast<std::int32_t>(values.size()) - 1));
  return values[index];
}

}  // namespace

// Without saved values the building starts in Preview at level 0. Processes are only restored
// here; they start running when OnIslandChanged finds the building on an island.
EventIslandBuilding::EventIslandBuilding(StorageDictionary storage,
                                         const BuildingInstanceData<EventIslandBuildingProperties>& instanceData,
                                         const EventIslandBuildingDependencies& dependencies)
    : GridTile(std::move(storage), instanceData),
      _buildingProperties(&instanceData.Properties()),
      _dependencies(&dependencies),
      // A restored building is made with an unknown source; its save knows the real one.
      _buildingObtainSource(Storage().GetEnum(BuildingObtainSourceKey, instanceData.BuildingObtainSource())),
      _state(Storage().GetEnum(StateKey, BuildingState::Preview)),
      _hasRoad(Storage().Get<bool>(HasRoadKey, false)),
      _currentBoostPercentage(Storage().Get<std::int32_t>(BoostedPercentageKey, 0)),
      _currentLevel(Storage().Get<std::int32_t>(LevelKey, 0)),
      _accessoryClaim(instanceData.Properties(), dependencies.AccessoryIndexRegistrar(),
                      Storage().Get<std::int32_t>(AccessoryIndexKey, AccessoryIndexUsage::NoAccessory)),
      _construction(*this, dependencies, BuildingProcessType::Construction),
      _demolition(*this, dependencies, BuildingProcessType::Demolish),
      _upgrade(*this, dependencies, BuildingProcessType::Upgrade) {
  // Made after _state is known, since the area is accessible only for a building in Normal.
  _stoepArea = std::make_unique<isle::StoepArea>(Area(), _buildingProperties->HasStoep(), _state == BuildingState::Normal);
  // Reads back only the process that fits the saved state; an entry left under another process's
  // key is ignored.
  switch (_state) {
    case BuildingState::Constructing:
      _construction.Restore(Storage(), ConstructionUpspeedableProcessKey);
      break;
    case BuildingState::Demolishing:
      _demolition.Restore(Storage(), DemolishUpspeedableProcessKey);
      break;
    case BuildingState::Upgrading:
      _upgrade.Restore(Storage(), UpgradeUpspeedableProcessKey);
      break;
    case BuildingState::WaitingForUpgradeFinish:
      // An instant upgrade leaves no process.
      if (Storage().Contains(UpgradeUpspeedableProcessKey)) _upgrade.Restore(Storage(), UpgradeUpspeedableProcessKey);
      break;
    default:
      break;
  }
  _accessoryClaim.Register();
}

// Does for a building freed without Destroy what OnDestroyed does otherwise. After Destroy the
// stoep and expansion calls find their pointers already null and return.
EventIslandBuilding::~EventIslandBuilding() {
  LeaveStoepsManager();
  StopRoutines();
  StopListeningToExpansions();
  _accessoryClaim.Withdraw();
}

void EventIslandBuilding::SetAccessoryIndex(std::int32_t accessoryIndex) {
  _accessoryClaim.Replace(accessoryIndex);
  // Reports the index the claim now holds, not the argument.
  AccessoryIndexChangedEvent.Fire(_accessoryClaim.AccessoryIndex());
}

// Demolishing counts as well, so Movable treats a building being torn down like one being built.
bool EventIslandBuilding::IsUnderConstruction() const {
  switch (_state) {
    case BuildingState::Constructing:
    case BuildingState::WaitingForConstructionFinish:
    case BuildingState::Demolishing:
    case BuildingState::Upgrading:
    case BuildingState::WaitingForUpgradeFinish:
      return true;
    default:
      return false;
  }
}

// The entry at the current level is the price of the next one, so a level 0 building reads the
// first. Past the end the last entry repeats, so a valid cost does not mean an upgrade is
// possible; IsUpgradeAvailable decides that.
Currency EventIslandBuilding::TimedUpgradeCost() const {
  return AtLevel(_buildingProperties->UpgradeCosts(), _currentLevel, Currency::Invalid);
}
Currency EventIslandBuilding::InstantUpgradeCost() const {
  return AtLevel(_buildingProperties->UpgradeGoldCosts(), _currentLevel, Currency::Invalid);
}
// Without any listed durations an upgrade takes 0 seconds.
std::int32_t EventIslandBuilding::TimedUpgradeDuration() const {
  return AtLevel(_buildingProperties->UpgradeDurationsSeconds(), _currentLevel, 0);
}

// Only this view is limited. A stored boost of 140 reads as 100 here, while saving and change
// checks use 140.
std::int32_t EventIslandBuilding::ClampedBoostPercentage() const { return std::clamp(_currentBoostPercentage, 0, 100); }

// Null means that no requirement applies, and IsUpgradeAvailable treats it as unlocked.
const XPLevelRequirement* EventIslandBuilding::UpgradeUnlockLevelRequirement() const {
  const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
  return features != nullptr ? &features->UpgradeUnlockLevelRequirement() : nullptr;
}

bool EventIslandBuilding::IsUpgradeAvailable() const {
  const XPLevelRequirement* requirement = UpgradeUnlockLevelRequirement();
  // With a maximum level of 3, levels 0 to 2 can be upgraded and level 3 cannot.
  return (requirement == nullptr || requirement->IsUnlocked()) && _currentLevel < _buildingProperties->MaximumLevel();
}

// A building at work moves only if the feature manager allows it and its properties do too. In
// states such as Locked or Preview it does not move at all.
bool EventIslandBuilding::Movable() const {
  if (_state == BuildingState::Normal) return _buildingProperties->Movable();
  const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
  if (features != nullptr && features->MovableWhileConstructingEnabled() && IsUnderConstruction()) {
    return _buildingProperties->Movable();
  }
  return false;
}

// The event's warehouse has no slots to fill.
bool EventIslandBuilding::CanMoveToWarehouse() const {
  // Stricter than Movable: the switch that lets busy buildings move has no say here.
  return _state == BuildingState::Normal && _buildingProperties->Movable() &&
         _dependencies->BuildingWarehouseManager() != nullptr;
}

bool EventIslandBuilding::IsDemolishEnabled() const {
  const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
  if (features != nullptr) return features->IsDemolishEnabled(_buildingProperties->BuildingType());
  return _buildingProperties->BuildingType() == BuildingType::Decoration;
}

// A building that is on no island, such as one still being paid for, does not count as locked.
bool EventIslandBuilding::IsExpansionLocked() const {
  const auto& registration = CurrentIslandRegistration();
  return registration && !isle::IsAreaUnlocked(registration->Island().ExpansionManager(), Area());
}

// The state is stored first so that the steps below already read the new value, and the event
// comes last so that listeners find behaviour, statistics and stoep up to date. Setting the
// current state again does nothing, so callers that need a refresh must ask for it themselves.
void EventIslandBuilding::SetState(BuildingState state) {
  if (state == _state) return;
  _state = state;
  UpdateBuildingBehaviour();
  if (_state == BuildingState::Normal) UpdateStats();
  _stoepArea->SetAccessible(_state == BuildingState::Normal);
  StateChangedEvent.Fire(_state);
}

void EventIslandBuilding::StartConstructing(const Currency& price, bool instant, PurchaseCallback callback,
                                            std::function<bool()> stillPlaceable) {
  Purchase(price, instant, ConstructionSpentReason(_buildingProperties->BuildingRarity(), instant),
           std::move(callback), std::move(stillPlaceable));
}

void EventIslandBuilding::Unlock(const Currency& price, bool instant) {
  if (_state != BuildingState::Locked) {
    engine::Log::ErrorFormat("Trying to unlock {0} while its state is '{1}'", ToString(), NameOf(_state));
    return;
  }
  // Needs no placement test, as the building already stands on its tiles, and reports to nobody.
  Purchase(price, instant, CurrenciesSpentReason::EventIsland_LockedBuilding, {}, {});
}

// A payment the player completes later through a popup is taken only while the building is still in
// the state it was bought from, so that a second press is never paid for nothing.
void EventIslandBuilding::Purchase(const Currency& price, bool instant, CurrenciesSpentReason reason,
                                   PurchaseCallback callback, StillWanted stillPlaceable) {
  // A missing wallet is answered like a failed payment, so the caller can still let go of the
  // building.
  Balance* balance = _dependencies->Balance();
  if (balance == nullptr) {
    if (callback) callback(false);
    return;
  }
  const BuildingState from = _state;
  // The guard is tested first: if the building is gone, the condition stops there and _state is
  // not read.
  const StillWanted wanted = [guard = _lifetime.guard(), this, from, stillPlaceable] {
    return guard && _state == from && (!stillPlaceable || stillPlaceable());
  };
  // An instant purchase asks for no crane and runs no process. The building goes straight to
  // waiting for the press that finishes it.
  if (instant) {
    balance->SpendCurrencies(
        price, reason,
        Guarded([this, wanted, callback](bool success) {
          // The state changes before the callback, because the callback may put the building on
          // the grid and OnIslandChanged would treat Preview as an error.
          if (success && wanted()) SetState(BuildingState::WaitingForConstructionFinish);
          if (callback) callback(success);
        }),
        0, wanted);
    return;
  }
  const std::int32_t cranes = _buildingProperties->ConstructionCranes();
  _dependencies->CraneManager().CheckCraneAvailable(
      Guarded([this, balance, price, reason, wanted, callback, cranes](const Currency& hireCost) {
        // The crane check may answer much later, so the building is asked again whether it still
        // wants this.
        if (!wanted()) {
          if (callback) callback(false);
          return;
        }
        // Price and crane hire go to the wallet in one call but keep their own reasons. A price of
        // 500 with a hire cost of 20 makes two entries; a free building with no hire cost makes
        // none.
        std::vector<std::pair<Currencies, CurrenciesSpentReason>> toSpend;
        if (IsPaid(price)) toSpend.emplace_back(Currencies{price}, reason);
        if (IsPaid(hireCost)) toSpend.emplace_back(Currencies{hireCost}, CurrenciesSpentReason::EventIsland_CraneHire);
        // Event islands have no temporary cranes.
        const CraneType craneType = CraneEnumExtension::DetermineCraneType(cranes, hireCost, false);
        const auto paid = Guarded([this, callback, craneType](bool success) {
          if (success) {
            // Started before the callback, so the building joins the grid with its process under
            // way, and the start call in OnIslandChanged returns early.
            StartConstructionRoutine(craneType);
            const EventIslandCutTimeInHalfProperties* halving = _dependencies->CutTimeInHalfProperties();
            // Acts like a press: in the Constructing state this opens the speed-up popup.
            if (halving != nullptr && halving->ConstructingPopupEnabled().Value) OnPressed();
          }
          if (callback) callback(success);
        });
        // With nothing to pay the wallet is left out and the purchase counts as paid at once.
        if (toSpend.empty()) {
          paid(true);
        } else {
          balance->SpendMultipleCurrencies(toSpend, paid, 0, wanted);
        }
      }),
      Guarded([callback] {
        if (callback) callback(false);
      }),
      cranes);
}

// Called after a payment and again when the building joins an island; the running check keeps the
// second call from starting the process over. Without a clock or runner the state stays as it is.
void EventIslandBuilding::StartConstructionRoutine(CraneType craneType) {
  if (_construction.IsRunning()) return;
  if (!_construction.CanRun()) {
    engine::Log::ErrorFormat("{0} cannot be constructed without the event's clock and routine runner.", ToString());
    return;
  }
  _construction.Run(
      _buildingProperties->ConstructionDurationSeconds(), craneType, _buildingProperties->ConstructionCranes(),
      [this] { SetState(BuildingState::Constructing); },
      [this](bool) {
        // Dropped before the state changes, so listeners to the change no longer find a process
        // for the finished work.
        _construction.Drop();
        SetState(BuildingState::WaitingForConstructionFinish);
      });
}

void EventIslandBuilding::StopRoutines() {
  _construction.Stop();
  _demolition.Stop();
  _upgrade.Stop();
}

// isNewBuilding decides whether the construction reward is considered. The building becomes Normal
// first, so none of the early returns below can hold it back.
void EventIslandBuilding::FinishConstruction(bool isNewBuilding) {
  SetState(BuildingState::Normal);
  Balance* balance = _dependencies->Balance();
  if (!isNewBuilding || balance == nullptr || !_buildingProperties->CanReceiveConstructionReward(_buildingObtainSource)) {
    return;
  }
  const Currency& reward = _buildingProperties->ConstructionReward();
  if (!IsPaid(reward)) return;
  if (reward.ToCurrencyType() == CurrencyType::XP) {
    // At the highest level an XP reward is left out altogether: nothing is earned and
    // RewardEarnedEvent does not fire.
    if (const XPLevel* xpLevel = _dependencies->XPLevel(); xpLevel != nullptr && xpLevel->HasReachedMaxLevel()) return;
    const ILiveOpsEventQueryManager* liveOps = _dependencies->LiveOpsEventQueryManager();
    const engine::Decimal multiplier = liveOps != nullptr ? liveOps->GetXPMultiplier() : engine::Decimal::One;
    // The multiplier is applied before the wallet is told, so with a multiplier of 2 a reward of
    // 10 is earned and announced as 20. Without an event manager it is one and changes nothing.
    const Currency earned = (Currencies{reward} * multiplier).GetCurrency(reward.Name());
    balance->EarnCurrencies(earned, CurrenciesEarnedReason::EventIsland_BuildingConstruction,
                            FlyingCurrenciesData(nullptr, FlyingIcons(multiplier), multiplier));
    RewardEarnedEvent.Fire(earned, multiplier);
    return;
  }
  // Rewards in other currencies are paid as listed and ignore the XP multiplier.
  balance->EarnCurrencies(reward, CurrenciesEarnedReason::EventIsland_BuildingConstruction,
                          FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
  RewardEarnedEvent.Fire(reward, engine::Decimal::One);
}

// Has no callback: a refusal, a missing wallet or a declined payment simply leaves the building as
// it was. CanStartUpgrade is asked at the start and again before and after the payment, since
// popups can lie between these steps.
void EventIslandBuilding::StartUpgrade(const Currency& cost, bool instant) {
  Balance* balance = _dependencies->Balance();
  if (!CanStartUpgrade() || balance == nullptr) return;
  const StillWanted wanted = [guard = _lifetime.guard(), this] { return guard && CanStartUpgrade(); };
  if (instant) {
    balance->SpendCurrencies(
        cost, CurrenciesSpentReason::EventIsland_BuildingUpgradeInstant,
        Guarded([this, wanted](bool success) {
          if (!success || !wanted()) return;
          // No process may remain after an instant upgrade; the constructor relies on its key
          // being absent from the save in this case.
          _upgrade.Drop();
          SetState(BuildingState::WaitingForUpgradeFinish);
        }),
        0, wanted);
    return;
  }
  const std::int32_t cranes = _buildingProperties->UpgradeCranes();
  _dependencies->CraneManager().CheckCraneAvailable(
      Guarded([this, balance, cost, cranes, wanted](const Currency& hireCost) {
        if (!wanted()) return;
        // The upgrade cost is always listed, so this path goes through the wallet every time,
        // unlike Purchase, which leaves free prices out.
        std::vector<std::pair<Currencies, CurrenciesSpentReason>> toSpend{
            {Currencies{cost}, CurrenciesSpentReason::EventIsland_BuildingUpgrade}};
        if (IsPaid(hireCost)) toSpend.emplace_back(Currencies{hireCost}, CurrenciesSpentReason::EventIsland_CraneHire);
        const CraneType craneType = CraneEnumExtension::DetermineCraneType(cranes, hireCost, false);
        balance->SpendMultipleCurrencies(
            toSpend,
            Guarded([this, wanted, craneType](bool success) {
              if (!success || !wanted()) return;
              StartUpgradeRoutine(craneType);
              const EventIslandCutTimeInHalfProperties* halving = _dependencies->CutTimeInHalfProperties();
              if (halving != nullptr && halving->UpgradingPopupEnabled().Value) OnPressed();
            }),
            0, wanted);
      }),
      {}, cranes);
}

void EventIslandBuilding::StartUpgradeRoutine(CraneType craneType) {
  if (_upgrade.IsRunning()) return;
  if (!_upgrade.CanRun()) {
    engine::Log::ErrorFormat("{0} cannot be upgraded without the event's clock and routine runner.", ToString());
    return;
  }
  // The process is kept when it ends and is dropped only in FinishUpgrade. A save made while
  // waiting for the press can therefore still contain it, and the constructor restores it.
  _upgrade.Run(
      TimedUpgradeDuration(), craneType, _buildingProperties->UpgradeCranes(),
      [this] { SetState(BuildingState::Upgrading); }, [this](bool) { SetState(BuildingState::WaitingForUpgradeFinish); });
}

// The level rises before the state returns to Normal, so the statistics update inside SetState
// already sees the new level. The event comes last, and the island passes it on as
// BuildingUpgradedEvent.
void EventIslandBuilding::FinishUpgrade() {
  _upgrade.Drop();
  // A broken save may hold any level; it stops at the top of the range.
  if (_currentLevel < std::numeric_limits<std::int32_t>::max()) ++_currentLevel;
  SetState(BuildingState::Normal);
  UpgradeFinishedEvent.Fire(*this);
}

void EventIslandBuilding::StartDemolishing() {
  if (!Destructible()) {
    engine::Log::Error("This '" + _buildingProperties->BaseKey() + "' cannot be demolished right now!");
    return;
  }
  const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
  // When demolition cranes are switched off, the check is asked for zero cranes.
  const std::int32_t required =
      features != nullptr && features->DemolishCraneEnabled() ? _buildingProperties->DemolishCranes() : 0;
  const StillWanted wanted = [guard = _lifetime.guard(), this] { return guard && Destructible(); };
  _dependencies->CraneManager().CheckCraneAvailable(
      Guarded([this, wanted](const Currency& hireCost) {
        if (!wanted()) return;
        const CraneType craneType =
            CraneEnumExtension::DetermineCraneType(_buildingProperties->DemolishCranes(), hireCost, false);
        Balance* balance = _dependencies->Balance();
        // Without a hire cost the wallet is not needed, so a missing Balance stops only a
        // demolition that has to pay for a crane.
        if (!IsPaid(hireCost)) {
          StartDemolishRoutine(craneType);
          return;
        }
        if (balance == nullptr) return;
        balance->SpendCurrencies(
            hireCost, CurrenciesSpentReason::EventIsland_CraneHire,
            Guarded([this, wanted, craneType](bool success) {
              if (success && wanted()) StartDemolishRoutine(craneType);
            }),
            0, wanted);
      }),
      {}, required);
}

void EventIslandBuilding::StartDemolishRoutine(CraneType craneType) {
  if (_demolition.IsRunning()) return;
  if (!_demolition.CanRun()) {
    engine::Log::ErrorFormat("{0} cannot be demolished without the event's clock and routine runner.", ToString());
    return;
  }
  _demolition.Run(
      _buildingProperties->DemolishDurationSeconds(), craneType, _buildingProperties->DemolishCranes(),
      [this] { SetState(BuildingState::Demolishing); }, [this](bool cancelled) { FinishDemolishing(cancelled); });
}

// A cancelled demolition puts the building back to Normal. Otherwise the state becomes Destroyed
// before Destroy runs, so state listeners are told before the building is taken down.
void EventIslandBuilding::FinishDemolishing(bool cancelled) {
  _demolition.Drop();
  if (cancelled) {
    SetState(BuildingState::Normal);
    return;
  }
  SetState(BuildingState::Destroyed);
  Destroy();
}

// The level is set first so that entering Normal counts the statistics with it. Passing false
// keeps the construction reward from being paid for a building that comes back; a new one keeps
// its state here.
void EventIslandBuilding::BuildFromWarehouse(bool isNewBuilding, std::int32_t level) {
  _currentLevel = level;
  if (!isNewBuilding) FinishConstruction(false);
}

bool EventIslandBuilding::TryMoveToWarehouse() {
  if (!CanMoveToWarehouse()) return false;
  // Read before the building leaves its island, which may free it once this call returns.
  const EventIslandBuildingProperties& properties = *_buildingProperties;
  // Destroy withdraws the accessory claim, so the index is read while the building still holds it.
  const std::int32_t accessoryIndex = AccessoryIndex();
  const std::int32_t level = _currentLevel;
  const isle::BuildingObtainSource source = _buildingObtainSource;
  EventIslandBuildingWarehouseManager& warehouse = *_dependencies->BuildingWarehouseManager();
  SetState(BuildingState::Destroyed);
  Destroy();
  // Works only from the values read above. The properties are not owned by the building, so the
  // reference outlives it.
  warehouse.SaveBuilding(properties, accessoryIndex, level, false, source,
                         FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
  return true;
}

// Does nothing when there is no process, as for a building whose saved state says it is working
// but whose routine could not start.
void EventIslandBuilding::RequestSpeedupPopup(const CraneProcess* craneProcess) {
  PopupManager* popups = _dependencies->PopupManager();
  if (popups == nullptr || craneProcess == nullptr) return;
  popups->RequestSinglePopup(SpeedupPopupRequest::CreateForCraneProcess(*craneProcess));
}

// Running work offers its speed-up popup, finished work is completed, and a building in Normal or
// Locked opens its own popup. The payment callbacks call this too, right after starting a routine.
void EventIslandBuilding::OnPressed() {
  switch (_state) {
    case BuildingState::Constructing:
      RequestSpeedupPopup(_construction.CraneProcess());
      return;
    case BuildingState::Demolishing:
      RequestSpeedupPopup(_demolition.CraneProcess());
      return;
    case BuildingState::Upgrading:
      RequestSpeedupPopup(_upgrade.CraneProcess());
      return;
    case BuildingState::WaitingForConstructionFinish:
      // The only call that passes true, so the construction reward is tied to this press.
      FinishConstruction(true);
      return;
    case BuildingState::WaitingForUpgradeFinish:
      FinishUpgrade();
      return;
    case BuildingState::Normal:
    case BuildingState::Locked:
      if (isle::PopupManager* popups = _dependencies->PopupManager()) {
        popups->RequestSinglePopup(std::make_shared<EventIslandBuildingPopupRequest>(*this));
      }
      return;
    default:
      engine::Log::ErrorFormat("A building in state {0} was pressed. This building might be broken.", NameOf(_state));
      return;
  }
}

// The request keeps a plain pointer, so it takes the building's guard along to tell whether the
// building is still there.
EventIslandBuildingPopupRequest::EventIslandBuildingPopupRequest(EventIslandBuilding& building)
    : PopupRequest(isle::PopupType(PopupTypeName), building.GameContext()),
      _building(&building),
      _buildingGuard(building.Guard()) {}

void EventIslandBuilding::OnLongPressed() {
  isle::PopupManager* popups = _dependencies->PopupManager();
  // An island is required because the move request is made with that island's builder.
  if (!Movable() || popups == nullptr || !CurrentIslandRegistration()) return;
  popups->RequestSinglePopup(std::make_shared<BuildConfirmPopupRequest>(
      CurrentIslandRegistration()->Island().BuildingBuilder(), std::make_shared<MoveBuildingBuilderRequest>(*this),
      false));
}

void EventIslandBuilding::OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                                          const std::optional<Registration>& newIslandRegistration) {
  // Both calls work on the pointers remembered from the previous island, so they must run before
  // those are overwritten below.
  StopListeningToExpansions();
  LeaveStoepsManager();
  GridTile::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
  if (!newIslandRegistration) {
    // Off an island no process goes on; OnIslandChanged starts it again when the building joins
    // one.
    StopRoutines();
    return;
  }
  _stoepsManager = &newIslandRegistration->Island().StoepsManager();
  _stoepsManager->RegisterStoepArea(*_stoepArea);
  // Only a building on locked ground listens, and it stops once its whole area is open.
  if (IsExpansionLocked()) {
    _expansionManager = &newIslandRegistration->Island().ExpansionManager();
    _expansionUnlockedHandle =
        _expansionManager->ExpansionUnlockedEvent.Add([this](IExpansionBlock&, const Currency&) { OnExpansionUnlocked(); });
  }
  // A building that already has an accessory keeps it. A negative answer from the registrar means
  // that none is assigned.
  if (AccessoryIndex() == AccessoryIndexUsage::NoAccessory) {
    if (AccessoryIndexRegistrar* registrar = _dependencies->AccessoryIndexRegistrar()) {
      const std::int32_t next = registrar->GetNextAccessoryIndex(*_buildingProperties);
      if (next >= 0) SetAccessoryIndex(next);
    }
  }
  // Resumes the work of a building restored from a save. One that was just paid for already runs
  // its routine, and the start call returns without effect.
  switch (_state) {
    case BuildingState::Constructing:
      StartConstructionRoutine(CraneType::Hired);
      break;
    case BuildingState::Demolishing:
      StartDemolishRoutine(CraneType::Hired);
      break;
    case BuildingState::Upgrading:
      StartUpgradeRoutine(CraneType::Hired);
      break;
    case BuildingState::WaitingForConstructionFinish:
    case BuildingState::Normal:
    case BuildingState::Locked:
    case BuildingState::WaitingForUpgradeFinish:
      break;
    default:
      engine::Log::ErrorFormat("A building in state {0} was added to an island. Setting it to {1} instead.",
                               NameOf(_state), NameOf(BuildingState::Normal));
      SetState(BuildingState::Normal);
      break;
  }
  // A building loaded as it stood resumes its behaviour at once, not on its next change.
  UpdateBuildingBehaviour();
  // SetState does nothing for an unchanged state, so a building loaded in Normal needs this call
  // to have its statistics counted.
  if (_state == BuildingState::Normal) UpdateStats();
}

void EventIslandBuilding::OnMoved(const GridArea& fromArea, const GridArea& toArea) {
  GridTile::OnMoved(fromArea, toArea);
  // The old area is withdrawn before the assignment below frees it, and the new one is registered
  // in its place. Without this order the manager would be asked to drop an area that no longer
  // exists.
  if (_stoepsManager != nullptr) _stoepsManager->DeregisterStoepArea(*_stoepArea);
  _stoepArea = std::make_unique<isle::StoepArea>(toArea, _buildingProperties->HasStoep(), _state == BuildingState::Normal);
  if (_stoepsManager != nullptr) _stoepsManager->RegisterStoepArea(*_stoepArea);
  // Road, stoep neighbours and boost all depend on the island around the new tiles, so off an
  // island there is nothing to refresh.
  if (!CurrentIslandRegistration()) return;
  UpdateWithNeighbours();
  UpdateBuildingBehaviour();
  UpdateBoostPercentage();
}

// The building gives up its own registrations before the base class does its part.
// LeaveStoepsManager still needs _stoepArea, which stays until the destructor.
void EventIslandBuilding::OnDestroyed() {
  // A destroyed building pays for nothing more, also when an answer it asked for comes later.
  _lifetime.Cancel();
  StopRoutines();
  StopListeningToExpansions();
  _accessoryClaim.Withdraw();
  LeaveStoepsManager();
  GridTile::OnDestroyed();
}

// The null pointer doubles as the mark for not being registered, so leaving the island, Destroy
// and the destructor can all call this in turn.
void EventIslandBuilding::LeaveStoepsManager() {
  if (_stoepsManager == nullptr) return;
  _stoepsManager->DeregisterStoepArea(*_stoepArea);
  _stoepsManager = nullptr;
}

// Views refresh on the state event even though the state stays.
void EventIslandBuilding::OnExpansionUnlocked() {
  // The event fires for any block on the island. A building that stands on two blocks keeps
  // listening after the first opens and reacts when the second does.
  if (IsExpansionLocked()) return;
  StopListeningToExpansions();
  StateChangedEvent.Fire(_state);
}

void EventIslandBuilding::StopListeningToExpansions() {
  if (_expansionManager == nullptr) return;
  _expansionManager->ExpansionUnlockedEvent.Remove(_expansionUnlockedHandle);
  _expansionManager = nullptr;
  _expansionUnlockedHandle = 0;
}

void EventIslandBuilding::UpdateWithNeighbours() {
  if (_stoepsManager != nullptr) _stoepsManager->UpdateArea(*_stoepArea);
  CheckRoad();
}

// A change from 20 to 35 during construction is stored, but the statistics wait until SetState
// enters Normal. An unchanged value ends here, which absorbs repeated calls from the island's
// boost listener.
void EventIslandBuilding::UpdateBoostPercentage() {
  if (!CurrentIslandRegistration()) return;
  const std::int32_t boost = CurrentIslandRegistration()->Island().BoostGrid().GetBoostInArea(Area());
  if (boost == _currentBoostPercentage) return;
  _currentBoostPercentage = boost;
  if (_state == BuildingState::Normal) UpdateStats();
}

// No exception for buildings on water: an event island has none.
void EventIslandBuilding::CheckRoad() {
  // Starts from the current value, so a building that needs a road keeps its last answer while it
  // is on no island. One that needs none always counts as connected.
  bool hasRoad = _hasRoad;
  if (!_buildingProperties->CheckForRoad()) {
    hasRoad = true;
  } else if (CurrentIslandRegistration()) {
    hasRoad = CurrentIslandRegistration()->Island().IsometricGrid().ContainsDirectNeighbour(
        Area(), [](const IGridObject& neighbour) { return dynamic_cast<const Road*>(&neighbour) != nullptr; });
  }
  if (hasRoad == _hasRoad) return;
  // Stored before the refresh, which reads it, and announced last so that listeners see the
  // finished result.
  _hasRoad = hasRoad;
  UpdateBuildingBehaviour();
  if (_state == BuildingState::Normal) UpdateStats();
  HasRoadChangedEvent.Fire(_hasRoad);
}

// The keys match those read in the constructor, so a field added here must be read there too, with
// a default for saves that lack it. The boost is written unclamped.
StorageDictionary EventIslandBuilding::Serialize() const {
  StorageDictionary storage = GridTile::Serialize();
  storage.SetEnum(StateKey, _state);
  storage.Set(HasRoadKey, _hasRoad);
  storage.Set(BoostedPercentageKey, _currentBoostPercentage);
  storage.SetEnum(BuildingObtainSourceKey, _buildingObtainSource);
  storage.Set(LevelKey, _currentLevel);
  storage.Set(AccessoryIndexKey, AccessoryIndex());
  // All three processes are handed the storage, each under its own key; the saved state decides
  // which one is read back.
  _construction.Write(storage, ConstructionUpspeedableProcessKey);
  _demolition.Write(storage, DemolishUpspeedableProcessKey);
  _upgrade.Write(storage, UpgradeUpspeedableProcessKey);
  return storage;
}

}  // namespace isle
