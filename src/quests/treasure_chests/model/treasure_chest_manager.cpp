/*
 * Owns the key and video chests, gives them saved state and shared services, and passes their
 * events on through its own. Chest currency in the wallet is spent here and turned into free
 * openings, once at construction and again whenever currencies are earned. The reward distributor
 * has to exist before the chests that receive it, and event forwarding is in place before the
 * first openings. Release undoes the subscriptions, and Serialize writes under the same keys the
 * constructor reads.
 */
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "src/buildings/properties/building_properties_list.h"
#include "src/core/wallet/balance.h"
#include "src/economy/shop/shop_product_bundle.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_properties.h"

namespace isle {

TreasureChestsGameplayFeature::TreasureChestsGameplayFeature(PopupManager& popupManager,
                                                             const TreasureChestManagerProperties& properties)
    : _popupManager(popupManager) {
  // Many chests can list the same currency; the set keeps one of each and leaves them ordered by
  // enum value.
  std::set<CurrencyType> types;
  const auto collect = [&types](const TreasureChestProperties& chest) {
    for (const TreasureChestItemProperties* item : chest.ContentProperties().VisibleItems()) {
      // A building item's key does not name a currency, so it is skipped before the conversion.
      if (item->Kind() == TreasureChestItemKind::Building) continue;
      const CurrencyType type = CurrencyEnumExtensions::ToCurrencyType(item->Key());
      if (type != CurrencyType::Unknown) types.insert(type);
    }
  };
  for (const auto& chest : properties.AllKeysTreasureChests()) collect(*chest);
  for (const auto& chest : properties.AllVideoTreasureChests()) collect(*chest);
  _supportedCurrencies.assign(types.begin(), types.end());
}

void TreasureChestsGameplayFeature::OnCallToAction() {
  _popupManager.RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Chests));
}

TreasureChestManager::TreasureChestManager(StorageDictionary storage, const TreasureChestManagerProperties& properties,
                                           Dependencies dependencies, IRandomProvider* random)
    : _storage(std::move(storage)),
      _buildingsManager(dependencies.XPLevel, dependencies.BuildingPropertiesList),
      _gameplayFeaturesManager(dependencies.GameplayFeaturesManager),
      _balance(dependencies.Balance) {
  _rewardDistributor = std::make_unique<TreasureChestRewardDistributor>(
      _storage.GetStorageDict(RewardDistributorKey), dependencies.PopupManager, dependencies.RewardDistributor,
      dependencies.Balance, dependencies.XPLevel, _buildingsManager, dependencies.BuildingPropertiesList, random);
  const TreasureChestServices services{dependencies.Balance, dependencies.XPLevel, dependencies.GameStats,
                                       dependencies.PopupManager, *_rewardDistributor};
  for (const auto& chest : properties.AllKeysTreasureChests()) {
    _keysTreasureChests.push_back(std::make_unique<KeysTreasureChest>(
        _storage.GetStorageDict(GetStorageKey(chest->TreasureChestType())), *chest, services, dependencies.Store,
        dependencies.SaleQueries));
    // The raw pointer stays valid while the vector grows, because growth moves the unique_ptr and
    // not the chest itself.
    _allTreasureChests.push_back(_keysTreasureChests.back().get());
  }
  for (const auto& chest : properties.AllVideoTreasureChests()) {
    _videoTreasureChests.push_back(std::make_unique<VideoTreasureChest>(
        _storage.GetStorageDict(GetStorageKey(chest->TreasureChestType())), *chest, services,
        dependencies.RoutineRunner, dependencies.VideoAdsManager, dependencies.Notifications, dependencies.Clock));
    _allTreasureChests.push_back(_videoTreasureChests.back().get());
  }
  // Highest type value first. The stable sort keeps a key chest ahead of a video chest of equal
  // type, since key chests were added first. OpenEarnedChests works through the chests in this
  // order.
  std::stable_sort(_allTreasureChests.begin(), _allTreasureChests.end(),
                   [](const TreasureChest* a, const TreasureChest* b) {
                     return static_cast<std::int32_t>(a->TreasureChestType()) >
                            static_cast<std::int32_t>(b->TreasureChestType());
                   });
  for (TreasureChest* chest : _allTreasureChests) {
    // The handles are kept because Release needs them to detach these lambdas, which capture this.
    _subscriptions.push_back(
        {chest, chest->OpenableChangedEvent.Add([this](bool) { AnyChestOpenableChangedEvent.Fire(); }),
         chest->OpenedEvent.Add([this](TreasureChestType type) { ChestOpenedEvent.Fire(type); })});
  }
  if (_gameplayFeaturesManager != nullptr) {
    _gameplayFeature = std::make_unique<TreasureChestsGameplayFeature>(dependencies.PopupManager, properties);
    _gameplayFeaturesManager->RegisterFeature(*_gameplayFeature);
  }
  // Handles chest currency already in the wallet, for which no earned event will arrive here. It
  // runs after the forwarding above is connected, so listeners inside the chests' event chain are
  // already wired.
  OpenEarnedChests(_balance.GetCurrentBalance());
  _earnedHandle = _balance.CurrenciesEarnedEvent.Add(
      [this](const Currencies& currencies, CurrenciesEarnedReason) { OpenEarnedChests(currencies); });
}

void TreasureChestManager::OpenEarnedChests(const Currencies& currencies) {
  for (TreasureChest* chest : _allTreasureChests) {
    const CurrencyType type = TreasureChestEnumExtensions::ToCurrencyType(chest->TreasureChestType());
    // Limits how many chests one call opens per type; what exceeds the limit is not spent here and
    // stays in the wallet.
    const std::int64_t amount = std::min(currencies.GetValue(type), MaxChestsOpenedAtOnce);
    if (amount <= 0) continue;
    // Payment comes first, so a failed spend opens nothing and one unit of currency pays for one
    // opening: 3 units spent lead to 3 calls of OpenForFree.
    if (!_balance.SpendCurrencies(Currency(type, amount), CurrenciesSpentReason::SpecialReward)) continue;
    EarnTreasureChest(chest->TreasureChestType(), amount);
  }
}

TreasureChestManager::~TreasureChestManager() { Release(); }

// The type's name is part of the save format. Changing it would make the constructor look under a
// new key and miss the state saved under the old one.
std::string TreasureChestManager::GetStorageKey(TreasureChestType type) {
  return "TreasureChest_" + std::string(NameOf(type));
}

// Returns the first match in sorted order, or null when no chest of this type was configured.
TreasureChest* TreasureChestManager::GetTreasureChest(TreasureChestType type) const {
  for (TreasureChest* chest : _allTreasureChests) {
    if (chest->TreasureChestType() == type) return chest;
  }
  return nullptr;
}

void TreasureChestManager::EarnTreasureChest(TreasureChestType type, std::int64_t amount) {
  TreasureChest* chest = GetTreasureChest(type);
  if (chest == nullptr) return;
  // Just the first opening of a batch passes true. An amount of 0 or less opens nothing.
  for (std::int64_t i = 0; i < amount; ++i) chest->OpenForFree(i == 0);
}

// Looks at key chests alone, in the order of the properties, and returns the sale of the first one
// found. A chest may have no bundle, hence the null check.
const IDiscountEvent* TreasureChestManager::TryGetActiveChestSale() const {
  for (const auto& chest : _keysTreasureChests) {
    const ChestShopProductBundle* bundle = chest->ShopProductBundle();
    if (bundle != nullptr && bundle->IsOnSale()) return bundle->SaleEvent();
  }
  return nullptr;
}

bool TreasureChestManager::HasOpenableAdChest() const {
  return std::any_of(_videoTreasureChests.begin(), _videoTreasureChests.end(),
                     [](const auto& chest) { return chest->IsOpenable(); });
}

std::int32_t TreasureChestManager::OpenableChestCount() const {
  return static_cast<std::int32_t>(std::count_if(_allTreasureChests.begin(), _allTreasureChests.end(),
                                                 [](const TreasureChest* chest) { return chest->IsOpenable(); }));
}

void TreasureChestManager::Release() {
  // The destructor calls Release as well, so after an explicit call the second one must do
  // nothing.
  if (_released) return;
  _released = true;
  // Detached before the chests are released, so nothing they fire while shutting down is passed on
  // by this manager.
  for (const Subscription& subscription : _subscriptions) {
    subscription.Chest->OpenableChangedEvent.Remove(subscription.Openable);
    subscription.Chest->OpenedEvent.Remove(subscription.Opened);
  }
  _subscriptions.clear();
  _balance.CurrenciesEarnedEvent.Remove(_earnedHandle);
  for (const auto& chest : _keysTreasureChests) chest->Release();
  for (const auto& chest : _videoTreasureChests) chest->Release();
  if (_gameplayFeaturesManager != nullptr && _gameplayFeature) {
    _gameplayFeaturesManager->UnregisterFeature(*_gameplayFeature);
  }
}

StorageDictionary TreasureChestManager::Serialize() const {
  // Starting from a copy of the loaded storage keeps entries of chest types that are not
  // configured now, instead of dropping them at the next save.
  StorageDictionary storage = _storage;
  storage.Set(RewardDistributorKey, static_cast<const IStorable*>(_rewardDistributor.get()));
  for (const TreasureChest* chest : _allTreasureChests) {
    storage.Set(GetStorageKey(chest->TreasureChestType()), static_cast<const IStorable*>(chest));
  }
  return storage;
}

}  // namespace isle
