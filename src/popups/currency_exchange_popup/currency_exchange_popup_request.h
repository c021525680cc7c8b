// The request for the exchange of a running currency-exchange event; it is shown only while that
// event runs.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class CurrencyExchangeLiveOpsEvent;

class CurrencyExchangePopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "CurrencyExchangePopup";

  // isRunning tells whether the event still runs when the popup's turn comes.
  CurrencyExchangePopupRequest(std::shared_ptr<const CurrencyExchangeLiveOpsEvent> exchangeEvent,
                               std::function<bool()> isRunning)
      : PopupRequest(isle::PopupType(PopupTypeName)),
        _exchangeEvent(std::move(exchangeEvent)),
        _isRunning(std::move(isRunning)) {}

  const std::shared_ptr<const CurrencyExchangeLiveOpsEvent>& ExchangeEvent() const { return _exchangeEvent; }
  bool IsValid() const override { return _exchangeEvent != nullptr && (!_isRunning || _isRunning()); }

 private:
  std::shared_ptr<const CurrencyExchangeLiveOpsEvent> _exchangeEvent;
  std::function<bool()> _isRunning;
};

}  // namespace isle
