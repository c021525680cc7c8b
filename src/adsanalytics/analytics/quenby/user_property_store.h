// The client's user, device, app and campaign properties, kept in its file. Events snapshot them
// when logged, from any thread, so the store is locked.
#pragma once

#include <array>
#include <mutex>
#include <string>
#include <string_view>

#include "src/adsanalytics/analytics/quenby/quenby_user_property_type.h"
#include "src/adsanalytics/analytics/quenby/stored_value.h"
#include "src/storage/save_game/save_object.h"
#include "src/storage/storage_dictionary/ordered_map.h"

namespace isle::quenby {

using StoredValues = OrderedMap<std::string, StoredValue>;

// Reads a nested map of stored values; throws SaveObjectError for entries of another kind.
StoredValues ReadStoredValues(const SaveObject& storage, std::string_view key);

class UserPropertyStore : public ICanSerialize {
 public:
  UserPropertyStore() = default;
  explicit UserPropertyStore(const SaveObject& storage);

  // A null or empty value leaves an earlier value in place.
  void SetUserProperty(QuenbyUserPropertyType type, std::string_view key, const AnalyticsValue& value);
  void RemoveUserProperty(QuenbyUserPropertyType type, std::string_view key);
  StoredValues GetPropertiesCopy(QuenbyUserPropertyType type) const;

  SaveObject Serialize() const override;

 private:
  // Throws std::out_of_range for a number that names no type.
  StoredValues& GetDictionary(QuenbyUserPropertyType type);

  mutable std::mutex _lock;
  std::array<StoredValues, 4> _properties;
};

}  // namespace isle::quenby
