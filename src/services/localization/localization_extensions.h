// Operations on localised values that return a new value and leave their input as it is: rich-text
// styles, case changes, and the number, date and time-span builders taking the value first.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/color.h"
#include "src/services/localization/localization.h"

namespace isle {

struct LocalizationExtensions {
  static LocalizedString Bold(LocalizedString value);
  static LocalizedString Italic(LocalizedString value);
  // The colour as "color=#RRGGBB" (alpha is not written).
  static LocalizedString Colored(LocalizedString value, const engine::Color& color);
  static LocalizedString FontSize(LocalizedString value, std::int32_t fontSize);
  // Upper case by the culture's rules.
  static LocalizedString ToUpper(LocalizedString value);
  // Lower case by the culture's rules; a noun is left alone in a culture that capitalises nouns.
  static LocalizedString ToLower(LocalizedString value, bool isNoun);
  static LocalizedString ToLocalizedLiteral(std::string_view value) { return Localization::Literal(value); }

  template <class T>
  static LocalizedString ToLocalizedInteger(T value, NumberFormatting numberFormatting = NumberFormatting::None) {
    return Localization::Integer(value, numberFormatting);
  }
  template <class T>
  static LocalizedString ToLocalizedFloat(T value, std::int32_t decimals, bool showTrailingZeroes,
                                          NumberFormatting numberFormatting = NumberFormatting::None) {
    return Localization::Float(value, decimals, showTrailingZeroes, numberFormatting);
  }
  static LocalizedString ToLocalizedDate(const engine::DateTime& value,
                                         DateFormatting dateFormatting = DateFormatting::Date) {
    return Localization::Date(value, dateFormatting);
  }
  static LocalizedString ToLocalizedTimeSpan(const engine::TimeSpan& value, bool hidePartWhenZero,
                                             TimeSpanFormatting timeSpanFormatting = TimeSpanFormatting::TwoParts) {
    return Localization::TimeSpan(value, hidePartWhenZero, timeSpanFormatting);
  }
};

}  // namespace isle
