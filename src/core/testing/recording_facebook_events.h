// An event sink for the social network that keeps what it is told.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/adsanalytics/facebook/i_facebook_events.h"

namespace isle::testing {

// Keeps one container or counter per kind of event. Each list is in call order with repeats, but
// the order between different kinds is lost.
class RecordingFacebookEvents : public IFacebookEvents {
 public:
  // Joins both arguments into one string, so 5 of "Gold" is kept as "Gold:5".
  void SpentCredits(std::string_view currency, std::int64_t amount) override {
    spentCredits.push_back(std::string(currency) + ":" + std::to_string(amount));
  }
  void LevelUp(std::int32_t level) override { levelUps.push_back(level); }
  void ReturnedToGame() override { ++returnedToGame; }
  // Copies the text, since a view does not keep the caller's characters alive until the test reads
  // them.
  void AchievedQuest(std::string_view description) override { achievedQuests.emplace_back(description); }
  void CompleteTutorial() override { ++completedTutorials; }
  void CompleteRegistration(std::string_view method) override { registrations.emplace_back(method); }

  std::vector<std::string> spentCredits;
  std::vector<std::int32_t> levelUps;
  int returnedToGame = 0;
  std::vector<std::string> achievedQuests;
  int completedTutorials = 0;
  std::vector<std::string> registrations;
};

}  // namespace isle::testing
