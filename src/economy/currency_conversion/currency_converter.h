// The currency conversion of one building: the offers it makes, the one conversion it runs at a
// time, and the hand-over of the result to the building's profit store as a multi-tap profit.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/buildings/properties/building_enums.h"
#include "src/buildings/upspeedable_process/upspeedable_process.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/currency_conversion/currency_conversion_process.h"
#include "src/economy/currency_conversion/currency_conversion_properties.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Balance;
class BaseVideoAdsManager;
class CurrencyConversionManager;
class ProfitCollectionHandler;
class RoutineRunner;
class Timing;

struct CurrencyConverterSettings {
  engine::Decimal Multiplier{1};
  isle::BuildingType BuildingType = isle::BuildingType::None;
  UpspeedableProcess::UpspeedableProcessSettings UpspeedableProcessSettings;
  isle::CurrenciesEarnedReason CurrenciesEarnedReason = isle::CurrenciesEarnedReason::CurrencyConversion;
};

class CurrencyConverter final : public IStorable {
 public:
  static constexpr std::string_view CurrencyConversionProcessKey = "CurrencyConversionProcess";
  static constexpr std::int32_t MaximumCollectSteps = 10;

  using IsAllowedPredicate = std::function<bool(const CurrencyConversionProperties&)>;

  // Every reference outlives the converter; storage is the building's converter branch.
  CurrencyConverter(StorageDictionary storage, const CurrencyConverterSettings& settings,
                    ProfitCollectionHandler& profitCollectionHandler, CurrencyConversionManager& manager,
                    const isle::Timing& timing, RoutineRunner& routineRunner, BaseVideoAdsManager& videoAdsManager,
                    Balance& balance, IsAllowedPredicate isAllowedPredicate, bool allowUnavailableCurrencies);
  ~CurrencyConverter() override;
  CurrencyConverter(const CurrencyConverter&) = delete;
  CurrencyConverter& operator=(const CurrencyConverter&) = delete;

  bool IsConverting() const { return _currencyConversionProcess != nullptr; }
  bool CanStartConversion() const { return !IsConverting(); }
  // The running conversion, or null.
  isle::CurrencyConversionProcess* CurrencyConversionProcess() const { return _currencyConversionProcess.get(); }

  // What the building popup shows the offers with.
  CurrencyConversionManager& Manager() const { return _currencyConversionManager; }
  const Balance& Wallet() const { return _balance; }

  std::vector<CurrencyConversion> GetAvailableCurrencyConversions() const;
  bool CanAffordConversionToCurrency(CurrencyType type) const;
  // Pays the price and starts; does nothing while converting. The wallet may first offer the
  // player to buy what is missing; the conversion starts once that is paid.
  void StartCurrencyConversion(const CurrencyConversion& conversion);

  void Release();
  StorageDictionary Serialize() const override;

  engine::Event<CurrencyConverter&> StateChangedEvent;

 private:
  void OnCurrencyAvailabilityChanged();
  void EvaluateCurrencies();
  bool FilterProfit(const Currencies& currencies) const;
  void TryStartWaitRoutine();
  void StopWaitRoutine();
  engine::Routine WaitForConversionRoutine();
  void FireStateChanged() { StateChangedEvent.Fire(*this); }

  StorageDictionary _storage;
  CurrencyConverterSettings _settings;
  ProfitCollectionHandler& _profitCollectionHandler;
  CurrencyConversionManager& _currencyConversionManager;
  const isle::Timing& _timing;
  RoutineRunner& _routineRunner;
  BaseVideoAdsManager& _videoAdsManager;
  Balance& _balance;
  bool _allowUnavailableCurrencies;
  IsAllowedPredicate _isAllowedPredicate;
  std::optional<engine::Routine> _waitForConversionRoutine;
  std::unique_ptr<isle::CurrencyConversionProcess> _currencyConversionProcess;
  std::optional<engine::EventHandle> _availabilityHandle;
  // Lets a late answer of the wallet find the converter gone.
  engine::Lifetime _lifetime;
};

}  // namespace isle
