// The kinds of icon above world objects; the value is also the priority among prioritised icons,
// lower first.
#pragma once

#include <cstdint>

namespace isle {

enum class GridTileIconType : std::int32_t {
  UnlockLevelBalloon = 0,
  ExpansionBalloon = 1,
  LockBalloon = 2,
  DemolishIcon = 3,
  BuildingLevelBalloon = 4,
  OpeningBannerOverlay = 5,
  UpgradeArrowIcon = 6,
  ProfitBalloon = 7,
  MultiTapProfitBalloon = 8,
  MissingRoadBalloon = 9,
  MissingEmployeesBalloon = 10,
  MissingResidentsBalloon = 11,
  CurrencyConversionIcon = 12,
  WalkerBalloon = 13,
  CurrenciesTraderBalloon = 14,
  CatchingCrooksBalloon = 15,
  ProgressOverlay = 16,
};

inline constexpr int GridTileIconTypeCount = 17;

const char* GridTileIconTypeName(GridTileIconType type);

}  // namespace isle
