/*
 * Unpacks an AnalyticsValue variant into separate optionals that storage keeps under fixed keys,
 * and turns the result into text. FromStorage reads back the keys that Serialize writes. An unset
 * optional means that the kind is absent, which keeps 0 and false distinct from no value.
 */
#include "src/adsanalytics/analytics/quenby/stored_value.h"

#include <cstdio>

namespace isle::quenby {

// A null value matches no branch and leaves all four members unset.
StoredValue::StoredValue(const AnalyticsValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    IntValue = *number;
  } else if (const auto* real = std::get_if<double>(&value)) {
    DoubleValue = *real;
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    BoolValue = *flag;
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    StringValue = *text;
  }
}

StoredValue StoredValue::FromStorage(const SaveObject& storage) {
  StoredValue value;
  value.IntValue = storage.Get<std::optional<std::int64_t>>("IntValue", std::nullopt);
  value.DoubleValue = storage.Get<std::optional<double>>("DoubleValue", std::nullopt);
  value.BoolValue = storage.Get<std::optional<bool>>("BoolValue", std::nullopt);
  value.StringValue = storage.Get<std::optional<std::string>>("StringValue", std::nullopt);
  return value;
}

bool StoredValue::IsNullOrEmpty() const {
  return !IntValue && !DoubleValue && !BoolValue && (!StringValue || StringValue->empty());
}

std::string StoredValue::ToString() const {
  if (IntValue) return std::to_string(*IntValue);
  if (DoubleValue) {
    char text[32];
    // 17 significant digits are enough to read the same double back; 0.1 becomes
    // 0.10000000000000001. A long result such as -1.2345678901234567e-308 has 24 characters and
    // fits the buffer with its terminator.
    std::snprintf(text, sizeof text, "%.17g", *DoubleValue);
    return text;
  }
  if (BoolValue) return *BoolValue ? "True" : "False";
  if (StringValue && !StringValue->empty()) return *StringValue;
  return "UNKNOWN_VALUE";
}

SaveObject StoredValue::Serialize() const {
  SaveObject storage;
  storage.Set("IntValue", IntValue);
  storage.Set("DoubleValue", DoubleValue);
  storage.Set("BoolValue", BoolValue);
  storage.Set("StringValue", StringValue);
  return storage;
}

}  // namespace isle::quenby
