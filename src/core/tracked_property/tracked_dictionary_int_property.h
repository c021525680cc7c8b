// Integer counters by text key, each tracked on its own; a counter asked for is created at 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "src/core/tracked_property/tracked_int_property.h"
#include "src/storage/storage_dictionary/ordered_map.h"

namespace isle {

class TrackedDictionaryIntProperty {
 public:
  TrackedDictionaryIntProperty() = default;
  explicit TrackedDictionaryIntProperty(const OrderedMap<std::string, std::int32_t>& values);

  // The counter stays at its address for the property's life; creating it announces nothing.
  TrackedIntProperty& GetValue(std::string_view key);
  // Every key with its counter's current value, for saving.
  OrderedMap<std::string, std::int32_t> ToDictionary() const;

 private:
  OrderedMap<std::string, std::unique_ptr<TrackedIntProperty>> _values;
};

}  // namespace isle
