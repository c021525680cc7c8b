/*
 * Turns a share of one wallet currency into another at a fixed rate, and keeps that offer in the
 * save. A trade runs from the share to a whole amount to spend, then through the rate to a whole
 * amount to pay out, and the payout waits for the wallet to confirm the spend. The wallet comes
 * from the event's dependencies and may be absent, in which case every trade is refused.
 */
#include "src/liveops/events/simple_live_ops_events.h"

#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/flying_currencies_data.h"

namespace isle {

CurrencyExchangeLiveOpsEvent::CurrencyExchangeLiveOpsEvent(const LiveOpsEventCommon& common,
                                                           LiveOpsEventDependencies dependencies,
                                                           CurrencyType fromCurrency, CurrencyType toCurrency,
                                                           engine::Decimal exchangeRate)
    : LiveOpsEvent(common, dependencies),
      _fromCurrency(fromCurrency),
      _toCurrency(toCurrency),
      _exchangeRate(exchangeRate) {}

// The dictionary is passed to the base without a move because the initialisers after it still read
// from it. Missing entries fall back to trading GoldKey for DiamondKey one for one.
CurrencyExchangeLiveOpsEvent::CurrencyExchangeLiveOpsEvent(StorageDictionary storage,
                                                           LiveOpsEventDependencies dependencies)
    : LiveOpsEvent(storage, dependencies),
      _fromCurrency(storage.GetEnum<CurrencyType>(FromCurrencyKey, CurrencyType::GoldKey)),
      _toCurrency(storage.GetEnum<CurrencyType>(ToCurrencyKey, CurrencyType::DiamondKey)),
      _exchangeRate(storage.Get<engine::Decimal>(ExchangeRateKey, engine::Decimal::One)) {}

std::int64_t CurrencyExchangeLiveOpsEvent::MaxFromCurrencyAmount() const {
  const Balance* balance = Dependencies().Balance;
  return balance != nullptr ? balance->GetValue(_fromCurrency) : 0;
}

// With 10 held, 0.33 gives 3.3 and so 3, while 0.37 gives 3.7 and so 4. The share is not clamped
// here: one above 1 can ask for more than is held, which TradeCurrencies then refuses through
// CanAfford.
std::int64_t CurrencyExchangeLiveOpsEvent::GetFromAmount(const engine::Decimal& percent) const {
  return Currency::Multiply(MaxFromCurrencyAmount(), percent, Currency::RoundingMethod::Nearest);
}

// Rounding down means a fraction is never paid as a whole unit: 7 at a rate of 0.5 gives 3, and 1
// gives 0, which TradeCurrencies refuses.
std::int64_t CurrencyExchangeLiveOpsEvent::GetToAmount(std::int64_t fromAmount) const {
  return Currency::Multiply(fromAmount, _exchangeRate, Currency::RoundingMethod::Floor);
}

bool CurrencyExchangeLiveOpsEvent::TradeCurrencies(const engine::Decimal& percent) const {
  Balance* balance = Dependencies().Balance;
  // Works without a wallet too, since the amount is then 0; the null check can therefore wait for
  // the combined test below.
  const std::int64_t fromAmount = GetFromAmount(percent);
  const Currency price(_fromCurrency, fromAmount);
  // Worked out from the rounded amount, not from the share, so the payout matches what is really
  // spent.
  const std::int64_t toAmount = GetToAmount(fromAmount);
  // A trade that would bring back nothing is refused rather than taking the player's currency.
  if (balance == nullptr || fromAmount < 1 || toAmount < 1 || !balance->CanAfford(price)) return false;
  // Copied to a local so that the callback holds values and not this event, which may be gone by
  // the time the wallet answers.
  const CurrencyType toCurrency = _toCurrency;
  // The wallet is the game's and outlives every spend it answers.
  balance->SpendCurrencies(price, CurrenciesSpentReason::CurrencyExchangeEvent,
                           [balance, toCurrency, toAmount](bool spent) {
                             if (!spent) return;
                             balance->EarnCurrencies(Currency(toCurrency, toAmount),
                                                     CurrenciesEarnedReason::CurrencyExchangeEvent,
                                                     FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
                           });
  // Says that the spend was handed to the wallet; its outcome reaches only the callback above.
  return true;
}

bool CurrencyExchangeLiveOpsEvent::Equals(const LiveOpsEvent* other) const {
  if (!LiveOpsEvent::Equals(other)) return false;
  // The cast checks nothing itself. It leans on the base comparison having turned away null and
  // events of another type, so that call must stay first.
  const auto& exchange = static_cast<const CurrencyExchangeLiveOpsEvent&>(*other);
  return _fromCurrency == exchange._fromCurrency && _toCurrency == exchange._toCurrency &&
         _exchangeRate == exchange._exchangeRate;
}

// Adds to the base's dictionary under the same keys the storage constructor reads; a key changed
// on one side only would bring back the defaults on load.
StorageDictionary CurrencyExchangeLiveOpsEvent::Serialize() const {
  StorageDictionary storage = LiveOpsEvent::Serialize();
  storage.SetEnum(FromCurrencyKey, _fromCurrency);
  storage.SetEnum(ToCurrencyKey, _toCurrency);
  storage.Set(ExchangeRateKey, _exchangeRate);
  return storage;
}

bool CurrencyExchangeLiveOpsEvent::TryGetStartAnnouncementPopupRequest(PopupClosed,
                                                                       std::shared_ptr<PopupRequest>& request) {
  // Cleared so that the caller is not left holding a request from an earlier call.
  request = nullptr;
  return NoStartAnnouncementPopup("CurrencyExchangeLiveOpsEvent");
}

}  // namespace isle
