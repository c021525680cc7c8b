// What one flying icon carries: the amount it delivers when it lands, how long after its series
// began it leaves, and the earning object it starts from (null: the spawner's own place).
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/decimal.h"
#include "src/buildings/properties/building_enums.h"
#include "src/citylife/roads/road_type.h"
#include "src/economy/currencies/currency.h"

namespace isle {

class BuildingProperties;

class FlyingObjectData {
 public:
  virtual ~FlyingObjectData() = default;
  std::int64_t Value() const { return _value; }
  float Delay() const { return _delay; }
  const void* EarnSource() const { return _earnSource; }
  virtual std::string ToString() const = 0;

 protected:
  FlyingObjectData(std::int64_t value, float delay, const void* earnSource)
      : _value(value), _delay(delay), _earnSource(earnSource) {}

 private:
  std::int64_t _value;
  float _delay;
  const void* _earnSource;
};

class FlyingCurrencyData : public FlyingObjectData {
 public:
  FlyingCurrencyData(Currency currency, engine::Decimal multiplier, float delay, const void* earnSource)
      : FlyingObjectData(currency.Value(), delay, earnSource), _currency(std::move(currency)), _multiplier(multiplier) {}
  const isle::Currency& GetCurrency() const { return _currency; }
  const engine::Decimal& Multiplier() const { return _multiplier; }
  std::string ToString() const override;

 private:
  isle::Currency _currency;
  engine::Decimal _multiplier;
};

// A building on its way to the button it was stored under (or came from).
class FlyingBuildingData : public FlyingObjectData {
 public:
  // properties outlive the record (they are the balance data's).
  FlyingBuildingData(const isle::BuildingProperties& properties, isle::BuildingSource buildingSource, std::int64_t value,
                     float delay, const void* earnSource)
      : FlyingObjectData(value, delay, earnSource), _properties(&properties), _buildingSource(buildingSource) {}
  const isle::BuildingProperties& BuildingProperties() const { return *_properties; }
  isle::BuildingSource BuildingSource() const { return _buildingSource; }
  std::string ToString() const override;

 private:
  const isle::BuildingProperties* _properties;
  isle::BuildingSource _buildingSource;
};

class FlyingRoadData : public FlyingObjectData {
 public:
  FlyingRoadData(isle::RoadType roadType, float delay, const void* earnSource)
      : FlyingObjectData(1, delay, earnSource), _roadType(roadType) {}
  isle::RoadType RoadType() const { return _roadType; }
  std::string ToString() const override;

 private:
  isle::RoadType _roadType;
};

}  // namespace isle
