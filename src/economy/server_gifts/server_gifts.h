// Gifts the older game server hands out in its pull answer ("gift." keys, each a reward text, which
// may name store products: the gift then gives what buying them gives), and
// gifts other features give (the newsletter's): shown in a reward popup of their own and kept until
// collected, so a gift shown but not collected before the game closes comes back at the next start.
// A gift key is granted once while the server keeps listing it; a new owner gets none of those on
// offer when it took over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/ordered_map.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class BuildingPropertiesList;
class IAPStore;
class IStoreProductRewards;
class PopupManager;
class User;
class WebService;

class ServerGifts : public IStorable {
 public:
  static constexpr std::string_view GiftPrefix = "gift.";
  static constexpr std::string_view OwnerIdKey = "OwnerId";
  static constexpr std::string_view ConsumedGiftIdsKey = "ConsumedGifts";
  static constexpr std::string_view UndeliveredKey = "Undelivered";

  // All outlive it. iapStore: gives the store products that gifts name; none gives none of them.
  ServerGifts(StorageDictionary storage, const User& user, WebService& webService, PopupManager& popupManager,
              const BuildingPropertiesList& buildingPropertiesList, const IAPStore* iapStore = nullptr);
  ~ServerGifts() override;
  ServerGifts(const ServerGifts&) = delete;
  ServerGifts& operator=(const ServerGifts&) = delete;

  // Kept undelivered: shown at the next ReceiveUndeliveredGifts.
  void AddGift(const Reward& reward);
  void AddGift(const Currencies& currencies);
  void ReceiveUndeliveredGifts();
  void Release();

  const Reward& UndeliveredReward() const { return _undeliveredReward; }
  const Reward& PendingReward() const { return _pendingReward; }
  const std::vector<std::string>& ConsumedGiftIds() const { return _consumedGiftIds; }
  StorageDictionary Serialize() const override;

 private:
  void OnPullRequestCompleted(const OrderedMap<std::string, std::string>& properties);
  // Push gifts: those that came before the game and each one that comes later, shown as they come.
  void ClaimPushGifts();

  StorageDictionary _storage;
  const User& _user;
  WebService& _webService;
  PopupManager& _popupManager;
  const BuildingPropertiesList& _buildingPropertiesList;
  std::unique_ptr<IStoreProductRewards> _storeProducts;
  std::int64_t _ownerId = -1;
  engine::EventHandle _pushGiftHandle = 0;
  std::vector<std::string> _consumedGiftIds;
  Reward _undeliveredReward;
  Reward _pendingReward;
  engine::EventHandle _pullHandle = 0;
  bool _released = false;
  engine::Lifetime _lifetime;
};

}  // namespace isle
