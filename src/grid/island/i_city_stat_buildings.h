// The faces of the buildings that count toward an island's statistics and timers: commercial
// buildings employ people and make profit, happiness buildings make them happy, residential
// buildings house them, conversion buildings convert currencies.
#pragma once

#include <cstdint>

namespace isle {

class CurrencyConverter;
class ITimingProcess;

class ICommercialBuilding {
 public:
  virtual ~ICommercialBuilding() = default;
  virtual std::int32_t Employees() const = 0;
  virtual std::int32_t Jobs() const = 0;
  // The running profit period; null while none runs.
  virtual const ITimingProcess* ProfitTimingProcess() const = 0;
};

// A building that changes one currency into another over time.
class ICurrencyConversionBuilding {
 public:
  virtual ~ICurrencyConversionBuilding() = default;
  // The running conversion; null while the building does not convert.
  virtual const ITimingProcess* ConversionProcess() const = 0;
  // Null for a building that the game gave no conversion services.
  virtual isle::CurrencyConverter* CurrencyConverter() const = 0;
  // Whether a conversion advances now.
  virtual bool CanConvertCurrencies() const = 0;
};

class IHappinessBuilding {
 public:
  virtual ~IHappinessBuilding() = default;
  // What the building would give at its level and boost.
  virtual std::int32_t Happiness() const = 0;
  // What it gives its island now: nothing without a road.
  virtual std::int32_t CurrentHappiness() const = 0;
};

class IResidentialBuilding {
 public:
  virtual ~IResidentialBuilding() = default;
  virtual std::int32_t People() const = 0;
  virtual std::int32_t Housing() const = 0;
};

}  // namespace isle
