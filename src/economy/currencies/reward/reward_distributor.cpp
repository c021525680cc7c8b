/*
 * Keeps two lists: rewards ready to be paid, and names of rewarded buildings that the catalogues
 * given so far do not know. Loading, ResolveHeldBuildings and HoldBuildingsOf move buildings
 * between the two, and ReceivePendingRewards empties the first through EarnReward, which returns
 * what has to wait. Changes made after loading end in StoreQueue, because Serialize only returns
 * the stored branch. Additions fire PendingRewardAddedEvent after storing, and its handlers may
 * call straight back into ReceivePendingRewards.
 */
#include "src/economy/currencies/reward/reward_distributor.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "src/buildings/properties/i_building_properties_list.h"
#include "src/citylife/roads/i_road_unlocker.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currency_extensions.h"
#include "src/economy/currencies/reward/building_distributor.h"
#include "src/economy/currencies/reward/building_reward.h"

namespace isle {

namespace {

constexpr std::string_view HeldBuildingsKey = "HeldBuildings";

// The names the list knows, and those it does not, in their order.
std::pair<std::vector<std::string>, std::vector<std::string>> SplitByList(const std::vector<std::string>& names,
                                                                          const IBuildingPropertiesList& list) {
  std::pair<std::vector<std::string>, std::vector<std::string>> split;
  for (const std::string& name : names) {
    (list.GetIBuildingProperties(name) != nullptr ? split.first : split.second).push_back(name);
  }
  return split;
}

}  // namespace

RewardDistributor::RewardDistributor(StorageDictionary storage, const IBuildingPropertiesList& buildingPropertiesList)
    : _storage(std::move(storage)) {
  for (StorageDictionary& entry : _storage.GetList<StorageDictionary>(PendingRewardsKey)) {
    std::optional<StorageDictionary> reward = entry.TryGetStorageDict(PendingReward::RewardKey);
    if (reward.has_value()) {
      // The split must come before the PendingReward below is built: reading a reward drops the
      // building keys its list does not know.
      auto [known, unknown] = SplitByList(reward->GetList<std::string>(Reward::BuildingsKey), buildingPropertiesList);
      if (!unknown.empty()) {
        // An event's buildings: its catalogue is read only with the event, after this.
        engine::Log::WarningFormat("Holding {0} rewarded buildings no catalogue knows yet", unknown.size());
        // Only the names move to the held list, with the source, reason and multiplier needed to
        // rebuild a reward later. Currencies and roads stay in the pending entry and are paid from
        // there.
        _heldBuildings.push_back(
            {std::move(unknown), entry.GetEnum(PendingReward::WarehouseSourceKey, BuildingObtainSource::Unknown),
             entry.GetEnum(PendingReward::CurrenciesEarnedReasonKey, CurrenciesEarnedReason::Unknown),
             entry.Get<engine::Decimal>(PendingReward::XpMultiplierKey, engine::Decimal::One)});
        // The PendingReward below reads its reward out of the entry, so the shortened list has to
        // be written back there.
        reward->Set(Reward::BuildingsKey, known);
        entry.Set(PendingReward::RewardKey, *reward);
      }
    }
    _pendingRewards.emplace_back(entry, buildingPropertiesList);
  }
  // Written by this queue when it held buildings at its last save.
  for (StorageDictionary& entry : _storage.GetList<StorageDictionary>(HeldBuildingsKey)) {
    std::optional<StorageDictionary> reward = entry.TryGetStorageDict(PendingReward::RewardKey);
    std::vector<std::string> names = reward ? reward->GetList<std::string>(Reward::BuildingsKey) : std::vector<std::string>{};
    auto [known, unknown] = SplitByList(names, buildingPropertiesList);
    const auto source = entry.GetEnum(PendingReward::WarehouseSourceKey, BuildingObtainSource::Unknown);
    const auto reason = entry.GetEnum(PendingReward::CurrenciesEarnedReasonKey, CurrenciesEarnedReason::Unknown);
    const auto xpMultiplier = entry.Get<engine::Decimal>(PendingReward::XpMultiplierKey, engine::Decimal::One);
    if (!known.empty()) {
      // No currencies or roads here: they stayed with the entry the names were taken from. No
      // event is fired either, since nobody can have subscribed during construction.
      _pendingRewards.emplace_back(Reward(Currencies(), buildingPropertiesList.GetAllIBuildingProperties(known), {}),
                                   source, reason, xpMultiplier, std::nullopt);
    }
    if (!unknown.empty()) _heldBuildings.push_back({std::move(unknown), source, reason, xpMultiplier});
  }
  // The entries read above may have lost their held names: the save shows them held.
  if (!_heldBuildings.empty()) StoreQueue();
}

// Counts names, not batches: {a, b} and {c} give 3.
std::int32_t RewardDistributor::HeldBuildingCount() const {
  std::size_t count = 0;
  for (const HeldBuildings& held : _heldBuildings) count += held.names.size();
  return static_cast<std::int32_t>(count);
}

void RewardDistributor::ResolveHeldBuildings(const IBuildingPropertiesList& buildingPropertiesList) {
  bool resolved = false;
  // A batch may be resolved in part: with names {a, b} and a list that knows only a, a new pending
  // reward gets a and the batch keeps b. The iterator advances by hand because erase already
  // returns the next element.
  for (auto held = _heldBuildings.begin(); held != _heldBuildings.end();) {
    auto [known, unknown] = SplitByList(held->names, buildingPropertiesList);
    if (known.empty()) {
      ++held;
      continue;
    }
    _pendingRewards.emplace_back(Reward(Currencies(), buildingPropertiesList.GetAllIBuildingProperties(known), {}),
                                 held->buildingObtainSource, held->currenciesEarnedReason, held->xpMultiplier,
                                 std::nullopt);
    resolved = true;
    if (unknown.empty()) {
      held = _heldBuildings.erase(held);
    } else {
      held->names = std::move(unknown);
      ++held;
    }
  }
  if (!resolved) return;
  // Handlers may pay the queue or change the held list, so the loop must be over and the branch
  // written before the event fires. It fires once, however many batches were resolved.
  StoreQueue();
  PendingRewardAddedEvent.Fire();
}

void RewardDistributor::HoldBuildingsOf(const IBuildingPropertiesList& buildingPropertiesList) {
  const std::vector<const IBuildingProperties*> all = buildingPropertiesList.GetAllIBuildingProperties();
  // Compares addresses, not keys, so a building of another catalogue with the same base key is
  // left alone. The list and its properties must still exist during this call.
  const auto belongs = [&all](const Reward::BuildingRewardPtr& building) {
    return std::find(all.begin(), all.end(), &building->BuildingProperties()) != all.end();
  };
  bool held = false;
  for (PendingReward& pending : _pendingRewards) {
    const Reward& reward = pending.Reward();
    if (std::none_of(reward.Buildings().begin(), reward.Buildings().end(), belongs)) continue;
    std::vector<Reward::BuildingRewardPtr> kept;
    HeldBuildings names{{}, pending.BuildingObtainSource(), pending.CurrenciesEarnedReason(), pending.XpMultiplier()};
    for (const Reward::BuildingRewardPtr& building : reward.Buildings()) {
      if (belongs(building)) {
        names.names.push_back(building->BuildingProperties().BaseKey());
      } else {
        kept.push_back(building);
      }
    }
    _heldBuildings.push_back(std::move(names));
    // The replacement is built in full from reward before the assignment overwrites pending, so
    // reward must not be used after it. The entry keeps its place, currencies, roads and flying
    // data, even if no buildings remain.
    pending = PendingReward(Reward(reward.Currencies(), std::move(kept), reward.Roads()), pending.BuildingObtainSource(),
                            pending.CurrenciesEarnedReason(), pending.XpMultiplier(), pending.FlyingCurrenciesData());
    held = true;
  }
  if (held) StoreQueue();
}

void RewardDistributor::AddPendingReward(Reward reward, BuildingObtainSource buildingObtainSource,
                                         CurrenciesEarnedReason currenciesEarnedReason, engine::Decimal xpMultiplier,
                                         std::optional<FlyingCurrenciesData> flyingCurrenciesData) {
  _pendingRewards.emplace_back(std::move(reward), buildingObtainSource, currenciesEarnedReason, xpMultiplier,
                               std::move(flyingCurrenciesData));
  // Stored before the event, so the branch holds the reward by the time a handler runs; a handler
  // that pays it stores the queue again.
  StoreQueue();
  PendingRewardAddedEvent.Fire();
}

void RewardDistributor::ReceivePendingRewards(Balance& balance, BuildingDistributor& buildingDistributor,
                                              IRoadUnlocker& roadsManager) {
  // Earning raises the wallet's events, whose handlers may add rewards and so call in again.
  if (_isReceiving) return;
  _isReceiving = true;
  // Rests are kept aside until the loop ends; pushed back at once, a building that cannot be
  // delivered yet would keep the queue from ever getting empty.
  std::vector<PendingReward> waiting;
  try {
    while (!_pendingRewards.empty()) {
      // Off the queue before it is paid, so nothing that runs while it is paid can pay it again.
      PendingReward pending = std::move(_pendingRewards.front());
      _pendingRewards.pop_front();
      if (std::optional<PendingReward> rest = EarnReward(pending, balance, buildingDistributor, roadsManager)) {
        waiting.push_back(std::move(*rest));
      }
    }
  } catch (...) {
    // The reward whose payment threw is not put back, so the part it had already paid is not paid
    // again. The flag must be cleared here as well, or later calls would return without paying.
    for (PendingReward& rest : waiting) _pendingRewards.push_back(std::move(rest));
    _isReceiving = false;
    StoreQueue();
    throw;
  }
  for (PendingReward& rest : waiting) _pendingRewards.push_back(std::move(rest));
  _isReceiving = false;
  StoreQueue();
}

std::optional<PendingReward> RewardDistributor::EarnReward(const PendingReward& pending, Balance& balance,
                                                           BuildingDistributor& buildingDistributor,
                                                           IRoadUnlocker& roadsManager) {
  const Reward& reward = pending.Reward();
  Currencies currencies = reward.Currencies();
  CurrencyExtensions::RemoveAllUnavailable(currencies, balance);
  // Only XP is scaled, on a local copy and before the wallet sees it: 10 XP with a multiplier of
  // 1.25 is 12.5 and is earned as 12.
  currencies = currencies.Multiply(CurrencyType::XP, pending.XpMultiplier());
  balance.EarnCurrencies(currencies, pending.CurrenciesEarnedReason(), pending.FlyingCurrenciesData());

  std::vector<Reward::BuildingRewardPtr> waiting;
  for (const Reward::BuildingRewardPtr& building : reward.Buildings()) {
    if (!buildingDistributor.DistributeBuildingReward(*building, pending.BuildingObtainSource(),
                                                      pending.FlyingCurrenciesData())) {
      waiting.push_back(building);
    }
  }
  for (RoadType road : reward.Roads()) roadsManager.UnlockRoadType(road);
  if (waiting.empty()) return std::nullopt;
  // The rest holds buildings only, because the currencies and roads have just been handed out. For
  // 2 Gold, a town house and an event house whose island is not running, it is the event house
  // alone.
  return PendingReward(Reward(Currencies(), std::move(waiting), {}), pending.BuildingObtainSource(),
                       pending.CurrenciesEarnedReason(), pending.XpMultiplier(), std::nullopt);
}

// Rewrites both lists in full. An empty list is written too, or rewards already paid would come
// back on loading.
void RewardDistributor::StoreQueue() {
  std::vector<StorageDictionary> entries;
  entries.reserve(_pendingRewards.size());
  for (const PendingReward& pending : _pendingRewards) entries.push_back(pending.Serialize());
  _storage.Set(PendingRewardsKey, entries);
  std::vector<StorageDictionary> held;
  held.reserve(_heldBuildings.size());
  for (const HeldBuildings& buildings : _heldBuildings) {
    // Held names are stored in the shape of a pending entry, under the same keys, with a reward
    // that has buildings only; the constructor reads them back that way.
    StorageDictionary reward;
    reward.Set(Reward::BuildingsKey, buildings.names);
    StorageDictionary entry;
    entry.Set(PendingReward::RewardKey, reward);
    entry.SetEnum(PendingReward::WarehouseSourceKey, buildings.buildingObtainSource);
    entry.SetEnum(PendingReward::CurrenciesEarnedReasonKey, buildings.currenciesEarnedReason);
    entry.Set(PendingReward::XpMultiplierKey, buildings.xpMultiplier);
    held.push_back(std::move(entry));
  }
  _storage.Set(HeldBuildingsKey, held);
}

StorageDictionary RewardDistributor::Serialize() const { return _storage; }

}  // namespace isle
