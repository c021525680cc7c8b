// Reads and moves for writing migration steps over raw save maps, where any key may be missing or
// hold a value of another kind: such a value reads as absent.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "src/storage/storage_dictionary/storage_value.h"

namespace isle {

struct MigratorUtilities {
  template <class T>
  static std::optional<T> MigratorTryGetValue(const StorageMap& storage, std::string_view key) {
    const StorageValue* value = storage.Find(key);
    if (value == nullptr) return std::nullopt;
    if (const T* stored = value->As<T>()) return *stored;
    return std::nullopt;
  }

  template <class T>
  static T MigratorGetValue(const StorageMap& storage, std::string_view key, T defaultValue) {
    return MigratorTryGetValue<T>(storage, key).value_or(std::move(defaultValue));
  }

  // A set of the list's items when the key holds a list whose items are all of kind T.
  template <class T>
  static std::optional<std::unordered_set<T>> MigratorTryGetSet(const StorageMap& storage, std::string_view key) {
    std::optional<StorageList> list = MigratorTryGetValue<StorageList>(storage, key);
    if (!list) return std::nullopt;
    std::unordered_set<T> items;
    for (const StorageValue& item : *list) {
      const T* stored = item.As<T>();
      if (stored == nullptr) return std::nullopt;
      items.insert(*stored);
    }
    return items;
  }

  static StorageMapPtr MigratorTryGetStorage(const StorageMap& storage, std::string_view key);
  // Walks the keys through nested maps; null when a step is missing or there are no keys.
  static StorageMapPtr MigratorTryGetStorage(const StorageMap& storage, std::initializer_list<std::string_view> keys);
  // The nested map under the key; a missing one, or a value of another kind, is replaced by a new
  // empty map.
  static StorageMapPtr MigratorGetStorage(StorageMap& storage, std::string_view key);
  // Moves a nested map from one map to the other under the same key; nothing when there is none.
  static void MigratorTryMoveStorage(StorageMap& from, StorageMap& to, std::string_view key);
};

}  // namespace isle
