// SaveObject: the typed view over one map of a package's save file, the small packages' counterpart
// of StorageDictionary. Views share their map; an object stores itself as the map its Serialize
// returns.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/date_time.h"
#include "src/foundations/utilities/type_traits.h"
#include "src/storage/storage_dictionary/ordered_map.h"
#include "src/storage/storage_dictionary/storage_value.h"

namespace isle {

class SaveObject;

// A stored value read as a kind it is not: the reader and the file disagree.
class SaveObjectError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ICanSerialize {
 public:
  virtual ~ICanSerialize() = default;
  virtual SaveObject Serialize() const = 0;
};

namespace save_object_detail {
template <class T>
concept Scalar = std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, float> ||
                 std::is_same_v<T, double> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                 std::is_same_v<T, std::uint32_t>;
using isle::IsOptional;
template <class Map>
concept StringKeyedMap = requires(const Map& map) {
  { map.begin()->first } -> std::convertible_to<std::string_view>;
  map.begin()->second;
};
}  // namespace save_object_detail

class SaveObject {
 public:
  template <class T>
  using Factory = std::function<T(SaveObject)>;

  SaveObject();
  // Wraps the map without copying it.
  explicit SaveObject(StorageMapPtr data);

  const StorageMapPtr& Data() const { return _data; }
  bool Contains(std::string_view key) const { return _data->Contains(key); }
  void Remove(std::string_view key) { _data->Remove(key); }

  // ---- Scalars in their own kind: text, boolean, 32-bit float, 32- and 64-bit integers.

  template <save_object_detail::Scalar T>
  void Set(std::string_view key, T value) {
    _data->Set(key, StorageValue(std::move(value)));
  }
  void Set(std::string_view key, std::string_view value) { _data->Set(key, StorageValue(value)); }
  // A null text removes the key.
  void Set(std::string_view key, const char* value) { SetNullable(key, StorageValue(value)); }
  // An empty optional removes the key.
  template <save_object_detail::Scalar T>
  void Set(std::string_view key, const std::optional<T>& value) {
    if (value) {
      Set(key, *value);
    } else {
      Remove(key);
    }
  }
  // A null value removes the key.
  void SetNullable(std::string_view key, StorageValue value);

  // The default when the key is absent; a stored value of another kind throws SaveObjectError.
  // T may be std::optional of a scalar kind, and engine::DateTime.
  template <class T>
  T Get(std::string_view key, const std::type_identity_t<T>& defaultValue) const {
    if constexpr (std::is_same_v<T, engine::DateTime>) {
      return GetDateTime(key, defaultValue);
    } else if constexpr (save_object_detail::IsOptional<T>::value) {
      const StorageValue* value = _data->Find(key);
      if (value == nullptr) return defaultValue;
      return GetInternal<typename T::value_type>(key, *value);
    } else {
      const StorageValue* value = _data->Find(key);
      if (value == nullptr) return defaultValue;
      return GetInternal<T>(key, *value);
    }
  }
  std::string Get(std::string_view key, const char* defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue));
  }

  // The value when present and of that kind (text, 64-bit integer or a nested map as a SaveObject).
  template <class T>
  std::optional<T> TryGet(std::string_view key) const {
    const StorageValue* value = _data->Find(key);
    if (value == nullptr) return std::nullopt;
    if constexpr (std::is_same_v<T, SaveObject>) {
      if (const StorageMapPtr* map = value->As<StorageMapPtr>()) return SaveObject(*map);
      return std::nullopt;
    } else {
      return value->Read<T>();
    }
  }

  // ---- Date-times in their 64-bit binary form, enumerations as signed 32-bit integers.

  void Set(std::string_view key, engine::DateTime value) { Set(key, value.ToBinary()); }
  template <class E>
    requires std::is_enum_v<E>
  void SetEnum(std::string_view key, E value) {
    Set(key, static_cast<std::int32_t>(value));
  }
  template <class E>
    requires std::is_enum_v<E>
  E GetEnum(std::string_view key, E defaultValue) const {
    return static_cast<E>(Get<std::int32_t>(key, static_cast<std::int32_t>(defaultValue)));
  }

  // ---- Objects as nested maps.

  // A null object removes the key.
  void Set(std::string_view key, const ICanSerialize* value);
  // A view over the stored map, or over a new empty map that is not added when the key is absent.
  SaveObject GetStorageDict(std::string_view key) const;
  // The new object of createNew is not stored.
  template <class T>
  T GetModel(std::string_view key, const Factory<T>& factory, const std::function<T()>& createNew) const {
    std::optional<SaveObject> stored = TryGet<SaveObject>(key);
    return stored ? factory(*stored) : createNew();
  }

  // Maps of objects (values with Serialize, or pointers to them) or of unsigned 32-bit integers.
  template <save_object_detail::StringKeyedMap Map>
  void Set(std::string_view key, const Map& map) {
    auto child = std::make_shared<StorageMap>();
    for (const auto& [entryKey, value] : map) child->Set(std::string_view(entryKey), ToValue(value));
    _data->Set(key, StorageValue(std::move(child)));
  }
  template <class T>
  OrderedMap<std::string, T> GetDictionaryModel(std::string_view key, const Factory<T>& factory) const {
    OrderedMap<std::string, T> result;
    for (const auto& [entryKey, value] : StoredMap(key)) {
      result.Set(entryKey, factory(SaveObject(Expect<StorageMapPtr>(key, value))));
    }
    return result;
  }
  OrderedMap<std::string, std::uint32_t> GetDictionaryUInt(std::string_view key) const;

  // Queues of objects as lists of nested maps, front first.
  template <class T>
  void Set(std::string_view key, const std::deque<T>& queue) {
    StorageList list;
    list.reserve(queue.size());
    for (const T& element : queue) list.push_back(ToValue(element));
    _data->Set(key, StorageValue(std::move(list)));
  }
  template <class T>
  std::deque<T> GetQueueModel(std::string_view key, const Factory<T>& factory) const {
    std::deque<T> result;
    const StorageValue* value = _data->Find(key);
    if (value == nullptr) return result;
    for (const StorageValue& element : Expect<StorageList>(key, *value)) {
      result.push_back(factory(SaveObject(Expect<StorageMapPtr>(key, element))));
    }
    return result;
  }

  // "{key:value,...}" for logs.
  std::string ToString() const;

 private:
  template <class T>
  static const T& Expect(std::string_view key, const StorageValue& value) {
    if (const T* stored = value.As<T>()) return *stored;
    if constexpr (std::is_same_v<T, StorageText>) {
      throw ConversionError(key, value.Kind(), KindName(StorageKind::String));
    } else {
      throw ConversionError(key, value.Kind(), KindName(kStorageKindOf<T>));
    }
  }
  template <class T>
  static T GetInternal(std::string_view key, const StorageValue& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      return Expect<StorageText>(key, value).String();
    } else {
      return Expect<T>(key, value);
    }
  }
  template <class T>
  static StorageValue ToValue(const T& value) {
    if constexpr (std::is_same_v<T, std::uint32_t>) {
      return StorageValue(value);
    } else if constexpr (std::is_pointer_v<T> || requires { value.get(); }) {
      if (value == nullptr) throw SaveObjectError("A null object cannot be stored.");
      return StorageValue(value->Serialize().Data());
    } else {
      return StorageValue(value.Serialize().Data());
    }
  }
  static SaveObjectError ConversionError(std::string_view key, StorageKind found, std::string_view expected);
  engine::DateTime GetDateTime(std::string_view key, engine::DateTime defaultValue) const;
  const StorageMap& StoredMap(std::string_view key) const;

  StorageMapPtr _data;
};

}  // namespace isle
