// The requests of the quest popups: the achievements list and today's daily quests, and the dialog
// that tells a level-up quest's player how to earn experience.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_manager/popup_request.h"
#include "src/popups/shop_popup/shop_popup_request.h"

namespace isle {

class OngoingQuestsPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "OngoingQuestsPopup";
  OngoingQuestsPopupRequest() : PopupRequest(isle::PopupType(PopupTypeName)) {}
};

class DailyQuestsPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "DailyQuestsPopup";
  DailyQuestsPopupRequest() : PopupRequest(isle::PopupType(PopupTypeName)) {}
};

std::shared_ptr<PopupRequest> GetMoreXpPopupRequest();

}  // namespace isle
