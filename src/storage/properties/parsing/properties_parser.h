// The value syntax of the balance data. The tree keeps every value as text; a reader converts it
// when it asks, by the kind it asks for, so a malformed value stops only the feature that reads it.
#pragma once

#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "src/storage/properties/parsing/enum_names.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/parsing/white_space.h"
#include "src/foundations/utilities/range.h"

namespace isle {

// The rule of one value kind: Parse converts without wrapping its failure, the names appear in
// messages. A kind without a specialisation cannot be read, which the compiler reports. Value types
// of the game (currencies, grid indices) specialise it beside their own type, so this layer knows
// nothing of them.
template <class T>
struct PropertyKind;

// The outcome of TryParse: the value, or the failure's message.
template <class T>
struct ParseAttempt {
  std::optional<T> value;
  std::string error;
  explicit operator bool() const { return value.has_value(); }
};

struct PropertiesParser {
  static constexpr std::string_view DefaultArraySeparator = ",";
  static constexpr std::string_view ObjectArraySeparator = "|";
  static constexpr std::string_view KeyValuePairSeparator = ",";
  static constexpr std::string_view RangeSeparator = "~";

  // Throws PropertiesException "Failed to parse '<text>' to type '<kind>'" with the cause attached.
  template <class T>
  static T Parse(std::string_view text) {
    try {
      return PropertyKind<T>::Parse(text);
    } catch (const std::exception&) {
      throw PropertiesException("Failed to parse '" + std::string(text) + "' to type '" + DisplayName<T>() + "'",
                                std::current_exception());
    }
  }

  template <class T>
  static ParseAttempt<T> TryParse(std::string_view text) {
    try {
      return {Parse<T>(text), {}};
    } catch (const std::exception& error) {
      return {std::nullopt, error.what()};
    }
  }

  // "[" item separator item ... "]"; text outside the first "[" and the first "]" is ignored.
  template <class T>
  static std::vector<T> ParseList(std::string_view text) {
    return ParseList<T>(text, [](std::string_view item) { return Parse<T>(item); }, GetListSeparator<T>());
  }

  template <class T, class F>
  static std::vector<T> ParseList(std::string_view text, F&& parseItem, std::string_view separators) {
    std::vector<T> items;
    for (const std::string& piece : ParseStringList(text, separators)) items.push_back(parseItem(Trim(piece)));
    return items;
  }

  template <class T>
  static ParseAttempt<std::vector<T>> TryParseList(std::string_view text) {
    try {
      return {ParseList<T>(text), {}};
    } catch (const std::exception& error) {
      return {std::nullopt, error.what()};
    }
  }

  // The pieces between the brackets, untrimmed, empty pieces dropped.
  static std::vector<std::string> ParseStringList(std::string_view text, std::string_view separators);

  template <class T>
  static constexpr std::string_view GetListSeparator() {
    return PropertyKind<T>::kObjectArray ? ObjectArraySeparator : DefaultArraySeparator;
  }

  // Names of values or numbers, several joined by "," combining as flags. Failures are not wrapped.
  template <NamedEnum E>
  static E ParseEnum(std::string_view text);

  static bool ParseBool(std::string_view text);
  static std::int32_t ParseInt(std::string_view text);
  static std::int64_t ParseLong(std::string_view text);
  static float ParseFloat(std::string_view text);
  static double ParseDouble(std::string_view text);
  static engine::Decimal ParseDecimal(std::string_view text);
  // Always UTC; a value without a zone is taken as UTC.
  static engine::DateTime ParseDateTime(std::string_view text);

  // Two parts at "," (empty pieces dropped), each parsed as its own kind and not trimmed.
  template <class P>
  static P ParseKeyValuePair(std::string_view text);
  // "minimum~maximum", or one value that is both (empty pieces dropped); the bounds are not checked.
  template <class R>
  static R ParseRange(std::string_view text);

  template <class T>
  static std::string PlainName() {
    return PropertyKind<T>::PlainName();
  }
  template <class T>
  static std::string DisplayName() {
    return PropertyKind<T>::DisplayName();
  }

  static std::string_view Trim(std::string_view text);
  // Pieces at any of the separator characters, empty pieces kept or dropped.
  static std::vector<std::string_view> Split(std::string_view text, std::string_view separators, bool dropEmpty);
  [[noreturn]] static void ThrowEnumValueNotFound(std::string_view piece);
  static std::int64_t ParseEnumNumber(std::string_view piece, std::int64_t minimum, std::int64_t maximum);
};

template <NamedEnum E>
E PropertiesParser::ParseEnum(std::string_view text) {
  using Underlying = std::underlying_type_t<E>;
  static_assert(std::is_signed_v<Underlying> || sizeof(Underlying) < sizeof(std::int64_t));
  using Bits = std::make_unsigned_t<Underlying>;
  Bits bits = 0;
  for (std::string_view raw : Split(text, ",", false)) {
    const std::string_view piece = Trim(raw);
    if (piece.empty()) ThrowEnumValueNotFound(raw);
    const char first = piece.front();
    if ((first >= '0' && first <= '9') || first == '+' || first == '-') {
      const std::int64_t number = ParseEnumNumber(piece, std::numeric_limits<Underlying>::min(),
                                                  std::numeric_limits<Underlying>::max());
      bits |= static_cast<Bits>(static_cast<Underlying>(number));
      continue;
    }
    bool found = false;
    for (const auto& entry : EnumNames<E>::kValues) {
      if (EqualsIgnoreAsciiCase(entry.name, piece)) {
        bits |= static_cast<Bits>(static_cast<Underlying>(entry.value));
        found = true;
        break;
      }
    }
    if (!found) ThrowEnumValueNotFound(piece);
  }
  return static_cast<E>(static_cast<Underlying>(bits));
}

template <class P>
P PropertiesParser::ParseKeyValuePair(std::string_view text) {
  return PropertyKind<P>::Parse(text);
}

template <class R>
R PropertiesParser::ParseRange(std::string_view text) {
  return PropertyKind<R>::Parse(text);
}

namespace properties_detail {
// "Cannot parse '<text>' into a '" followed by the kind's part of the message.
[[noreturn]] void ThrowCannotParse(std::string_view text, const std::string& kindPart);
}  // namespace properties_detail

template <>
struct PropertyKind<std::string> {
  static constexpr bool kObjectArray = false;
  static std::string Parse(std::string_view text) { return std::string(text); }
  static std::string PlainName() { return "string"; }
  static std::string DisplayName() { return PlainName(); }
};

template <>
struct PropertyKind<bool> {
  static constexpr bool kObjectArray = false;
  static bool Parse(std::string_view text) { return PropertiesParser::ParseBool(text); }
  static std::string PlainName() { return "bool"; }
  static std::string DisplayName() { return PlainName(); }
};

template <>
struct PropertyKind<std::int32_t> {
  static constexpr bool kObjectArray = false;
  static std::int32_t Parse(std::string_view text) { return PropertiesParser::ParseInt(text); }
  static std::string PlainName() { return "int32"; }
  static std::string DisplayName() { return PlainName(); }
};

template <>
struct PropertyKind<std::int64_t> {
  static constexpr bool kObjectArray = false;
  static std::int64_t Parse(std::string_view text) { return PropertiesParser::ParseLong(text); }
  static std::string PlainName() { return "int64"; }
  static std::string DisplayName() { return PlainName(); }
};

template <>
struct PropertyKind<double> {
  static constexpr bool kObjectArray = false;
  static double Parse(std::string_view text) { return PropertiesParser::ParseDouble(text); }
  static std::string PlainName() { return "double"; }
  static std::string DisplayName() { return PlainName(); }
};

template <>
struct PropertyKind<float> {
  static constexpr bool kObjectArray = false;
  static float Parse(std::string_view text) { return PropertiesParser::ParseFloat(text); }
  static std::string PlainName() { return "float"; }
  static std::string DisplayName() { return PlainName(); }
};

template <>
struct PropertyKind<engine::Decimal> {
  static constexpr bool kObjectArray = false;
  static engine::Decimal Parse(std::string_view text) { return PropertiesParser::ParseDecimal(text); }
  static std::string PlainName() { return "Decimal"; }
  static std::string DisplayName() { return PlainName(); }
};

template <>
struct PropertyKind<engine::DateTime> {
  static constexpr bool kObjectArray = false;
  static engine::DateTime Parse(std::string_view text) { return PropertiesParser::ParseDateTime(text); }
  static std::string PlainName() { return "DateTime"; }
  static std::string DisplayName() { return PlainName(); }
};

template <NamedEnum E>
struct PropertyKind<E> {
  static constexpr bool kObjectArray = false;
  static E Parse(std::string_view text) { return PropertiesParser::ParseEnum<E>(text); }
  static std::string PlainName() { return std::string(EnumNames<E>::kTypeName); }
  static std::string DisplayName() { return PlainName(); }
};

// Pair kinds: a key-value pair and a two-element tuple.
template <class P, class A, class B>
struct PairKind {
  static constexpr bool kObjectArray = true;
  static P Parse(std::string_view text) {
    const std::vector<std::string_view> pieces =
        PropertiesParser::Split(text, PropertiesParser::KeyValuePairSeparator, true);
    if (pieces.size() != 2) properties_detail::ThrowCannotParse(text, DisplayName() + "'");
    A first = PropertiesParser::Parse<A>(pieces[0]);
    B second = PropertiesParser::Parse<B>(pieces[1]);
    return P(std::move(first), std::move(second));
  }
  static std::string PlainName() { return std::is_same_v<P, std::pair<A, B>> ? "pair" : "tuple"; }
  static std::string DisplayName() {
    return PlainName() + "<" + PropertiesParser::DisplayName<A>() + "," + PropertiesParser::DisplayName<B>() + ">";
  }
};

template <class A, class B>
struct PropertyKind<std::pair<A, B>> : PairKind<std::pair<A, B>, A, B> {};

template <class A, class B>
struct PropertyKind<std::tuple<A, B>> : PairKind<std::tuple<A, B>, A, B> {};

template <class T>
struct PropertyKind<Range<T>> {
  static constexpr bool kObjectArray = false;
  static Range<T> Parse(std::string_view text) {
    const std::vector<std::string_view> pieces = PropertiesParser::Split(text, PropertiesParser::RangeSeparator, true);
    if (pieces.size() == 1) {
      T value = PropertiesParser::Parse<T>(pieces[0]);
      return Range<T>(value, value);
    }
    if (pieces.size() != 2) {
      properties_detail::ThrowCannotParse(text, PlainName() + "' " + PropertiesParser::DisplayName<T>());
    }
    T minimum = PropertiesParser::Parse<T>(pieces[0]);
    T maximum = PropertiesParser::Parse<T>(pieces[1]);
    return Range<T>(std::move(minimum), std::move(maximum));
  }
  static std::string PlainName() { return "Range"; }
  static std::string DisplayName() { return PlainName() + "<" + PropertiesParser::DisplayName<T>() + ">"; }
};

// The plain name a list has in messages.
inline constexpr std::string_view kListPlainName = "vector";

}  // namespace isle
