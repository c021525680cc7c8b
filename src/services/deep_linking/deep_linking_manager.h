// Redeems the codes that deep links carry: a known code grants its reward once, through the reward
// popup; a code already redeemed shows a notice. The codes redeemed are saved; one whose popup is
// still open is held only in memory, so a run that ends before the player collects can redeem it
// again.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "sdk/native/deep_link_sdk.h"
#include "src/services/deep_linking/deep_link_reward_properties.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class PopupManager;

class DeepLinkingManager : public IStorable {
 public:
  static constexpr std::string_view RedeemedCodesKey = "RedeemedCodes";

  // Handles the link that opened the app, when there is one, before returning.
  DeepLinkingManager(StorageDictionary storage, PopupManager& popupManager,
                     const std::vector<DeepLinkRewardProperties>& allDeepLinkRewardProperties);
  ~DeepLinkingManager() override;
  DeepLinkingManager(const DeepLinkingManager&) = delete;
  DeepLinkingManager& operator=(const DeepLinkingManager&) = delete;

  void OnDeepLinkActivated(const std::string& link);
  void RedeemCode(const std::string& code);

  bool IsRedeemed(const std::string& code) const { return _redeemedCodes.contains(code); }
  bool IsProcessing(const std::string& code) const { return _processingCodes.contains(code); }

  StorageDictionary Serialize() const override;
  void Release();

 private:
  void OnCodeRedeemed(const std::string& code);
  void ShowAlreadyRedeemedNotice();

  StorageDictionary _storage;
  PopupManager* _popupManager;
  const std::vector<DeepLinkRewardProperties>& _allDeepLinkRewardProperties;
  std::unordered_set<std::string> _processingCodes;
  // Kept in the order they were redeemed, so the save is stable.
  std::vector<std::string> _redeemedOrder;
  std::unordered_set<std::string> _redeemedCodes;
  // The instance subscribed to, kept so that the handle is removed from where it was added.
  std::shared_ptr<sdk::DeepLinkSdk> _deepLinks;
  engine::EventHandle _deepLinkHandle = 0;
  engine::Lifetime _lifetime;
};

}  // namespace isle
