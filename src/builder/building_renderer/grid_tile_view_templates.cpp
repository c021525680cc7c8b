#include "src/builder/building_renderer/grid_tile_view_templates.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/building_image_definition.h"
#include "src/builder/building_renderer/building_renderer_group.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/citylife/roads/road_base.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/grid/island/view/island_input.h"
#include "src/builder/building_renderer/grid_tile_view.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

namespace {

GridObjectRenderer* AddRenderer(engine::GameObject* parent, const std::string& name, const std::string& pictureKey,
                                std::int32_t sortingOrderOffset) {
  engine::GameObject* object = engine::GameObject::Create(name, parent->transform());
  auto* spriteRenderer = object->AddComponent<engine::SpriteRenderer>();
  spriteRenderer->SetSprite(engine::SpriteLibrary::Load(pictureKey));
  auto* renderer = object->AddComponent<GridObjectRenderer>();
  GridObjectRenderer::Parts parts;
  parts.spriteRenderer = spriteRenderer;
  parts.sortingOrderOffset = sortingOrderOffset;
  renderer->Configure(parts);
  return renderer;
}

// The footprint's diamond around its bottom corner, the anchor.
std::vector<engine::Vector2> Footprint(const GridSize& size) {
  const float w = IsometricGridView::ElementSize.x / 2;
  const float h = IsometricGridView::ElementSize.y / 2;
  const float su = static_cast<float>(size.u);
  const float sv = static_cast<float>(size.v);
  return {{0, 0}, {w * sv, h * sv}, {w * (sv - su), h * (su + sv)}, {-w * su, h * su}};
}

}  // namespace

GridTileView* GridTileViewTemplates::Build(const std::string& prefabName, const GridSize& size,
                                           std::int32_t accessoryGroupCount, engine::Transform* parent,
                                           const AddView& addView) {
  engine::GameObject* root = engine::GameObject::Create(prefabName, parent);
  GridTileView* view = addView ? addView(*root) : root->AddComponent<GridTileView>();
  engine::GameObject* renderers = engine::GameObject::Create("Renderers", root->transform());
  auto* group = renderers->AddComponent<BuildingRendererGroup>();
  GridObjectRenderer* main = AddRenderer(renderers, "Main", "buildings/" + prefabName, 0);
  auto* collider = main->gameObject()->AddComponent<engine::PolygonCollider2D>();
  collider->SetPoints(Footprint(size));
  GridObjectRenderer::Parts parts;
  parts.spriteRenderer = main->SpriteRenderer();
  parts.collider = collider;
  main->Configure(parts);
  group->SetMainRenderer(main);

  if (accessoryGroupCount > 0) {
    engine::GameObject* accessoriesObject = engine::GameObject::Create("Accessories", renderers->transform());
    auto* accessories = accessoriesObject->AddComponent<BuildingAccessoriesRendererGroup>();
    for (std::int32_t i = 0; i < accessoryGroupCount; ++i) {
      const std::string index = std::to_string(i);
      engine::GameObject* variant = engine::GameObject::Create("Accessory " + index, accessoriesObject->transform());
      auto* variantGroup = variant->AddComponent<GridObjectRendererGroup>();
      variantGroup->SetMainRenderer(
          AddRenderer(variant, "Main", "buildings/" + prefabName + "_accessory_" + index, AccessorySortingOrderOffset));
      BuildingAccessoryGroup accessoryGroup;
      accessoryGroup.Accessories.push_back(variantGroup);
      accessories->AccessoryGroups().push_back(std::move(accessoryGroup));
    }
    group->SetAccessoriesGroup(accessories);
    accessories->SetAccessoryIndex(-1);
  }
  group->SetSortingLayer(SortingLayer);
  const int gridObjectsLayer = engine::LayerMask::NameToLayer(IslandInput::GridObjectsLayerName);
  if (gridObjectsLayer >= 0) group->SetLayer(gridObjectsLayer);
  view->SetRendererGroup(group);
  return view;
}

std::unique_ptr<BuildingImageDefinition> GridTileViewTemplates::GetBuildingImageDefinition(
    const IGridTileProperties& gridTileProperties, const IBuildingImageData& buildingImageData) {
  engine::GameObject* holder = engine::GameObject::Create("Template");
  holder->SetActive(false);
  GridTileView* view = Build(gridTileProperties.PrefabName(), gridTileProperties.Size(),
                             AccessoryUtilities::GetAccessoryGroupCount(gridTileProperties), holder->transform());
  std::unique_ptr<BuildingImageDefinition> definition =
      view != nullptr ? view->GetBuildingImageDefinition(gridTileProperties, buildingImageData) : nullptr;
  engine::Destroy(holder);
  return definition;
}

GridObjectView* GridTileViewTemplates::Instantiate(IGridObject& gridObject, engine::Transform* parent) const {
  // Road pieces are drawn by the roads' own templates (RoadViewTemplates).
  if (dynamic_cast<const RoadBase*>(&gridObject) != nullptr) return nullptr;
  const IGridTileProperties& properties = gridObject.Properties();
  return Build(properties.PrefabName(), properties.Size(), AccessoryUtilities::GetAccessoryGroupCount(properties),
               parent);
}

}  // namespace isle
