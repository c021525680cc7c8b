/*
 * Reads one test from its properties and answers whether it runs, which group a draw gives and
 * what value a group has. A drawn group is an index into the list of values, which GetValue looks
 * up. Both rely on the constructor having refused an empty list.
 */
#include "src/core/local_ab_test/local_ab_test_properties.h"

#include <algorithm>

#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

LocalAbTestProperties::LocalAbTestProperties(const IPropertyDictionary& dictionary)
    : _baseKey(dictionary.BaseKey()),
      _testId(dictionary.GetProperty<std::int32_t>("testId")),
      _startDate(dictionary.GetProperty<engine::DateTime>("startDate")),
      _endDate(dictionary.GetProperty<engine::DateTime>("endDate")),
      _abValues(dictionary.GetPropertyList<std::int64_t>("abValues")) {
  // Every group needs a value, and the control group is group 0.
  if (_abValues.empty()) throw PropertiesException("'" + dictionary.GetFullKey("abValues") + "' lists no value");
}

bool LocalAbTestProperties::IsActive(engine::DateTime utcNow) const { return utcNow >= _startDate && utcNow < _endDate; }

LocalAbTestProperties::Group LocalAbTestProperties::GetRandomGroup(engine::DateTime utcNow,
                                                                   IRandomProvider* randomProvider) const {
  // The default Group has index 0 and the control flag set, so GetValue gives the first value for
  // it.
  if (!IsActive(utcNow)) return {};
  IRandomProvider& random = randomProvider != nullptr ? *randomProvider : EngineRandomProvider::Instance();
  // A drawn group 0 has the same value as the control group; the flag alone tells the two apart.
  return {random.Range(0, static_cast<std::int32_t>(_abValues.size())), false};
}

std::int64_t LocalAbTestProperties::GetValue(std::int32_t group) const {
  // With three values last is 2, so group 5 reads the third value and group -1 the first. The
  // clamp needs last to be at least 0.
  const std::int32_t last = static_cast<std::int32_t>(_abValues.size()) - 1;
  return _abValues[static_cast<std::size_t>(std::clamp(group, 0, last))];
}

}  // namespace isle
