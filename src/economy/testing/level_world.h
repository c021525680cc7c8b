// A wallet and an experience level over a small level table that a test writes, with the services
// they need on clocks the test moves. Levels 0 to 4 need 0, 10, 110, 310 and 610 experience unless
// the test gives its own table.
#pragma once

#include <memory>
#include <string>

#include "src/core/feature_flags/multiplier_properties.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/popups/testing/recording_popup_manager.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle::testing {

// One "xpLevel" entry of the balance data.
inline std::string LevelEntry(int level, long long xp, const std::string& reward) {
  const std::string name = "xpLevels.l" + std::to_string(level);
  return name + ".type = xpLevel\n" + name + ".level = " + std::to_string(level) + "\n" + name +
         ".xpNeeded = " + std::to_string(xp) + "\n" + name + ".reward = " + reward + "\n";
}

inline std::string DefaultLevelTable() {
  return LevelEntry(0, 0, "empty") + LevelEntry(1, 10, "empty") + LevelEntry(2, 110, "[Cash,100,Gold,1]") +
         LevelEntry(3, 310, "[Cash,200]") + LevelEntry(4, 610, "[Gold,5]");
}

struct LevelWorld {
  explicit LevelWorld(const std::string& table = DefaultLevelTable())
      : root(PropertiesFileParser::ParsePropertyFileFormat(table, nullptr)),
        multipliers(MultiplierProperties::CreateEmpty()),
        levels(*root, multipliers) {}

  // With an ads manager the level-up bonus may be offered.
  std::unique_ptr<XPLevel> MakeXPLevel(StorageDictionary storage = StorageDictionary(),
                                       RewardedInterstitialAdsManager* ads = nullptr) {
    return std::make_unique<XPLevel>(std::move(storage), levels, balance, gameState, stats, &popups, ads);
  }

  std::unique_ptr<PropertyDictionary> root;
  MultiplierProperties multipliers;
  XPLevelsProperties levels;
  ManualClock utc;
  RecordingFacebookEvents facebook;
  RoutineRunner runner{"GameRoutineRunner"};
  GameStats stats{StorageDictionary(), facebook, utc.Source()};
  // Every popup is recorded and closed at once.
  RecordingPopupManager popups;
  Balance balance{StorageDictionary(), levels.MaxXP(), popups, stats};
  GameState gameState{StorageDictionary(), popups, runner, stats, utc.Source()};
};

}  // namespace isle::testing
