// Keeps the frame rate low by default and raises it while any requester needs smooth motion.
#pragma once

#include <cstdint>
#include <set>

namespace isle {

enum class FPSLimitRequestSource : std::int32_t {
  BuildingBuilder = 0,
  CameraOperator = 1,
  BasePopup = 2,
  BuildingPackPopup = 3,
  BuildingWarehousePopup = 4,
  LanguageSelectPopup = 5,
  LanguageSelectScene = 6,
  LevelUpPopup = 7,
  QuestPopup = 8,
  ReceiveRewardPopup = 9,
  ExpansionChestPreviewPopup = 10,
  OtherGamesPopup = 11,
  ShopPopup = 12,
  LeaderboardPopup = 13,
  LEI_LeaderboardPopup = 14,
  TreasureChestPopup = 15,
  AdventCalendarClaimRewardPopup = 16,
};

class FPSLimiter {
 public:
  static constexpr std::int32_t UnlimitedFPSDefault = 60;
  static std::int32_t LimitedFPSDefault() { return 30; }

  static std::int32_t LimitedFPS() { return _limitedFPS; }
  static void SetLimitedFPS(std::int32_t framesPerSecond) { _limitedFPS = framesPerSecond; }
  static std::int32_t UnlimitedFPS() { return _unlimitedFPS; }
  static void SetUnlimitedFPS(std::int32_t framesPerSecond) { _unlimitedFPS = framesPerSecond; }

  // Sets the engine's target rate for the requests now open.
  static void Initialize();
  // A repeat has no effect.
  static void PushUnlimitedFPSRequest(FPSLimitRequestSource source);
  static void PopUnlimitedFPSRequest(FPSLimitRequestSource source);

  static void ResetForTests();

 private:
  static inline std::set<FPSLimitRequestSource> _unlimitedFPSRequesters;
  static inline std::int32_t _limitedFPS = 30;
  static inline std::int32_t _unlimitedFPS = UnlimitedFPSDefault;
};

}  // namespace isle
