// The request for a one-time offer. Closing it without buying asks first, as a declined offer is gone.
#pragma once

#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class OneTimeOfferBase;

class OneTimeOfferPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "OneTimeOfferPopup";

  // The offer is the manager's and outlives the request.
  explicit OneTimeOfferPopupRequest(OneTimeOfferBase& offer)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false,
                     HUDRegionFlags::All()),
        _offer(&offer) {}

  OneTimeOfferBase& OneTimeOffer() const { return *_offer; }

 private:
  OneTimeOfferBase* _offer;
};

}  // namespace isle
