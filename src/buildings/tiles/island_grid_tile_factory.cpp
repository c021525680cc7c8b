/*
 * Turns a definition and its stored state into a grid tile by testing the runtime class of the
 * definition, kind by kind. DeserializeGridTile and DeserializeBuilding both go through
 * TryDeserializeGridTile, which logs nothing itself, and add the error when no tile comes back;
 * DeserializeBuilding also narrows the result to Building. The matching branch hands the storage
 * to MakeTile or MakeBuilding, which moves it into the new object together with the definition,
 * the index and the factory's game context. The only state is the reference to the building
 * dependencies, so calls do not depend on one another.
 */
#include "src/buildings/tiles/island_grid_tile_factory.h"

#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/log.h"
#include "src/buildings/currency_buildings/currencies_trader_building.h"
#include "src/buildings/expansion_chests/expansion_chest.h"
#include "src/buildings/expansion_chests/expansion_sign.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/kinds/community_building.h"
#include "src/buildings/kinds/decoration_building.h"
#include "src/buildings/kinds/landmark_building.h"
#include "src/buildings/kinds/portal_building.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/buildings/tiles/scenery.h"
#include "src/citylife/roads/road.h"
#include "src/foundations/utilities/extensions.h"

namespace isle {

namespace {

// Null has to be caught first, since typeid on a dereferenced null pointer throws. For a real
// object typeid gives its runtime class, so the log names the derived definition and not the
// interface.
std::string ClassNameOf(const IGridTileProperties* properties) {
  return properties == nullptr ? std::string("null") : Extensions::FriendlyName(typeid(*properties));
}

// For tiles whose constructor takes no dependencies. The caller names only TTile; TProperties is
// deduced from the cast definition, so the instance data keeps the concrete type.
template <class TTile, class TProperties>
std::unique_ptr<IIslandGridObject> MakeTile(StorageDictionary storage, const TProperties& properties, GridIndex index) {
  return std::make_unique<TTile>(std::move(storage),
                                 GridTileInstanceData<TProperties>(properties, index, IslandGridTileFactory::Context));
}

// Chosen over the other overload by the fourth argument. TDependencies is deduced from the static
// type the caller passes, and that is the type the constructor of TTile receives.
template <class TTile, class TProperties, class TDependencies>
std::unique_ptr<IIslandGridObject> MakeTile(StorageDictionary storage, const TProperties& properties, GridIndex index,
                                            const TDependencies& dependencies) {
  return std::make_unique<TTile>(
      std::move(storage), GridTileInstanceData<TProperties>(properties, index, IslandGridTileFactory::Context),
      dependencies);
}

// Differs from MakeTile in its instance data, which also carries the obtain source. A kind built
// through MakeTile drops that argument.
template <class TBuilding, class TProperties>
std::unique_ptr<IIslandGridObject> MakeBuilding(StorageDictionary storage, const TProperties& properties,
                                                GridIndex index, BuildingObtainSource source,
                                                const BuildingDependencies& dependencies) {
  return std::make_unique<TBuilding>(
      std::move(storage),
      BuildingInstanceData<TProperties>(properties, index, IslandGridTileFactory::Context, source), dependencies);
}

}  // namespace

std::unique_ptr<IIslandGridObject> IslandGridTileFactory::DeserializeGridTile(
    StorageDictionary storage, const IGridTileProperties* properties, GridIndex index,
    BuildingObtainSource buildingObtainSource) const {
  std::unique_ptr<IIslandGridObject> tile =
      TryDeserializeGridTile(std::move(storage), properties, index, buildingObtainSource);
  // A null definition is reported as well, as "Unknown GridTileProperties: null".
  if (!tile) engine::Log::Error("Unknown GridTileProperties: " + ClassNameOf(properties));
  return tile;
}

std::unique_ptr<Building> IslandGridTileFactory::DeserializeBuilding(StorageDictionary storage,
                                                                     const BuildingProperties* properties,
                                                                     GridIndex index,
                                                                     BuildingObtainSource buildingObtainSource) const {
  std::unique_ptr<IIslandGridObject> tile =
      TryDeserializeGridTile(std::move(storage), properties, index, buildingObtainSource);
  // The cast tests the finished tile, not the definition. A tile that is no Building fails here
  // just like a missing one: it is logged, destroyed with the local pointer, and null is returned.
  if (auto* building = dynamic_cast<Building*>(tile.get())) {
    // Ownership moves to a pointer of the narrower type. Without the release both pointers would
    // own the object and delete it twice.
    tile.release();
    return std::unique_ptr<Building>(building);
  }
  engine::Log::Error("Unknown BuildingProperties: " + ClassNameOf(properties));
  return nullptr;
}

// Tested in this order, each kind with the classes derived from it; the first match builds.
std::unique_ptr<IIslandGridObject> IslandGridTileFactory::TryDeserializeGridTile(
    StorageDictionary storage, const IGridTileProperties* properties, GridIndex index,
    BuildingObtainSource buildingObtainSource) const {
  const BuildingDependencies& dependencies = _buildingDependencies;
  // A null definition fails this cast and the ones below, and so falls through to the end. A new
  // kind derived from one tested here needs its own branch above that of its base, or the base's
  // branch takes it.
  if (const auto* road = dynamic_cast<const RoadProperties*>(properties)) {
    return MakeTile<Road>(std::move(storage), *road, index);
  }
  if (const auto* trader = dynamic_cast<const CurrenciesTraderBuildingProperties*>(properties)) {
    return MakeTile<CurrenciesTraderBuilding>(std::move(storage), *trader, index, dependencies);
  }
  if (const auto* commercial = dynamic_cast<const CommercialBuildingProperties*>(properties)) {
    return MakeBuilding<CommercialBuilding>(std::move(storage), *commercial, index, buildingObtainSource, dependencies);
  }
  if (const auto* community = dynamic_cast<const CommunityBuildingProperties*>(properties)) {
    return MakeBuilding<CommunityBuilding>(std::move(storage), *community, index, buildingObtainSource, dependencies);
  }
  if (const auto* decoration = dynamic_cast<const DecorationBuildingProperties*>(properties)) {
    return MakeBuilding<DecorationBuilding>(std::move(storage), *decoration, index, buildingObtainSource, dependencies);
  }
  // The cast below makes MakeTile deduce IExpansionChestDependencies, so the chest is handed that
  // interface and not the whole BuildingDependencies.
  if (const auto* chest = dynamic_cast<const ExpansionChestProperties*>(properties)) {
    return MakeTile<ExpansionChest>(std::move(storage), *chest, index,
                                    static_cast<const IExpansionChestDependencies&>(dependencies));
  }
  if (const auto* sign = dynamic_cast<const ExpansionSignProperties*>(properties)) {
    return MakeTile<ExpansionSign>(std::move(storage), *sign, index);
  }
  if (const auto* landmark = dynamic_cast<const LandmarkBuildingProperties*>(properties)) {
    return MakeBuilding<LandmarkBuilding>(std::move(storage), *landmark, index, buildingObtainSource, dependencies);
  }
  if (const auto* residential = dynamic_cast<const ResidentialBuildingProperties*>(properties)) {
    return MakeBuilding<ResidentialBuilding>(std::move(storage), *residential, index, buildingObtainSource,
                                             dependencies);
  }
  if (const auto* scenery = dynamic_cast<const SceneryProperties*>(properties)) {
    return MakeTile<Scenery>(std::move(storage), *scenery, index);
  }
  if (const auto* portal = dynamic_cast<const PortalBuildingProperties*>(properties)) {
    return MakeTile<PortalBuilding>(std::move(storage), *portal, index, dependencies);
  }
  // Silent on purpose of the two wrappers: each logs its own message, and a direct caller decides
  // for itself what a missing tile means.
  return nullptr;
}

}  // namespace isle
