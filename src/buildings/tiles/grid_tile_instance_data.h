// What a grid tile needs at construction beside its save branch: its definition, the tile where it
// stands and the game context; buildings also how the player got them. The definitions outlive
// every tile made from them.
#pragma once

#include <type_traits>

#include "src/buildings/properties/building_obtain_source.h"
#include "src/foundations/utilities/game_context.h"
#include "src/grid/grid_index.h"

namespace isle {

template <class TProperties>
class GridTileInstanceData {
 public:
  GridTileInstanceData(const TProperties& properties, const isle::GridIndex& gridIndex,
                       isle::GameContext gameContext)
      : _properties(&properties), _gridIndex(gridIndex), _gameContext(gameContext) {}
  // The same data seen through a more general definition type.
  template <class TDerived>
    requires(std::is_base_of_v<TProperties, TDerived> && !std::is_same_v<TProperties, TDerived>)
  GridTileInstanceData(const GridTileInstanceData<TDerived>& other)  // NOLINT(google-explicit-constructor)
      : GridTileInstanceData(other.Properties(), other.GridIndex(), other.GameContext()) {}

  const TProperties& Properties() const { return *_properties; }
  const isle::GridIndex& GridIndex() const { return _gridIndex; }
  isle::GameContext GameContext() const { return _gameContext; }

 private:
  const TProperties* _properties;
  isle::GridIndex _gridIndex;
  isle::GameContext _gameContext;
};

template <class TProperties>
class BuildingInstanceData : public GridTileInstanceData<TProperties> {
 public:
  BuildingInstanceData(const TProperties& properties, const isle::GridIndex& gridIndex, isle::GameContext gameContext,
                       isle::BuildingObtainSource buildingObtainSource)
      : GridTileInstanceData<TProperties>(properties, gridIndex, gameContext),
        _buildingObtainSource(buildingObtainSource) {}
  template <class TDerived>
    requires(std::is_base_of_v<TProperties, TDerived> && !std::is_same_v<TProperties, TDerived>)
  BuildingInstanceData(const BuildingInstanceData<TDerived>& other)  // NOLINT(google-explicit-constructor)
      : BuildingInstanceData(other.Properties(), other.GridIndex(), other.GameContext(),
                             other.BuildingObtainSource()) {}

  isle::BuildingObtainSource BuildingObtainSource() const { return _buildingObtainSource; }

 private:
  isle::BuildingObtainSource _buildingObtainSource;
};

}  // namespace isle
