// The social network's standard app events, sent only while its SDK has been started (the game
// never starts it itself).
#pragma once

#include "src/adsanalytics/facebook/i_facebook_events.h"

namespace isle {

class FacebookEventsImplementation final : public IFacebookEvents {
 public:
  void ReturnedToGame() override;
  void LevelUp(std::int32_t level) override;
  void CompleteTutorial() override;
  // Nothing for an amount of nothing.
  void SpentCredits(std::string_view currency, std::int64_t amount) override;
  void AchievedQuest(std::string_view description) override;
  void CompleteRegistration(std::string_view registrationMethod) override;
};

// Lives with the part of the model that outlives a game, and reports each return to the game.
class FacebookForeverManager {
 public:
  IFacebookEvents& EventsImplementation() { return _eventsImplementation; }
  void ApplicationPaused(bool paused) {
    if (!paused) _eventsImplementation.ReturnedToGame();
  }

 private:
  FacebookEventsImplementation _eventsImplementation;
};

}  // namespace isle
