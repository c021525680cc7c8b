// The progress-bar looks by name, keys of data/ui/progress_bar_styles.json; None keeps a bar's look.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// The looks that a bar can be given by name. The numbers are explicit and not grouped by family:
// Inset_Red is 12, away from the other Inset looks. A new look needs a value here, its name in the
// table below and an entry in the JSON file for its pictures.
enum class ProgressBarType : std::int32_t {
  // Lies outside the looks, which count from 0. A zero-initialised value is therefore
  // Default_Green and not None.
  None = -1,
  Default_Green = 0,
  Default_Blue = 1,
  Default_Orange = 2,
  Inset_Green = 3,
  Inset_Blue = 4,
  Inset_Orange = 5,
  DailyProgress_Start = 6,
  DailyProgress_Center = 7,
  DailyProgress_End = 8,
  Building_Green = 9,
  Building_Blue = 10,
  Building_Red = 11,
  Inset_Red = 12,
  Default_Yellow = 13,
  Inset_Yellow = 14,
};

// Ties each value to its spelling as text, so that code working from names, such as the reader of
// the style file, can find the value. The strings repeat the identifiers exactly, so renaming a
// look means changing both, along with the keys in the file.
template <>
struct EnumNames<ProgressBarType> {
  using E = ProgressBarType;
  static constexpr std::string_view kTypeName = "ProgressBarType";
  // None and the 15 looks make 16. The size is written out, so a further entry does not compile
  // until it is raised.
  static constexpr std::array<EnumName<E>, 16> kValues{{{"None", E::None},
                                                        {"Default_Green", E::Default_Green},
                                                        {"Default_Blue", E::Default_Blue},
                                                        {"Default_Orange", E::Default_Orange},
                                                        {"Inset_Green", E::Inset_Green},
                                                        {"Inset_Blue", E::Inset_Blue},
                                                        {"Inset_Orange", E::Inset_Orange},
                                                        {"DailyProgress_Start", E::DailyProgress_Start},
                                                        {"DailyProgress_Center", E::DailyProgress_Center},
                                                        {"DailyProgress_End", E::DailyProgress_End},
                                                        {"Building_Green", E::Building_Green},
                                                        {"Building_Blue", E::Building_Blue},
                                                        {"Building_Red", E::Building_Red},
                                                        {"Inset_Red", E::Inset_Red},
                                                        {"Default_Yellow", E::Default_Yellow},
                                                        {"Inset_Yellow", E::Inset_Yellow}}};
};

}  // namespace isle
