/*
 * Carries one building through its life: purchase, construction, upgrades, moves, storage in the
 * warehouse and demolition. A request goes to the payments object, whose callback starts a timed
 * process or, for an instant purchase, goes straight to a waiting state; a press in that waiting
 * state collects the reward and brings the building to Normal. SetState stores the new state and
 * refreshes the building before it tells listeners. Joining an island registers the building with
 * that island's managers through stored pointers, which are cleared again on leaving. Serialize
 * writes the fields and processes that the constructor reads back.
 */
#include "src/buildings/building/building.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "src/buildings/building/any_building_state_changed.h"
#include "src/builder/building_builder/building_builder_request.h"
#include "src/popups/build_confirm_popup/build_confirm_popup_request.h"
#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/backend/visiting/visiting_building.h"
#include "src/buildings/building_manager/i_building_feature_manager.h"
#include "src/buildings/building_warehouse/i_building_warehouse_manager.h"
#include "src/buildings/dependencies/building_analytics_events.h"
#include "src/citylife/roads/road.h"
#include "src/citylife/walkers/walker_spawner_manager.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/model/legacy_feature_flags.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/popups/building_popup/built_building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/speedup_popup/speedup_popup_request.h"

namespace isle {

namespace {

// Held in the loop's run state. The unnamed namespace keeps the type private, so other files reach
// the event only through the two functions below.
struct AnyBuildingState {
  engine::Event<BuildingState> changed;
};

}  // namespace

// Creates the event on first use, so this is the one to call for adding a handler.
engine::Event<BuildingState>* AnyBuildingStateChangedEvent() {
  engine::Loop* loop = engine::Loop::Current();
  return loop != nullptr ? &loop->RunState<AnyBuildingState>().changed : nullptr;
}

// Creates nothing, which lets SetState fire without making an event that has no listeners.
engine::Event<BuildingState>* FindAnyBuildingStateChangedEvent() {
  engine::Loop* loop = engine::Loop::Current();
  AnyBuildingState* state = loop != nullptr ? loop->FindRunState<AnyBuildingState>() : nullptr;
  return state != nullptr ? &state->changed : nullptr;
}


namespace {

// A key price decides first: a Common building bought with silver keys counts as KeyDeals, instant
// or not. After that only the rarity matters, and whatever is not Common counts as a gold
// building, even if the price is in another currency.
CurrenciesSpentReason ConstructionSpentReason(const Currency& price, BuildingRarity rarity, bool instant) {
  const CurrencyType type = price.ToCurrencyType();
  if (type == CurrencyType::SilverKey || type == CurrencyType::GoldKey) return CurrenciesSpentReason::KeyDeals;
  if (rarity == BuildingRarity::Common) {
    return instant ? CurrenciesSpentReason::CashBuildingInstant : CurrenciesSpentReason::CashBuilding;
  }
  return instant ? CurrenciesSpentReason::GoldBuildingInstant : CurrenciesSpentReason::GoldBuilding;
}

// A multiplier from a server may be anything; the icons stay within what the animation shows.
int FlyingIcons(const engine::Decimal& multiplier) {
  // Ties go to the even number, so 2.5 gives 2 icons and 3.5 gives 4.
  const engine::Decimal rounded = engine::Decimal::Round(multiplier, engine::MidpointRounding::ToEven);
  if (rounded <= engine::Decimal::Zero) return 0;
  // Compared as decimals before the conversion, so a multiplier too large for 32 bits never
  // reaches ToInt32.
  if (rounded >= engine::Decimal(FlyingCurrenciesData::kMaxFlyingCurrencies)) {
    return FlyingCurrenciesData::kMaxFlyingCurrencies;
  }
  return rounded.ToInt32();
}

}  // namespace

// Reads back what Serialize wrote and takes a default for each key that is absent, so empty
// storage gives a Preview building at level 0 without a road. The storage parameter has been moved
// into GridTile by the time the members are set up, so they must read it through Storage().
Building::Building(StorageDictionary storage, const BuildingInstanceData<isle::BuildingProperties>& instanceData,
                   const BuildingDependencies& dependencies)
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
      _upgrade(*this, dependencies, BuildingProcessType::Upgrade),
      _payments(dependencies, instanceData.Properties()) {
  // A stoep is accessible only in Normal; SetState and OnMoved keep the same rule.
  _stoepArea = std::make_unique<isle::StoepArea>(Area(), _buildingProperties->HasStoep(), _state == BuildingState::Normal);
  // A saved process is read back only in a state it belongs to. The matching start routine is
  // called later, from OnIslandChanged, once the building has an island.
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
      // Only a timed upgrade leaves its process; without one the instant reward is due.
      if (Storage().Contains(UpgradeUpspeedableProcessKey)) _upgrade.Restore(Storage(), UpgradeUpspeedableProcessKey);
      break;
    default:
      break;
  }
  // Paired with Withdraw, which both OnDestroyed and the destructor call, so withdrawing twice
  // must do no harm.
  _accessoryClaim.Register();
}

// Repeats the clean-up of OnDestroyed for a building that is freed without being destroyed in the
// game. The leave functions and StopListeningToExpansions do nothing the second time, because they
// clear their pointers. The managers they point to must still exist here if the building has not
// left them.
Building::~Building() {
  LeaveStoepsManager();
  LeaveWalkerRegistrar();
  StopRoutines();
  StopListeningToExpansions();
  _accessoryClaim.Withdraw();
}

// Listeners get the index the claim holds after the change, not the argument, and are told even
// when the index stays the same.
void Building::SetAccessoryIndex(std::int32_t accessoryIndex) {
  _accessoryClaim.Replace(accessoryIndex);
  AccessoryIndexChangedEvent.Fire(_accessoryClaim.AccessoryIndex());
}

// Also true in the two waiting states, where the work is over but the player has not yet pressed
// to finish it. Movable relies on this list.
bool Building::IsUnderConstruction() const {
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

namespace {

// An empty list gives the invalid currency.
template <class T>
T AtLevel(const std::vector<T>& values, std::int32_t level, T empty) {
  // Must come before the clamp: a size of 0 would give an upper bound of -1, below the lower
  // bound, which std::clamp does not allow.
  if (values.empty()) return empty;
  // Levels outside the list use its nearest end: with three values, level 5 reads the third and
  // level -1, which a broken save may hold, reads the first.
  const auto index = static_cast<std::size_t>(std::clamp<std::int32_t>(level, 0, static_cast<std::int32_t>(values.size()) - 1));
  return values[index];
}

}  // namespace

// This and the getters below use the level being left, so the upgrade from level 0 to 1 reads
// entry 0. FinishUpgrade therefore has to take the reward before it raises the level.
Currency Building::TimedUpgradeCost() const {
  return AtLevel(_buildingProperties->TimedUpgradeCosts(), _currentLevel, Currency::Invalid);
}
Currency Building::TimedUpgradeReward() const {
  return AtLevel(_buildingProperties->TimedUpgradeRewards(), _currentLevel, Currency::Invalid);
}
// An empty list gives 0 seconds, and FinishUpgrade pays the instant reward for a process without
// duration.
std::int32_t Building::TimedUpgradeDuration() const {
  return AtLevel(_buildingProperties->TimedUpgradeDurationsSeconds(), _currentLevel, 0);
}
Currency Building::InstantUpgradeCost() const {
  return AtLevel(_buildingProperties->InstantUpgradeCosts(), _currentLevel, Currency::Invalid);
}
Currency Building::InstantUpgradeReward() const {
  return AtLevel(_buildingProperties->InstantUpgradeRewards(), _currentLevel, Currency::Invalid);
}

// Limits only what is read here: a stored boost of 130 gives 100 and one of -20 gives 0, while the
// field and the save keep the full value.
std::int32_t Building::ClampedBoostPercentage() const { return std::clamp(_currentBoostPercentage, 0, 100); }

const XPLevelRequirement* Building::UpgradeUnlockLevelRequirement() const {
  const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
  return features != nullptr ? &features->UpgradeUnlockLevelRequirement() : nullptr;
}

// A missing requirement, as when there is no feature manager, does not block the upgrade. The
// maximum is the highest level that can be reached: with a maximum of 3, levels 0 to 2 can be
// upgraded and level 3 cannot.
bool Building::IsUpgradeAvailable() const {
  const XPLevelRequirement* requirement = UpgradeUnlockLevelRequirement();
  return (requirement == nullptr || requirement->IsUnlocked()) && _currentLevel < _buildingProperties->MaximumLevel();
}

void Building::OnLongPressed() {
  isle::PopupManager* popups = _dependencies->PopupManager();
  // The builder that carries out the move belongs to the island, so a building without an island
  // cannot be moved this way.
  if (!Movable() || popups == nullptr || !CurrentIslandRegistration()) return;
  popups->RequestSinglePopup(std::make_shared<BuildConfirmPopupRequest>(
      CurrentIslandRegistration()->Island().BuildingBuilder(), std::make_shared<MoveBuildingBuilderRequest>(*this),
      false));
}

// In Normal the properties alone decide. While work is under way the feature must be on as well,
// and without a feature manager it counts as off. In the remaining states, such as Preview, Locked
// and Destroyed, the building stays put.
bool Building::Movable() const {
  if (_state == BuildingState::Normal) return _buildingProperties->Movable();
  const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
  if (features != nullptr && features->MovableWhileConstructingEnabled()) {
    return _buildingProperties->Movable() && IsUnderConstruction();
  }
  return false;
}

bool Building::CanMoveToWarehouse() const {
  return _state == BuildingState::Normal && _buildingProperties->Movable() &&
         _dependencies->BuildingWarehouseManager().VacantUnlockedSlots() > 0;
}

// Without a feature manager only decorations can be demolished.
bool Building::IsDemolishEnabled() const {
  const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
  if (features != nullptr) return features->IsDemolishEnabled(_buildingProperties->BuildingType());
  return _buildingProperties->BuildingType() == BuildingType::Decoration;
}

// False while the building is on no island, since there are no expansions to ask.
bool Building::IsExpansionLocked() const {
  const auto& registration = CurrentIslandRegistration();
  return registration && !IsAreaUnlocked(registration->Island().ExpansionManager(), Area());
}

// Goes by the state and not by which process exists: in WaitingForUpgradeFinish a timed upgrade
// still keeps its process, yet this gives null.
const CraneProcess* Building::GetCurrentCraneProcess() const {
  switch (_state) {
    case BuildingState::Constructing:
      return ConstructionCraneProcess();
    case BuildingState::Demolishing:
      return DemolishCraneProcess();
    case BuildingState::Upgrading:
      return UpgradeCraneProcess();
    default:
      return nullptr;
  }
}

void Building::SetState(BuildingState state) {
  // Setting the same state again is silent, so callers need not compare first. Code that wants
  // views to refresh without a change has to fire the event itself, as OnExpansionUnlocked does.
  if (state == _state) return;
  // The field is set before anything else runs, because the behaviour, the stats and the handlers
  // may read it. The events come last so that handlers find a building that is already up to date.
  _state = state;
  UpdateBuildingBehaviour();
  if (_state == BuildingState::Normal) UpdateStats();
  _stoepArea->SetAccessible(_state == BuildingState::Normal);
  StateChangedEvent.Fire(_state);
  if (engine::Event<BuildingState>* any = FindAnyBuildingStateChangedEvent()) any->Fire(_state);
}

void Building::StartConstructing(const Currency& price, bool instant, PurchaseCallback callback,
                                 std::function<bool()> stillPlaceable) {
  Purchase(price, instant, ConstructionSpentReason(price, _buildingProperties->BuildingRarity(), instant),
           std::move(callback), std::move(stillPlaceable));
}

// Only a Locked building can be unlocked. The purchase then takes the same path as a new
// construction and ends in WaitingForConstructionFinish, so the press that finishes it treats the
// building as new.
void Building::Unlock(const Currency& price, bool instant) {
  if (_state != BuildingState::Locked) {
    engine::Log::ErrorFormat("Trying to unlock {0} while its state is '{1}'", ToString(), NameOf(_state));
    return;
  }
  Purchase(price, instant, CurrenciesSpentReason::LockedBuilding, {});
}

// A payment the player completes later through a popup is taken only while nothing else started
// meanwhile; a second unlock press would otherwise be paid for nothing.
void Building::Purchase(const Currency& price, bool instant, CurrenciesSpentReason reason, PurchaseCallback callback,
                        std::function<bool()> stillPlaceable) {
  // Remembers the state at the time of asking. With two unlock payments open, the first turns
  // Locked into Constructing, and the second then finds that the state no longer matches.
  const BuildingState from = _state;
  auto stillWanted = [this, from, stillPlaceable] { return _state == from && (!stillPlaceable || stillPlaceable()); };
  _payments.PayForPurchase(
      price, instant, reason, stillWanted, [this, instant, stillWanted, callback](bool paid, CraneType craneType) {
        if (paid && instant) {
          // A building that has moved on meanwhile must not be pulled back into the waiting state.
          if (stillWanted()) SetState(BuildingState::WaitingForConstructionFinish);
        } else if (paid) {
          StartConstructionRoutine(craneType);
          const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
          // Once the routine has begun the state is Constructing, so this press opens the speedup
          // popup.
          if (features != nullptr && features->CutTimeInHalfConstructingPopupEnabled()) OnPressed();
        }
        // Called last, after any change of state, and also with false when nothing was paid.
        if (callback) callback(paid);
      });
}

void Building::OverrideConstructionDuration(double seconds) { _construction.OverrideDuration(seconds); }

void Building::StartConstructionRoutine(CraneType craneType) {
  // Reached from a payment and again from OnIslandChanged for a building already in Constructing;
  // a routine that is under way must not be started twice.
  if (_construction.IsRunning()) return;
  if (!CanRunProcesses()) {
    engine::Log::ErrorFormat("{0} cannot be constructed without the game's clock and routine runner.", ToString());
    return;
  }
  // The state is Constructing when this returns.
  _construction.Run(
      _buildingProperties->ConstructionDurationSeconds(), craneType, _buildingProperties->ConstructionCranes(),
      [this] { SetState(BuildingState::Constructing); },
      [this](bool) {
        // Dropped before the state changes, so handlers of the state event no longer see a
        // construction process.
        _construction.Drop();
        SetState(BuildingState::WaitingForConstructionFinish);
      });
}

// Neither drops the processes nor changes the state, so when the building joins an island again
// OnIslandChanged can start the routine that fits the state.
void Building::StopRoutines() {
  _construction.Stop();
  _demolition.Stop();
  _upgrade.Stop();
}

void Building::StartUpgrade(const Currency& cost, bool instant) {
  if (!CanStartUpgrade() || _dependencies->Balance() == nullptr) return;
  // A payment the player completes later through a popup is taken only while the upgrade can still start.
  _payments.PayForUpgrade(
      cost, instant, [this] { return _state == BuildingState::Normal; },
      [this, instant](CraneType craneType) {
        if (instant) {
          // FinishUpgrade picks the reward by looking for a timed process; one left here would
          // turn the instant reward into the timed one.
          _upgrade.Drop();
          SetState(BuildingState::WaitingForUpgradeFinish);
          return;
        }
        StartUpgradeRoutine(craneType);
        const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
        if (features != nullptr && features->CutTimeInHalfUpgradingPopupEnabled()) OnPressed();
      });
}

void Building::StartUpgradeRoutine(CraneType craneType) {
  if (_upgrade.IsRunning()) return;
  if (!CanRunProcesses()) {
    engine::Log::ErrorFormat("{0} cannot be upgraded without the game's clock and routine runner.", ToString());
    return;
  }
  // The process stays when it ends: it tells the press which reward is due.
  _upgrade.Run(
      TimedUpgradeDuration(), craneType, _buildingProperties->TimedUpgradeCranes(),
      [this] { SetState(BuildingState::Upgrading); },
      [this](bool) { SetState(BuildingState::WaitingForUpgradeFinish); });
}

void Building::FinishUpgrade() {
  const CraneUpspeedableProcess* process = _upgrade.UpspeedableProcess();
  // Read, together with the reward, before Drop: afterwards nothing would tell a timed upgrade
  // from an instant one, and the pointer must not be used.
  const bool timed = process != nullptr && process->Duration() > 0;
  const Currency reward = timed ? TimedUpgradeReward() : InstantUpgradeReward();
  _upgrade.Drop();
  // An empty reward list gives the invalid currency. The upgrade still goes through then, but pays
  // nothing and fires no reward event.
  if (reward.IsValid()) {
    if (Balance* balance = _dependencies->Balance()) {
      // The reward's 64-bit value also serves as a 32-bit count for the animation, hence the
      // limits: 3,000,000,000 becomes 2,147,483,647 there, while the amount earned stays whole.
      balance->EarnCurrencies(reward, CurrenciesEarnedReason::BuildingUpgrade,
                              FlyingCurrenciesData(nullptr, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                                                reward.Value(), 0, std::numeric_limits<std::int32_t>::max())),
                                                   engine::Decimal::One));
    }
    RewardEarnedEvent.Fire(reward, engine::Decimal::One);
  }
  // A broken save may hold any level; it stops at the top of the range.
  if (_currentLevel < std::numeric_limits<std::int32_t>::max()) ++_currentLevel;
  if (GameStats* stats = _dependencies->GameStats()) stats->BuildingUpgraded(_currentLevel);
  // Comes after the level is raised, because entering Normal updates the stats. The finished event
  // follows, when both the level and the state are final.
  SetState(BuildingState::Normal);
  UpgradeFinishedEvent.Fire(*this);
}

void Building::StartDemolishing() {
  if (!Destructible()) {
    engine::Log::Error("This '" + _buildingProperties->BaseKey() + "' cannot be demolished right now!");
    return;
  }
  const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
  // With the feature off, or without a feature manager, the payment asks for no cranes.
  const std::int32_t required =
      features != nullptr && features->DemolishCraneEnabled() ? _buildingProperties->DemolishCranes() : 0;
  // Destructible is passed along as a question to ask again, since the building may have changed
  // before the payment is answered.
  _payments.PayForDemolition(
      required, [this] { return Destructible(); }, [this](CraneType craneType) { StartDemolishRoutine(craneType); });
}

void Building::StartDemolishRoutine(CraneType craneType) {
  if (_demolition.IsRunning()) return;
  if (!CanRunProcesses()) {
    engine::Log::ErrorFormat("{0} cannot be demolished without the game's clock and routine runner.", ToString());
    return;
  }
  _demolition.Run(
      _buildingProperties->DemolishDurationSeconds(), craneType, _buildingProperties->DemolishCranes(),
      [this] { SetState(BuildingState::Demolishing); }, [this](bool cancelled) { FinishDemolishing(cancelled); });
}

// A cancelled demolition only brings the building back to Normal. Otherwise Destroyed is announced
// while the building still exists, and Destroy comes last because it may free this object.
void Building::FinishDemolishing(bool cancelled) {
  _demolition.Drop();
  if (cancelled) {
    SetState(BuildingState::Normal);
    return;
  }
  BuildingAnalyticsEvents::BuildingDemolished(_buildingProperties->BaseKey());
  SetState(BuildingState::Destroyed);
  Destroy();
}

void Building::FinishConstruction(bool isNewBuilding) {
  // The building becomes Normal whether or not a reward is due; the checks below decide only about
  // the XP.
  SetState(BuildingState::Normal);
  const BuildingXpSourcesProperties* xpSources = _dependencies->BuildingXpSourcesProperties();
  Balance* balance = _dependencies->Balance();
  if (!isNewBuilding || xpSources == nullptr || balance == nullptr) return;
  const Currency& reward = _buildingProperties->ConstructionReward();
  // Only XP is paid here, and only if the way the building was obtained earns it; a construction
  // reward in another currency is skipped.
  if (!xpSources->ShouldAwardXP(_buildingObtainSource) || reward.ToCurrencyType() != CurrencyType::XP) return;
  if (const XPLevel* xpLevel = _dependencies->XPLevel(); xpLevel != nullptr && xpLevel->HasReachedMaxLevel()) return;
  const engine::Decimal multiplier = _dependencies->LiveOpsEventQueryManager().GetXPMultiplier();
  const Currency earned = (Currencies{reward} * multiplier).GetCurrency(reward.Name());
  // The icons follow the multiplier and not the amount: with a multiplier of 2, a reward of 500
  // asks for two icons, within the animation's maximum.
  balance->EarnCurrencies(earned, CurrenciesEarnedReason::BuildingConstruction,
                          FlyingCurrenciesData(nullptr, FlyingIcons(multiplier), multiplier));
  RewardEarnedEvent.Fire(earned, multiplier);
}

void Building::BuildFromWarehouse(bool isNewBuilding, std::int32_t level) {
  // The level is set first, because FinishConstruction enters Normal and updates the stats. A
  // building that is not new gets no construction reward; a new one keeps its state here.
  _currentLevel = level;
  if (!isNewBuilding) FinishConstruction(false);
}

bool Building::TryMoveToWarehouse() {
  if (!CanMoveToWarehouse()) return false;
  // Read before the building leaves its island, which may free it once this call returns.
  const isle::BuildingProperties& properties = *_buildingProperties;
  const std::int32_t accessoryIndex = AccessoryIndex();
  const std::int32_t level = _currentLevel;
  const isle::BuildingObtainSource source = _buildingObtainSource;
  IBuildingWarehouseManager<isle::BuildingProperties>& warehouse = _dependencies->BuildingWarehouseManager();
  SetState(BuildingState::Destroyed);
  Destroy();
  // Uses only the locals read above and no member, since the building may be gone by now.
  warehouse.SaveBuilding(properties, accessoryIndex, level, false, source,
                         FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
  return true;
}

void Building::RequestSpeedupPopup(const CraneProcess* craneProcess) {
  PopupManager* popups = _dependencies->PopupManager();
  if (popups == nullptr || craneProcess == nullptr) return;
  popups->RequestSinglePopup(SpeedupPopupRequest::CreateForCraneProcess(*craneProcess));
}

// The state alone decides what a press does, and in the waiting states the press itself completes
// the work. The payment callbacks also call this to show the speedup popup without waiting for the
// player.
void Building::OnPressed() {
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
    case BuildingState::Normal:
    case BuildingState::Locked:
      if (PopupManager* popups = _dependencies->PopupManager()) {
        popups->RequestSinglePopup(std::make_shared<BuiltBuildingPopupRequest>(*this));
      }
      return;
    case BuildingState::WaitingForConstructionFinish:
      FinishConstruction(true);
      return;
    case BuildingState::WaitingForUpgradeFinish:
      FinishUpgrade();
      return;
    case BuildingState::Preview:
    case BuildingState::Destroyed:
      engine::Log::ErrorFormat("A building in state {0} was pressed. This building might be broken.", NameOf(_state));
      return;
    default:
      return;
  }
}

void Building::OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                               const std::optional<Registration>& newIslandRegistration) {
  // The old island's managers are reached through the stored pointers, so they must be left before
  // the new island's managers overwrite those pointers. The base class is told next, because the
  // code further down reads the current registration.
  StopListeningToExpansions();
  LeaveStoepsManager();
  LeaveWalkerRegistrar();
  GridTile::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
  if (!newIslandRegistration) {
    StopRoutines();
    return;
  }
  _stoepsManager = &newIslandRegistration->Island().StoepsManager();
  _stoepsManager->RegisterStoepArea(*_stoepArea);
  if (isle::WalkerSpawnerManager* walkers = newIslandRegistration->Island().WalkerSpawnerManager()) {
    _walkerRegistrar = walkers;
    _walkerReservations = _walkerRegistrar->RegisterBuilding(*this);
  }
  // Only a locked building listens. The handler captures this, so the handle is kept and removed
  // on leaving the island, on destruction and in the destructor.
  if (IsExpansionLocked()) {
    _expansionManager = &newIslandRegistration->Island().ExpansionManager();
    _expansionUnlockedHandle =
        _expansionManager->ExpansionUnlockedEvent.Add([this](IExpansionBlock&, const Currency&) { OnExpansionUnlocked(); });
  }
  // A building keeps an accessory it already has, such as one from its save. A negative answer
  // means there is none to give, and the building stays without.
  if (AccessoryIndex() == AccessoryIndexUsage::NoAccessory) {
    if (AccessoryIndexRegistrar* registrar = _dependencies->AccessoryIndexRegistrar()) {
      const std::int32_t next = registrar->GetNextAccessoryIndex(*_buildingProperties);
      if (next >= 0) SetAccessoryIndex(next);
    }
  }
  // Work that was under way when the building was saved or left its island goes on from here; the
  // waiting states need only a press.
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
  // Needed for a building that arrives without a change of state: one restored as Normal never
  // went through SetState, so nothing has refreshed its behaviour or stats yet.
  UpdateBuildingBehaviour();
  if (_state == BuildingState::Normal) UpdateStats();
}

void Building::OnMoved(const GridArea& fromArea, const GridArea& toArea) {
  GridTile::OnMoved(fromArea, toArea);
  // The manager was given this very object, so it has to let go before the assignment below frees
  // it.
  if (_stoepsManager != nullptr) _stoepsManager->DeregisterStoepArea(*_stoepArea);
  _stoepArea = std::make_unique<isle::StoepArea>(toArea, _buildingProperties->HasStoep(), _state == BuildingState::Normal);
  if (_stoepsManager != nullptr) _stoepsManager->RegisterStoepArea(*_stoepArea);
  // Roads, neighbours and boosts all come from the island, so there is nothing to update without
  // one.
  if (!CurrentIslandRegistration()) return;
  UpdateWithNeighbours();
  UpdateBuildingBehaviour();
  UpdateBoostPercentage();
}

void Building::OnDestroyed() {
  // A destroyed building pays for nothing more, also when an answer it asked for comes later.
  _payments.Cancel();
  _lifetime.Cancel();
  StopRoutines();
  StopListeningToExpansions();
  _accessoryClaim.Withdraw();
  LeaveStoepsManager();
  LeaveWalkerRegistrar();
  GridTile::OnDestroyed();
}

// A null pointer means not registered, which makes this harmless to call again from
// OnIslandChanged, OnDestroyed and the destructor.
void Building::LeaveStoepsManager() {
  if (_stoepsManager == nullptr) return;
  _stoepsManager->DeregisterStoepArea(*_stoepArea);
  _stoepsManager = nullptr;
}

void Building::LeaveWalkerRegistrar() {
  _walkerReservations.clear();
  if (_walkerRegistrar == nullptr) return;
  // Cleared before the call, so that if deregistering leads back here, the second call finds
  // nothing to do.
  IWalkerRegistrar* registrar = std::exchange(_walkerRegistrar, nullptr);
  registrar->DeregisterBuilding(*this);
}

// Views refresh on the state event even though the state stays.
void Building::OnExpansionUnlocked() {
  // The event reports any expansion, and the one just unlocked may lie elsewhere; the building
  // then goes on listening.
  if (IsExpansionLocked()) return;
  // Removes the handler that is running at this moment, so nothing after this may rely on the
  // handler's own captures.
  StopListeningToExpansions();
  StateChangedEvent.Fire(_state);
}

void Building::StopListeningToExpansions() {
  if (_expansionManager == nullptr) return;
  _expansionManager->ExpansionUnlockedEvent.Remove(_expansionUnlockedHandle);
  _expansionManager = nullptr;
  _expansionUnlockedHandle = 0;
}

void Building::UpdateWithNeighbours() {
  if (_stoepsManager != nullptr) _stoepsManager->UpdateArea(*_stoepArea);
  CheckRoad();
}

void Building::UpdateBoostPercentage() {
  if (!CurrentIslandRegistration()) return;
  const std::int32_t boost = CurrentIslandRegistration()->Island().BoostGrid().GetBoostInArea(Area());
  // The sum is stored as it comes, without the limits of ClampedBoostPercentage. Outside Normal
  // the stats can wait, because SetState updates them when the building becomes Normal.
  if (boost == _currentBoostPercentage) return;
  _currentBoostPercentage = boost;
  if (_state == BuildingState::Normal) UpdateStats();
}

void Building::CheckRoad() {
  // Starts from the known value, so a building that needs a road but is on no island keeps its
  // last answer.
  bool hasRoad = _hasRoad;
  const bool onLand = SurfaceTypeExtensions::IsLand(_buildingProperties->SurfaceType());
  const LegacyFeatureFlags* legacy = _dependencies->LegacyFeatureFlags();
  const bool waterNeedsRoads = legacy != nullptr && legacy->WaterBuildingsRequireRoads();
  // A building that needs no road counts as having one. That includes a water building while the
  // legacy flag is off, even if its properties ask for the check.
  if (!_buildingProperties->CheckForRoad() || (!onLand && !waterNeedsRoads)) {
    hasRoad = true;
  } else if (CurrentIslandRegistration()) {
    hasRoad = CurrentIslandRegistration()->Island().IsometricGrid().ContainsDirectNeighbour(
        Area(), [](const IGridObject& neighbour) { return dynamic_cast<const Road*>(&neighbour) != nullptr; });
  }
  // Handlers hear only real changes, and only after the behaviour and stats have taken in the new
  // value.
  if (hasRoad == _hasRoad) return;
  _hasRoad = hasRoad;
  UpdateBuildingBehaviour();
  if (_state == BuildingState::Normal) UpdateStats();
  HasRoadChangedEvent.Fire(_hasRoad);
}

// The keys and types must match what the constructor reads, or a loaded building silently falls
// back to defaults.
StorageDictionary Building::Serialize() const {
  StorageDictionary storage = GridTile::Serialize();
  storage.SetEnum(StateKey, _state);
  storage.Set(HasRoadKey, _hasRoad);
  storage.Set(BoostedPercentageKey, _currentBoostPercentage);
  storage.SetEnum(BuildingObtainSourceKey, _buildingObtainSource);
  storage.Set(LevelKey, _currentLevel);
  storage.Set(AccessoryIndexKey, AccessoryIndex());
  _construction.Write(storage, ConstructionUpspeedableProcessKey);
  _demolition.Write(storage, DemolishUpspeedableProcessKey);
  // The presence of this key matters on loading: in WaitingForUpgradeFinish it tells the
  // constructor that the upgrade was a timed one.
  _upgrade.Write(storage, UpgradeUpspeedableProcessKey);
  return storage;
}

VisitingStorageDictionary Building::CreateVisitingStorage() const { return VisitingBuilding::CreateVisitingStorage(*this); }

}  // namespace isle
