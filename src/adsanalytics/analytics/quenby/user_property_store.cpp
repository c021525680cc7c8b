/*
 * Keeps four property maps in an array indexed by the numeric property type, guarded by one mutex.
 * Writers change a map in place, while readers get a whole copy, so an event's snapshot is
 * unaffected by later writes. The same four keys load and save the maps.
 */
#include "src/adsanalytics/analytics/quenby/user_property_store.h"

#include <stdexcept>

namespace isle::quenby {

namespace {
// Entry i names the key of _properties[i], so the order must follow the numbers of
// QuenbyUserPropertyType; a reordering would load saved maps under the wrong type.
constexpr std::array<std::string_view, 4> kKeys = {"UserProperties", "DeviceProperties", "AppProperties",
                                                   "CampaignProperties"};
}  // namespace

StoredValues ReadStoredValues(const SaveObject& storage, std::string_view key) {
  return storage.GetDictionaryModel<StoredValue>(key, [](SaveObject value) { return StoredValue::FromStorage(value); });
}

UserPropertyStore::UserPropertyStore(const SaveObject& storage) {
  for (std::size_t i = 0; i < kKeys.size(); ++i) _properties[i] = ReadStoredValues(storage, kKeys[i]);
}

// Callers already hold _lock, which is not recursive and so must not be taken here again.
StoredValues& UserPropertyStore::GetDictionary(QuenbyUserPropertyType type) {
  const auto index = static_cast<std::size_t>(type);
  if (index >= _properties.size()) throw std::out_of_range("userPropertyType");
  return _properties[index];
}

void UserPropertyStore::SetUserProperty(QuenbyUserPropertyType type, std::string_view key,
                                        const AnalyticsValue& value) {
  StoredValue stored(value);
  if (stored.IsNullOrEmpty()) return;
  std::lock_guard guard(_lock);
  GetDictionary(type).Set(std::string(key), std::move(stored));
}

void UserPropertyStore::RemoveUserProperty(QuenbyUserPropertyType type, std::string_view key) {
  std::lock_guard guard(_lock);
  GetDictionary(type).Remove(std::string(key));
}

StoredValues UserPropertyStore::GetPropertiesCopy(QuenbyUserPropertyType type) const {
  std::lock_guard guard(_lock);
  const auto index = static_cast<std::size_t>(type);
  if (index >= _properties.size()) throw std::out_of_range("userPropertyType");
  // The copy is complete before the guard releases the lock.
  return _properties[index];
}

SaveObject UserPropertyStore::Serialize() const {
  SaveObject storage;
  std::lock_guard guard(_lock);
  for (std::size_t i = 0; i < kKeys.size(); ++i) storage.Set(kKeys[i], _properties[i]);
  return storage;
}

}  // namespace isle::quenby
