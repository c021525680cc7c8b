// The queue's tunables: built-in defaults that the service may override with a small JSON document.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace isle::quenby {

template <class T>
class OverridableProperty {
 public:
  explicit OverridableProperty(T defaultValue) : _defaultValue(defaultValue) {}
  T GetValue() const { return _overrideValue.value_or(_defaultValue); }
  void ApplyOverride(T value) { _overrideValue = value; }

 private:
  T _defaultValue;
  std::optional<T> _overrideValue;
};

// The service's override document; a member it leaves out reads as 0.
struct PropertyOverridesData {
  std::int32_t ChunkSize = 0;
  std::int32_t MaxQueueLength = 0;
  float SendIntervalSeconds = 0;

  // None for JSON null; throws std::invalid_argument for text that is no such document.
  static std::optional<PropertyOverridesData> Parse(std::string_view json);
};

class EventQueueHandlerProperties {
 public:
  // Throws std::invalid_argument for an empty table prefix.
  explicit EventQueueHandlerProperties(std::string tablePrefix);

  const std::string TablePrefix;
  OverridableProperty<float> SendIntervalSeconds{10};
  OverridableProperty<std::int32_t> MaxQueueLength{1000};
  OverridableProperty<std::int32_t> ChunkSize{100};

  void ApplyOverrides(const PropertyOverridesData& data);
};

}  // namespace isle::quenby
