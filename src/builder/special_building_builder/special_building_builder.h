// The automatic road onto an island: special buildings, scenery and the objects of expansion blocks
// are put at a given grid index without the player. The building builder of a player's own island
// builds on this base; a visited island has only the base.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/grid/i_island_grid_object.h"
#include "src/grid/island/i_special_building_builder_island.h"

namespace isle {

struct GridIndex;

class SpecialBuildingBuilder {
 public:
  // The island outlives the builder.
  explicit SpecialBuildingBuilder(ISpecialBuildingBuilderIsland& island) : _specialIsland(island) {}
  virtual ~SpecialBuildingBuilder() = default;

  // The tile as T, or null where the grid refuses it or it is of another type (then logged and
  // destroyed, so nothing half-placed stays on the island).
  template <class T>
  T* CreateAutoPlacedGridTile(const IAutoPlacedGridTileProperties& properties, const GridIndex& gridIndex) {
    const auto* tileProperties = dynamic_cast<const IGridTileProperties*>(&properties);
    if (tileProperties == nullptr) return nullptr;
    IIslandGridObject* created = _specialIsland.CreateAutoPlacedGridTile(*tileProperties, gridIndex);
    if (created == nullptr) return nullptr;
    if (T* typed = dynamic_cast<T*>(created)) return typed;
    const IIslandGridObject& wrong = *created;
    engine::Log::Error(std::string("IGridObject of type ") + typeid(wrong).name() + " cannot be cast to " +
                       typeid(T).name());
    created->Destroy();
    return nullptr;
  }

 protected:
  ISpecialBuildingBuilderIsland& _specialIsland;
};

}  // namespace isle
