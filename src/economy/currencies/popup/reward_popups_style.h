// The layout numbers of the reward, level-up, video-multiplied reward, rewarded-interstitial and
// not-enough-currency popups, read from "ui/reward_popups.json" so that a designer changes them without a rebuild. A
// missing or malformed file, or a bad value, keeps the built-in layout (logged).
#pragma once

#include <string_view>

#include "engine/base/vector.h"

namespace isle {

struct RewardPopupsStyle {
  static constexpr std::string_view AssetPath = "ui/reward_popups.json";

  float cardSpacing = 18;

  struct ReceiveReward {
    engine::Vector2 windowSize{1000, 600};
    float listHeight = 300;
    float listTop = 140;
    float bodyHeight = 56;
  } receiveReward;

  struct LevelUp {
    engine::Vector2 windowSize{1040, 640};
    float listHeight = 296;
    float listTop = 176;
    float levelBadgeSize = 84;
    float rewardRowHeight = 60;
  } levelUp;

  struct VideoReward {
    engine::Vector2 windowSize{720, 480};
    engine::Vector2 amountSize{360, 210};
  } videoReward;

  struct RewardedInterstitial {
    engine::Vector2 windowSize{720, 500};
    engine::Vector2 currencySize{200, 150};
  } rewardedInterstitial;

  struct NotEnoughCurrency {
    engine::Vector2 windowSize{820, 560};
    engine::Vector2 packSize{260, 300};
    // The row of offers: the pack, the ways to earn and the exchange.
    float offersHeight = 340;
    float featureRowHeight = 56;
    float featureRowSpacing = 6;
    float featureListPadding = 6;
  } notEnoughCurrency;

  static RewardPopupsStyle Load();
  static RewardPopupsStyle Parse(std::string_view json);
};

}  // namespace isle
