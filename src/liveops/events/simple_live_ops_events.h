// Live events without a price of their own: a plain announcement, and an exchange between two of
// the player's currencies at a rate.
#pragma once

#include <memory>

#include "engine/base/decimal.h"
#include "src/economy/currencies/currency_type.h"
#include "src/liveops/events/live_ops_event.h"

namespace isle {

class AnnouncementLiveOpsEvent final : public LiveOpsEvent {
 public:
  using LiveOpsEvent::LiveOpsEvent;
  LiveOpsEventType Type() const override { return LiveOpsEventType::Announcement; }
};

class CurrencyExchangeLiveOpsEvent final : public LiveOpsEvent {
 public:
  static constexpr const char* FromCurrencyKey = "FromCurrency";
  static constexpr const char* ToCurrencyKey = "ToCurrency";
  static constexpr const char* ExchangeRateKey = "ExchangeRate";

  CurrencyExchangeLiveOpsEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                               CurrencyType fromCurrency, CurrencyType toCurrency, engine::Decimal exchangeRate);
  CurrencyExchangeLiveOpsEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies);

  LiveOpsEventType Type() const override { return LiveOpsEventType::CurrencyExchange; }
  CurrencyType FromCurrency() const { return _fromCurrency; }
  CurrencyType ToCurrency() const { return _toCurrency; }
  engine::Decimal ExchangeRate() const { return _exchangeRate; }

  // What the wallet holds of the currency given; 0 without a wallet.
  std::int64_t MaxFromCurrencyAmount() const;
  // That amount times percent (0 to 1), rounded to the nearest whole amount.
  std::int64_t GetFromAmount(const engine::Decimal& percent) const;
  // Rounded down.
  std::int64_t GetToAmount(std::int64_t fromAmount) const;
  // Spends the share of the given currency and pays the other; false when less than 1 would be
  // traded or come back, or the wallet cannot pay. The event keeps no state of a trade, so views that hold it
  // read-only may trade.
  bool TradeCurrencies(const engine::Decimal& percent) const;

  bool Equals(const LiveOpsEvent* other) const override;
  StorageDictionary Serialize() const override;

 protected:
  bool TryGetStartAnnouncementPopupRequest(PopupClosed onClosed, std::shared_ptr<PopupRequest>& request) override;

 private:
  CurrencyType _fromCurrency;
  CurrencyType _toCurrency;
  engine::Decimal _exchangeRate;
};

}  // namespace isle
