/*
 * Takes links from the deep link SDK, picks out the code and opens the matching reward popup. A
 * code passes through two sets: it enters _processingCodes when its popup is requested and moves
 * to _redeemedCodes when the popup's collect callback runs. Serialize writes the redeemed codes,
 * which the constructor reads back from its storage. Both the SDK subscription and the popup
 * callback are bound to _lifetime, which Release cancels.
 */
#include "src/services/deep_linking/deep_linking_manager.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/foundations/utilities/parsing_utility.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

// Keeps a reference to the reward list and a pointer to the popup manager, so both must outlive
// this object.
DeepLinkingManager::DeepLinkingManager(StorageDictionary storage, PopupManager& popupManager,
                                       const std::vector<DeepLinkRewardProperties>& allDeepLinkRewardProperties)
    : _storage(std::move(storage)),
      _popupManager(&popupManager),
      _allDeepLinkRewardProperties(allDeepLinkRewardProperties) {
  for (std::string& code : _storage.GetList<std::string>(RedeemedCodesKey)) {
    // A code saved twice is taken once, which keeps the vector and the set equal in content.
    if (_redeemedCodes.insert(code).second) _redeemedOrder.push_back(std::move(code));
  }
  _deepLinks = sdk::DeepLinks::Get();
  _deepLinkHandle = _deepLinks->DeepLinkActivatedEvent.Add(
      _lifetime.Bind([this](const std::string& link) { OnDeepLinkActivated(link); }));
  const std::string opening = _deepLinks->AbsoluteURL();
  if (!opening.empty()) OnDeepLinkActivated(opening);
}

DeepLinkingManager::~DeepLinkingManager() { Release(); }

void DeepLinkingManager::OnDeepLinkActivated(const std::string& link) {
  // The value is used as written in the link, without decoding: A%42C doesn't match ABC.
  const auto parameters = ParsingUtility::ParseUrlParameters(link);
  const auto code = parameters.find("code");
  if (code == parameters.end()) {
    engine::Log::Warning("[DeepLinkingManager] Deep link did not contain the expected key");
    return;
  }
  RedeemCode(code->second);
}

void DeepLinkingManager::RedeemCode(const std::string& code) {
  if (_processingCodes.contains(code)) {
    engine::Log::Warning("[DeepLinkingManager] Deep link code is already being processed");
    return;
  }
  if (_redeemedCodes.contains(code)) {
    ShowAlreadyRedeemedNotice();
    engine::Log::Warning("[DeepLinkingManager] Deep link code was already redeemed");
    return;
  }
  const DeepLinkRewardProperties* entry = nullptr;
  for (const DeepLinkRewardProperties& properties : _allDeepLinkRewardProperties) {
    if (properties.Identifier() == code) {
      entry = &properties;
      break;
    }
  }
  if (entry == nullptr) {
    engine::Log::Warning("[DeepLinkingManager] The code could not be recognized");
    return;
  }
  // Marked before the popup is requested, so that a second link with the same code stops at the
  // first check while the player has yet to collect.
  _processingCodes.insert(code);
  _popupManager->RequestSinglePopup(std::make_shared<ReceiveRewardPopupRequest>(
      entry->Reward(), CurrenciesEarnedReason::DeepLink, BuildingObtainSource::DeepLink, GameContext::Default,
      BuildingGroupingType::BaseKeyAndAccessory, std::nullopt, nullptr,
      _lifetime.Bind([this, code](const Reward&) { OnCodeRedeemed(code); })));
}

void DeepLinkingManager::OnCodeRedeemed(const std::string& code) {
  _processingCodes.erase(code);
  if (_redeemedCodes.insert(code).second) _redeemedOrder.push_back(code);
  Analytics::DeepLinkRewardClaimed(code);
  Analytics::GiftCodeRedeemed();
}

void DeepLinkingManager::ShowAlreadyRedeemedNotice() {
  auto request = std::make_shared<GenericPopupRequest>("deeplink_already_redeemed", GameContext::Default);
  request->SetWindowStyle(PopupWindowStyleType::Square_Orange)
      .SetTexts(Localization::Key("download_manager_notice"),
                Localization::Key("korvnest.redeem_giftcode.social_code_already_used_giftcode"), std::nullopt,
                TextStyleType::Default_Black)
      .SetIcon("ui_sprites/Alert", std::nullopt, true)
      .SetLeftOkButton({}, ButtonStyleType::RectangleLarge_Green);
  _popupManager->RequestSinglePopup(std::move(request));
}

StorageDictionary DeepLinkingManager::Serialize() const {
  // Starts from the loaded storage, so other entries in it are carried over to the save.
  StorageDictionary storage = _storage;
  storage.SetCollection(RedeemedCodesKey, _redeemedOrder);
  return storage;
}

void DeepLinkingManager::Release() {
  // A null _deepLinks marks a finished release, so the destructor can follow an explicit call
  // without removing the handle twice.
  if (_deepLinks == nullptr) return;
  _deepLinks->DeepLinkActivatedEvent.Remove(_deepLinkHandle);
  _deepLinks.reset();
  _lifetime.Cancel();
}

}  // namespace isle
