// The island an event holds: its tile factory, the island's services and the island itself, made
// from the event's services and the setup of the event's island. Factory() is what the game hands
// the event-island events so that each builds its own.
#pragma once

#include <memory>

#include "src/eventislands/event_island_event.h"
#include "src/eventislands/i_event_island_model.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/island/event_island_expansion_chests_feature.h"
#include "src/eventislands/island/event_island_grid_tile_factory.h"

namespace isle {

struct IslandSetup;

class EventIslandModel final : public IEventIslandModel {
 public:
  // event outlives the model.
  EventIslandModel(StorageDictionary storage, EventIslandEvent& event, isle::IslandSetup setup);

  // Loads the setup of the event's island from the game's data; an event whose island has no setup
  // gets none, logged.
  static EventIslandEvent::IslandFactory Factory();

  isle::EventIsland& EventIsland() const { return *_island; }
  Reward CollectUnclaimedExpansionChestRewards() override { return _island->GetUnclaimedExpansionChestRewards(); }
  StorageDictionary Serialize() const override { return _island->Serialize(); }
  IGameplayFeature& ExpansionChestsFeature() override { return *_expansionChestsFeature; }

 private:
  EventIslandGridTileFactory _factory;
  EventIslandDependencies _dependencies;
  std::unique_ptr<isle::EventIsland> _island;
  std::unique_ptr<EventIslandExpansionChestsGameplayFeature> _expansionChestsFeature;
};

}  // namespace isle
