/*
 * Carries an offer from creation or loading through viewing and buying to saving. Purchase charges
 * the price through the wallet, whose callback leads to OnPurchased, which hands over the bought
 * currencies, logs the deal and fires OfferPurchasedEvent. The viewed and purchased flags go into
 * the saved data, so a reloaded offer neither fires its view event again nor sells twice. A
 * lifetime guard ties the wallet's callbacks to the offer, which may be gone when they run.
 */
#include "src/economy/currencies_trader/currencies_trader_offer.h"

#include <utility>
#include <vector>

#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/core/wallet/balance.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"

namespace isle {

namespace {

// Leaves out the end time, which ToString adds, so equal deals give the same analytics text
// whenever they end.
std::string OfferText(const CurrenciesTraderOffer& offer) {
  return offer.FromCurrencies().ToString() + " -> " + offer.ToCurrencies().ToString();
}

void LogTraderEvent(std::string_view eventName, bool couldAffordImmediately, const CurrenciesTraderOffer& offer) {
  constexpr bool sendToPlatform = true;
  constexpr bool sendToMakersService = true;
  RecordedAnalytics::Record("Analytics.LogEvent", eventName,
                            std::string("trader_afford_immediately=") + (couldAffordImmediately ? "true" : "false"),
                            "trader_offer=" + OfferText(offer), sendToPlatform, sendToMakersService);
}

}  // namespace

CurrenciesTraderOffer::CurrenciesTraderOffer(Balance& balance, const AntiCheatDateTime& clock,
                                             Currencies fromCurrencies, Currencies toCurrencies,
                                             engine::DateTime endTime, bool couldAffordOfferImmediately)
    : _balance(balance),
      _clock(clock),
      _fromCurrencies(std::move(fromCurrencies)),
      _toCurrencies(std::move(toCurrencies)),
      _endTime(endTime),
      _couldAffordOfferImmediately(couldAffordOfferImmediately) {}

// Members are initialised in the order they are declared, _storage first, so the later ones must
// read _storage: the parameter has been moved from by then. Without a saved end time the offer
// ends now and expires as soon as the clock moves on.
CurrenciesTraderOffer::CurrenciesTraderOffer(StorageDictionary storage, Balance& balance,
                                             const AntiCheatDateTime& clock)
    : _storage(std::move(storage)),
      _balance(balance),
      _clock(clock),
      _fromCurrencies(GetCurrencies(_storage, FromCurrencyKey)),
      _toCurrencies(GetCurrencies(_storage, ToCurrencyKey)),
      _endTime(_storage.GetDateTime(EndTimeKey, clock.UtcNow())),
      _couldAffordOfferImmediately(_storage.Get<bool>(CouldAffordOfferImmediatelyKey, false)),
      _didViewOffer(_storage.Get<bool>(DidViewOfferKey, false)),
      _hasPurchasedOffer(_storage.Get<bool>(HasPurchasedOfferKey, false)) {}

// The offer still stands at the exact end time. Purchase does not ask this.
bool CurrenciesTraderOffer::HasExpired() const { return _clock.UtcNow() > _endTime; }

void CurrenciesTraderOffer::SetOfferViewed() {
  // Logged ahead of the early return, so repeated views are logged too, while the event fires
  // once.
  LogTraderEvent("trader_offer_viewed", _couldAffordOfferImmediately, *this);
  Analytics::LogViewingCurrenciesTraderDeal(_couldAffordOfferImmediately, OfferText(*this));
  if (_didViewOffer) return;
  _didViewOffer = true;
  OfferViewedEvent.Fire();
}

// earnSource is held as a plain pointer until the wallet calls back, so it must live that long or
// be null.
void CurrenciesTraderOffer::Purchase(const engine::Transform* earnSource) {
  if (_hasPurchasedOffer) return;
  const engine::LifeGuard guard = _lifetime.guard();
  // A shortfall is bought through the wallet's popup first; by then the offer may have been bought
  // or dropped, and a late retry must then charge nothing.
  auto stillWanted = [this, guard] { return guard && !_hasPurchasedOffer; };
  _balance.SpendMultipleCurrencies(
      {{_fromCurrencies, CurrenciesSpentReason::CurrenciesTrader}},
      [this, guard, earnSource](bool success) {
        // A failed spend changes nothing here, so the offer can be tried again.
        if (success && guard) OnPurchased(earnSource);
      },
      0, stillWanted);
}

void CurrenciesTraderOffer::OnPurchased(const engine::Transform* earnSource) {
  _balance.EarnCurrencies(_toCurrencies, CurrenciesEarnedReason::CurrenciesTrader,
                          FlyingCurrenciesData(earnSource, 1, engine::Decimal::One));
  LogTraderEvent("trader_accepted_offer", _couldAffordOfferImmediately, *this);
  Analytics::LogAcceptedCurrenciesTraderOffer(_couldAffordOfferImmediately, OfferText(*this));
  // Set before the event, so that a listener that saves the offer writes it as bought.
  _hasPurchasedOffer = true;
  // The trader drops the offer from this event; it lives on until the event has returned.
  const std::shared_ptr<CurrenciesTraderOffer> keep = shared_from_this();
  OfferPurchasedEvent.Fire();
}

StorageDictionary CurrenciesTraderOffer::Serialize() const {
  // Starting from the loaded data carries over keys this class does not write.
  StorageDictionary storage = _storage;
  storage.Set(FromCurrencyKey, _fromCurrencies.Serialize());
  storage.Set(ToCurrencyKey, _toCurrencies.Serialize());
  storage.Set(CouldAffordOfferImmediatelyKey, _couldAffordOfferImmediately);
  storage.Set(DidViewOfferKey, _didViewOffer);
  storage.Set(HasPurchasedOfferKey, _hasPurchasedOffer);
  storage.SetDateTime(EndTimeKey, _endTime);
  return storage;
}

std::string CurrenciesTraderOffer::ToString() const {
  return _fromCurrencies.ToString() + " -> " + _toCurrencies.ToString() + " (" + _endTime.ToIso8601() + ")";
}

}  // namespace isle
