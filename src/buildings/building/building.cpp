#include "src/buildings/building/building.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "src/adsanalytics/ads/base_video_ads_manager.h"
#include "src/backend/visiting/visiting_building.h"
#include "src/buildings/dependencies/building_analytics_events.h"
#include "src/citylife/roads/road.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/model/legacy_feature_flags.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing.h"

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
      _accessoryIndex(Storage().Get<std::int32_t>(AccessoryIndexKey, -1)),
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
}

Building::~Building() {
  *_alive = false;
  StopRoutines();
}

CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings Building::ConstructionSettings() const {
  CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings settings;
  if (const GoldCostBucketsProperties* buckets = _dependencies->GoldCostBucketsProperties()) {
    settings.GoldCostBuckets = &buckets->BuildingConstructionBuckets();
  }
  settings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_BuildingConstruction;
  settings.SpeedupVideoSource = VideoSource::Speedup_BuildingConstruction;
  settings.HalfTimeVideoSource = VideoSource::HalfTime_BuildingConstruction;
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
  return settings;
}

bool Building::CanRunProcesses() const {
  return _dependencies->RoutineRunner() != nullptr && _dependencies->Timing() != nullptr &&
         _dependencies->Balance() != nullptr && _dependencies->VideoAds2Manager() != nullptr;
}

std::unique_ptr<CraneUpspeedableProcess> Building::RestoreProcess(
    std::string_view key, const CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings& settings) const {
  if (_dependencies->Timing() == nullptr || _dependencies->Balance() == nullptr ||
      _dependencies->VideoAds2Manager() == nullptr) {
    return nullptr;
  }
  // A missing branch gives a process of the stored defaults, which ends at once. The save read
  // is left as it was: a building the island cannot place keeps its entry untouched.
  return std::make_unique<CraneUpspeedableProcess>(Storage().TryGetStorageDict(key).value_or(StorageDictionary()),
                                                   *_dependencies->Timing(), *_dependencies->VideoAds2Manager(),
                                                   *_dependencies->Balance(), settings);
}

std::unique_ptr<CraneUpspeedableProcess> Building::NewProcess(
    double durationSeconds, const CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings& settings,
    CraneType craneType) const {
  return std::make_unique<CraneUpspeedableProcess>(*_dependencies->Timing(), durationSeconds, DeltaTimeType::Game,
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

void Building::SetState(BuildingState state) {
  if (state == _state) return;
  _state = state;
  UpdateBuildingBehaviour();
  if (_state == BuildingState::Normal) UpdateStats();
  StateChangedEvent.Fire(_state);
  AnyStateChangedEvent.Fire(_state);
}

void Building::StartConstructing(const Currency& price, bool instant, PurchaseCallback callback) {
  Balance* balance = _dependencies->Balance();
  if (balance == nullptr) {
    if (callback) callback(false);
    return;
  }
  const CurrenciesSpentReason reason = ConstructionSpentReason(price, _buildingProperties->BuildingRarity(), instant);
  std::weak_ptr<bool> alive = _alive;
  if (instant) {
    balance->SpendCurrencies(
        price, reason,
        [this, alive, callback](bool success) {
          if (alive.expired()) return;
          if (success) SetState(BuildingState::WaitingForConstructionFinish);
          if (callback) callback(success);
        },
        0);
    return;
  }
  // No crane has to be hired while the island has no crane manager.
  std::vector<std::pair<Currencies, CurrenciesSpentReason>> toSpend;
  if (price.IsValid() && price.Value() > 0) toSpend.emplace_back(Currencies{price}, reason);
  const auto onPaid = [this, alive, callback](bool success) {
    if (alive.expired()) return;
    if (success) StartConstructionRoutine(CraneType::Hired);
    if (callback) callback(success);
  };
  if (toSpend.empty()) {
    onPaid(true);
  } else {
    balance->SpendMultipleCurrencies(toSpend, onPaid, _buildingProperties->GoldCostAtMax());
  }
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
  SetState(BuildingState::Constructing);
  if (!_constructionUpspeedableProcess->IsFinished()) co_yield *_constructionUpspeedableProcess;
  _constructionUpspeedableProcess.reset();
  _constructionRoutine.reset();
  SetState(BuildingState::WaitingForConstructionFinish);
}

void Building::StopRoutine(std::optional<engine::Routine>& routine) {
  if (!routine) return;
  engine::Routine stopped = std::move(*routine);
  routine.reset();
  if (RoutineRunner* runner = _dependencies->RoutineRunner()) runner->StopRoutine(stopped);
}

void Building::StopRoutines() {
  StopRoutine(_constructionRoutine);
  StopRoutine(_demolishRoutine);
  StopRoutine(_upgradeRoutine);
}

// No crane has to be hired while the island has no crane manager.
void Building::StartUpgrade(const Currency& cost, bool instant) {
  Balance* balance = _dependencies->Balance();
  if (!CanStartUpgrade() || balance == nullptr) return;
  std::weak_ptr<bool> alive = _alive;
  // A payment the player completes later through the popup is taken only while the upgrade can still start.
  auto stillWanted = [this, alive] { return !alive.expired() && _state == BuildingState::Normal; };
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
  const std::vector<std::pair<Currencies, CurrenciesSpentReason>> toSpend{
      {Currencies{cost}, CurrenciesSpentReason::BuildingUpgrade}};
  balance->SpendMultipleCurrencies(
      toSpend,
      [this, stillWanted](bool success) {
        if (!success || !stillWanted()) return;
        StartUpgradeRoutine(CraneType::Hired);
      },
      _buildingProperties->GoldCostAtMax(), stillWanted);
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
  SetState(BuildingState::Upgrading);
  if (!_upgradeUpspeedableProcess->IsFinished()) co_yield *_upgradeUpspeedableProcess;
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
  ++_currentLevel;
  if (GameStats* stats = _dependencies->GameStats()) stats->BuildingUpgraded(_currentLevel);
  SetState(BuildingState::Normal);
  UpgradeFinishedEvent.Fire(*this);
}

void Building::StartDemolishing() {
  if (!Destructible()) {
    engine::Log::Error("This '" + _buildingProperties->BaseKey() + "' cannot be demolished right now!");
    return;
  }
  // No crane has to be hired while the island has no crane manager, so nothing is paid.
  StartDemolishRoutine(CraneType::Hired);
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
  SetState(BuildingState::Demolishing);
  if (!_demolishUpspeedableProcess->IsFinished()) co_yield *_demolishUpspeedableProcess;
  const bool cancelled = _demolishUpspeedableProcess->Cancelled();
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
  // Without live events running the multiplier is 1.
  const engine::Decimal multiplier = engine::Decimal::One;
  balance->EarnCurrencies(reward, CurrenciesEarnedReason::BuildingConstruction,
                          FlyingCurrenciesData(nullptr, 1, multiplier));
  RewardEarnedEvent.Fire(reward, multiplier);
}

void Building::OnPressed() {
  switch (_state) {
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
  GridTile::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
  if (!newIslandRegistration) {
    StopRoutines();
    return;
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
  StopRoutines();
  GridTile::OnDestroyed();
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
  storage.Set(AccessoryIndexKey, _accessoryIndex);
  const auto writeProcess = [&storage](std::string_view key, const std::unique_ptr<CraneUpspeedableProcess>& process) {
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
