/*
 * Connects a building to a currency converter and keeps the conversion's clock in line with
 * whether the building can convert. The constructor creates the converter only when every service
 * it needs is present, and the other methods accept its absence. Changes in the converter reach
 * the virtual OnCurrencyConversionChanged through its event, while changes in the building arrive
 * through UpdateBuildingBehaviour. Both end in UpdateConversionProcess. A conversion counts as
 * present while its process exists, even when paused.
 */
#include "src/eventislands/island/event_island_currency_conversion_building.h"

#include <utility>

#include "src/core/ads/base_ads_manager.h"
#include "src/economy/currency_conversion/currency_conversion_process.h"
#include "src/economy/currency_conversion/currency_converter.h"
#include "src/eventislands/properties/event_island_settings_properties.h"

namespace isle {

EventIslandCurrencyConversionBuilding::EventIslandCurrencyConversionBuilding(
    StorageDictionary storage, const BuildingInstanceData<EventIslandCurrencyConversionBuildingProperties>& instanceData,
    const EventIslandBuildingDependencies& dependencies)
    : EventIslandProfitBuilding(storage, instanceData, dependencies),
      _currencyConverterStorage(storage.GetStorageDict(CurrencyConverterKey)) {
  isle::ProfitCollectionHandler* handler = ProfitCollectionHandler();
  CurrencyConversionManager* manager = dependencies.CurrencyConversionManager();
  // The services are dereferenced below, so one that is null ends the setup here. The converter
  // then stays null, IsConverting is false and Serialize writes the saved branch back.
  if (handler == nullptr || manager == nullptr || dependencies.Timing() == nullptr ||
      dependencies.RoutineRunner() == nullptr || dependencies.EventIslandVideoAdsManager() == nullptr ||
      dependencies.Balance() == nullptr || dependencies.GoldCostBucketsProperties() == nullptr) {
    return;
  }
  const EventIslandCurrencyConversionBuildingProperties& properties = instanceData.Properties();
  CurrencyConverterSettings settings;
  settings.Multiplier = properties.ConversionMultiplier();
  // The settings take the address of the event's buckets, so the properties that hold them must
  // stay alive while the settings are used.
  settings.BuildingType = properties.BuildingType();
  settings.UpspeedableProcessSettings.GoldCostBuckets =
      &dependencies.GoldCostBucketsProperties()->BuildingCurrencyConversionBuckets();
  settings.UpspeedableProcessSettings.SpeedupCurrenciesSpentReason =
      CurrenciesSpentReason::Speedup_EventIsland_CurrencyConversion;
  settings.UpspeedableProcessSettings.SpeedupVideoSource = VideoSource::Speedup_EventIsland_CurrencyConversion;
  settings.UpspeedableProcessSettings.HalfTimeVideoSource = VideoSource::HalfTime_EventIsland_CurrencyConversion;
  settings.CurrenciesEarnedReason = CurrenciesEarnedReason::EventIsland_CurrencyConversion;
  // Unavailable currencies are allowed: a saved conversion survives while the event's currencies exist.
  _currencyConverter = std::make_unique<isle::CurrencyConverter>(
      _currencyConverterStorage, settings, *handler, *manager, *dependencies.Timing(), *dependencies.RoutineRunner(),
      *dependencies.EventIslandVideoAdsManager(), *dependencies.Balance(),
      [this](const CurrencyConversionProperties& conversion) { return IsCurrencyConversionAllowed(conversion); }, true);
  // The handler captures this, so its handle is kept for OnDestroyed. The virtual call lets a
  // derived building react as well, as the commercial one does by pausing its profit.
  _converterStateHandle = _currencyConverter->StateChangedEvent.Add([this](isle::CurrencyConverter& converter) {
    OnCurrencyConversionChanged(converter.IsConverting());
    FireStatsChangedEvent(BuildingProperty::TimeUntilProfit);
  });
}

EventIslandCurrencyConversionBuilding::~EventIslandCurrencyConversionBuilding() {
  // After OnDestroyed this is a second Release, because the pointer is not reset there.
  if (_currencyConverter) _currencyConverter->Release();
}

const ITimingProcess* EventIslandCurrencyConversionBuilding::ConversionProcess() const {
  // Null both without a converter and with an idle one. IsConverting and the locks on upgrading,
  // storing and demolishing rest on this.
  return _currencyConverter ? _currencyConverter->CurrencyConversionProcess() : nullptr;
}

// The basic rule; the commercial building adds that at least one employee is needed.
bool EventIslandCurrencyConversionBuilding::CanConvertCurrencies() const {
  return HasRoad() && State() == BuildingState::Normal;
}

bool EventIslandCurrencyConversionBuilding::IsCurrencyConversionAllowed(
    const CurrencyConversionProperties& /*conversion*/) const {
  return true;
}

void EventIslandCurrencyConversionBuilding::OnCurrencyConversionChanged(bool /*isActive*/) { UpdateConversionProcess(); }

void EventIslandCurrencyConversionBuilding::UpdateBuildingBehaviour() { UpdateConversionProcess(); }

void EventIslandCurrencyConversionBuilding::UpdateConversionProcess() {
  isle::CurrencyConversionProcess* process =
      _currencyConverter ? _currencyConverter->CurrencyConversionProcess() : nullptr;
  if (process == nullptr) return;
  const bool canConvert = CanConvertCurrencies();
  // Only a mismatch is acted on: able but paused resumes, unable but running pauses. In the other
  // two cases the method returns, so no event fires without a change.
  if (canConvert && process->Paused()) {
    process->Resume();
  } else if (!canConvert && !process->Paused()) {
    process->Pause();
  } else {
    return;
  }
  FireStatsChangedEvent(BuildingProperty::TimeUntilProfit);
}

void EventIslandCurrencyConversionBuilding::OnDestroyed() {
  EventIslandProfitBuilding::OnDestroyed();
  if (_currencyConverter) {
    // The handler is removed before Release, so a state change raised while releasing does not
    // call back into a destroyed building.
    _currencyConverter->StateChangedEvent.Remove(_converterStateHandle);
    _currencyConverter->Release();
  }
}

StorageDictionary EventIslandCurrencyConversionBuilding::Serialize() const {
  StorageDictionary storage = EventIslandProfitBuilding::Serialize();
  // Without a converter the branch goes back as it was read, so a saved conversion is not lost in
  // a session that lacks the services.
  storage.Set(CurrencyConverterKey, _currencyConverter ? _currencyConverter->Serialize() : _currencyConverterStorage);
  return storage;
}

}  // namespace isle
