// One typed value of a queued event or a property, as the client's file keeps it. It carries at most
// one of its four kinds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/adsanalytics/analytics/analytics_value.h"
#include "src/storage/save_game/save_object.h"

namespace isle::quenby {

class StoredValue : public ICanSerialize {
 public:
  StoredValue() = default;
  explicit StoredValue(const AnalyticsValue& value);
  // Reads the four keys; a key of another kind throws SaveObjectError.
  static StoredValue FromStorage(const SaveObject& storage);

  std::optional<std::int64_t> IntValue;
  std::optional<double> DoubleValue;
  std::optional<bool> BoolValue;
  std::optional<std::string> StringValue;  // none: null

  bool IsNullOrEmpty() const;
  std::string ToString() const;
  SaveObject Serialize() const override;

  friend bool operator==(const StoredValue& a, const StoredValue& b) {
    return a.IntValue == b.IntValue && a.DoubleValue == b.DoubleValue && a.BoolValue == b.BoolValue &&
           a.StringValue == b.StringValue;
  }
};

}  // namespace isle::quenby
