/*
 * Drives a building's conversion from payment to profit. A successful payment creates the process,
 * a routine waits for it, and the yield then goes to the profit collection handler. A null process
 * means idle, and that pointer together with the wait routine is the whole running state. A saved
 * conversion joins the same path in the constructor. A currency becoming unavailable can cut the
 * path short, in which case the routine is stopped before the process is destroyed.
 */
#include "src/economy/currency_conversion/currency_converter.h"

#include <utility>

#include "src/buildings/profit/profit_collection_handler.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currency_conversion/currency_conversion_manager.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/utilities/enum_extensions.h"

namespace isle {

CurrencyConverter::CurrencyConverter(StorageDictionary storage, const CurrencyConverterSettings& settings,
                                     ProfitCollectionHandler& profitCollectionHandler,
                                     CurrencyConversionManager& manager, const isle::Timing& timing,
                                     RoutineRunner& routineRunner, BaseVideoAdsManager& videoAdsManager,
                                     Balance& balance, IsAllowedPredicate isAllowedPredicate,
                                     bool allowUnavailableCurrencies)
    : _storage(std::move(storage)),
      _settings(settings),
      _profitCollectionHandler(profitCollectionHandler),
      _currencyConversionManager(manager),
      _timing(timing),
      _routineRunner(routineRunner),
      _videoAdsManager(videoAdsManager),
      _balance(balance),
      _allowUnavailableCurrencies(allowUnavailableCurrencies),
      _isAllowedPredicate(std::move(isAllowedPredicate)) {
  // The process must be restored before the evaluation and the wait below, as both act on it.
  if (_storage.Contains(CurrencyConversionProcessKey)) {
    _currencyConversionProcess = std::make_unique<isle::CurrencyConversionProcess>(
        _storage.GetStorageDict(CurrencyConversionProcessKey), _timing, _videoAdsManager, _balance,
        _settings.UpspeedableProcessSettings, _currencyConversionManager);
  }
  _availabilityHandle =
      _balance.CurrencyAvailabilityChangedEvent.Add([this](CurrencyType, bool) { OnCurrencyAvailabilityChanged(); });
  // Catches currencies that are already unavailable at load, for which no change event would
  // arrive. It precedes the wait so that a conversion dropped here is never waited for.
  EvaluateCurrencies();
  TryStartWaitRoutine();
}

CurrencyConverter::~CurrencyConverter() {
  // Cancelling first makes the guards held by pending wallet callbacks fail, so they leave the
  // dying converter alone.
  _lifetime.Cancel();
  Release();
}

void CurrencyConverter::OnCurrencyAvailabilityChanged() { EvaluateCurrencies(); }

// Depending on the flag, currencies need only be registered with the wallet, or must be available
// at present.
bool CurrencyConverter::FilterProfit(const Currencies& currencies) const {
  return _allowUnavailableCurrencies ? _balance.AreCurrenciesRegistered(currencies)
                                     : _balance.AreCurrenciesAvailable(currencies);
}

void CurrencyConverter::EvaluateCurrencies() {
  if (!_currencyConversionProcess) return;
  const bool priceAvailable = FilterProfit(_currencyConversionProcess->FromCurrencies());
  const bool yieldAvailable = FilterProfit(_currencyConversionProcess->ToCurrencies());
  // Both available: the conversion runs on. Only the price available: it is cancelled and
  // refunded. Price unavailable: it is cancelled without a refund, whatever the state of the
  // yield.
  if (priceAvailable && yieldAvailable) return;
  // The routine holds a raw pointer to the process, so it has to stop before the process goes.
  StopWaitRoutine();
  _currencyConversionProcess->Cancel();
  // Moving the process out makes the converter idle before the refund, so a wallet event that
  // leads back here returns at the null check.
  const std::unique_ptr<isle::CurrencyConversionProcess> cancelled = std::move(_currencyConversionProcess);
  // The player keeps what was paid when only the yield went away: the price can still be given back.
  if (priceAvailable) _balance.EarnCurrencies(cancelled->FromCurrencies(), CurrenciesEarnedReason::CurrencyConversion);
  FireStateChanged();
}

std::vector<CurrencyConversion> CurrencyConverter::GetAvailableCurrencyConversions() const {
  std::vector<CurrencyConversion> conversions;
  for (const CurrencyConversionProperties* entry : _currencyConversionManager.GetAvailableConversions()) {
    if (!EnumExtensions::Contains(entry->BuildingTypes(), _settings.BuildingType)) continue;
    // An empty predicate allows every offer.
    if (_isAllowedPredicate && !_isAllowedPredicate(*entry)) continue;
    conversions.emplace_back(*entry, _settings.Multiplier);
  }
  return conversions;
}

// Checks the offers of this building only, after the type and predicate filters; one affordable
// offer is enough.
bool CurrencyConverter::CanAffordConversionToCurrency(CurrencyType type) const {
  for (const CurrencyConversion& conversion : GetAvailableCurrencyConversions()) {
    if (conversion.ToCurrency.ToCurrencyType() == type && _balance.CanAfford(conversion.FromCurrency)) return true;
  }
  return false;
}

void CurrencyConverter::StartCurrencyConversion(const CurrencyConversion& conversion) {
  if (IsConverting()) return;
  // The guard and a copy of the conversion travel with the callback, because the wallet may answer
  // after the caller's object, or this converter, is gone.
  const engine::LifeGuard guard = _lifetime.guard();
  // A price paid late, through the shortfall popup, must not replace a conversion started meanwhile.
  _balance.SpendCurrencies(
      conversion.FromCurrency, CurrenciesSpentReason::CurrencyConversion,
      [this, guard, conversion](bool success) {
        // The guard is tested before IsConverting, which would otherwise read members of a
        // destroyed converter.
        if (!success || !guard || IsConverting()) return;
        _currencyConversionProcess = std::make_unique<isle::CurrencyConversionProcess>(
            _timing, DeltaTimeType::Game, _videoAdsManager, _balance, _settings.UpspeedableProcessSettings,
            _currencyConversionManager, conversion);
        // Announced before the wait begins, so listeners hear of the start ahead of the end that
        // the routine announces.
        FireStateChanged();
        TryStartWaitRoutine();
      },
      0, [this, guard] { return guard && CanStartConversion(); });
}

// Stopping the old routine first keeps at most one waiting. Without a process the new routine has
// nothing to wait for and only resets the state and fires the event.
void CurrencyConverter::TryStartWaitRoutine() {
  StopWaitRoutine();
  _waitForConversionRoutine = WaitForConversionRoutine();
  _routineRunner.StartRoutine(*_waitForConversionRoutine);
}

void CurrencyConverter::StopWaitRoutine() {
  if (!_waitForConversionRoutine) return;
  // The member is emptied before the runner is called, so a nested call finds nothing left to
  // stop.
  engine::Routine stopped = std::move(*_waitForConversionRoutine);
  _waitForConversionRoutine.reset();
  _routineRunner.StopRoutine(stopped);
}

engine::Routine CurrencyConverter::WaitForConversionRoutine() {
  if (isle::CurrencyConversionProcess* process = _currencyConversionProcess.get()) {
    co_yield *process;
    // A cancelled process still ends the wait but adds no profit.
    if (!process->Cancelled()) {
      _profitCollectionHandler.AddProfit(std::make_unique<MultiTapProfitCollectBehaviour>(
          process->ToCurrencies(), _settings.CurrenciesEarnedReason, MaximumCollectSteps));
    }
  }
  // Process and routine are cleared before the event, after the yield has been read. A listener
  // may therefore start the next conversion at once, and StopWaitRoutine will not try to stop the
  // routine that is still executing.
  _currencyConversionProcess.reset();
  _waitForConversionRoutine.reset();
  FireStateChanged();
}

// Can be called repeatedly, as the destructor does after an explicit call. The process itself is
// kept, so Serialize still saves a running conversion.
void CurrencyConverter::Release() {
  if (_availabilityHandle) {
    _balance.CurrencyAvailabilityChangedEvent.Remove(*_availabilityHandle);
    _availabilityHandle.reset();
  }
  StopWaitRoutine();
}

StorageDictionary CurrencyConverter::Serialize() const {
  StorageDictionary storage = _storage;
  // When idle this passes null, so that a finished conversion does not stay in the copied storage
  // and get restored.
  storage.SetOrRemove(CurrencyConversionProcessKey, _currencyConversionProcess.get());
  return storage;
}

}  // namespace isle
