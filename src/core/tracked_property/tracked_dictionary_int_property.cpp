/*
 * Turns a plain map of numbers into live counters and back. Each counter sits behind its own
 * pointer, so a reference handed out survives later insertions.
 */
#include "src/core/tracked_property/tracked_dictionary_int_property.h"

namespace isle {

TrackedDictionaryIntProperty::TrackedDictionaryIntProperty(const OrderedMap<std::string, std::int32_t>& values) {
  for (const auto& [key, value] : values) _values.Set(key, std::make_unique<TrackedIntProperty>(value));
}

TrackedIntProperty& TrackedDictionaryIntProperty::GetValue(std::string_view key) {
  if (std::unique_ptr<TrackedIntProperty>* found = _values.Find(key)) return **found;
  // A lookup can therefore add a key, which ToDictionary then includes with 0.
  return *_values.Set(key, std::make_unique<TrackedIntProperty>(0));
}

OrderedMap<std::string, std::int32_t> TrackedDictionaryIntProperty::ToDictionary() const {
  OrderedMap<std::string, std::int32_t> result;
  for (const auto& [key, counter] : _values) result.Set(key, counter->Value());
  return result;
}

}  // namespace isle
