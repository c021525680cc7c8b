// The faces of the buildings that count toward an island's statistics: commercial buildings employ
// people, happiness buildings make them happy, residential buildings house them.
#pragma once

#include <cstdint>

namespace isle {

class ICommercialBuilding {
 public:
  virtual ~ICommercialBuilding() = default;
  virtual std::int32_t Employees() const = 0;
  virtual std::int32_t Jobs() const = 0;
};

class IHappinessBuilding {
 public:
  virtual ~IHappinessBuilding() = default;
  virtual std::int32_t Happiness() const = 0;
};

class IResidentialBuilding {
 public:
  virtual ~IResidentialBuilding() = default;
  virtual std::int32_t People() const = 0;
  virtual std::int32_t Housing() const = 0;
};

}  // namespace isle
