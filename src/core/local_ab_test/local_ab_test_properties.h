// A test the device runs by itself: during its dates each new player draws a group, and the group
// picks one of the balance values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"

namespace isle {

class IPropertyDictionary;
class IRandomProvider;

class LocalAbTestProperties {
 public:
  static constexpr std::string_view PropertiesTypeKey = "abTest";

  // Throws PropertiesException for a missing key or an empty list of values.
  explicit LocalAbTestProperties(const IPropertyDictionary& dictionary);

  const std::string& BaseKey() const { return _baseKey; }
  std::int32_t TestId() const { return _testId; }
  engine::DateTime StartDate() const { return _startDate; }
  engine::DateTime EndDate() const { return _endDate; }
  // One value per group; group 0 is group A.
  const std::vector<std::int64_t>& AbValues() const { return _abValues; }

  // From the start date up to, not including, the end date.
  bool IsActive(engine::DateTime utcNow) const;
  struct Group {
    std::int32_t Index = 0;
    bool IsControlGroup = true;
  };
  // A uniformly drawn group while active; otherwise group 0 as the control group. A null provider
  // draws from the engine's shared generator.
  Group GetRandomGroup(engine::DateTime utcNow, IRandomProvider* randomProvider = nullptr) const;
  // The value of the group, the index held inside the list.
  std::int64_t GetValue(std::int32_t group) const;

 private:
  std::string _baseKey;
  std::int32_t _testId;
  engine::DateTime _startDate;
  engine::DateTime _endDate;
  std::vector<std::int64_t> _abValues;
};

}  // namespace isle
