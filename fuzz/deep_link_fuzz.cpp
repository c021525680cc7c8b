// A deep link is whatever another program hands the game: it goes through the platform's address
// check and, when it passes, to the manager that redeems codes, which must never grant a code twice.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/native/deep_link_sdk.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/deep_linking/deep_linking_manager.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto links = std::make_shared<sdk::DeepLinkSdk>();
  sdk::DeepLinks::Set(links);
  const std::vector<isle::DeepLinkRewardProperties> rewards = {
      {"ABC", isle::Reward(isle::Currencies("Cash", 1))}, {"", isle::Reward(isle::Currencies("Gold", 1))}};
  isle::PopupManager popups;
  {
    isle::DeepLinkingManager manager(isle::StorageDictionary(), popups, rewards);
    const bool accepted = links->Deliver(text);
    if (accepted != sdk::DeepLinkSdk::IsAcceptedAddress(text)) __builtin_trap();
    if (!accepted && !links->AbsoluteURL().empty()) __builtin_trap();
    // The same link again may show a notice or log, but never a second reward.
    links->Deliver(text);
    int rewardPopups = 0;
    popups.IsPopupRequestedWhere([&](const isle::PopupRequest& request) {
      if (request.PopupType().Name() == isle::ReceiveRewardPopupRequest::PopupTypeName) ++rewardPopups;
      return false;
    });
    if (rewardPopups > 1) __builtin_trap();
    manager.Release();
  }
  sdk::DeepLinks::Set(nullptr);
  return 0;
}
