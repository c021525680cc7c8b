#include "src/builder/building_builder/building_preview_view_template.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_builder/building_preview_view.h"

namespace isle {

namespace {

struct PreviewLayout {
  BuildingPreviewView::Look look;
  float hoverHeight = 14;
  std::string arrowPicture = "preview/arrow";
  // The arrows' places around a footprint of the default size, NW, NE, SW, SE.
  engine::Vector2 arrowOffsets[4] = {{-75, 78}, {75, 78}, {-75, 22}, {75, 22}};
};

// A broken file keeps the built-in look: the preview is still usable.
PreviewLayout LoadLayout() {
  PreviewLayout layout;
  const std::optional<std::string> text = engine::Resources::LoadText(BuildingPreviewViewTemplate::AssetPath);
  if (!text) return layout;
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::ErrorFormat("The building preview's look '{0}' could not be read.", BuildingPreviewViewTemplate::AssetPath);
    return layout;
  }
  layout.look.landFloorPicture = json.value("landFloorPicture", layout.look.landFloorPicture);
  layout.look.landHolePicture = json.value("landHolePicture", layout.look.landHolePicture);
  layout.look.waterFloorPicture = json.value("waterFloorPicture", layout.look.waterFloorPicture);
  layout.look.waterHolePicture = json.value("waterHolePicture", layout.look.waterHolePicture);
  layout.look.outroSeconds = json.value("outroSeconds", layout.look.outroSeconds);
  layout.hoverHeight = json.value("hoverHeight", layout.hoverHeight);
  layout.arrowPicture = json.value("arrowPicture", layout.arrowPicture);
  if (const auto arrows = json.find("arrowOffsets"); arrows != json.end() && arrows->is_array() && arrows->size() == 4) {
    for (std::size_t i = 0; i < 4; ++i) {
      const nlohmann::json& pair = (*arrows)[i];
      if (pair.is_array() && pair.size() == 2 && pair[0].is_number() && pair[1].is_number()) {
        layout.arrowOffsets[i] = {pair[0].get<float>(), pair[1].get<float>()};
      }
    }
  }
  return layout;
}

engine::SpriteRenderer* AddRenderer(engine::Transform* parent, const char* name, int order) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->SetSortingLayerName(BuildingPreviewViewTemplate::SortingLayer);
  renderer->SetSortingOrder(order);
  return renderer;
}

}  // namespace

BuildingPreviewView* BuildingPreviewViewTemplate::Instantiate(engine::Transform& parent) {
  static constexpr const char* kArrowNames[] = {"Arrow NW", "Arrow NE", "Arrow SW", "Arrow SE"};
  const PreviewLayout layout = LoadLayout();
  engine::GameObject* root = engine::GameObject::Create("(PREVIEW)", &parent);
  auto* view = root->AddComponent<BuildingPreviewView>();
  BuildingPreviewView::SceneObjects objects;

  // Lifted by half a tile's height, as a grid object's view: sidewalks are drawn from their tile's top.
  engine::GameObject* stoeps = engine::GameObject::Create("Stoeps", root->transform());
  stoeps->transform()->SetLocalPosition({0, 50, 0});
  objects.stoepsParent = stoeps->transform();

  engine::GameObject* tiles = engine::GameObject::Create("Tiles", root->transform());
  objects.tiles = tiles->transform();
  objects.hole = AddRenderer(tiles->transform(), "Hole", -3);
  objects.floor = AddRenderer(tiles->transform(), "Floor", -1);
  objects.floorCollider = objects.floor->gameObject()->AddComponent<engine::PolygonCollider2D>();
  for (int i = 0; i < 4; ++i) {
    engine::SpriteRenderer* arrow = AddRenderer(tiles->transform(), kArrowNames[i], -2);
    arrow->SetSprite(engine::SpriteLibrary::Load(layout.arrowPicture));
    // The picture points to the upper right; the others are its mirror images.
    arrow->SetFlipX(i == 0 || i == 2);
    arrow->SetFlipY(i >= 2);
    arrow->transform()->SetLocalPosition({layout.arrowOffsets[i].x, layout.arrowOffsets[i].y, 0});
    objects.arrows[i] = arrow;
  }

  engine::GameObject* colliderRoot = engine::GameObject::Create("Collider Root", root->transform());
  objects.buildingColliderRoot = colliderRoot->transform();
  engine::GameObject* hover = engine::GameObject::Create("Hover", colliderRoot->transform());
  hover->transform()->SetLocalPosition({0, layout.hoverHeight, 0});
  objects.buildingHover = hover->transform();
  objects.buildingSprite = AddRenderer(hover->transform(), "Building", 1);

  view->SetSceneObjects(objects);
  view->SetLook(layout.look);
  return view;
}

}  // namespace isle
