// What a new game starts with: cash, and gold, cranes and a later gift of temporary cranes, each
// decided by a local A/B test.
#pragma once

#include <cstdint>
#include <string_view>

#include "src/core/local_ab_test/local_ab_test_properties.h"

namespace isle {

class IPropertyDictionaryRoot;

class StartingCurrenciesProperties {
 public:
  static constexpr std::string_view SectionKey = "startingCurrencies";

  explicit StartingCurrenciesProperties(const IPropertyDictionaryRoot& root);

  std::int64_t CashValue() const { return _cashValue; }
  const LocalAbTestProperties& StartingGoldAbTestProperties() const { return _startingGoldAbTestProperties; }
  const LocalAbTestProperties& StartingCranesAbTestProperties() const { return _startingCranesAbTestProperties; }
  const LocalAbTestProperties& StartingTemporaryCranesAbTestProperties() const {
    return _startingTemporaryCranesAbTestProperties;
  }

 private:
  std::int64_t _cashValue;
  LocalAbTestProperties _startingGoldAbTestProperties;
  LocalAbTestProperties _startingCranesAbTestProperties;
  LocalAbTestProperties _startingTemporaryCranesAbTestProperties;
};

}  // namespace isle
