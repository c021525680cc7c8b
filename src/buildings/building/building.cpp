#include "src/buildings/building/building.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "src/adsanalytics/ads/base_video_ads_manager.h"
#include "src/citylife/roads/road.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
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
      _constructionProcessSettings(ConstructionSettings()) {
  if (_state == BuildingState::Constructing && _dependencies->Timing() != nullptr &&
      _dependencies->Balance() != nullptr && _dependencies->VideoAds2Manager() != nullptr) {
    // A missing branch gives a process of the stored defaults, which ends at once. The save read
    // is left as it was: a building the island cannot place keeps its entry untouched.
    _constructionUpspeedableProcess = std::make_unique<CraneUpspeedableProcess>(
        Storage().TryGetStorageDict(ConstructionUpspeedableProcessKey).value_or(StorageDictionary()),
        *_dependencies->Timing(),
        *_dependencies->VideoAds2Manager(), *_dependencies->Balance(), _constructionProcessSettings);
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
  RoutineRunner* runner = _dependencies->RoutineRunner();
  if (runner == nullptr || _dependencies->Timing() == nullptr || _dependencies->VideoAds2Manager() == nullptr) {
    engine::Log::ErrorFormat("{0} cannot be constructed without the game's clock and routine runner.", ToString());
    return;
  }
  if (!_constructionUpspeedableProcess) {
    _constructionUpspeedableProcess = std::make_unique<CraneUpspeedableProcess>(
        *_dependencies->Timing(), _buildingProperties->ConstructionDurationSeconds(), DeltaTimeType::Game,
        *_dependencies->VideoAds2Manager(), *_dependencies->Balance(), _constructionProcessSettings, craneType);
  }
  // The runner runs the first step at once, so the state is Constructing when this returns.
  _constructionRoutine = ConstructionRoutine();
  runner->StartRoutine(*_constructionRoutine);
}

engine::Routine Building::ConstructionRoutine() {
  SetState(BuildingState::Constructing);
  if (!_constructionUpspeedableProcess->IsFinished()) co_yield *_constructionUpspeedableProcess;
  _constructionUpspeedableProcess.reset();
  _constructionRoutine.reset();
  SetState(BuildingState::WaitingForConstructionFinish);
}

void Building::StopRoutines() {
  if (!_constructionRoutine) return;
  engine::Routine routine = std::move(*_constructionRoutine);
  _constructionRoutine.reset();
  if (RoutineRunner* runner = _dependencies->RoutineRunner()) runner->StopRoutine(routine);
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
    case BuildingState::WaitingForConstructionFinish:
    case BuildingState::Normal:
    case BuildingState::Locked:
    case BuildingState::Demolishing:
    case BuildingState::Upgrading:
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
  if (_constructionUpspeedableProcess) {
    storage.Set(ConstructionUpspeedableProcessKey, _constructionUpspeedableProcess->Serialize());
  } else {
    storage.Remove(ConstructionUpspeedableProcessKey);
  }
  return storage;
}

}  // namespace isle
