// An event's island as its event holds it. The island stands on the grid and the builder, which
// build on the live events, so the event asks its game for it through a factory and sees it only
// through this face.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/event.h"
#include "src/buildings/properties/building_enums.h"
#include "src/core/game_state/i_city_stats.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/quests/gameplay_features/i_gameplay_feature.h"
#include "src/storage/storage_dictionary/istorable.h"

namespace isle {

class IEventIslandModel : public IStorable {
 public:
  // An opened expansion as the event reports it.
  struct ExpansionUnlock {
    // Opened by the player, and still to open at any price.
    std::int32_t UnlockedCount = 0;
    std::int32_t UnlockableCount = 0;
    // None for a block without a chest.
    ExpansionChestType ChestType = ExpansionChestType::None;
  };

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

  // Play on the island after it was built: a building joined (heard twice for a bought one: on the
  // grid and once paid) or finished an upgrade, by its base key; an expansion opened.
  engine::Event<const std::string&> BuildingAddedEvent;
  engine::Event<const std::string&> BuildingUpgradedEvent;
  engine::Event<const ExpansionUnlock&> ExpansionUnlockedEvent;
  // The island's final chest was collected: the event's goal is reached.
  engine::Event<> EndRewardChestCollectedEvent;
};

}  // namespace isle
