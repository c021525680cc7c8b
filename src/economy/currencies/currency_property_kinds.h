// How the balance data's values of currency sets and single currencies are read. The parser knows
// only plain kinds; a reader of these includes this header.
#pragma once

#include <string>
#include <string_view>

#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/storage/properties/parsing/properties_parser.h"

namespace isle {

// List items are separated by "|", as the text of one currency holds ",".
template <>
struct PropertyKind<Currencies> {
  static constexpr bool kObjectArray = true;
  static Currencies Parse(std::string_view text) { return Currencies::Parse(text); }
  static std::string PlainName() { return "Currencies"; }
  static std::string DisplayName() { return PlainName(); }
};

template <>
struct PropertyKind<Currency> {
  static constexpr bool kObjectArray = true;
  static Currency Parse(std::string_view text) { return Currency::Parse(text); }
  static std::string PlainName() { return "Currency"; }
  static std::string DisplayName() { return PlainName(); }
};

}  // namespace isle
