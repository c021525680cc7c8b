// The named gradients of frames and banners, keys of data/ui/frame_gradients.json and
// data/ui/banner_gradients.json. The numbers are stored in templates; None keeps a gradient's colours.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// Because the numbers are stored, an entry must keep its value: append new ones with explicit
// numbers instead of renumbering or closing gaps. The underlying type is fixed, so an integer such
// as 27 can be cast to this type without matching any enumerator.
enum class FrameGradientType : std::int32_t {
  None = -1,
  // Zero is an ordinary entry and not None, so a zero-initialised value gets past the None check
  // in FrameGradient::ApplyStyle and is looked up like any other type.
  Default_Invalid = 0,
  Default_Blue = 1,
  Background_Blue = 2,
  Background_Currency_DiamondChest = 3,
  Background_Currency_GoldChest = 4,
  Background_Currency_SilverChest = 5,
  Background_Currency_WoodenChest = 6,
  Quest_InProgress = 7,
  Quest_Achieved = 8,
  Quest_Completed = 9,
  FrameTop_InfoPanel_Green = 10,
  FrameTop_InfoPanel_Gold = 11,
  FrameTop_InfoPanel_Purple = 12,
  Warehouse_Locked = 13,
  Warehouse_Empty = 14,
  FrameTop_Currency_Generic = 15,
  FrameTop_Gray = 16,
  Island_Blue = 17,
  FrameTop_Rarity_Rare = 18,
  FrameTop_Rarity_Legendary = 19,
  FrameTop_Currency_Cash = 20,
  FrameTop_Currency_Gold = 21,
  FrameTop_Currency_DiamondChest = 22,
  WorldMap_Sea = 23,
  FrameBottom_Currency_DiamondChest = 24,
  FrameBottom_Currency_GoldChest = 25,
  FrameBottom_Currency_SilverChest = 26,
  // 27 is skipped, so the bottom chest values cannot be reached by counting on from 24.
  FrameBottom_Currency_WoodenChest = 28,
  FrameBottom_Currency_Generic = 29,
  FrameBottom_Currency_Cash = 30,
  FrameTop_Surface_Grass = 31,
  FrameTop_Surface_Beach = 32,
  FrameTop_Surface_Water = 33,
  FrameTop_Surface_Sand = 34,
  FrameTop_Surface_Rock = 35,
  FrameTop_Surface_Mud = 36,
  FrameTop_Surface_Snow = 37,
  FrameTop_Surface_Any = 38,
  // 39 and 40 have no enumerator.
  WheelOfFortune_Blue = 41,
  WheelOfFortune_Green = 42,
  WheelOfFortune_Orange = 43,
  WheelOfFortune_Purple = 44,
  WheelOfFortune_Red = 45,
  WheelOfFortune_Yellow = 46,
  WheelOfFortune_Silver = 47,
  WeeklyChallenge_InProgress = 48,
  WeeklyChallenge_Achieved = 49,
  // Follows a gap from 50 to 53 and lies apart from the other bottom currency values at 24 to 30,
  // so a range check does not cover the group.
  FrameBottom_Currency_Gold = 54,
  FrameBottom_Rarity_Rare = 56,
  FrameBottom_Rarity_Legendary = 57,
  FrameBottom_Black = 58,
  // The gold, silver and wooden chest tops are 59 to 61 while the diamond one is 22, so none can
  // be derived from another by an offset.
  FrameTop_Currency_GoldChest = 59,
  FrameTop_Currency_SilverChest = 60,
  FrameTop_Currency_WoodenChest = 61,
};

enum class BannerGradientType : std::int32_t { None = -1, Default_Black = 0, CatchingCrooks_DarkBlue = 1 };

// Builds the name string and the value from one spelling, so the two cannot drift apart. Renaming
// an enumerator therefore also changes the key expected in the data. It relies on the alias E in
// the struct below and is undefined right after the table.
#define ISLE_FGT(name) {#name, E::name}
template <>
struct EnumNames<FrameGradientType> {
  using E = FrameGradientType;
  static constexpr std::string_view kTypeName = "FrameGradientType";
  // The size counts None and the 54 numbered entries (0 to 61 less the eight gaps). A new
  // enumerator needs a line here and a larger size: too many initialisers fail to compile, while
  // too few leave value-initialised entries at the end without an error.
  static constexpr std::array<EnumName<E>, 55> kValues{{
      ISLE_FGT(None), ISLE_FGT(Default_Invalid), ISLE_FGT(Default_Blue), ISLE_FGT(Background_Blue),
      ISLE_FGT(Background_Currency_DiamondChest), ISLE_FGT(Background_Currency_GoldChest),
      ISLE_FGT(Background_Currency_SilverChest), ISLE_FGT(Background_Currency_WoodenChest), ISLE_FGT(Quest_InProgress),
      ISLE_FGT(Quest_Achieved), ISLE_FGT(Quest_Completed), ISLE_FGT(FrameTop_InfoPanel_Green),
      ISLE_FGT(FrameTop_InfoPanel_Gold), ISLE_FGT(FrameTop_InfoPanel_Purple), ISLE_FGT(Warehouse_Locked),
      ISLE_FGT(Warehouse_Empty), ISLE_FGT(FrameTop_Currency_Generic), ISLE_FGT(FrameTop_Gray), ISLE_FGT(Island_Blue),
      ISLE_FGT(FrameTop_Rarity_Rare), ISLE_FGT(FrameTop_Rarity_Legendary), ISLE_FGT(FrameTop_Currency_Cash),
      ISLE_FGT(FrameTop_Currency_Gold), ISLE_FGT(FrameTop_Currency_DiamondChest), ISLE_FGT(WorldMap_Sea),
      ISLE_FGT(FrameBottom_Currency_DiamondChest), ISLE_FGT(FrameBottom_Currency_GoldChest),
      ISLE_FGT(FrameBottom_Currency_SilverChest), ISLE_FGT(FrameBottom_Currency_WoodenChest),
      ISLE_FGT(FrameBottom_Currency_Generic), ISLE_FGT(FrameBottom_Currency_Cash), ISLE_FGT(FrameTop_Surface_Grass),
      ISLE_FGT(FrameTop_Surface_Beach), ISLE_FGT(FrameTop_Surface_Water), ISLE_FGT(FrameTop_Surface_Sand),
      ISLE_FGT(FrameTop_Surface_Rock), ISLE_FGT(FrameTop_Surface_Mud), ISLE_FGT(FrameTop_Surface_Snow),
      ISLE_FGT(FrameTop_Surface_Any), ISLE_FGT(WheelOfFortune_Blue), ISLE_FGT(WheelOfFortune_Green),
      ISLE_FGT(WheelOfFortune_Orange), ISLE_FGT(WheelOfFortune_Purple), ISLE_FGT(WheelOfFortune_Red),
      ISLE_FGT(WheelOfFortune_Yellow), ISLE_FGT(WheelOfFortune_Silver), ISLE_FGT(WeeklyChallenge_InProgress),
      ISLE_FGT(WeeklyChallenge_Achieved), ISLE_FGT(FrameBottom_Currency_Gold), ISLE_FGT(FrameBottom_Rarity_Rare),
      ISLE_FGT(FrameBottom_Rarity_Legendary), ISLE_FGT(FrameBottom_Black), ISLE_FGT(FrameTop_Currency_GoldChest),
      ISLE_FGT(FrameTop_Currency_SilverChest), ISLE_FGT(FrameTop_Currency_WoodenChest),
  }};
};
#undef ISLE_FGT

template <>
struct EnumNames<BannerGradientType> {
  using E = BannerGradientType;
  static constexpr std::string_view kTypeName = "BannerGradientType";
  // These names are written out by hand, so a renamed or added enumerator has to be changed here
  // as well.
  static constexpr std::array<EnumName<E>, 3> kValues{
      {{"None", E::None}, {"Default_Black", E::Default_Black}, {"CatchingCrooks_DarkBlue", E::CatchingCrooks_DarkBlue}}};
};

}  // namespace isle
