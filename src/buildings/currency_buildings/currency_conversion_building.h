// A building that can run one currency conversion at a time, whose result waits with its profits.
// The conversion advances only while the building can convert; while one runs the building can be
// neither upgraded, stored nor demolished.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/event.h"
#include "src/buildings/profit/profit_building.h"
#include "src/buildings/properties/currency_conversion_building_properties.h"
#include "src/grid/island/i_city_stat_buildings.h"

namespace isle {

class CurrencyConversionProperties;
class CurrencyConverter;

class CurrencyConversionBuilding : public ProfitBuilding, public ICurrencyConversionBuilding {
 public:
  static constexpr std::string_view CurrencyConverterKey = "CurrencyConverter";

  ~CurrencyConversionBuilding() override;

  // Null when the game gave the building no conversion manager, wallet or clock: it then keeps its
  // converter's branch as it was read.
  isle::CurrencyConverter* CurrencyConverter() const override { return _currencyConverter.get(); }
  const ITimingProcess* ConversionProcess() const override;
  bool IsConverting() const { return ConversionProcess() != nullptr; }
  bool CanConvertCurrencies() const override;
  // Whether this building may offer the conversion.
  virtual bool IsCurrencyConversionAllowed(const CurrencyConversionProperties& conversion) const;

  bool CanStartUpgrade() const override { return ProfitBuilding::CanStartUpgrade() && !IsConverting(); }
  bool CanMoveToWarehouse() const override { return ProfitBuilding::CanMoveToWarehouse() && !IsConverting(); }
  bool Destructible() const override { return ProfitBuilding::Destructible() && !IsConverting(); }

  StorageDictionary Serialize() const override;

 protected:
  CurrencyConversionBuilding(StorageDictionary storage,
                             const BuildingInstanceData<CurrencyConversionBuildingProperties>& instanceData,
                             const BuildingDependencies& dependencies);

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
