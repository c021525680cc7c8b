// An event building that can run one currency conversion at a time, priced and reported with the
// event's own buckets, videos and reasons. While a conversion runs it can be neither upgraded, stored
// nor demolished.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/event.h"
#include "src/eventislands/island/event_island_profit_building.h"
#include "src/grid/island/i_city_stat_buildings.h"

namespace isle {

class CurrencyConversionProperties;
class CurrencyConverter;

class EventIslandCurrencyConversionBuilding : public EventIslandProfitBuilding, public ICurrencyConversionBuilding {
 public:
  static constexpr std::string_view CurrencyConverterKey = "CurrencyConverter";

  ~EventIslandCurrencyConversionBuilding() override;

  // Null when the event gave no conversion manager, wallet, clock or speed-up prices; the converter's
  // branch is then kept as it was read.
  isle::CurrencyConverter* CurrencyConverter() const override { return _currencyConverter.get(); }
  const ITimingProcess* ConversionProcess() const override;
  bool IsConverting() const { return ConversionProcess() != nullptr; }
  bool CanConvertCurrencies() const override;
  virtual bool IsCurrencyConversionAllowed(const CurrencyConversionProperties& conversion) const;
  bool CanStartUpgrade() const override { return EventIslandProfitBuilding::CanStartUpgrade() && !IsConverting(); }
  bool CanMoveToWarehouse() const override {
    return EventIslandProfitBuilding::CanMoveToWarehouse() && !IsConverting();
  }
  bool Destructible() const override { return EventIslandProfitBuilding::Destructible() && !IsConverting(); }
  StorageDictionary Serialize() const override;

 protected:
  EventIslandCurrencyConversionBuilding(
      StorageDictionary storage, const BuildingInstanceData<EventIslandCurrencyConversionBuildingProperties>& instanceData,
      const EventIslandBuildingDependencies& dependencies);

  virtual void OnCurrencyConversionChanged(bool isActive);
  void UpdateBuildingBehaviour() override;
  void OnDestroyed() override;
  // Pauses a running conversion while the building cannot convert and resumes it after.
  void UpdateConversionProcess();

 private:
  StorageDictionary _currencyConverterStorage;
  std::unique_ptr<isle::CurrencyConverter> _currencyConverter;
  engine::EventHandle _converterStateHandle = 0;
};

}  // namespace isle
