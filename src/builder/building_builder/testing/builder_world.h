// A regular island of grass with a strip of beach to build on, wired with the services a purchase
// needs (wallet, cranes the test answers, feature switches), and a small catalogue: a 2x2 house that
// needs a road, a 1x1 hut that does not, a flowerbed decoration, a landmark and a beach kiosk.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/builder/building_builder/building_builder.h"
#include "src/builder/building_builder/building_builder_request.h"
#include "src/buildings/building/building.h"
#include "src/buildings/testing/building_world.h"
#include "src/buildings/testing/text_catalogue.h"
#include "src/grid/island/island.h"
#include "src/grid/testing/setup_builder.h"

namespace isle::testing {

// Text is static because it runs while the base is still being constructed, before any
// BuilderCatalogue object exists to call it on.
struct BuilderCatalogue : TextCatalogue {
  BuilderCatalogue() : TextCatalogue(Text()) {}
  static std::string Text() {
    // The house gives no block counts, so its 2x2 size comes from defaults outside this text; the
    // other kinds state theirs.
    return BuildingSection("house", "residential", {"constructionCost = Cash,100", "checkForRoad = true"}) +
           BuildingSection("hut", "residential",
                           {"blocksX = 1", "blocksY = 1", "constructionCost = Cash,50", "checkForRoad = false", "movable = true"}) +
           BuildingSection("flowerbed", "decoration",
                           {"blocksX = 1", "blocksY = 1", "constructionCost = Cash,10",
                            "constructionDurationSeconds = 0", "checkForRoad = false"}) +
           BuildingSection("tower", "landmark",
                           {"blocksX = 1", "blocksY = 1", "constructionCost = Cash,10", "boostPercentage = [10,20]",
                            "boostTiles = [3,5]", "upgradeCash = [100]", "upgradeDurationSeconds = [60]",
                            "upgradeInstantGold = [5]", "rewardSilverKeys = [0]", "rewardGoldKeys = [0]"}) +
           BuildingSection("kiosk", "residential",
                           {"blocksX = 1", "blocksY = 1", "surface = Beach", "constructionCost = Cash,10"});
  }
};

struct BuilderWorld : BuildingWorldOf<BuilderCatalogue> {
  // Only the starting answer: a test that wants the cranes to reply differently sets cranes.answer
  // after building the world.
  BuilderWorld() { cranes.answer = Currency::Invalid; }

  // The lookup result is dereferenced unchecked, so key must name a section of the catalogue.
  const BuildingProperties& Kind(const char* key) const { return *catalogue.list.GetBuildingProperties(key); }
  // Price and duration are read from the kind itself, so a change to the catalogue text carries
  // through to the request: a hut asks for Cash 50.
  std::shared_ptr<ShopBuildingBuilderRequest> Shop(const char* key, bool allowBuildMore = false) const {
    const BuildingProperties& kind = Kind(key);
    return std::make_shared<ShopBuildingBuilderRequest>(kind, nullptr, kind.BaseConstructionCost(),
                                                        kind.ConstructionDurationSeconds(), true, allowBuildMore);
  }
  // The services handed over point into this world, so the world has to outlive the islands it
  // makes.
  std::unique_ptr<Island> MakeIsland(IslandSetup setup) {
    auto island = std::make_unique<Island>(StorageDictionary(), std::move(setup), IslandProperties{}, islandServices);
    island->InstantUnlock();
    return island;
  }
  // A finished building of the kind on the island.
  Building* Place(Island& island, const char* key, GridIndex at) {
    // Loading from a save that holds nothing but the Normal state skips construction; what the
    // save leaves out is up to the factory.
    StorageDictionary saved;
    saved.SetEnum(Building::StateKey, BuildingState::Normal);
    std::unique_ptr<IIslandGridObject> tile =
        factory.DeserializeGridTile(saved, &Kind(key), at, BuildingObtainSource::ShopCash);
    // Taken before the move below, which empties tile. The island owns the building afterwards,
    // and the caller gets a borrowed pointer, or null when the island refuses the tile.
    auto* building = dynamic_cast<Building*>(tile.get());
    return island.AddGridTile(std::move(tile)) ? building : nullptr;
  }

  // Built after the base, whose members it points at. The designated names must keep the order in
  // which IslandServices declares them.
  IslandDependencies islandServices{factory, catalogue.list, gameState,
                                    IslandServices{.RoutineRunner = &runner,
                                                   .Timing = &clock.timing(),
                                                   .Balance = &balance,
                                                   .XPLevel = &xpLevel,
                                                   .GameStats = &stats,
                                                   .PopupManager = &popups,
                                                   .BuildingFeatureFlagsProperties = &switches.flags}};
};

// What the builder announced, in order.
struct BuilderEvents {
  // The handlers capture this, so the recorder must stay at its address for as long as the builder
  // may announce anything.
  explicit BuilderEvents(BuildingBuilder& builder) {
    builder.StartBuildingEvent.Add([this](const std::shared_ptr<BuildingPreview>&, bool move) {
      log.push_back(move ? "start+camera" : "start");
    });
    builder.StopBuildingEvent.Add([this](const std::shared_ptr<BuildingPreview>&, bool animated) {
      log.push_back(animated ? "stop" : "stop-unanimated");
    });
    // Each finish adds one entry to both lists, so the nth "finish" in log belongs to
    // finished[n-1].
    builder.FinishBuildingEvent.Add([this](IIslandBuilding& building) {
      log.push_back("finish");
      finished.push_back(&building);
    });
  }
  std::vector<std::string> log;
  // Borrowed pointers, valid only while the buildings exist.
  std::vector<IIslandBuilding*> finished;
};

}  // namespace isle::testing
