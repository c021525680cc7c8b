/*
 * Collects gifts from the web service's pulled properties and from Firebase push messages, and
 * offers them in collect popups. A gift is first undelivered, becomes pending once its popup is
 * requested, and is subtracted when collected. Both amounts are saved as one, so whatever was not
 * collected is offered again after a restart. Pulled gifts are remembered by key and granted only
 * when the user is the owner already on record.
 */
#include "src/economy/server_gifts/server_gifts.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "src/adsanalytics/firebase/firebase_manager.h"
#include "src/adsanalytics/firebase/firebase_messaging.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/model/device/user.h"
#include "src/core/model/game_server/web_service.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/reward/reward_parser.h"
#include "src/economy/iap/iap_store_product_rewards.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

ServerGifts::ServerGifts(StorageDictionary storage, const User& user, WebService& webService,
                         PopupManager& popupManager, const BuildingPropertiesList& buildingPropertiesList,
                         const IAPStore* iapStore)
    : _storage(std::move(storage)),
      _user(user),
      _webService(webService),
      _popupManager(popupManager),
      _buildingPropertiesList(buildingPropertiesList) {
  // Has to exist before the pull handling below, which hands it to the parser; without a store the
  // parser gets null.
  if (iapStore != nullptr) _storeProducts = std::make_unique<IAPStoreProductRewards>(*iapStore, _buildingPropertiesList);
  try {
    _ownerId = _storage.Get<std::int64_t>(OwnerIdKey, -1);
    _undeliveredReward = GetReward(_storage, UndeliveredKey, _buildingPropertiesList);
    _consumedGiftIds = _storage.GetList<std::string>(ConsumedGiftIdsKey);
  } catch (const std::exception& error) {
    // A damaged branch loses its gifts, never the game: the owner check then grants nothing at once.
    engine::Log::Error(std::string("The server gifts cannot be read: ") + error.what());
    // The failure may come after some fields were read, so all three are reset together.
    _ownerId = -1;
    _undeliveredReward = Reward();
    _consumedGiftIds.clear();
  }
  _pullHandle = _webService.PullRequestCompletedEvent.Add(
      [this](const OrderedMap<std::string, std::string>& properties) { OnPullRequestCompleted(properties); });
  // Handles properties that are already there before any event fires. This call also offers the
  // reward restored from storage, since it ends in ReceiveUndeliveredGifts.
  OnPullRequestCompleted(_webService.Properties());
  if (IFirebaseMessagingGifts* pushGifts = FirebaseManager::MessagingGifts()) {
    if (FirebaseManager::IsAvailable()) {
      _pushGiftHandle = pushGifts->ReceivedGiftEvent().Add(_lifetime.Bind([this] { ClaimPushGifts(); }));
    }
    // Picks up gifts that arrived before the subscription.
    ClaimPushGifts();
  }
}

void ServerGifts::ClaimPushGifts() {
  IFirebaseMessagingGifts* pushGifts = FirebaseManager::MessagingGifts();
  if (pushGifts == nullptr || !pushGifts->HasUnclaimedGift()) return;
  // All claimed messages are summed first, so they share one popup.
  for (const PushData& data : pushGifts->ClaimGift()) {
    AddGift(RewardParser::ParseFromFirebaseMessage(data, _buildingPropertiesList));
  }
  ReceiveUndeliveredGifts();
}

ServerGifts::~ServerGifts() { Release(); }

// The guard lets an explicit call be followed by the destructor's.
void ServerGifts::Release() {
  if (_released) return;
  _released = true;
  _webService.PullRequestCompletedEvent.Remove(_pullHandle);
  if (_pushGiftHandle != 0) {
    if (IFirebaseMessagingGifts* pushGifts = FirebaseManager::MessagingGifts()) {
      pushGifts->ReceivedGiftEvent().Remove(_pushGiftHandle);
    }
  }
  // Popups can still hold collect callbacks that point to this object, so they are cut off here.
  _lifetime.Cancel();
}

void ServerGifts::OnPullRequestCompleted(const OrderedMap<std::string, std::string>& properties) {
  OrderedMap<std::string, std::string> gifts;
  for (const auto& [key, value] : properties) {
    if (key.starts_with(GiftPrefix)) gifts.Set(key, value);
  }
  const std::int64_t userId = _user.UserId();
  // For an unknown user (negative id) or a changed one, the gifts present are only recorded as
  // seen. With saved owner -1 and user 7, the owner becomes 7, and only gifts with new keys in
  // later pulls are granted.
  if (userId < 0 || userId != _ownerId) {
    _ownerId = userId;
  } else {
    for (const auto& [key, value] : gifts) {
      if (std::find(_consumedGiftIds.begin(), _consumedGiftIds.end(), key) != _consumedGiftIds.end()) continue;
      _undeliveredReward = _undeliveredReward + RewardParser::ParseFromServer(value, _buildingPropertiesList, _storeProducts.get());
    }
  }
  // Rebuilt from the current pull, so the list does not grow forever. With A consumed and A and B
  // pulled, only B is granted and the list becomes A, B; a key that disappears from the pull is
  // forgotten.
  _consumedGiftIds.clear();
  for (const auto& [key, value] : gifts) _consumedGiftIds.push_back(key);
  ReceiveUndeliveredGifts();
}

// Only adds to the sum; the popup comes with the next ReceiveUndeliveredGifts.
void ServerGifts::AddGift(const Reward& reward) { _undeliveredReward = _undeliveredReward + reward; }

void ServerGifts::AddGift(const Currencies& currencies) { AddGift(Reward(currencies)); }

void ServerGifts::ReceiveUndeliveredGifts() {
  if (_undeliveredReward.IsEmpty()) return;
  // Several popups may wait at once, each removing its own share: 50 and then 20 make 70 pending,
  // and collecting the first leaves 20.
  _pendingReward = _pendingReward + _undeliveredReward;
  auto request = std::make_shared<ReceiveRewardPopupRequest>(
      _undeliveredReward, CurrenciesEarnedReason::ServerGift, BuildingObtainSource::Gift, GameContext::Default,
      BuildingGroupingType::BaseKeyAndAccessory, std::nullopt, nullptr,
      _lifetime.Bind([this](const Reward& collected) { _pendingReward = _pendingReward - collected; }));
  // Emptied so that the next popup offers only gifts that came later.
  _undeliveredReward = Reward();
  _popupManager.RequestSinglePopup(std::move(request));
}

StorageDictionary ServerGifts::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(OwnerIdKey, _ownerId);
  // Pending gifts have no key of their own: saved as undelivered, they get a new popup at the next
  // start.
  storage.Set(UndeliveredKey, (_undeliveredReward + _pendingReward).Serialize());
  storage.SetCollection(ConsumedGiftIdsKey, _consumedGiftIds);
  return storage;
}

}  // namespace isle
