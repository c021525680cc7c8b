// The timed conversion of one building: it holds what was paid and what it will yield, and asks
// the conversion manager which speed-ups the day still allows.
#pragma once

#include <string_view>

#include "src/buildings/upspeedable_process/upspeedable_process.h"
#include "src/economy/currencies/currencies.h"

namespace isle {

class CurrencyConversionManager;
struct CurrencyConversion;

class ICurrencyConversionUpspeedableProcess {
 public:
  virtual ~ICurrencyConversionUpspeedableProcess() = default;
  virtual const Currencies& FromCurrencies() const = 0;
  virtual const Currencies& ToCurrencies() const = 0;
};

class CurrencyConversionProcess final : public UpspeedableProcess, public ICurrencyConversionUpspeedableProcess {
 public:
  static constexpr std::string_view FromCurrenciesKey = "FromCurrencies";
  static constexpr std::string_view ToCurrenciesKey = "ToCurrencies";

  // Every reference outlives the process.
  CurrencyConversionProcess(const isle::Timing& timing, isle::DeltaTimeType deltaTimeType,
                            BaseVideoAdsManager& videoAdsManager, Balance& balance,
                            const UpspeedableProcessSettings& settings, CurrencyConversionManager& manager,
                            const CurrencyConversion& conversion);
  CurrencyConversionProcess(StorageDictionary storage, const isle::Timing& timing, BaseVideoAdsManager& videoAdsManager,
                            Balance& balance, const UpspeedableProcessSettings& settings,
                            CurrencyConversionManager& manager);

  const Currencies& FromCurrencies() const override { return _fromCurrencies; }
  const Currencies& ToCurrencies() const override { return _toCurrencies; }

  // Gold only while the manager allows it, and never for as much gold as the conversion yields.
  bool CanSpeedUpWithCurrency() const override;
  // Not for a conversion into gold, and only while the day's videos last.
  bool CanSpeedupWithVideo() const override;
  bool CanHalfTimeWithVideo() const override { return false; }

  using UpspeedableProcess::Serialize;

 protected:
  void OnSpeedup(SpeedupType speedupType) override;
  void Serialize(StorageDictionary& storage) const override;

 private:
  CurrencyConversionManager* _currencyConversionManager;
  Currencies _fromCurrencies;
  Currencies _toCurrencies;
};

}  // namespace isle
