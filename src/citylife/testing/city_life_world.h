// A small world for the city-life tests: a roads grid feeding a paths grid with the shipped path
// templates, a stepped clock for game time, and roads laid by drawing rows of letters.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/buildings/testing/test_islands.h"
#include "src/citylife/road_agents/paths_grid.h"
#include "src/citylife/road_agents/road_agent_manager.h"
#include "src/citylife/road_agents/road_agent_path_assets.h"
#include "src/citylife/roads/road_base.h"
#include "src/citylife/roads/roads_grid.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/foundations/timing/timing.h"

namespace isle::testing {

// A road tile that enters itself in the roads grid as it is built and, on each neighbour update,
// has the paths at its own index worked out again. It keeps the grid by reference, so the grid
// must outlive it.
class PathRoad final : public RoadBase {
 public:
  PathRoad(RoadsGrid& grid, const isle::RoadProperties& properties, GridIndex index, const isle::RoadLayers& layers)
      : RoadBase(StorageDictionary(), GridTileInstanceData<isle::RoadProperties>(properties, index, GameContext::Default)),
        _grid(grid),
        _index(index) {
    _grid.AddRoad(index, *this);
    SetRoadLayers(layers);
  }
  RoadsGrid* GetRoadsGrid() const override { return &_grid; }
  // The tile is refreshed before the paths grid is told, so the paths follow the tile's new shape
  // and not the one it had before its neighbours changed.
  void UpdateWithNeighbours() override {
    UpdateRoadTile();
    _grid.UpdatePaths(_index);
  }

 private:
  RoadsGrid& _grid;
  GridIndex _index;
};

// Each type must have base road type data, since the lookup is dereferenced without a test. The
// result of TryAddLayer is not looked at, so a refused layer is simply absent from what comes
// back.
inline RoadLayers LayersOf(std::initializer_list<std::pair<RoadType, Direction>> layers) {
  RoadLayers result;
  for (const auto& [type, direction] : layers) {
    result.TryAddLayer(*RoadEnumExtensions::TryGetBaseRoadTypeData(type), direction);
  }
  return result;
}

struct CityLifeWorld : TestIslandServices {
  CityLifeWorld() : collection(RoadPathAssetCollection::Load()) {
    collection->Initialize();
    clock.Start();
    timing = std::make_unique<Timing>(StorageDictionary(), clock.clock());
  }

  PathRoad& Lay(GridIndex index, const RoadLayers& layers) {
    roads.push_back(std::make_unique<PathRoad>(roadsGrid, list.RoadProperties(), index, layers));
    // Earlier roads are updated too, because a new tile can change how they connect. Laying three
    // roads one by one therefore makes 1 + 2 + 3 = 6 updates.
    for (const auto& road : roads) road->UpdateWithNeighbours();
    return *roads.back();
  }
  // Rows of v, columns of u: 'R' road, 'P' path, 'W' river, 'X' road over river, '.' nothing.
  void Draw(const std::vector<std::string>& rows) {
    for (std::size_t v = 0; v < rows.size(); ++v) {
      for (std::size_t u = 0; u < rows[v].size(); ++u) {
        const char c = rows[v][u];
        if (c == '.') continue;
        // The last arm takes 'X' and also every letter not tested before it.
        const RoadLayers layers =
            c == 'R'   ? LayersOf({{RoadType::Road, Direction::NE_SE_SW_NW}})
            : c == 'P' ? LayersOf({{RoadType::Path, Direction::NE_SE_SW_NW}})
            : c == 'W' ? LayersOf({{RoadType::River, Direction::NE_SE_SW_NW}})
                       : LayersOf({{RoadType::Road, Direction::NE_SE_SW_NW}, {RoadType::River, Direction::NE_SE_SW_NW}});
        // The column is u and the row is v: {"R.", ".P"} puts a road at (0, 0) and a path at (1,
        // 1).
        roads.push_back(std::make_unique<PathRoad>(roadsGrid, list.RoadProperties(),
                                                   GridIndex{static_cast<std::int32_t>(u), static_cast<std::int32_t>(v)},
                                                   layers));
      }
    }
    // One pass after the whole drawing is in place, so no tile settles its shape while later
    // neighbours are still absent.
    for (const auto& road : roads) road->UpdateWithNeighbours();
  }

  FakeTrustedClock clock;
  std::unique_ptr<Timing> timing;
  std::unique_ptr<RoadPathAssetCollection> collection;
  PathsGrid paths;
  RoadsGrid roadsGrid{&paths};
  RoadAgentManager agents{paths};
  // Declared last and so destroyed first, while the grids the roads refer to still exist. Holding
  // pointers keeps the references returned by Lay() valid when the vector grows.
  std::vector<std::unique_ptr<PathRoad>> roads;
};

}  // namespace isle::testing
