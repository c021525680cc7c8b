// An event's island as its event holds it. The island stands on the grid and the builder, which
// build on the live events, so the event asks its game for it through a factory and sees it only
// through this face.
#pragma once

#include "src/core/game_state/i_city_stats.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/quests/gameplay_features/i_gameplay_feature.h"
#include "src/storage/storage_dictionary/istorable.h"

namespace isle {

class IEventIslandModel : public IStorable {
 public:
  // Takes every chest waiting on an opened block; what they give is for the event to pay.
  virtual Reward CollectUnclaimedExpansionChestRewards() = 0;
  // The island's chests as a source of the event's currencies; it lives as long as the model.
  virtual IGameplayFeature& ExpansionChestsFeature() = 0;
  // What the event's button calls the player back for; an island without these has none.
  virtual bool HasExpansionChests() const { return false; }
  virtual bool HasUncollectedExpansionChests() const { return false; }
  virtual bool HasAllProfitAvailable() const { return false; }
  // The island's own happiness, people and jobs; null for an island that keeps none.
  virtual const ICityStats* CityStats() const { return nullptr; }
};

}  // namespace isle
