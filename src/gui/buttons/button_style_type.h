// The button styles of the interface kit, keys of the button style table (data/ui/button_styles.json).
// The values are stored in scenes and templates and never change.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// Values run without a gap from 0 to 47, with None below them. They follow no strict grouping:
// RectangleLarge_Play is 40, far from the other large rectangles, so a range of numbers does not
// stand for a family. A new style takes the next free number, 48, since inserting one in the
// middle would shift the meaning of stored values.
enum class ButtonStyleType : std::int32_t {
  // None is -1 because 0 is a real style: a zero-initialised ButtonStyleType means
  // RectangleLarge_Green, not the absence of a style.
  None = -1,
  RectangleLarge_Green = 0,
  RectangleLarge_Red = 1,
  RectangleLarge_Blue = 2,
  RectangleLarge_Gray = 3,
  RectangleLarge_Gold = 4,
  RectangleLarge_Purple = 5,
  RectangleLarge_BlueGray = 6,
  RectangleLarge_Orange = 7,
  RectangleLarge_Sky = 8,
  RectangleLarge_White = 9,
  // The ten small colours repeat the order of the large ones 10 higher, such as Gold at 4 and 14.
  // The Social pair below breaks this pattern with 20 and 21.
  RectangleSmall_Green = 10,
  RectangleSmall_Red = 11,
  RectangleSmall_Blue = 12,
  RectangleSmall_Gray = 13,
  RectangleSmall_Gold = 14,
  RectangleSmall_Purple = 15,
  RectangleSmall_BlueGray = 16,
  RectangleSmall_Orange = 17,
  RectangleSmall_Sky = 18,
  RectangleSmall_White = 19,
  RectangleLarge_Social = 20,
  RectangleSmall_Social = 21,
  Misc_CloseRound = 22,
  Round_Empty = 23,
  Round_Selected = 24,
  Misc_CloseSquare = 25,
  Tab_Side_Deselected = 26,
  Tab_Side_Selected = 27,
  Misc_Toggle = 28,
  Misc_Info = 29,
  Misc_BlackTransparent = 30,
  ViewOptions_Filter = 31,
  // The filter and sort states are not adjacent: Filter is 31, 34 and 36, Sort is 33, 35 and 37,
  // and Reset has a single value.
  ViewOptions_Reset = 32,
  ViewOptions_Sort = 33,
  ViewOptions_Filter_Selected = 34,
  ViewOptions_Sort_Selected = 35,
  ViewOptions_Filter_Changed = 36,
  ViewOptions_Sort_Changed = 37,
  Toggle_Round = 38,
  Misc_Discard = 39,
  RectangleLarge_Play = 40,
  StraightSmall_Default = 41,
  StraightSmall_Blue = 42,
  StraightSmall_Green = 43,
  StraightSmall_Visit = 44,
  Misc_DailyQuest = 45,
  Misc_OngoingQuest = 46,
  Misc_GoTo = 47,
};

// Ties each enumerator to its spelling for code that looks styles up by name. The compiler does
// not notice an enumerator without a row, so each addition or renaming above has to be repeated
// here.
template <>
struct EnumNames<ButtonStyleType> {
  using E = ButtonStyleType;
  static constexpr std::string_view kTypeName = "ButtonStyleType";
  // The 49 rows are None plus the values 0 to 47, in the enum's order, so a style's row index is
  // its value plus 1. The count must grow with the rows: too many rows do not compile.
  static constexpr std::array<EnumName<E>, 49> kValues{{
    {"None", E::None},
    {"RectangleLarge_Green", E::RectangleLarge_Green},
    {"RectangleLarge_Red", E::RectangleLarge_Red},
    {"RectangleLarge_Blue", E::RectangleLarge_Blue},
    {"RectangleLarge_Gray", E::RectangleLarge_Gray},
    {"RectangleLarge_Gold", E::RectangleLarge_Gold},
    {"RectangleLarge_Purple", E::RectangleLarge_Purple},
    {"RectangleLarge_BlueGray", E::RectangleLarge_BlueGray},
    {"RectangleLarge_Orange", E::RectangleLarge_Orange},
    {"RectangleLarge_Sky", E::RectangleLarge_Sky},
    {"RectangleLarge_White", E::RectangleLarge_White},
    {"RectangleSmall_Green", E::RectangleSmall_Green},
    {"RectangleSmall_Red", E::RectangleSmall_Red},
    {"RectangleSmall_Blue", E::RectangleSmall_Blue},
    {"RectangleSmall_Gray", E::RectangleSmall_Gray},
    {"RectangleSmall_Gold", E::RectangleSmall_Gold},
    {"RectangleSmall_Purple", E::RectangleSmall_Purple},
    {"RectangleSmall_BlueGray", E::RectangleSmall_BlueGray},
    {"RectangleSmall_Orange", E::RectangleSmall_Orange},
    {"RectangleSmall_Sky", E::RectangleSmall_Sky},
    {"RectangleSmall_White", E::RectangleSmall_White},
    {"RectangleLarge_Social", E::RectangleLarge_Social},
    {"RectangleSmall_Social", E::RectangleSmall_Social},
    {"Misc_CloseRound", E::Misc_CloseRound},
    {"Round_Empty", E::Round_Empty},
    {"Round_Selected", E::Round_Selected},
    {"Misc_CloseSquare", E::Misc_CloseSquare},
    {"Tab_Side_Deselected", E::Tab_Side_Deselected},
    {"Tab_Side_Selected", E::Tab_Side_Selected},
    {"Misc_Toggle", E::Misc_Toggle},
    {"Misc_Info", E::Misc_Info},
    {"Misc_BlackTransparent", E::Misc_BlackTransparent},
    {"ViewOptions_Filter", E::ViewOptions_Filter},
    {"ViewOptions_Reset", E::ViewOptions_Reset},
    {"ViewOptions_Sort", E::ViewOptions_Sort},
    {"ViewOptions_Filter_Selected", E::ViewOptions_Filter_Selected},
    {"ViewOptions_Sort_Selected", E::ViewOptions_Sort_Selected},
    {"ViewOptions_Filter_Changed", E::ViewOptions_Filter_Changed},
    {"ViewOptions_Sort_Changed", E::ViewOptions_Sort_Changed},
    {"Toggle_Round", E::Toggle_Round},
    {"Misc_Discard", E::Misc_Discard},
    {"RectangleLarge_Play", E::RectangleLarge_Play},
    {"StraightSmall_Default", E::StraightSmall_Default},
    {"StraightSmall_Blue", E::StraightSmall_Blue},
    {"StraightSmall_Green", E::StraightSmall_Green},
    {"StraightSmall_Visit", E::StraightSmall_Visit},
    {"Misc_DailyQuest", E::Misc_DailyQuest},
    {"Misc_OngoingQuest", E::Misc_OngoingQuest},
    {"Misc_GoTo", E::Misc_GoTo}}};
};

}  // namespace isle
