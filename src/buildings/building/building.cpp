#include "src/buildings/building/building.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "src/adsanalytics/ads/base_video_ads_manager.h"
#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/backend/visiting/visiting_building.h"
#include "src/buildings/building_manager/i_building_feature_manager.h"
#include "src/buildings/building_warehouse/i_building_warehouse_manager.h"
#include "src/buildings/cranes/i_crane_manager.h"
#include "src/buildings/dependencies/building_analytics_events.h"
#include "src/citylife/roads/road.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/model/legacy_feature_flags.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/popups/building_popup/built_building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/speedup_popup/speedup_popup_request.h"

namespace isle {

engine::Event<BuildingState> Building::AnyStateChangedEvent;

namespace {

CurrenciesSpentReason ConstructionSpentReason(const Currency& price, BuildingRarity rarity, bool instant) {
  const CurrencyType type = price.ToCurrencyType();
  if (type == CurrencyType::SilverKey || type == CurrencyType::GoldKey) return CurrenciesSpentReason::KeyDeals;
  if (rarity == BuildingRarity::Common) {
    return instant ? CurrenciesSpentReason::CashBuildingInstant : CurrenciesSpentReason::CashBuilding;
  }
  return instant ? CurrenciesSpentReason::GoldBuildingInstant : CurrenciesSpentReason::GoldBuilding;
}

bool IsPaid(const Currency& currency) { return currency.IsValid() && currency.Value() > 0; }

// A multiplier from a server may be anything; the icons stay within what the animation shows.
int FlyingIcons(const engine::Decimal& multiplier) {
  const engine::Decimal rounded = engine::Decimal::Round(multiplier, engine::MidpointRounding::ToEven);
  if (rounded <= engine::Decimal::Zero) return 0;
  if (rounded >= engine::Decimal(FlyingCurrenciesData::kMaxFlyingCurrencies)) {
    return FlyingCurrenciesData::kMaxFlyingCurrencies;
  }
  return rounded.ToInt32();
}

}  // namespace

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
      _accessoryIndexUsage(std::make_unique<isle::AccessoryIndexUsage>(
          instanceData.Properties(), Storage().Get<std::int32_t>(AccessoryIndexKey, AccessoryIndexUsage::NoAccessory))),
      _constructionProcessSettings(ConstructionSettings()),
      _demolishProcessSettings(DemolishSettings()),
      _upgradeProcessSettings(UpgradeSettings()) {
  switch (_state) {
    case BuildingState::Constructing:
      _constructionUpspeedableProcess = RestoreProcess(ConstructionUpspeedableProcessKey, _constructionProcessSettings);
      break;
    case BuildingState::Demolishing:
      _demolishUpspeedableProcess = RestoreProcess(DemolishUpspeedableProcessKey, _demolishProcessSettings);
      break;
    case BuildingState::Upgrading:
      _upgradeUpspeedableProcess = RestoreProcess(UpgradeUpspeedableProcessKey, _upgradeProcessSettings);
      break;
    case BuildingState::WaitingForUpgradeFinish:
      // Only a timed upgrade leaves its process; without one the instant reward is due.
      if (Storage().Contains(UpgradeUpspeedableProcessKey)) {
        _upgradeUpspeedableProcess = RestoreProcess(UpgradeUpspeedableProcessKey, _upgradeProcessSettings);
      }
      break;
    default:
      break;
  }
  RegisterAccessoryIndexUsage();
}

Building::~Building() {
  *_alive = false;
  StopRoutines();
  StopListeningToExpansions();
  DeregisterAccessoryIndexUsage();
}

void Building::RegisterAccessoryIndexUsage() {
  AccessoryIndexRegistrar* registrar = _dependencies->AccessoryIndexRegistrar();
  if (registrar == nullptr || _accessoryIndexRegistered) return;
  registrar->RegisterAccessoryIndexUsage(*_accessoryIndexUsage);
  _accessoryIndexRegistered = true;
}

void Building::DeregisterAccessoryIndexUsage() {
  if (!_accessoryIndexRegistered) return;
  _dependencies->AccessoryIndexRegistrar()->DeregisterAccessoryIndexUsage(*_accessoryIndexUsage);
  _accessoryIndexRegistered = false;
}

void Building::SetAccessoryIndex(std::int32_t accessoryIndex) {
  DeregisterAccessoryIndexUsage();
  _accessoryIndexUsage = std::make_unique<isle::AccessoryIndexUsage>(*_buildingProperties, accessoryIndex);
  RegisterAccessoryIndexUsage();
  AccessoryIndexChangedEvent.Fire(_accessoryIndexUsage->AccessoryIndex());
}

CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings Building::ConstructionSettings() const {
  CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings settings;
  if (const GoldCostBucketsProperties* buckets = _dependencies->GoldCostBucketsProperties()) {
    settings.GoldCostBuckets = &buckets->BuildingConstructionBuckets();
  }
  settings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_BuildingConstruction;
  settings.SpeedupVideoSource = VideoSource::Speedup_BuildingConstruction;
  settings.HalfTimeVideoSource = VideoSource::HalfTime_BuildingConstruction;
  if (const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager()) {
    settings.CanHalfTimeWithVideo = &features->CutTimeInHalfConstructingEnabled();
  }
  return settings;
}

CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings Building::DemolishSettings() const {
  CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings settings;
  if (const GoldCostBucketsProperties* buckets = _dependencies->GoldCostBucketsProperties()) {
    settings.GoldCostBuckets = &buckets->BuildingDemolishBuckets();
  }
  settings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_BuildingDemolish;
  settings.SpeedupVideoSource = VideoSource::Speedup_BuildingDemolish;
  settings.HalfTimeVideoSource = VideoSource::HalfTime_BuildingDemolish;
  return settings;
}

CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings Building::UpgradeSettings() const {
  CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings settings;
  if (const GoldCostBucketsProperties* buckets = _dependencies->GoldCostBucketsProperties()) {
    settings.GoldCostBuckets = &buckets->BuildingUpgradeBuckets();
  }
  settings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_BuildingUpgrade;
  settings.SpeedupVideoSource = VideoSource::Speedup_BuildingUpgrade;
  settings.HalfTimeVideoSource = VideoSource::HalfTime_BuildingUpgrade;
  if (const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager()) {
    settings.CanHalfTimeWithVideo = &features->CutTimeInHalfUpgradingEnabled();
  }
  return settings;
}

bool Building::CanRunProcesses() const {
  return _dependencies->RoutineRunner() != nullptr && _dependencies->Timing() != nullptr &&
         _dependencies->Balance() != nullptr && _dependencies->VideoAds2Manager() != nullptr;
}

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

std::shared_ptr<CraneUpspeedableProcess> Building::RestoreProcess(
    std::string_view key, const CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings& settings) const {
  if (_dependencies->Timing() == nullptr || _dependencies->Balance() == nullptr ||
      _dependencies->VideoAds2Manager() == nullptr) {
    return nullptr;
  }
  // A missing branch gives a process of the stored defaults, which ends at once. The save read
  // is left as it was: a building the island cannot place keeps its entry untouched.
  return std::make_shared<CraneUpspeedableProcess>(Storage().TryGetStorageDict(key).value_or(StorageDictionary()),
                                                   *_dependencies->Timing(), *_dependencies->VideoAds2Manager(),
                                                   *_dependencies->Balance(), settings);
}

std::shared_ptr<CraneUpspeedableProcess> Building::NewProcess(
    double durationSeconds, const CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings& settings,
    CraneType craneType) const {
  return std::make_shared<CraneUpspeedableProcess>(*_dependencies->Timing(), durationSeconds, DeltaTimeType::Game,
                                                   *_dependencies->VideoAds2Manager(), *_dependencies->Balance(),
                                                   settings, craneType);
}

namespace {

// An empty list gives the invalid currency.
template <class T>
T AtLevel(const std::vector<T>& values, std::int32_t level, T empty) {
  if (values.empty()) return empty;
  const auto index = static_cast<std::size_t>(std::clamp<std::int32_t>(level, 0, static_cast<std::int32_t>(values.size()) - 1));
  return values[index];
}

}  // namespace

Currency Building::TimedUpgradeCost() const {
  return AtLevel(_buildingProperties->TimedUpgradeCosts(), _currentLevel, Currency::Invalid);
}
Currency Building::TimedUpgradeReward() const {
  return AtLevel(_buildingProperties->TimedUpgradeRewards(), _currentLevel, Currency::Invalid);
}
std::int32_t Building::TimedUpgradeDuration() const {
  return AtLevel(_buildingProperties->TimedUpgradeDurationsSeconds(), _currentLevel, 0);
}
Currency Building::InstantUpgradeCost() const {
  return AtLevel(_buildingProperties->InstantUpgradeCosts(), _currentLevel, Currency::Invalid);
}
Currency Building::InstantUpgradeReward() const {
  return AtLevel(_buildingProperties->InstantUpgradeRewards(), _currentLevel, Currency::Invalid);
}

std::int32_t Building::ClampedBoostPercentage() const { return std::clamp(_currentBoostPercentage, 0, 100); }

const XPLevelRequirement* Building::UpgradeUnlockLevelRequirement() const {
  const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
  return features != nullptr ? &features->UpgradeUnlockLevelRequirement() : nullptr;
}

bool Building::IsUpgradeAvailable() const {
  const XPLevelRequirement* requirement = UpgradeUnlockLevelRequirement();
  return (requirement == nullptr || requirement->IsUnlocked()) && _currentLevel < _buildingProperties->MaximumLevel();
}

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

bool Building::IsDemolishEnabled() const {
  const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
  if (features != nullptr) return features->IsDemolishEnabled(_buildingProperties->BuildingType());
  return _buildingProperties->BuildingType() == BuildingType::Decoration;
}

bool Building::IsExpansionLocked() const {
  const auto& registration = CurrentIslandRegistration();
  return registration && !IsAreaUnlocked(registration->Island().ExpansionManager(), Area());
}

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
  if (state == _state) return;
  _state = state;
  UpdateBuildingBehaviour();
  if (_state == BuildingState::Normal) UpdateStats();
  StateChangedEvent.Fire(_state);
  AnyStateChangedEvent.Fire(_state);
}

void Building::StartConstructing(const Currency& price, bool instant, PurchaseCallback callback,
                                 std::function<bool()> stillPlaceable) {
  Purchase(price, instant, ConstructionSpentReason(price, _buildingProperties->BuildingRarity(), instant),
           std::move(callback), std::move(stillPlaceable));
}

void Building::Unlock(const Currency& price, bool instant) {
  if (_state != BuildingState::Locked) {
    engine::Log::ErrorFormat("Trying to unlock {0} while its state is '{1}'", ToString(), NameOf(_state));
    return;
  }
  Purchase(price, instant, CurrenciesSpentReason::LockedBuilding, {});
}

void Building::Purchase(const Currency& price, bool instant, CurrenciesSpentReason reason, PurchaseCallback callback,
                        std::function<bool()> stillPlaceable) {
  Balance* balance = _dependencies->Balance();
  if (balance == nullptr) {
    if (callback) callback(false);
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  // A payment the player completes later through a popup is taken only while nothing else started
  // meanwhile; a second unlock press would otherwise be paid for nothing.
  const BuildingState from = _state;
  auto stillWanted = [this, alive, from, stillPlaceable] {
    return !alive.expired() && !_ended && _state == from && (!stillPlaceable || stillPlaceable());
  };
  if (instant) {
    balance->SpendCurrencies(
        price, reason,
        [this, alive, stillWanted, callback](bool success) {
          if (alive.expired()) return;
          if (success && stillWanted()) SetState(BuildingState::WaitingForConstructionFinish);
          if (callback) callback(success);
        },
        0, stillWanted);
    return;
  }
  const std::int32_t cranes = _buildingProperties->ConstructionCranes();
  _dependencies->CraneManager().CheckCraneAvailable(
      [this, alive, stillWanted, balance, price, reason, callback, cranes](const Currency& hireCost) {
        if (alive.expired()) return;
        if (!stillWanted()) {
          if (callback) callback(false);
          return;
        }
        std::vector<std::pair<Currencies, CurrenciesSpentReason>> toSpend;
        if (IsPaid(price)) toSpend.emplace_back(Currencies{price}, reason);
        if (IsPaid(hireCost)) toSpend.emplace_back(Currencies{hireCost}, CurrenciesSpentReason::CraneHire);
        const CraneType craneType = CraneEnumExtension::DetermineCraneType(
            cranes, hireCost, _dependencies->CraneManager().HasTemporaryCraneAvailable());
        const auto onPaid = [this, alive, callback, craneType](bool success) {
          if (alive.expired()) return;
          if (success) {
            StartConstructionRoutine(craneType);
            const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
            if (features != nullptr && features->CutTimeInHalfConstructingPopupEnabled()) OnPressed();
          }
          if (callback) callback(success);
        };
        if (toSpend.empty()) {
          onPaid(true);
        } else {
          balance->SpendMultipleCurrencies(toSpend, onPaid, _buildingProperties->GoldCostAtMax(), stillWanted);
        }
      },
      [alive, callback] {
        if (!alive.expired() && callback) callback(false);
      },
      cranes);
}

void Building::OverrideConstructionDuration(double seconds) {
  if (_constructionUpspeedableProcess) _constructionUpspeedableProcess->OverrideDuration(seconds);
}

std::shared_ptr<const CraneProcess> Building::StartTracking(const std::shared_ptr<CraneUpspeedableProcess>& process,
                                                            BuildingProcessType processType,
                                                            std::int32_t craneCount) {
  return _dependencies->CraneManager().StartTracking(*this, process, processType, process->CraneType(), craneCount);
}

void Building::StopTracking(std::shared_ptr<const CraneProcess>& craneProcess) {
  if (!craneProcess) return;
  const std::shared_ptr<const CraneProcess> stopped = std::move(craneProcess);
  craneProcess.reset();
  _dependencies->CraneManager().StopTracking(*stopped);
}

void Building::StartConstructionRoutine(CraneType craneType) {
  if (_constructionRoutine) return;
  if (!CanRunProcesses()) {
    engine::Log::ErrorFormat("{0} cannot be constructed without the game's clock and routine runner.", ToString());
    return;
  }
  if (!_constructionUpspeedableProcess) {
    _constructionUpspeedableProcess =
        NewProcess(_buildingProperties->ConstructionDurationSeconds(), _constructionProcessSettings, craneType);
  }
  // The runner runs the first step at once, so the state is Constructing when this returns.
  _constructionRoutine = ConstructionRoutine();
  _dependencies->RoutineRunner()->StartRoutine(*_constructionRoutine);
}

engine::Routine Building::ConstructionRoutine() {
  _constructionCraneProcess = StartTracking(_constructionUpspeedableProcess, BuildingProcessType::Construction,
                                            _buildingProperties->ConstructionCranes());
  SetState(BuildingState::Constructing);
  if (!_constructionUpspeedableProcess->IsFinished()) co_yield *_constructionUpspeedableProcess;
  StopTracking(_constructionCraneProcess);
  _constructionUpspeedableProcess.reset();
  _constructionRoutine.reset();
  SetState(BuildingState::WaitingForConstructionFinish);
}

// A routine stopped off its island gives its cranes back; it tracks them again when it resumes.
void Building::StopRoutine(std::optional<engine::Routine>& routine, std::shared_ptr<const CraneProcess>& craneProcess) {
  StopTracking(craneProcess);
  if (!routine) return;
  engine::Routine stopped = std::move(*routine);
  routine.reset();
  if (RoutineRunner* runner = _dependencies->RoutineRunner()) runner->StopRoutine(stopped);
}

void Building::StopRoutines() {
  StopRoutine(_constructionRoutine, _constructionCraneProcess);
  StopRoutine(_demolishRoutine, _demolishCraneProcess);
  StopRoutine(_upgradeRoutine, _upgradeCraneProcess);
}

void Building::StartUpgrade(const Currency& cost, bool instant) {
  Balance* balance = _dependencies->Balance();
  if (!CanStartUpgrade() || balance == nullptr) return;
  std::weak_ptr<bool> alive = _alive;
  // A payment the player completes later through a popup is taken only while the upgrade can still start.
  auto stillWanted = [this, alive] { return !alive.expired() && !_ended && _state == BuildingState::Normal; };
  if (instant) {
    balance->SpendCurrencies(
        cost, CurrenciesSpentReason::BuildingUpgradeInstant,
        [this, stillWanted](bool success) {
          if (!success || !stillWanted()) return;
          _upgradeUpspeedableProcess.reset();
          SetState(BuildingState::WaitingForUpgradeFinish);
        },
        0, stillWanted);
    return;
  }
  const std::int32_t cranes = _buildingProperties->TimedUpgradeCranes();
  _dependencies->CraneManager().CheckCraneAvailable(
      [this, stillWanted, balance, cost, cranes](const Currency& hireCost) {
        if (!stillWanted()) return;
        std::vector<std::pair<Currencies, CurrenciesSpentReason>> toSpend{
            {Currencies{cost}, CurrenciesSpentReason::BuildingUpgrade}};
        if (IsPaid(hireCost)) toSpend.emplace_back(Currencies{hireCost}, CurrenciesSpentReason::CraneHire);
        const CraneType craneType = CraneEnumExtension::DetermineCraneType(
            cranes, hireCost, _dependencies->CraneManager().HasTemporaryCraneAvailable());
        balance->SpendMultipleCurrencies(
            toSpend,
            [this, stillWanted, craneType](bool success) {
              if (!success || !stillWanted()) return;
              StartUpgradeRoutine(craneType);
              const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
              if (features != nullptr && features->CutTimeInHalfUpgradingPopupEnabled()) OnPressed();
            },
            _buildingProperties->GoldCostAtMax(), stillWanted);
      },
      {}, cranes);
}

void Building::StartUpgradeRoutine(CraneType craneType) {
  if (_upgradeRoutine) return;
  if (!CanRunProcesses()) {
    engine::Log::ErrorFormat("{0} cannot be upgraded without the game's clock and routine runner.", ToString());
    return;
  }
  if (!_upgradeUpspeedableProcess) {
    _upgradeUpspeedableProcess = NewProcess(TimedUpgradeDuration(), _upgradeProcessSettings, craneType);
  }
  _upgradeRoutine = UpgradeRoutine();
  _dependencies->RoutineRunner()->StartRoutine(*_upgradeRoutine);
}

engine::Routine Building::UpgradeRoutine() {
  _upgradeCraneProcess =
      StartTracking(_upgradeUpspeedableProcess, BuildingProcessType::Upgrade, _buildingProperties->TimedUpgradeCranes());
  SetState(BuildingState::Upgrading);
  if (!_upgradeUpspeedableProcess->IsFinished()) co_yield *_upgradeUpspeedableProcess;
  StopTracking(_upgradeCraneProcess);
  // The process stays: it tells the press which reward is due.
  _upgradeRoutine.reset();
  SetState(BuildingState::WaitingForUpgradeFinish);
}

void Building::FinishUpgrade() {
  const bool timed = _upgradeUpspeedableProcess && _upgradeUpspeedableProcess->Duration() > 0;
  const Currency reward = timed ? TimedUpgradeReward() : InstantUpgradeReward();
  _upgradeUpspeedableProcess.reset();
  if (reward.IsValid()) {
    if (Balance* balance = _dependencies->Balance()) {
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
  SetState(BuildingState::Normal);
  UpgradeFinishedEvent.Fire(*this);
}

void Building::StartDemolishing() {
  if (!Destructible()) {
    engine::Log::Error("This '" + _buildingProperties->BaseKey() + "' cannot be demolished right now!");
    return;
  }
  const IBuildingFeatureManager* features = _dependencies->BuildingFeatureManager();
  const std::int32_t required =
      features != nullptr && features->DemolishCraneEnabled() ? _buildingProperties->DemolishCranes() : 0;
  std::weak_ptr<bool> alive = _alive;
  auto stillWanted = [this, alive] { return !alive.expired() && !_ended && Destructible(); };
  _dependencies->CraneManager().CheckCraneAvailable(
      [this, stillWanted](const Currency& hireCost) {
        if (!stillWanted()) return;
        const CraneType craneType = CraneEnumExtension::DetermineCraneType(
            _buildingProperties->DemolishCranes(), hireCost, _dependencies->CraneManager().HasTemporaryCraneAvailable());
        if (!IsPaid(hireCost)) {
          StartDemolishRoutine(craneType);
          return;
        }
        Balance* balance = _dependencies->Balance();
        if (balance == nullptr) return;
        balance->SpendCurrencies(
            hireCost, CurrenciesSpentReason::CraneHire,
            [this, stillWanted, craneType](bool success) {
              if (success && stillWanted()) StartDemolishRoutine(craneType);
            },
            0, stillWanted);
      },
      {}, required);
}

void Building::StartDemolishRoutine(CraneType craneType) {
  if (_demolishRoutine) return;
  if (!CanRunProcesses()) {
    engine::Log::ErrorFormat("{0} cannot be demolished without the game's clock and routine runner.", ToString());
    return;
  }
  if (!_demolishUpspeedableProcess) {
    _demolishUpspeedableProcess =
        NewProcess(_buildingProperties->DemolishDurationSeconds(), _demolishProcessSettings, craneType);
  }
  _demolishRoutine = DemolishRoutine();
  _dependencies->RoutineRunner()->StartRoutine(*_demolishRoutine);
}

engine::Routine Building::DemolishRoutine() {
  _demolishCraneProcess =
      StartTracking(_demolishUpspeedableProcess, BuildingProcessType::Demolish, _buildingProperties->DemolishCranes());
  SetState(BuildingState::Demolishing);
  if (!_demolishUpspeedableProcess->IsFinished()) co_yield *_demolishUpspeedableProcess;
  const bool cancelled = _demolishUpspeedableProcess->Cancelled();
  StopTracking(_demolishCraneProcess);
  // Forgotten first: destroying the building stops its routines, this one included.
  _demolishUpspeedableProcess.reset();
  _demolishRoutine.reset();
  if (cancelled) {
    SetState(BuildingState::Normal);
    co_return;
  }
  BuildingAnalyticsEvents::BuildingDemolished(_buildingProperties->BaseKey());
  SetState(BuildingState::Destroyed);
  Destroy();
}

void Building::FinishConstruction(bool isNewBuilding) {
  SetState(BuildingState::Normal);
  const BuildingXpSourcesProperties* xpSources = _dependencies->BuildingXpSourcesProperties();
  Balance* balance = _dependencies->Balance();
  if (!isNewBuilding || xpSources == nullptr || balance == nullptr) return;
  const Currency& reward = _buildingProperties->ConstructionReward();
  if (!xpSources->ShouldAwardXP(_buildingObtainSource) || reward.ToCurrencyType() != CurrencyType::XP) return;
  if (const XPLevel* xpLevel = _dependencies->XPLevel(); xpLevel != nullptr && xpLevel->HasReachedMaxLevel()) return;
  const engine::Decimal multiplier = _dependencies->LiveOpsEventQueryManager().GetXPMultiplier();
  const Currency earned = (Currencies{reward} * multiplier).GetCurrency(reward.Name());
  balance->EarnCurrencies(earned, CurrenciesEarnedReason::BuildingConstruction,
                          FlyingCurrenciesData(nullptr, FlyingIcons(multiplier), multiplier));
  RewardEarnedEvent.Fire(earned, multiplier);
}

void Building::BuildFromWarehouse(bool isNewBuilding, std::int32_t level) {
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
  warehouse.SaveBuilding(properties, accessoryIndex, level, false, source,
                         FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
  return true;
}

void Building::RequestSpeedupPopup(const std::shared_ptr<const CraneProcess>& craneProcess) {
  PopupManager* popups = _dependencies->PopupManager();
  if (popups == nullptr || !craneProcess) return;
  popups->RequestSinglePopup(SpeedupPopupRequest::CreateForCraneProcess(*craneProcess));
}

void Building::OnPressed() {
  switch (_state) {
    case BuildingState::Constructing:
      RequestSpeedupPopup(_constructionCraneProcess);
      return;
    case BuildingState::Demolishing:
      RequestSpeedupPopup(_demolishCraneProcess);
      return;
    case BuildingState::Upgrading:
      RequestSpeedupPopup(_upgradeCraneProcess);
      return;
    case BuildingState::Normal:
    case BuildingState::Locked:
      if (PopupManager* popups = _dependencies->PopupManager()) {
        popups->RequestSinglePopup(std::make_shared<BuiltBuildingPopupRequest>(*this, GameContext()));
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
  StopListeningToExpansions();
  GridTile::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
  if (!newIslandRegistration) {
    StopRoutines();
    return;
  }
  if (IsExpansionLocked()) {
    _expansionManager = &newIslandRegistration->Island().ExpansionManager();
    _expansionUnlockedHandle =
        _expansionManager->ExpansionUnlockedEvent.Add([this](IExpansionBlock&, const Currency&) { OnExpansionUnlocked(); });
  }
  if (AccessoryIndex() == AccessoryIndexUsage::NoAccessory) {
    if (AccessoryIndexRegistrar* registrar = _dependencies->AccessoryIndexRegistrar()) {
      const std::int32_t next = registrar->GetNextAccessoryIndex(*_buildingProperties);
      if (next >= 0) SetAccessoryIndex(next);
    }
  }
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
  UpdateBuildingBehaviour();
  if (_state == BuildingState::Normal) UpdateStats();
}

void Building::OnMoved(const GridArea& fromArea, const GridArea& toArea) {
  GridTile::OnMoved(fromArea, toArea);
  if (!CurrentIslandRegistration()) return;
  UpdateWithNeighbours();
  UpdateBuildingBehaviour();
  UpdateBoostPercentage();
}

void Building::OnDestroyed() {
  _ended = true;
  StopRoutines();
  StopListeningToExpansions();
  DeregisterAccessoryIndexUsage();
  GridTile::OnDestroyed();
}

// Views refresh on the state event even though the state stays.
void Building::OnExpansionUnlocked() {
  if (IsExpansionLocked()) return;
  StopListeningToExpansions();
  StateChangedEvent.Fire(_state);
}

void Building::StopListeningToExpansions() {
  if (_expansionManager == nullptr) return;
  _expansionManager->ExpansionUnlockedEvent.Remove(_expansionUnlockedHandle);
  _expansionManager = nullptr;
  _expansionUnlockedHandle = 0;
}

void Building::UpdateWithNeighbours() { CheckRoad(); }

void Building::UpdateBoostPercentage() {
  if (!CurrentIslandRegistration()) return;
  const std::int32_t boost = CurrentIslandRegistration()->Island().BoostGrid().GetBoostInArea(Area());
  if (boost == _currentBoostPercentage) return;
  _currentBoostPercentage = boost;
  if (_state == BuildingState::Normal) UpdateStats();
}

void Building::CheckRoad() {
  bool hasRoad = _hasRoad;
  const bool onLand = (static_cast<int>(_buildingProperties->SurfaceType()) & static_cast<int>(SurfaceType::AnyTypeOfLand)) != 0;
  const LegacyFeatureFlags* legacy = _dependencies->LegacyFeatureFlags();
  const bool waterNeedsRoads = legacy != nullptr && legacy->WaterBuildingsRequireRoads();
  if (!_buildingProperties->CheckForRoad() || (!onLand && !waterNeedsRoads)) {
    hasRoad = true;
  } else if (CurrentIslandRegistration()) {
    hasRoad = CurrentIslandRegistration()->Island().IsometricGrid().ContainsDirectNeighbour(
        Area(), [](const IGridObject& neighbour) { return dynamic_cast<const Road*>(&neighbour) != nullptr; });
  }
  if (hasRoad == _hasRoad) return;
  _hasRoad = hasRoad;
  UpdateBuildingBehaviour();
  if (_state == BuildingState::Normal) UpdateStats();
  HasRoadChangedEvent.Fire(_hasRoad);
}

StorageDictionary Building::Serialize() const {
  StorageDictionary storage = GridTile::Serialize();
  storage.SetEnum(StateKey, _state);
  storage.Set(HasRoadKey, _hasRoad);
  storage.Set(BoostedPercentageKey, _currentBoostPercentage);
  storage.SetEnum(BuildingObtainSourceKey, _buildingObtainSource);
  storage.Set(LevelKey, _currentLevel);
  storage.Set(AccessoryIndexKey, AccessoryIndex());
  const auto writeProcess = [&storage](std::string_view key, const std::shared_ptr<CraneUpspeedableProcess>& process) {
    if (process) {
      storage.Set(key, process->Serialize());
    } else {
      storage.Remove(key);
    }
  };
  writeProcess(ConstructionUpspeedableProcessKey, _constructionUpspeedableProcess);
  writeProcess(DemolishUpspeedableProcessKey, _demolishUpspeedableProcess);
  writeProcess(UpgradeUpspeedableProcessKey, _upgradeUpspeedableProcess);
  return storage;
}

VisitingStorageDictionary Building::CreateVisitingStorage() const { return VisitingBuilding::CreateVisitingStorage(*this); }

}  // namespace isle
