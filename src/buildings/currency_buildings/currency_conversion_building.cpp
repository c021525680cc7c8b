/*
 * Gives a profit building a currency converter and keeps the running conversion in step with the
 * building. The constructor makes the converter only when the services it needs are present;
 * otherwise the saved branch is held and written back by Serialize. Converter state changes and
 * behaviour updates both lead to UpdateConversionProcess, which pauses or resumes the process.
 */
#include "src/buildings/currency_buildings/currency_conversion_building.h"

#include <utility>

#include "src/core/ads/base_ads_manager.h"
#include "src/buildings/dependencies/building_dependencies.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/economy/currency_conversion/currency_converter.h"

namespace isle {

// The storage is passed to the base without a move, because the converter's branch is still read
// from it afterwards.
CurrencyConversionBuilding::CurrencyConversionBuilding(
    StorageDictionary storage, const BuildingInstanceData<CurrencyConversionBuildingProperties>& instanceData,
    const BuildingDependencies& dependencies)
    : ProfitBuilding(storage, instanceData, dependencies),
      _currencyConverterStorage(storage.GetStorageDict(CurrencyConverterKey)) {
  isle::ProfitCollectionHandler* handler = ProfitCollectionHandler();
  CurrencyConversionManager* manager = dependencies.CurrencyConversionManager();
  if (handler == nullptr || manager == nullptr || dependencies.Timing() == nullptr ||
      dependencies.RoutineRunner() == nullptr || dependencies.VideoAds2Manager() == nullptr ||
      dependencies.Balance() == nullptr || dependencies.GoldCostBucketsProperties() == nullptr) {
    // Leaves the converter null and its handle zero; the other methods test for this.
    return;
  }
  const CurrencyConversionBuildingProperties& properties = instanceData.Properties();
  CurrencyConverterSettings settings;
  settings.Multiplier = properties.ConversionMultiplier();
  settings.BuildingType = properties.BuildingType();
  // The settings keep a pointer to the buckets, so the properties behind them must outlive the
  // converter.
  settings.UpspeedableProcessSettings.GoldCostBuckets =
      &dependencies.GoldCostBucketsProperties()->BuildingCurrencyConversionBuckets();
  settings.UpspeedableProcessSettings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_CurrencyConversion;
  settings.UpspeedableProcessSettings.SpeedupVideoSource = VideoSource::Speedup_CurrencyConversion;
  settings.UpspeedableProcessSettings.HalfTimeVideoSource = VideoSource::HalfTime_CurrencyConversion;
  settings.CurrenciesEarnedReason = CurrenciesEarnedReason::CurrencyConversion;
  // The callback calls a virtual method: used while this constructor still runs, it would reach
  // this class's version and not a subclass's override.
  _currencyConverter = std::make_unique<isle::CurrencyConverter>(
      _currencyConverterStorage, settings, *handler, *manager, *dependencies.Timing(), *dependencies.RoutineRunner(),
      *dependencies.VideoAds2Manager(), *dependencies.Balance(),
      [this](const CurrencyConversionProperties& conversion) { return IsCurrencyConversionAllowed(conversion); },
      false);
  // Subscribed once the converter exists, so an event fired during its construction is not seen
  // here; the next UpdateBuildingBehaviour settles whether a restored conversion is paused.
  _converterStateHandle = _currencyConverter->StateChangedEvent.Add([this](isle::CurrencyConverter& converter) {
    OnCurrencyConversionChanged(converter.IsConverting());
    FireStatsChangedEvent(BuildingProperty::TimeUntilProfit);
  });
}

CurrencyConversionBuilding::~CurrencyConversionBuilding() {
  // For a building that was destroyed first, this is the second Release, after the one in
  // OnDestroyed.
  if (_currencyConverter) _currencyConverter->Release();
}

const ITimingProcess* CurrencyConversionBuilding::ConversionProcess() const {
  return _currencyConverter ? _currencyConverter->CurrencyConversionProcess() : nullptr;
}

bool CurrencyConversionBuilding::CanConvertCurrencies() const { return HasRoad() && State() == BuildingState::Normal; }

bool CurrencyConversionBuilding::IsCurrencyConversionAllowed(const CurrencyConversionProperties& /*conversion*/) const {
  return true;
}

void CurrencyConversionBuilding::OnCurrencyConversionChanged(bool /*isActive*/) { UpdateConversionProcess(); }

void CurrencyConversionBuilding::UpdateBuildingBehaviour() {
  ProfitBuilding::UpdateBuildingBehaviour();
  UpdateConversionProcess();
}

void CurrencyConversionBuilding::UpdateConversionProcess() {
  isle::CurrencyConversionProcess* process =
      _currencyConverter ? _currencyConverter->CurrencyConversionProcess() : nullptr;
  if (process == nullptr) return;
  const bool canConvert = CanConvertCurrencies();
  // Acts only on a mismatch. Losing the road pauses a running process once; a further update finds
  // it paused already and returns without firing the stats event.
  if (canConvert && process->Paused()) {
    process->Resume();
  } else if (!canConvert && !process->Paused()) {
    process->Pause();
  } else {
    return;
  }
  FireStatsChangedEvent(BuildingProperty::TimeUntilProfit);
}

void CurrencyConversionBuilding::OnDestroyed() {
  if (_currencyConverter) {
    // The handler goes before Release, so a state change raised by releasing cannot call back into
    // a building that is being destroyed.
    _currencyConverter->StateChangedEvent.Remove(_converterStateHandle);
    _currencyConverter->Release();
  }
  ProfitBuilding::OnDestroyed();
}

StorageDictionary CurrencyConversionBuilding::Serialize() const {
  StorageDictionary storage = ProfitBuilding::Serialize();
  storage.Set(CurrencyConverterKey, _currencyConverter ? _currencyConverter->Serialize() : _currencyConverterStorage);
  return storage;
}

}  // namespace isle
