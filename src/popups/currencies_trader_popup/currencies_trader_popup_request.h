// The request for the trader's deal: what it costs, what it gives and until when. A request whose
// offer has been bought meanwhile is no longer shown.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "src/economy/currencies_trader/currencies_trader_offer.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class CurrenciesTraderPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "CurrenciesTraderPopup";

  explicit CurrenciesTraderPopupRequest(std::shared_ptr<CurrenciesTraderOffer> currentOffer)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false,
                     HUDRegionFlags::All()),
        _currentOffer(std::move(currentOffer)) {}

  const std::shared_ptr<CurrenciesTraderOffer>& CurrentOffer() const { return _currentOffer; }
  bool IsValid() const override { return _currentOffer != nullptr && !_currentOffer->HasPurchasedOffer(); }

 private:
  std::shared_ptr<CurrenciesTraderOffer> _currentOffer;
};

}  // namespace isle
