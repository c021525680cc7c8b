// When the once-a-day reminders are due: at fixed hours before the day ends, or near the time the
// player usually first opens the game (the mean or the median of the recent first openings).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

enum class DailyRewardsNotificationMode : std::int32_t { Default = 0, Mean = 1, Median = 2 };

template <>
struct EnumNames<DailyRewardsNotificationMode> {
  using E = DailyRewardsNotificationMode;
  static constexpr std::string_view kTypeName = "DailyRewardsNotificationMode";
  static constexpr std::array<EnumName<E>, 3> kValues{
      {{"Default", E::Default}, {"Mean", E::Mean}, {"Median", E::Median}}};
};

}  // namespace isle
