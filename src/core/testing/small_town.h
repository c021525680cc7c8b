// A few roads and finished buildings on a new game's first island, bought as the shop buys them, for
// scene tests that need a town with something in it.
#pragma once

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "src/buildings/building/building.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/citylife/roads/road_base.h"
#include "src/core/game/game.h"
#include "src/core/properties_root/properties.h"
#include "src/core/wallet/balance.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"

namespace isle::testing {

// The first free spot for the kind nearest the crossing, with a tile of room around it (a road may
// run there) and, when it needs one, a road beside it.
inline std::optional<GridArea> FindSpot(Island& island, const BuildingProperties& kind, GridIndex crossing) {
  const IsometricGrid& grid = island.IsometricGrid();
  std::optional<GridArea> best;
  int bestDistance = 0;
  for (std::int32_t v = 0; v < grid.Size().v; ++v) {
    for (std::int32_t u = 0; u < grid.Size().u; ++u) {
      const GridArea area({u + kind.Size().u - 1, v + kind.Size().v - 1}, kind.Size());
      if (!island.CanPlaceBuilding(kind, area, kind.SurfaceType(), nullptr)) continue;
      bool crowded = false;
      bool road = false;
      for (std::int32_t y = v - 1; y <= v + kind.Size().v; ++y) {
        for (std::int32_t x = u - 1; x <= u + kind.Size().u; ++x) {
          const IGridObject* near = grid.GetGridObject(GridIndex(x, y));
          if (near == nullptr) continue;
          const bool isRoad = dynamic_cast<const RoadBase*>(near) != nullptr;
          const bool corner = (x == u - 1 || x == u + kind.Size().u) && (y == v - 1 || y == v + kind.Size().v);
          road = road || (isRoad && !corner);
          crowded = crowded || !isRoad;
        }
      }
      if (crowded || (kind.CheckForRoad() && !road)) continue;
      const int distance = std::abs(u + kind.Size().u / 2 - crossing.u) + std::abs(v + kind.Size().v / 2 - crossing.v);
      if (!best || distance < bestDistance) {
        best = area;
        bestDistance = distance;
      }
    }
  }
  return best;
}

// A street across the open land and the given kinds beside it, each bought for gold at once and
// opened; kinds without room are left out. The buildings that stand.
inline std::vector<Building*> GrowSmallTown(Game& game, FakeTrustedClock& clock, const std::vector<const char*>& keys) {
  auto* island = dynamic_cast<Island*>(game.IslandsManager().CurrentIsland());
  std::vector<Building*> town;
  if (island == nullptr) return town;
  const RoadProperties& roadKind = game.Properties().BuildingPropertiesList().RoadProperties();
  // The street: the longest free run of open land along a row, at most 16 tiles, the one nearest
  // the middle of the open land when several are as long.
  const GridSize size = island->IsometricGrid().Size();
  auto free = [&](std::int32_t u, std::int32_t v) {
    return island->CanPlaceGridObject(GridArea({u, v}, {1, 1}), roadKind.SurfaceType(), false, nullptr);
  };
  std::int64_t sumU = 0, sumV = 0, count = 0;
  for (std::int32_t v = 0; v < size.v; ++v) {
    for (std::int32_t u = 0; u < size.u; ++u) {
      if (!free(u, v)) continue;
      sumU += u;
      sumV += v;
      ++count;
    }
  }
  const GridIndex middle(count > 0 ? static_cast<std::int32_t>(sumU / count) : 0,
                         count > 0 ? static_cast<std::int32_t>(sumV / count) : 0);
  GridIndex start(0, 0);
  std::int32_t length = 0;
  std::int32_t bestDistance = 0;
  for (std::int32_t v = 0; v < size.v; ++v) {
    std::int32_t run = 0;
    for (std::int32_t u = 0; u < size.u; ++u) {
      run = free(u, v) ? std::min(run + 1, 16) : 0;
      if (run == 0) continue;
      const std::int32_t distance = std::abs(u - run / 2 - middle.u) + std::abs(v - middle.v);
      if (run > length || (run == length && distance < bestDistance)) {
        length = run;
        bestDistance = distance;
        start = GridIndex(u - run + 1, v);
      }
    }
  }
  for (std::int32_t u = start.u; u < start.u + length; ++u) island->PlaceRoad(roadKind, {u, start.v});
  const GridIndex crossing(start.u + length / 2, start.v);
  const BuildingPropertiesList& catalogue = game.Properties().BuildingPropertiesList();
  for (const char* key : keys) {
    const BuildingProperties* kind = nullptr;
    for (const BuildingProperties* candidate : catalogue.GetAllBuildingProperties()) {
      if (candidate->BaseKey() == key) kind = candidate;
    }
    if (kind == nullptr) continue;
    const std::optional<GridArea> spot = FindSpot(*island, *kind, crossing);
    if (!spot) continue;
    const Currency price = Currency::GoldCurrency(kind->ConstructionInstantGoldCost());
    game.Balance().EarnCurrencies(price, CurrenciesEarnedReason::Unknown);
    Building* building = nullptr;
    island->BuyBuilding(*kind, *spot,
                        {.Cost = price, .Instant = true, .BuildingObtainSource = BuildingObtainSource::ShopCash},
                        [&](IIslandBuilding* b) { building = dynamic_cast<Building*>(b); });
    if (building == nullptr) continue;
    for (int frame = 0; frame < 30 && building->State() != BuildingState::WaitingForConstructionFinish &&
                        building->State() != BuildingState::Normal;
         ++frame) {
      clock.Play(1.0 / 30);
    }
    if (building->State() == BuildingState::WaitingForConstructionFinish) building->OnPressed();
    town.push_back(building);
  }
  return town;
}

}  // namespace isle::testing
