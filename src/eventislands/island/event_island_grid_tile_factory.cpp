/*
 * Turns saved storage and a properties object into the matching tile or building of an event
 * island. The dynamic type of the properties selects the class, and TryDeserializeGridTile does
 * the matching without logging. The two public-facing wrappers add an error when nothing fits, and
 * DeserializeBuilding also narrows the result to an event building.
 */
#include "src/eventislands/island/event_island_grid_tile_factory.h"

#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/log.h"
#include "src/buildings/expansion_chests/expansion_chest.h"
#include "src/buildings/expansion_chests/expansion_sign.h"
#include "src/buildings/tiles/scenery.h"
#include "src/citylife/roads/road.h"
#include "src/eventislands/island/event_island_commercial_building.h"
#include "src/eventislands/island/event_island_community_building.h"
#include "src/eventislands/island/event_island_landmark_building.h"
#include "src/eventislands/island/event_island_residential_building.h"
#include "src/foundations/utilities/extensions.h"

namespace isle {

namespace {

// Null is handled first because typeid on a dereferenced null pointer throws. Otherwise the name
// is that of the object's actual class, not of the interface.
std::string ClassNameOf(const IGridTileProperties* properties) {
  return properties == nullptr ? std::string("null") : Extensions::FriendlyName(typeid(*properties));
}

}  // namespace

// Tested in this order, each kind with the classes derived from it; the first match builds. The
// obtain source reaches buildings only.
std::unique_ptr<IIslandGridObject> EventIslandGridTileFactory::TryDeserializeGridTile(
    StorageDictionary storage, const IGridTileProperties* properties, GridIndex index,
    BuildingObtainSource buildingObtainSource) const {
  // The class to build cannot be deduced from the arguments, so callers name it through
  // operator(), while the properties type is deduced. The storage is captured by reference and
  // moved from, which holds because at most one branch builds.
  const auto tile = [&]<class TTile, class TProperties>(const TProperties& typed) -> std::unique_ptr<IIslandGridObject> {
    return std::make_unique<TTile>(std::move(storage), GridTileInstanceData<TProperties>(typed, index, _gameContext));
  };
  // Like tile, but also passes the obtain source and the event's dependencies, which the building
  // constructors take.
  const auto building = [&]<class TBuilding, class TProperties>(const TProperties& typed)
      -> std::unique_ptr<IIslandGridObject> {
    return std::make_unique<TBuilding>(
        std::move(storage), BuildingInstanceData<TProperties>(typed, index, _gameContext, buildingObtainSource),
        _dependencies);
  };
  // A dynamic_cast of null gives null, so null properties fail every test and reach the final
  // return.
  if (const auto* scenery = dynamic_cast<const SceneryProperties*>(properties)) {
    return tile.template operator()<Scenery>(*scenery);
  }
  if (const auto* road = dynamic_cast<const RoadProperties*>(properties)) {
    return tile.template operator()<Road>(*road);
  }
  if (const auto* chest = dynamic_cast<const ExpansionChestProperties*>(properties)) {
    // Built directly because a chest takes its dependencies as a third argument, which the tile
    // helper does not pass.
    return std::make_unique<ExpansionChest>(std::move(storage),
                                            GridTileInstanceData<ExpansionChestProperties>(*chest, index, _gameContext),
                                            static_cast<const IExpansionChestDependencies&>(_dependencies));
  }
  if (const auto* sign = dynamic_cast<const ExpansionSignProperties*>(properties)) {
    return tile.template operator()<ExpansionSign>(*sign);
  }
  if (const auto* commercial = dynamic_cast<const EventIslandCommercialBuildingProperties*>(properties)) {
    return building.template operator()<EventIslandCommercialBuilding>(*commercial);
  }
  if (const auto* community = dynamic_cast<const EventIslandCommunityBuildingProperties*>(properties)) {
    return building.template operator()<EventIslandCommunityBuilding>(*community);
  }
  if (const auto* residential = dynamic_cast<const EventIslandResidentialBuildingProperties*>(properties)) {
    return building.template operator()<EventIslandResidentialBuilding>(*residential);
  }
  if (const auto* landmark = dynamic_cast<const EventIslandLandmarkBuildingProperties*>(properties)) {
    return building.template operator()<EventIslandLandmarkBuilding>(*landmark);
  }
  // No error is logged here; each wrapper reports the failure in its own words.
  return nullptr;
}

std::unique_ptr<IIslandGridObject> EventIslandGridTileFactory::DeserializeGridTile(
    StorageDictionary storage, const IGridTileProperties* properties, GridIndex index,
    BuildingObtainSource buildingObtainSource) const {
  std::unique_ptr<IIslandGridObject> created =
      TryDeserializeGridTile(std::move(storage), properties, index, buildingObtainSource);
  if (!created) engine::Log::Error("Unknown GridTileProperties: " + ClassNameOf(properties));
  return created;
}

std::unique_ptr<EventIslandBuilding> EventIslandGridTileFactory::DeserializeBuilding(
    StorageDictionary storage, const EventIslandBuildingProperties* properties, GridIndex index,
    BuildingObtainSource buildingObtainSource) const {
  std::unique_ptr<IIslandGridObject> created =
      TryDeserializeGridTile(std::move(storage), properties, index, buildingObtainSource);
  if (auto* made = dynamic_cast<EventIslandBuilding*>(created.get())) {
    // Ownership is released only after the cast has succeeded and goes straight into the new
    // pointer. An object of another kind, such as a road, stays with created and is deleted on
    // return, and the caller gets null.
    created.release();
    return std::unique_ptr<EventIslandBuilding>(made);
  }
  engine::Log::Error("Unknown EventIslandBuildingProperties: " + ClassNameOf(properties));
  return nullptr;
}

}  // namespace isle
