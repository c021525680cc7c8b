// The view templates of the grid's tiles, made from the shipped pictures: a tile's template shows
// "buildings/<PrefabName>" standing on its anchor, with one accessory variant per
// "buildings/<PrefabName>_accessory_<i>" picture drawn over it, and a tap area over its footprint.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "src/grid/grid_size.h"
#include "src/grid/view/grid_tile_view_dependencies.h"

namespace engine {
class GameObject;
}

namespace isle {

class BuildingImageDefinition;
class GridTileView;
class IBuildingImageData;
class IGridTileProperties;

class GridTileViewTemplates final : public IGridTileViewTemplates {
 public:
  // The drawing layer of every tile.
  static constexpr const char* SortingLayer = "Default";
  // Accessory variants draw over the main picture.
  static constexpr std::int32_t AccessorySortingOrderOffset = 1;

  GridObjectView* Instantiate(IGridObject& gridObject, engine::Transform* parent) const override;

  // Adds the view of a kind of tile to the template's root.
  using AddView = std::function<GridTileView*(engine::GameObject& root)>;

  // The template of a tile: its root holds the GridTileView, or the view addView adds.
  static GridTileView* Build(const std::string& prefabName, const GridSize& size, std::int32_t accessoryGroupCount,
                             engine::Transform* parent, const AddView& addView = {});

  // The picture of a tile kind as its template draws it, read from a copy of the template that is
  // never shown; null when the template has no main part.
  static std::unique_ptr<BuildingImageDefinition> GetBuildingImageDefinition(
      const IGridTileProperties& gridTileProperties, const IBuildingImageData& buildingImageData);
};

}  // namespace isle
