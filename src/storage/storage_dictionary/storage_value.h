// One value of the save tree: null or one of the plain kinds that a save file can hold. Nested maps
// are shared (a child view writes into its parent's tree); lists are values.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/decimal.h"
#include "src/storage/storage_dictionary/ordered_map.h"
#include "src/storage/storage_dictionary/storage_text.h"

namespace isle {

class StorageValue;
using StorageMap = OrderedMap<StorageText, StorageValue>;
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

// A list as one pointer, so that a value is no larger than its largest plain kind: a save tree's
// entries are walked by the million. It always holds a list, but after being moved from.
class StorageListBox {
 public:
  StorageListBox();
  explicit StorageListBox(StorageList list);
  StorageListBox(const StorageListBox& other);
  StorageListBox(StorageListBox&& other) noexcept = default;
  StorageListBox& operator=(const StorageListBox& other);
  StorageListBox& operator=(StorageListBox&& other) noexcept = default;
  ~StorageListBox();

  const StorageList& List() const;
  StorageList& List();

 private:
  std::unique_ptr<StorageList> _list;
};

// The kinds as they are written and read; a text is stored as a StorageText and a list in its box.
// In the order of StorageKind.
using StorageKindTypes = std::variant<std::monostate, std::string, bool, char16_t, float, double, std::int8_t,
                                      std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                                      std::int64_t, std::uint64_t, engine::Decimal, StorageMapPtr, StorageList>;
// In the order of StorageKind.
using StorageVariant = std::variant<std::monostate, StorageText, bool, char16_t, float, double, std::int8_t,
                                    std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                                    std::int64_t, std::uint64_t, engine::Decimal, StorageMapPtr, StorageListBox>;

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

// The alternative of StorageVariant that holds a value of kind type T.
template <class T>
struct StoredAs {
  using type = T;
};
template <>
struct StoredAs<std::string> {
  using type = StorageText;
};
template <>
struct StoredAs<StorageList> {
  using type = StorageListBox;
};
}  // namespace detail

template <class T>
constexpr bool kIsStorageAlternative = detail::VariantIndex<T, StorageKindTypes>::found;

// The kind under which a value of type T is stored.
template <class T>
  requires kIsStorageAlternative<T>
constexpr StorageKind kStorageKindOf = static_cast<StorageKind>(detail::VariantIndex<T, StorageKindTypes>::value);

// The kinds that a single typed read or write handles (everything but null, maps and lists).
template <class T>
concept StorageScalar = kIsStorageAlternative<T> && !std::is_same_v<T, std::monostate> &&
                        !std::is_same_v<T, StorageMapPtr> && !std::is_same_v<T, StorageList>;

class StorageValue {
 public:
  StorageValue() = default;
  StorageValue(std::string_view text) : _value(std::in_place_type<StorageText>, text) {}
  StorageValue(const std::string& text) : _value(std::in_place_type<StorageText>, text) {}
  StorageValue(StorageText text) : _value(std::move(text)) {}
  // A null pointer is the null value, as a missing text is in a loaded file.
  StorageValue(const char* text) {
    if (text != nullptr) _value.emplace<StorageText>(text);
  }
  StorageValue(StorageMapPtr map) {
    if (map) _value = std::move(map);
  }
  StorageValue(StorageList list) : _value(std::in_place_type<StorageListBox>, std::move(list)) {}
  // Only the exact kinds: a long long or a char is refused at compile time rather than silently
  // stored as something a reader would not find.
  template <class T>
    requires(StorageScalar<std::remove_cvref_t<T>> && !std::is_same_v<std::remove_cvref_t<T>, std::string>)
  StorageValue(T&& value) : _value(std::forward<T>(value)) {}

  StorageKind Kind() const { return static_cast<StorageKind>(_value.index()); }
  bool IsNull() const { return Kind() == StorageKind::Null; }

  // T is a kind type (std::string for a text, StorageList for a list) or StorageText.
  template <class T>
  bool Is() const {
    return std::holds_alternative<typename detail::StoredAs<T>::type>(_value);
  }
  // A text is read as a StorageText (or copied out by Read); a list as the StorageList in its box.
  template <class T>
  const T* As() const {
    static_assert(!std::is_same_v<T, std::string>, "a text is read as a StorageText");
    if constexpr (std::is_same_v<T, StorageList>) {
      const StorageListBox* box = std::get_if<StorageListBox>(&_value);
      return box != nullptr ? &box->List() : nullptr;
    } else {
      return std::get_if<T>(&_value);
    }
  }
  template <class T>
  T* As() {
    static_assert(!std::is_same_v<T, std::string>, "a text is read as a StorageText");
    if constexpr (std::is_same_v<T, StorageList>) {
      StorageListBox* box = std::get_if<StorageListBox>(&_value);
      return box != nullptr ? &box->List() : nullptr;
    } else {
      return std::get_if<T>(&_value);
    }
  }
  // A copy of the value when it is of T's kind.
  template <class T>
    requires StorageScalar<T>
  std::optional<T> Read() const {
    if constexpr (std::is_same_v<T, std::string>) {
      if (const StorageText* text = std::get_if<StorageText>(&_value)) return text->String();
    } else {
      if (const T* stored = std::get_if<T>(&_value)) return *stored;
    }
    return std::nullopt;
  }

  const StorageVariant& Raw() const { return _value; }

 private:
  StorageVariant _value;
};

static_assert(sizeof(StorageValue) == 24, "a save tree's entries are walked by the million");

inline StorageListBox::StorageListBox() : _list(std::make_unique<StorageList>()) {}
inline StorageListBox::StorageListBox(StorageList list) : _list(std::make_unique<StorageList>(std::move(list))) {}
inline StorageListBox::StorageListBox(const StorageListBox& other)
    : _list(std::make_unique<StorageList>(other.List())) {}
inline StorageListBox& StorageListBox::operator=(const StorageListBox& other) {
  if (this != &other) _list = std::make_unique<StorageList>(other.List());
  return *this;
}
inline StorageListBox::~StorageListBox() = default;
inline const StorageList& StorageListBox::List() const {
  static const StorageList kEmpty;
  return _list ? *_list : kEmpty;
}
inline StorageList& StorageListBox::List() {
  if (!_list) _list = std::make_unique<StorageList>();
  return *_list;
}

}  // namespace isle
