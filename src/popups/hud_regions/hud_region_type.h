// The kinds of element the heads-up display is cut into. A kind's value is its bit in HUDRegionFlags;
// there is no 19.
#pragma once

#include <cstdint>

namespace isle {

enum class HUDRegionType : std::int32_t {
  None = 0,
  Level = 1,
  CurrencyBars = 2,
  PopulationBars = 3,
  OngoingQuests = 4,
  ShopButton = 5,
  RoadsButton = 6,
  MapButton = 7,
  WheelOfFortuneButton = 8,
  SocialButton = 9,
  EventIslandHUDEventBanner = 10,
  SettingsButton = 11,
  MagnifyingGlassButton = 12,
  UpgradesButton = 13,
  KeyDealsButton = 14,
  WarehouseButton = 15,
  HUDEventIslandButton = 16,
  HUDCatchingCrooksButton = 17,
  DailyQuests = 18,
  HUDIAPButtons = 20,
  IslandVisitingHUDHeader = 21,
  IslandSaleEventButton = 22,
  StarterPackButton = 23,
  UpgradeSaleEventButton = 24,
  DoubleXpEventButton = 25,
  CurrencyExchangeEventButton = 26,
  AdventCalendarEventButton = 27,
  WeeklyChallengesEventButton = 28,
  BuildingPackSaleEventButton = 29,
  BuildingSaleEventButton = 30,
  HUDVideoButton = 31,
  PhotoModeButton = 32,
  ExpansionSaleEventButton = 33,
  CraneOfferHUDButton = 34,
  IslandVisitingHUDFooter = 35,
  CranesOverviewButton = 36,
  HUDLeaderboardEventIslandButton = 37,
};

}  // namespace isle
