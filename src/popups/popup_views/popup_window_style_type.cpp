/*
 * Maps window styles to their names and back by linear search through one table, so both
 * directions agree as long as each style has one row.
 */
#include "src/popups/popup_views/popup_window_style_type.h"

#include <array>
#include <utility>

namespace isle {

namespace {

using E = PopupWindowStyleType;

// The size is fixed by hand: a new style needs its own row here and the count raised, or it prints
// as "Unknown" and its name is not parsed.
constexpr std::array<std::pair<std::string_view, E>, 19> kNames{{
    {"Rounded_White", E::Rounded_White}, {"Rounded_Blue", E::Rounded_Blue},     {"Rounded_Purple", E::Rounded_Purple},
    {"Rounded_Red", E::Rounded_Red},     {"Rounded_Orange", E::Rounded_Orange}, {"Rounded_Gold", E::Rounded_Gold},
    {"Square_White", E::Square_White},   {"Square_Gray", E::Square_Gray},       {"Square_Blue", E::Square_Blue},
    {"Square_Orange", E::Square_Orange}, {"Fancy_Orange", E::Fancy_Orange},     {"Square_Purple", E::Square_Purple},
    {"Square_Red", E::Square_Red},       {"Square_Gold", E::Square_Gold},       {"Fancy_Blue", E::Fancy_Blue},
    {"Fancy_Purple", E::Fancy_Purple},   {"Fancy_Gold", E::Fancy_Gold},         {"Square_LevelUp", E::Square_LevelUp},
    {"Rounded_Event", E::Rounded_Event},
}};

}  // namespace

std::string_view ToString(PopupWindowStyleType type) {
  for (const auto& [name, value] : kNames) {
    if (value == type) return name;
  }
  return "Unknown";
}

std::optional<PopupWindowStyleType> ParsePopupWindowStyleType(std::string_view name) {
  for (const auto& [known, value] : kNames) {
    if (known == name) return value;
  }
  // The match is exact and case-sensitive: "rounded_white" gives nothing, and neither does
  // ToString's fallback "Unknown".
  return std::nullopt;
}

}  // namespace isle
