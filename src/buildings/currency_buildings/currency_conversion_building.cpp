#include "src/buildings/currency_buildings/currency_conversion_building.h"

#include <utility>

namespace isle {

CurrencyConversionBuilding::CurrencyConversionBuilding(
    StorageDictionary storage, const BuildingInstanceData<CurrencyConversionBuildingProperties>& instanceData,
    const BuildingDependencies& dependencies)
    : ProfitBuilding(storage, instanceData, dependencies),
      _currencyConverterStorage(storage.GetStorageDict(CurrencyConverterKey)) {}

bool CurrencyConversionBuilding::CanConvertCurrencies() const { return HasRoad() && State() == BuildingState::Normal; }

bool CurrencyConversionBuilding::IsCurrencyConversionAllowed(const Currency& /*toCurrency*/) const { return true; }

void CurrencyConversionBuilding::OnCurrencyConversionChanged(bool /*isActive*/) { UpdateConversionProcess(); }

void CurrencyConversionBuilding::UpdateBuildingBehaviour() {
  ProfitBuilding::UpdateBuildingBehaviour();
  UpdateConversionProcess();
}

// Without a converter there is never a process to pause or resume.
void CurrencyConversionBuilding::UpdateConversionProcess() {}

StorageDictionary CurrencyConversionBuilding::Serialize() const {
  StorageDictionary storage = ProfitBuilding::Serialize();
  storage.Set(CurrencyConverterKey, _currencyConverterStorage);
  return storage;
}

}  // namespace isle
