// One value of the save tree: null or one of the plain kinds that a save file can hold. Nested maps
// are shared (a child view writes into its parent's tree); lists are values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/decimal.h"
#include "src/storage/storage_dictionary/ordered_map.h"

namespace isle {

class StorageValue;
using StorageMap = OrderedMap<std::string, StorageValue>;
using StorageMapPtr = std::shared_ptr<StorageMap>;
using StorageList = std::vector<StorageValue>;

// In the order of the alternatives of StorageValue::Variant.
enum class StorageKind : std::uint8_t {
  Null,
  String,
  Bool,
  Char,
  Float,
  Double,
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Decimal,
  Map,
  List,
};

const char* KindName(StorageKind kind);

// In the order of StorageKind.
using StorageVariant = std::variant<std::monostate, std::string, bool, char16_t, float, double, std::int8_t,
                                    std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                                    std::int64_t, std::uint64_t, engine::Decimal, StorageMapPtr, StorageList>;

namespace detail {
template <class T, class V>
struct VariantIndex;
template <class T, class... Ts>
struct VariantIndex<T, std::variant<Ts...>> {
  static constexpr bool found = (std::is_same_v<T, Ts> || ...);
  static constexpr size_t value = [] {
    constexpr bool matches[] = {std::is_same_v<T, Ts>...};
    size_t index = 0;
    while (index < sizeof...(Ts) && !matches[index]) ++index;
    return index;
  }();
};
}  // namespace detail

template <class T>
constexpr bool kIsStorageAlternative = detail::VariantIndex<T, StorageVariant>::found;

// The kind under which a value of type T is stored.
template <class T>
  requires kIsStorageAlternative<T>
constexpr StorageKind kStorageKindOf = static_cast<StorageKind>(detail::VariantIndex<T, StorageVariant>::value);

// The kinds that a single typed read or write handles (everything but null, maps and lists).
template <class T>
concept StorageScalar = kIsStorageAlternative<T> && !std::is_same_v<T, std::monostate> &&
                        !std::is_same_v<T, StorageMapPtr> && !std::is_same_v<T, StorageList>;

class StorageValue {
 public:
  StorageValue() = default;
  StorageValue(std::string_view text) : _value(std::in_place_type<std::string>, text) {}
  // A null pointer is the null value, as a missing text is in a loaded file.
  StorageValue(const char* text) {
    if (text != nullptr) _value.emplace<std::string>(text);
  }
  StorageValue(StorageMapPtr map) {
    if (map) _value = std::move(map);
  }
  // Only the exact kinds: a long long or a char is refused at compile time rather than silently
  // stored as something a reader would not find.
  template <class T>
    requires(kIsStorageAlternative<std::remove_cvref_t<T>> && !std::is_same_v<std::remove_cvref_t<T>, StorageMapPtr>)
  StorageValue(T&& value) : _value(std::forward<T>(value)) {}

  StorageKind Kind() const { return static_cast<StorageKind>(_value.index()); }
  bool IsNull() const { return Kind() == StorageKind::Null; }

  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(_value);
  }
  template <class T>
  const T* As() const {
    return std::get_if<T>(&_value);
  }
  template <class T>
  T* As() {
    return std::get_if<T>(&_value);
  }

  const StorageVariant& Raw() const { return _value; }

 private:
  StorageVariant _value;
};

}  // namespace isle
