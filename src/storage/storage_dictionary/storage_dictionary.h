// StorageDictionary: the typed view over one map of the save tree through which every persistent
// object reads and writes its state. Views share their map; nested reads give views over the very
// map inside the parent, so writes through a child reach the whole tree.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "src/foundations/utilities/enum_extensions.h"
#include "src/foundations/utilities/type_traits.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_value.h"

namespace isle {

class StorageDictionary;

// A read of a value of another kind, or an attempt to store null. Both are broken contracts between
// a saved object and its reader, so they are logic errors.
class StorageDictionaryError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Small value types (GridIndex, Currency) write themselves like an IStorable without being polymorphic.
template <class T>
concept StorableValue = requires(const T& value) {
  { value.Serialize() } -> std::same_as<StorageDictionary>;
};

namespace detail {
using isle::IsOptional;
using isle::IsSmartPointer;

template <class T>
concept StringLike = std::is_convertible_v<const T&, std::string_view>;

template <class Range>
concept Iterable = requires(const Range& range) {
  range.begin();
  range.end();
};

template <class Map>
concept StringKeyedRange = Iterable<Map> && requires(const Map& map) {
  { map.begin()->first } -> std::convertible_to<std::string_view>;
  map.begin()->second;
};

template <class Range>
concept ValueRange = Iterable<Range> && !StringLike<Range> && !StringKeyedRange<Range>;

template <class>
constexpr bool kAlwaysFalse = false;
}  // namespace detail

class StorageDictionary {
 public:
  template <class TModel>
  using CreateNewDelegate = std::function<TModel()>;
  template <class TModel>
  using DeserializeDelegate = std::function<TModel(StorageDictionary)>;
  // An empty result (or a null pointer inside it) means the stored map is unusable.
  template <class TModel>
  using TryDeserializeDelegate = std::function<std::optional<TModel>(StorageDictionary)>;

  StorageDictionary();
  // Wraps the map without copying it.
  explicit StorageDictionary(StorageMapPtr map);

  const StorageMap& InternalDictionary() const { return *_storage; }

  bool Contains(std::string_view key) const { return _storage->Contains(key); }
  void Remove(std::string_view key) { _storage->Remove(key); }

  // ---- Scalars

  template <StorageScalar T>
  void Set(std::string_view key, T value) {
    _storage->Set(key, StorageValue(std::move(value)));
  }
  void Set(std::string_view key, std::string_view value) { _storage->Set(key, StorageValue(value)); }
  void Set(std::string_view key, const char* value);
  void Set(std::string_view key, const IStorable* value);
  template <StorableValue T>
  void Set(std::string_view key, const T& value) {
    _storage->Set(key, StorageValue(value.Serialize()._storage));
  }
  // Stores the child's own map: later writes through either view reach both.
  void Set(std::string_view key, const StorageDictionary& child) { _storage->Set(key, StorageValue(child._storage)); }

  // Present only when TField is the exact kind stored; a 32-bit value is not a 64-bit one.
  // TField may be std::optional of a kind: a stored value of that kind reads as present.
  template <class TField>
  TField Get(std::string_view key, const std::type_identity_t<TField>& defaultValue) const {
    const StorageValue* value = _storage->Find(key);
    if (value == nullptr) return defaultValue;
    if constexpr (detail::IsOptional<TField>::value) {
      using Inner = typename TField::value_type;
      static_assert(StorageScalar<Inner>, "Get reads the scalar kinds of the save tree");
      if (std::optional<Inner> stored = value->Read<Inner>()) return std::move(*stored);
    } else {
      static_assert(StorageScalar<TField>, "Get reads the scalar kinds of the save tree");
      if (std::optional<TField> stored = value->Read<TField>()) return std::move(*stored);
    }
    throw GetInvalidTypeException(key, value->Kind(), ExpectedName<TField>());
  }

  // ---- Optional values: an empty value removes the key.

  template <class T>
  void SetOrRemove(std::string_view key, const std::optional<T>& value) {
    SetOrRemoveInternal(key, value);
  }
  void SetOrRemove(std::string_view key, const std::optional<engine::DateTime>& value);
  void SetOrRemove(std::string_view key, const IStorable* value) { SetOrRemove(key, value, value == nullptr); }
  void SetOrRemove(std::string_view key, const IStorable* value, bool remove);

  // ---- Date-times, stored in their 64-bit binary form.

  void SetDateTime(std::string_view key, const engine::DateTime& value);
  engine::DateTime GetDateTime(std::string_view key, const engine::DateTime& defaultValue) const;
  std::optional<engine::DateTime> GetDateTime(std::string_view key,
                                              const std::optional<engine::DateTime>& defaultValue) const;
  void SetDateTimes(std::string_view key, const std::vector<engine::DateTime>& values);
  std::vector<engine::DateTime> GetDateTimes(std::string_view key);

  // ---- Enumerations, stored as their signed 32-bit underlying value. TEnum needs a fixed 32-bit
  // underlying type, so that any stored number is a valid value of it.

  template <class TEnum>
  void SetEnum(std::string_view key, TEnum value) {
    CheckEnum<TEnum>();
    Set(key, UnsafeEnumExtensions::ToInt(value));
  }
  template <class TEnum>
  TEnum GetEnum(std::string_view key, TEnum defaultValue) const {
    CheckEnum<TEnum>();
    return UnsafeEnumExtensions::ToEnum<TEnum>(Get<std::int32_t>(key, UnsafeEnumExtensions::ToInt(defaultValue)));
  }
  template <class TEnum>
  std::optional<TEnum> GetNullableEnum(std::string_view key) const {
    CheckEnum<TEnum>();
    std::optional<std::int32_t> stored = Get<std::optional<std::int32_t>>(key, std::nullopt);
    if (!stored) return std::nullopt;
    return UnsafeEnumExtensions::ToEnum<TEnum>(*stored);
  }
  template <class TEnum>
  void SetOrRemoveEnum(std::string_view key, const std::optional<TEnum>& value) {
    if (value) {
      SetEnum(key, *value);
    } else {
      Remove(key);
    }
  }
  template <class TEnum>
  void SetEnums(std::string_view key, const std::vector<TEnum>& values) {
    CheckEnum<TEnum>();
    StorageList list;
    list.reserve(values.size());
    for (TEnum value : values) list.emplace_back(UnsafeEnumExtensions::ToInt(value));
    SetCollection(key, std::move(list));
  }
  template <class TEnum>
  std::vector<TEnum> GetEnums(std::string_view key) {
    CheckEnum<TEnum>();
    std::vector<TEnum> result;
    for (std::int32_t value : GetList<std::int32_t>(key)) result.push_back(UnsafeEnumExtensions::ToEnum<TEnum>(value));
    return result;
  }

  // ---- Collections, copied on every write and read.

  template <detail::ValueRange Range>
  void Set(std::string_view key, const Range& values) {
    SetCollection(key, values);
  }
  // Each element in its own kind; a null element (a null pointer or a null value) is refused.
  template <detail::ValueRange Range>
  void SetCollection(std::string_view key, const Range& values) {
    StorageList list;
    size_t index = 0;
    for (const auto& element : values) {
      list.push_back(ToValue(element, [&] { return SetNullException(key, index); }));
      ++index;
    }
    _storage->Set(key, StorageValue(std::move(list)));
  }
  // Stores the given list as it stands.
  void SetCollection(std::string_view key, StorageList values) { _storage->Set(key, StorageValue(std::move(values))); }

  // An absent key gets an empty list first. TField may be StorageDictionary for lists of maps,
  // giving views over the maps in the tree.
  template <class TField>
  std::vector<TField> GetList(std::string_view key) {
    static_assert(StorageScalar<TField> || std::is_same_v<TField, StorageDictionary>,
                  "GetList reads lists of one scalar kind or of maps");
    StorageValue* value = _storage->Find(key);
    if (value == nullptr) value = &_storage->Set(key, StorageValue(StorageList{}));
    const StorageList* list = value->As<StorageList>();
    if (list == nullptr) throw GetInvalidTypeException(key, value->Kind(), KindName(StorageKind::List));
    std::vector<TField> result;
    result.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
      std::optional<TField> element = Extract<TField>((*list)[i]);
      if (!element) throw GetInvalidTypeException(key, i, (*list)[i].Kind(), ExpectedName<TField>());
      result.push_back(std::move(*element));
    }
    return result;
  }

  template <class TField>
  std::unordered_set<TField> GetHashSet(std::string_view key) {
    std::vector<TField> list = GetList<TField>(key);
    return std::unordered_set<TField>(list.begin(), list.end());
  }

  // ---- Maps with string keys, copied on every write and read.

  template <detail::StringKeyedRange Map>
  void Set(std::string_view key, const Map& map) {
    SetDictionary(key, map);
  }
  template <detail::StringKeyedRange Map>
  void SetDictionary(std::string_view key, const Map& map) {
    auto child = std::make_shared<StorageMap>();
    for (const auto& entry : map) {
      std::string_view entryKey = entry.first;
      child->Set(entryKey, ToValue(entry.second, [&] { return SetNullException(key, entryKey); }));
    }
    _storage->Set(key, StorageValue(std::move(child)));
  }
  // Stores the given map itself, not a copy.
  void SetDictionary(std::string_view key, StorageMapPtr map);

  // A map with other keys, stored under the text keys that keyDelegate makes of them.
  template <class Map, class KeyDelegate>
  void Set(std::string_view key, const Map& map, KeyDelegate keyDelegate) {
    auto child = std::make_shared<StorageMap>();
    for (const auto& entry : map) {
      std::string entryKey = keyDelegate(entry.first);
      StorageValue value = ToValue(entry.second, [&] { return SetNullException(key, std::string_view(entryKey)); });
      child->Set(std::move(entryKey), std::move(value));
    }
    _storage->Set(key, StorageValue(std::move(child)));
  }

  // An absent key gets an empty map first.
  template <class TField>
  OrderedMap<std::string, TField> GetDictionary(std::string_view key) {
    static_assert(StorageScalar<TField> || std::is_same_v<TField, StorageDictionary>,
                  "GetDictionary reads maps of one scalar kind or of maps");
    StorageDictionary stored = GetStorageDict(key);
    OrderedMap<std::string, TField> result;
    for (const auto& [entryKey, value] : *stored._storage) {
      std::optional<TField> element = Extract<TField>(value);
      if (!element) {
        throw GetInvalidTypeException(key, std::string_view(entryKey), value.Kind(), ExpectedName<TField>());
      }
      result.Set(entryKey, std::move(*element));
    }
    return result;
  }
  template <class TField, class KeyFactory>
  auto GetDictionary(std::string_view key, KeyFactory keyFactoryMethod) {
    using TModel = std::remove_cvref_t<std::invoke_result_t<KeyFactory&, const std::string&>>;
    OrderedMap<TModel, TField> result;
    for (const auto& [entryKey, value] : GetDictionary<TField>(key)) result.Set(keyFactoryMethod(entryKey), value);
    return result;
  }

  // ---- Nested maps and persistent objects.

  // An absent key gets an empty map first, so that a new object's branch exists from its first read.
  StorageDictionary GetStorageDict(std::string_view key);
  std::optional<StorageDictionary> TryGetStorageDict(std::string_view key) const;

  // The empty value of TModel (a null pointer, a default value) when the key is absent.
  template <class TModel>
  TModel GetModelOrDefault(std::string_view key,
                           const std::type_identity_t<DeserializeDelegate<TModel>>& factoryMethod) const {
    std::optional<StorageDictionary> child = TryGetStorageDict(key);
    if (!child) return TModel{};
    return factoryMethod(std::move(*child));
  }
  // The new object of createNewDelegate is not stored.
  template <class TModel>
  TModel GetOrCreateModel(std::string_view key,
                          const std::type_identity_t<DeserializeDelegate<TModel>>& factoryMethod,
                          const std::type_identity_t<CreateNewDelegate<TModel>>& createNewDelegate) const {
    std::optional<StorageDictionary> child = TryGetStorageDict(key);
    if (!child) return createNewDelegate();
    return factoryMethod(std::move(*child));
  }
  template <class TModel>
  std::vector<TModel> GetModels(std::string_view key,
                                const std::type_identity_t<DeserializeDelegate<TModel>>& factoryMethod) {
    std::vector<TModel> result;
    for (StorageDictionary& element : GetList<StorageDictionary>(key)) result.push_back(factoryMethod(element));
    return result;
  }
  template <class TModel>
  std::vector<TModel> GetModelsWithoutNulls(
      std::string_view key, const std::type_identity_t<TryDeserializeDelegate<TModel>>& factoryMethod) {
    std::vector<TModel> result;
    for (StorageDictionary& element : GetList<StorageDictionary>(key)) {
      std::optional<TModel> model = factoryMethod(element);
      if (!model) continue;
      if constexpr (std::is_pointer_v<TModel> || detail::IsSmartPointer<TModel>::value) {
        if (*model == nullptr) continue;
      }
      result.push_back(std::move(*model));
    }
    return result;
  }
  template <class TModel>
  OrderedMap<std::string, TModel> GetDictionaryModels(
      std::string_view key, const std::type_identity_t<DeserializeDelegate<TModel>>& factoryMethod) {
    OrderedMap<std::string, TModel> result;
    for (const auto& [entryKey, element] : GetDictionary<StorageDictionary>(key)) {
      result.Set(entryKey, factoryMethod(element));
    }
    return result;
  }

  // ---- The failures of the operations above.

  static StorageDictionaryError GetInvalidTypeException(std::string_view key, StorageKind found,
                                                        std::string_view expectedType);
  static StorageDictionaryError GetInvalidTypeException(std::string_view key, size_t index, StorageKind found,
                                                        std::string_view expectedType);
  static StorageDictionaryError GetInvalidTypeException(std::string_view key, std::string_view entryKey,
                                                        StorageKind found, std::string_view expectedType);
  static StorageDictionaryError SetNullException(std::string_view key);
  static StorageDictionaryError SetNullException(std::string_view key, size_t index);
  static StorageDictionaryError SetNullException(std::string_view key, std::string_view entryKey);

 private:
  template <class T>
  static std::string_view ExpectedName() {
    if constexpr (detail::IsOptional<T>::value) {
      return ExpectedName<typename T::value_type>();
    } else if constexpr (std::is_same_v<T, StorageDictionary>) {
      return KindName(StorageKind::Map);
    } else {
      return KindName(kStorageKindOf<T>);
    }
  }

  template <class TField>
  static std::optional<TField> Extract(const StorageValue& value) {
    if constexpr (std::is_same_v<TField, StorageDictionary>) {
      if (const StorageMapPtr* map = value.As<StorageMapPtr>()) return StorageDictionary(*map);
    } else {
      return value.Read<TField>();
    }
    return std::nullopt;
  }

  // One element or map value in its own kind; onNull builds the error for a null one.
  template <class T, class OnNull>
  static StorageValue ToValue(const T& value, const OnNull& onNull) {
    using U = std::remove_cvref_t<T>;
    if constexpr (StorageScalar<U>) {
      return StorageValue(value);
    } else if constexpr (std::is_same_v<U, std::string_view>) {
      return StorageValue(value);
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
      if (value == nullptr) throw onNull();
      return StorageValue(value);
    } else if constexpr (std::is_same_v<U, StorageValue>) {
      if (value.IsNull()) throw onNull();
      return value;
    } else if constexpr (std::is_same_v<U, StorageDictionary>) {
      return StorageValue(value._storage);
    } else if constexpr (StorableValue<U>) {
      return StorageValue(value.Serialize()._storage);
    } else if constexpr (std::is_pointer_v<U> || detail::IsSmartPointer<U>::value) {
      if (value == nullptr) throw onNull();
      return ToValue(*value, onNull);
    } else {
      static_assert(detail::kAlwaysFalse<U>, "not a kind the save tree can hold");
    }
  }

  template <class T>
  void SetOrRemoveInternal(std::string_view key, const std::optional<T>& value) {
    if (value) {
      Set(key, *value);
    } else {
      Remove(key);
    }
  }

  template <class TEnum>
  static constexpr void CheckEnum() {
    static_assert(std::is_enum_v<TEnum> && sizeof(std::underlying_type_t<TEnum>) == 4,
                  "enumerations are stored as signed 32-bit integers");
  }

  static engine::DateTime ToDateTime(std::string_view key, std::int64_t binary);

  StorageMapPtr _storage;
};

}  // namespace isle
