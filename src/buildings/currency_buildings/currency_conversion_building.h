// A building that can run one currency conversion at a time, whose result waits with its profits.
// The converter itself is not here yet: the building never converts, and the converter's branch of
// the save is kept as it was read.
#pragma once

#include <string_view>

#include "src/grid/island/i_city_stat_buildings.h"
#include "src/buildings/profit/profit_building.h"
#include "src/buildings/properties/currency_conversion_building_properties.h"
#include "src/economy/currencies/currency.h"

namespace isle {

class CurrencyConversionBuilding : public ProfitBuilding, public ICurrencyConversionBuilding {
 public:
  static constexpr std::string_view CurrencyConverterKey = "CurrencyConverter";

  // Always null: no conversion runs.
  const ITimingProcess* ConversionProcess() const override { return nullptr; }
  bool IsConverting() const { return ConversionProcess() != nullptr; }
  virtual bool CanConvertCurrencies() const;
  // Whether a conversion that yields toCurrency may be offered here.
  virtual bool IsCurrencyConversionAllowed(const Currency& toCurrency) const;

  bool CanStartUpgrade() const override { return ProfitBuilding::CanStartUpgrade() && !IsConverting(); }
  bool Destructible() const override { return ProfitBuilding::Destructible() && !IsConverting(); }

  StorageDictionary Serialize() const override;

 protected:
  CurrencyConversionBuilding(StorageDictionary storage,
                             const BuildingInstanceData<CurrencyConversionBuildingProperties>& instanceData,
                             const BuildingDependencies& dependencies);

  virtual void OnCurrencyConversionChanged(bool isActive);
  void UpdateBuildingBehaviour() override;
  // Pauses a running conversion while the building cannot convert and resumes it after.
  void UpdateConversionProcess();

 private:
  StorageDictionary _currencyConverterStorage;
};

}  // namespace isle
