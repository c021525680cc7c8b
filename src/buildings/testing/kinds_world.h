// Building kinds with small round numbers on regular islands of one game whose clock the test steps:
// "house" (people 4, 6), "shop" (4 jobs; 12 cash and 4 experience a minute), "park" (happiness 5, 7),
// "flowers" (happiness 3, no road needed), "tower" (a landmark: 10 % over 2 tiles, then 20 % over 3)
// and "pier" (a portal to IslandB).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/testing/building_sections.h"
#include "src/buildings/testing/building_world.h"
#include "src/buildings/testing/text_catalogue.h"
#include "src/grid/island/island.h"
#include "src/grid/testing/setup_builder.h"

namespace isle::testing {

struct KindsCatalogue : TextCatalogue {
  KindsCatalogue()
      : TextCatalogue(
            BuildingSection("house", "residential", {"people = [4,6]", "upgradeCash = [100]"}) +
            BuildingSection("shop", "commercial",
                            {"jobs = [4]", "profitPerLevel = [12]", "profitXP = 4", "profitDurationSeconds = 60"}) +
            BuildingSection("park", "community", {"happiness = [5,7]", "upgradeCash = [100]"}) +
            BuildingSection("flowers", "decoration",
                            {"happiness = [3]", "blocksX = 1", "blocksY = 1", "checkForRoad = false"}) +
            BuildingSection("tower", "landmark",
                            {"boostPercentage = [10,20]", "boostTiles = [2,3]", "upgradeCash = [100]"}) +
            "pier.type = portalBuilding\npier.blocksX = 2\npier.blocksY = 1\npier.surface = Grass\n"
            "pier.fromIsland = IslandA\npier.toIsland = IslandB\npier.isMainBuilding = true\n"
            "pier.stringReference = portal_pier\n") {}
};

// Counts the messages about levels outside the tables while it lives.
class LevelMessages {
 public:
  LevelMessages()
      : _handle(engine::Log::AddHandler([this](engine::LogLevel level, const std::string& text) {
          if (level == engine::LogLevel::Error && text.find("outside its level tables") != std::string::npos) ++count;
        })) {}
  ~LevelMessages() { engine::Log::RemoveHandler(_handle); }
  int count = 0;

 private:
  engine::EventHandle _handle;
};

class KindsWorld : public BuildingWorldOf<KindsCatalogue> {
 public:
  // An open 20 × 20 island of grass.
  std::unique_ptr<Island> NewIsland(IslandId id = IslandId::IslandA) {
    auto island = std::make_unique<Island>(StorageDictionary(), UniformSetup(20, 20, 'G', id), IslandProperties{},
                                           islandDependencies);
    island->InstantUnlock();
    return island;
  }

  // A finished building read from a save holding these keys beside its state.
  template <class T = Building>
  T* Place(Island& island, const std::string& baseKey, GridIndex anchor,
           StorageDictionary saved = StorageDictionary()) {
    if (!saved.Contains(Building::StateKey)) saved.SetEnum(Building::StateKey, BuildingState::Normal);
    std::unique_ptr<IIslandGridObject> tile = factory.DeserializeGridTile(
        saved, catalogue.list.GetGridTileProperties(baseKey), anchor, BuildingObtainSource::ShopCash);
    IIslandGridObject* placed = tile.get();
    if (!island.AddGridTile(std::move(tile))) return nullptr;
    return dynamic_cast<T*>(placed);
  }

  // Road tiles along v at the given u.
  void RoadColumn(Island& island, std::int32_t u, std::int32_t fromV, std::int32_t toV) {
    for (std::int32_t v = fromV; v <= toV; ++v) {
      island.AddGridTile(factory.DeserializeGridTile(StorageDictionary(), &catalogue.list.RoadProperties(),
                                                     GridIndex(u, v), BuildingObtainSource::Road));
    }
  }

  void RemoveAt(Island& island, GridIndex index) {
    if (IGridObject* tile = island.IsometricGrid().GetGridObject(index)) tile->Destroy();
  }

  // Frames of at most a tenth of a second.
  void Play(double seconds) {
    for (double left = seconds; left > 1e-9; left -= 0.1) clock.Play(left < 0.1 ? left : 0.1);
  }

  static IslandStats StateOf(const Island& island) {
    const IslandState& state = island.IslandState();
    return {state.Population(), state.Housing(), state.Happiness(), state.Employees(), state.Jobs()};
  }
  static IslandStats Recount(const Island& island) { return island.GridObjectCollection().CalculateIslandStats(0); }
};

}  // namespace isle::testing
