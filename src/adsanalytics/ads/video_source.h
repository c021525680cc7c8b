// Why an ad is shown: passed to the ads managers and their providers and reported in analytics.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// Numbers the reasons for showing an ad and ties each number to its text name, so that a reason
// can be passed on as a number or as a name. The HalfTime_ block repeats the Speedup_ block in the
// same order, nine higher: Speedup_IslandUnlock is 8 and HalfTime_IslandUnlock is 17. Unknown is
// -1, outside the range that starts at 0, so a zeroed value reads as Speedup_BuildingConstruction
// and not as Unknown. A new reason needs an enumerator here and a row in the name table below.
enum class VideoSource : std::int32_t {
  Unknown = -1,
  Speedup_BuildingConstruction = 0,
  Speedup_BuildingUpgrade = 1,
  Speedup_BuildingDemolish = 2,
  Speedup_CurrencyConversion = 3,
  Speedup_EventIsland_BuildingConstruction = 4,
  Speedup_EventIsland_BuildingUpgrade = 5,
  Speedup_EventIsland_BuildingDemolish = 6,
  Speedup_EventIsland_CurrencyConversion = 7,
  Speedup_IslandUnlock = 8,
  HalfTime_BuildingConstruction = 9,
  HalfTime_BuildingUpgrade = 10,
  HalfTime_BuildingDemolish = 11,
  HalfTime_CurrencyConversion = 12,
  HalfTime_EventIsland_BuildingConstruction = 13,
  HalfTime_EventIsland_BuildingUpgrade = 14,
  HalfTime_EventIsland_BuildingDemolish = 15,
  HalfTime_EventIsland_CurrencyConversion = 16,
  HalfTime_IslandUnlock = 17,
  CheatMenu = 18,
  Interstitial = 19,
  OpenWoodenChest = 20,
  DoubleWoodenChestReward = 21,
  DoubleDailyReward = 22,
  DoubleOngoingQuestReward = 23,
  DoubleDailyQuestReward = 24,
  DoubleWeeklyChallengeReward = 25,
  WeeklyChallengeSpeedupCooldown = 26,
  HUDVideoButton = 27,
  DoubleWheelOfFortuneReward = 28,
  WheelOfFortuneExtraSpin = 29,
  AppOpen = 30,
  LevelUp = 31,
  WheelOfFortuneFreeSpin = 32,
};

// Specialises the name lookup for this enum, so generic code can reach the type name and the value
// names through EnumNames<VideoSource>.
template <>
struct EnumNames<VideoSource> {
  using E = VideoSource;
  // Written out by hand, as are the names below, so renaming the enum does not change this text.
  static constexpr std::string_view kTypeName = "VideoSource";
  // The size is 34: the values 0 to 32 plus Unknown. A row beyond that does not compile, but a
  // missing row does, leaving a default entry at the end, so raise the size together with the
  // list. Position and value differ by one, since Unknown takes slot 0: AppOpen is 30 but sits at
  // index 31. The outer braces belong to std::array and the inner ones to the array it wraps.
  static constexpr std::array<EnumName<E>, 34> kValues{{
      {"Unknown", E::Unknown},
      {"Speedup_BuildingConstruction", E::Speedup_BuildingConstruction},
      {"Speedup_BuildingUpgrade", E::Speedup_BuildingUpgrade},
      {"Speedup_BuildingDemolish", E::Speedup_BuildingDemolish},
      {"Speedup_CurrencyConversion", E::Speedup_CurrencyConversion},
      {"Speedup_EventIsland_BuildingConstruction", E::Speedup_EventIsland_BuildingConstruction},
      {"Speedup_EventIsland_BuildingUpgrade", E::Speedup_EventIsland_BuildingUpgrade},
      {"Speedup_EventIsland_BuildingDemolish", E::Speedup_EventIsland_BuildingDemolish},
      {"Speedup_EventIsland_CurrencyConversion", E::Speedup_EventIsland_CurrencyConversion},
      {"Speedup_IslandUnlock", E::Speedup_IslandUnlock},
      {"HalfTime_BuildingConstruction", E::HalfTime_BuildingConstruction},
      {"HalfTime_BuildingUpgrade", E::HalfTime_BuildingUpgrade},
      {"HalfTime_BuildingDemolish", E::HalfTime_BuildingDemolish},
      {"HalfTime_CurrencyConversion", E::HalfTime_CurrencyConversion},
      {"HalfTime_EventIsland_BuildingConstruction", E::HalfTime_EventIsland_BuildingConstruction},
      {"HalfTime_EventIsland_BuildingUpgrade", E::HalfTime_EventIsland_BuildingUpgrade},
      {"HalfTime_EventIsland_BuildingDemolish", E::HalfTime_EventIsland_BuildingDemolish},
      {"HalfTime_EventIsland_CurrencyConversion", E::HalfTime_EventIsland_CurrencyConversion},
      {"HalfTime_IslandUnlock", E::HalfTime_IslandUnlock},
      {"CheatMenu", E::CheatMenu},
      {"Interstitial", E::Interstitial},
      {"OpenWoodenChest", E::OpenWoodenChest},
      {"DoubleWoodenChestReward", E::DoubleWoodenChestReward},
      {"DoubleDailyReward", E::DoubleDailyReward},
      {"DoubleOngoingQuestReward", E::DoubleOngoingQuestReward},
      {"DoubleDailyQuestReward", E::DoubleDailyQuestReward},
      {"DoubleWeeklyChallengeReward", E::DoubleWeeklyChallengeReward},
      {"WeeklyChallengeSpeedupCooldown", E::WeeklyChallengeSpeedupCooldown},
      {"HUDVideoButton", E::HUDVideoButton},
      {"DoubleWheelOfFortuneReward", E::DoubleWheelOfFortuneReward},
      {"WheelOfFortuneExtraSpin", E::WheelOfFortuneExtraSpin},
      {"AppOpen", E::AppOpen},
      {"LevelUp", E::LevelUp},
      {"WheelOfFortuneFreeSpin", E::WheelOfFortuneFreeSpin},
  }};
};

}  // namespace isle
