// The social network's event sink while no social network is connected: the events have nowhere
// to go, so they are dropped.
#pragma once

#include "src/adsanalytics/facebook/i_facebook_events.h"

namespace isle {

class OfflineSocialEvents : public IFacebookEvents {
 public:
  void SpentCredits(std::string_view /*currency*/, std::int64_t /*amount*/) override {}
  void LevelUp(std::int32_t /*level*/) override {}
  void ReturnedToGame() override {}
  void AchievedQuest(std::string_view /*description*/) override {}
};

}  // namespace isle
