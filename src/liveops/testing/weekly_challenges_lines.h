// Balance lines of a week's challenges for the tests of its popup and tutorial: a target of 60 points
// and three challenges of 20 steps, each skipped for 10 gold and worth 15 points.
#pragma once

#include <string>
#include <vector>

namespace isle::testing {

inline std::vector<std::string> WeeklyChallengesLines() {
  std::vector<std::string> lines = {"challengesEvent.target = 60", "challengesEvent.cooldownDurationsHours = [2,6,12]",
                                    "challengesEvent.buildingReward = sunflowerBed"};
  for (const char* type : {"Collect", "BuildRoads", "BuildingUpgrade"}) {
    const std::string name = std::string("challenge") + type;
    for (const std::string& line : {std::string(".type = weeklyChallenge"), std::string(".questType = ") + type,
                                    std::string(".randomTargets = [20]"), std::string(".randomRewards = [Cash,100]"),
                                    std::string(".skipPrice = Gold,10"), std::string(".eventRewardAmount = [15]")}) {
      lines.push_back(name + line);
    }
  }
  return lines;
}

}  // namespace isle::testing
