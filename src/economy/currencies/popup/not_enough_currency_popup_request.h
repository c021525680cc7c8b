// The request for the dialog that offers to buy a missing currency. After the player bought it, the
// popup runs the purchased-extra callback, which normally retries the spending that failed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "src/economy/currencies/currency.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class NotEnoughCurrencyPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "NotEnoughCurrencyPopup";

  // maxGoldCost: what the whole price would cost in Gold; 0 for no cap.
  NotEnoughCurrencyPopupRequest(isle::Currency currency, std::int64_t maxGoldCost,
                                std::function<void()> purchasedExtraCallback);

  // The full price in the missing currency.
  const std::string& AnalyticsScreenName() const { return _analyticsScreenName; }
  const isle::Currency& Currency() const { return _currency; }
  std::int64_t MaxGoldCost() const { return _maxGoldCost; }
  // May be empty.
  const std::function<void()>& PurchasedExtraCallback() const { return _purchasedExtraCallback; }

 private:
  std::string _analyticsScreenName;
  isle::Currency _currency;
  std::int64_t _maxGoldCost;
  std::function<void()> _purchasedExtraCallback;
};

}  // namespace isle
