// The kinds of quest. The values are fixed: saves and analytics carry them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// The numbering has gaps at 30, 32 and 38 to 41, so a value cannot be used as a position in a
// list, and not every number in the range is a quest type. A new type takes a number of its own
// and leaves the others as they are; renumbering would turn saved quests into different ones.
enum class QuestType : std::int32_t {
  // Lies below the real types, because 0 is already taken by one of them. A zeroed value therefore
  // means BuildGrassBuildings, not Unknown.
  Unknown = -1,
  BuildGrassBuildings = 0,
  BuildBeachBuildings = 1,
  BuildWaterBuildings = 2,
  BuildSandBuildings = 3,
  BuildRockBuildings = 4,
  BuildMudBuildings = 5,
  BuildSnowBuildings = 6,
  BuildCommercialBuildings = 7,
  BuildResidentialBuildings = 8,
  BuildCommunityBuildings = 9,
  BuildDecorationBuildings = 10,
  BuildRoads = 11,
  BuildingConstruct = 12,
  GoldBuildingsBuild = 13,
  BuildingUpgrade = 14,
  BuyExpansions = 15,
  Collect = 16,
  LevelTenUpgrades = 17,
  PlayDaysStreak = 18,
  PlaySessions = 19,
  PlayFiveMinuteSessions = 20,
  PlayMinutes = 21,
  Speedup = 22,
  SpendGold = 23,
  SpendSilverKeys = 24,
  SpendGoldKeys = 25,
  SpendDiamondKeys = 26,
  AllDailyQuests = 27,
  Employees = 28,
  Population = 29,
  LevelUp = 31,
  UnlockIsland = 33,
  OpenWoodenChest = 34,
  OpenSilverChest = 35,
  OpenGoldChest = 36,
  OpenDiamondChest = 37,
  PurchaseKeyDeal = 42,
  TapPedestrianBalloons = 43,
  TapCarBalloons = 44,
  TapBoatBalloons = 45,
  TapCitizenBalloons = 46,
};

// Pairs each enumerator with its spelling as text. The two lists are kept in step by hand.
template <>
struct EnumNames<QuestType> {
  using E = QuestType;
  static constexpr std::string_view kTypeName = "QuestType";
  // The size is written out and must grow with each new row. Too small a number does not compile,
  // but too large a one does: the rows left over are then value-initialised entries that name no
  // type.
  static constexpr std::array<EnumName<E>, 42> kValues{{
      {"Unknown", E::Unknown},
      {"BuildGrassBuildings", E::BuildGrassBuildings},
      {"BuildBeachBuildings", E::BuildBeachBuildings},
      {"BuildWaterBuildings", E::BuildWaterBuildings},
      {"BuildSandBuildings", E::BuildSandBuildings},
      {"BuildRockBuildings", E::BuildRockBuildings},
      {"BuildMudBuildings", E::BuildMudBuildings},
      {"BuildSnowBuildings", E::BuildSnowBuildings},
      {"BuildCommercialBuildings", E::BuildCommercialBuildings},
      {"BuildResidentialBuildings", E::BuildResidentialBuildings},
      {"BuildCommunityBuildings", E::BuildCommunityBuildings},
      {"BuildDecorationBuildings", E::BuildDecorationBuildings},
      {"BuildRoads", E::BuildRoads},
      {"BuildingConstruct", E::BuildingConstruct},
      {"GoldBuildingsBuild", E::GoldBuildingsBuild},
      {"BuildingUpgrade", E::BuildingUpgrade},
      {"BuyExpansions", E::BuyExpansions},
      {"Collect", E::Collect},
      {"LevelTenUpgrades", E::LevelTenUpgrades},
      {"PlayDaysStreak", E::PlayDaysStreak},
      {"PlaySessions", E::PlaySessions},
      {"PlayFiveMinuteSessions", E::PlayFiveMinuteSessions},
      {"PlayMinutes", E::PlayMinutes},
      {"Speedup", E::Speedup},
      {"SpendGold", E::SpendGold},
      {"SpendSilverKeys", E::SpendSilverKeys},
      {"SpendGoldKeys", E::SpendGoldKeys},
      {"SpendDiamondKeys", E::SpendDiamondKeys},
      {"AllDailyQuests", E::AllDailyQuests},
      {"Employees", E::Employees},
      {"Population", E::Population},
      {"LevelUp", E::LevelUp},
      {"UnlockIsland", E::UnlockIsland},
      {"OpenWoodenChest", E::OpenWoodenChest},
      {"OpenSilverChest", E::OpenSilverChest},
      {"OpenGoldChest", E::OpenGoldChest},
      {"OpenDiamondChest", E::OpenDiamondChest},
      {"PurchaseKeyDeal", E::PurchaseKeyDeal},
      {"TapPedestrianBalloons", E::TapPedestrianBalloons},
      {"TapCarBalloons", E::TapCarBalloons},
      {"TapBoatBalloons", E::TapBoatBalloons},
      {"TapCitizenBalloons", E::TapCitizenBalloons},
  }};
};

// Where a fresh quest's progress starts: at the statistic's whole value, or at 0 so that only later
// changes count.
enum class QuestProgressOriginType : std::int32_t { Zero = 0, Current = 1 };

// A daily quest ends in Completed once collected. An achievement goes back to InProgress with its
// next target, and straight on to Achieved if that is already reached. A statistic that drops does
// not take an Achieved quest back.
enum class QuestState : std::int32_t { InProgress = 0, Achieved = 1, Completed = 2 };

}  // namespace isle
