// TreasureChestManager: the game's one owner of treasure chests. It builds one chest per chest of
// the balance data, keeps their save branches and the distributor of their rewards, and offers the
// rest of the game a small surface: find a chest, give chests away, count openable chests, collect.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "src/quests/gameplay_features/i_gameplay_feature.h"
#include "src/quests/treasure_chests/model/treasure_chest.h"
#include "src/quests/treasure_chests/model/treasure_chest_generator.h"
#include "src/quests/treasure_chests/model/treasure_chest_rewards.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class BuildingPropertiesList;
class GameplayFeaturesManager;
class IDiscountEvent;
class RewardDistributor;
class TreasureChestManagerProperties;

// Leads a player short of a currency to the shop's chests tab.
class TreasureChestsGameplayFeature final : public IGameplayFeature {
 public:
  TreasureChestsGameplayFeature(PopupManager& popupManager, const TreasureChestManagerProperties& properties);

  isle::GameplayFeatureType GameplayFeatureType() const override { return GameplayFeatureType::TreasureChests; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return _supportedCurrencies; }
  void OnCallToAction() override;

 private:
  PopupManager& _popupManager;
  std::vector<CurrencyType> _supportedCurrencies;
};

class TreasureChestManager final : public IStorable {
 public:
  static constexpr std::string_view RewardDistributorKey = "TreasureChestRewardDistributor";

  // Everything here outlives the manager. Notifications, the store, its sale queries and the
  // features manager may be null.
  struct Dependencies {
    isle::Balance& Balance;
    isle::XPLevel& XPLevel;
    LocalNotificationManager* Notifications;
    isle::RoutineRunner& RoutineRunner;
    isle::PopupManager& PopupManager;
    isle::GameStats& GameStats;
    const isle::BuildingPropertiesList& BuildingPropertiesList;
    BaseVideoAdsManager& VideoAdsManager;
    const IShopSaleQueries* SaleQueries;
    IAPStore* Store;
    isle::RewardDistributor& RewardDistributor;
    isle::GameplayFeaturesManager* GameplayFeaturesManager;
    const AntiCheatDateTime& Clock;
  };

  // random null: the engine's shared generator.
  TreasureChestManager(StorageDictionary storage, const TreasureChestManagerProperties& properties,
                       Dependencies dependencies, IRandomProvider* random = nullptr);
  ~TreasureChestManager() override;
  TreasureChestManager(const TreasureChestManager&) = delete;
  TreasureChestManager& operator=(const TreasureChestManager&) = delete;

  static std::string GetStorageKey(TreasureChestType type);

  // Highest kind first: diamond, gold, silver, wooden.
  const std::vector<TreasureChest*>& AllTreasureChests() const { return _allTreasureChests; }
  // Null for a kind the balance data does not define.
  TreasureChest* GetTreasureChest(TreasureChestType type) const;
  // Opens that many chests for free; only the first joins the active popup sequence.
  void EarnTreasureChest(TreasureChestType type, std::int64_t amount);
  void ConsumeRewards(const TreasureChestRewards& rewards) { _rewardDistributor->ConsumeRewards(rewards); }
  // The sale of the first keys chest on sale, or null.
  const IDiscountEvent* TryGetActiveChestSale() const;
  bool HasOpenableAdChest() const;
  std::int32_t OpenableChestCount() const;
  TreasureChestRewardDistributor& RewardDistributor() { return *_rewardDistributor; }

  // Chests that reached the wallet as currencies (rewards, store products) are opened, at most
  // MaxChestsOpenedAtOnce of a kind at a time; the rest wait for the next start.
  void OpenEarnedChests(const Currencies& currencies);
  static constexpr std::int64_t MaxChestsOpenedAtOnce = 100;

  void Release();
  StorageDictionary Serialize() const override;

  engine::Event<> AnyChestOpenableChangedEvent;
  engine::Event<TreasureChestType> ChestOpenedEvent;

 private:
  struct Subscription {
    TreasureChest* Chest;
    engine::EventHandle Openable;
    engine::EventHandle Opened;
  };

  StorageDictionary _storage;
  TreasureChestBuildingsManager _buildingsManager;
  std::unique_ptr<TreasureChestRewardDistributor> _rewardDistributor;
  std::vector<std::unique_ptr<KeysTreasureChest>> _keysTreasureChests;
  std::vector<std::unique_ptr<VideoTreasureChest>> _videoTreasureChests;
  std::vector<TreasureChest*> _allTreasureChests;
  std::vector<Subscription> _subscriptions;
  std::unique_ptr<TreasureChestsGameplayFeature> _gameplayFeature;
  isle::GameplayFeaturesManager* _gameplayFeaturesManager;
  isle::Balance& _balance;
  engine::EventHandle _earnedHandle = 0;
  bool _released = false;
};

}  // namespace isle
