/*
 * Fills in the request and builds its analytics name from the currency's type.
 */
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"

#include <string>
#include <utility>

namespace isle {

// The name reads the currency before it is moved from. Members are set up in the order the class
// declares them, so the name must stay declared ahead of the currency.
NotEnoughCurrencyPopupRequest::NotEnoughCurrencyPopupRequest(isle::Currency currency, std::int64_t maxGoldCost,
                                                             std::function<void()> purchasedExtraCallback)
    : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default),
      _analyticsScreenName("not_enough_currency_" +
                           std::string(CurrencyEnumExtensions::ToCurrencyString(currency.ToCurrencyType()))),
      _currency(std::move(currency)),
      _maxGoldCost(maxGoldCost),
      _purchasedExtraCallback(std::move(purchasedExtraCallback)) {}

}  // namespace isle
