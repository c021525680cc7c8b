/*
 * Adds to the timed process the amounts paid and yielded, and narrows its speed-ups. Each speed-up
 * question goes first to the manager, for the mode and the shared video count, and then to this
 * conversion's own yield. A video speed-up is reported back to the manager, which changes the
 * answer for every other process using it.
 */
#include "src/economy/currency_conversion/currency_conversion_process.h"

#include <utility>

#include "src/economy/currency_conversion/currency_conversion_manager.h"
#include "src/economy/currency_conversion/currency_conversion_properties.h"

namespace isle {

// The yield in the conversion is already scaled by the building's multiplier, so it is taken as it
// stands.
CurrencyConversionProcess::CurrencyConversionProcess(const isle::Timing& timing, isle::DeltaTimeType deltaTimeType,
                                                     BaseVideoAdsManager& videoAdsManager, Balance& balance,
                                                     const UpspeedableProcessSettings& settings,
                                                     CurrencyConversionManager& manager,
                                                     const CurrencyConversion& conversion)
    : UpspeedableProcess(timing, conversion.Duration, deltaTimeType, videoAdsManager, balance, settings),
      _currencyConversionManager(&manager),
      _fromCurrencies{conversion.FromCurrency},
      _toCurrencies{conversion.ToCurrency} {}

// Restores a saved conversion. Both amounts come from storage and not from the present offers, so
// changed balance data leaves a running conversion's price and yield alone.
CurrencyConversionProcess::CurrencyConversionProcess(StorageDictionary storage, const isle::Timing& timing,
                                                     BaseVideoAdsManager& videoAdsManager, Balance& balance,
                                                     const UpspeedableProcessSettings& settings,
                                                     CurrencyConversionManager& manager)
    : UpspeedableProcess(storage, timing, videoAdsManager, balance, settings),
      _currencyConversionManager(&manager),
      _fromCurrencies(GetCurrencies(storage, FromCurrenciesKey)),
      _toCurrencies(GetCurrencies(storage, ToCurrenciesKey)) {}

bool CurrencyConversionProcess::CanSpeedUpWithCurrency() const {
  if (!_currencyConversionManager->CanSpeedUpWithGold()) return false;
  const Currency cost = UpspeedCost();
  // The comparison matters only when cost and yield share a currency. For a yield of 5 gold, a
  // cost of 4 passes and a cost of 5 is refused, since the player would gain nothing.
  if (!_toCurrencies.Contains(cost.Name())) return true;
  return cost.Value() < _toCurrencies.GetValue(cost.Name());
}

bool CurrencyConversionProcess::CanSpeedupWithVideo() const {
  if (!_currencyConversionManager->CanSpeedUpConversionWithVideo()) return false;
  return !_toCurrencies.Contains(CurrencyType::Gold);
}

void CurrencyConversionProcess::OnSpeedup(SpeedupType speedupType) {
  UpspeedableProcess::OnSpeedup(speedupType);
  // Only videos are counted; a speed-up paid with currency leaves the day's allowance untouched.
  if (speedupType == SpeedupType::Video) _currencyConversionManager->ConversionSpedUpWithVideo();
}

void CurrencyConversionProcess::Serialize(StorageDictionary& storage) const {
  UpspeedableProcess::Serialize(storage);
  // These entries share one dictionary with those of the base class, so the keys must stay
  // distinct from its keys and match the ones the restoring constructor reads.
  storage.Set(FromCurrenciesKey, _fromCurrencies.Serialize());
  storage.Set(ToCurrenciesKey, _toCurrencies.Serialize());
}

}  // namespace isle
