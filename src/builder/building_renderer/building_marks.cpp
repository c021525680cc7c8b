/*
 * Builds the footprint underlay and the level sign as child game objects and keeps them up to
 * date. Each Create adds the component and its renderers, hands the renderer pointers over and
 * leaves the object inactive, so nothing shows until it is switched on. Later calls write through
 * those stored pointers and skip the null ones, which lets a component without its scene objects
 * take the same calls. Everything drawn here shares one sorting layer, so the sorting orders
 * decide what covers what.
 */
#include "src/builder/building_renderer/building_marks.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/render/font.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "src/builder/building_renderer/grid_tile_view_templates.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/services/localization/localization_extensions.h"

namespace isle {

BuildingUnderlay* BuildingUnderlay::Create(engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create("Underlay", parent);
  auto* underlay = object->AddComponent<BuildingUnderlay>();
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(engine::SpriteLibrary::Load(PictureKey));
  renderer->SetSortingLayerName(GridTileViewTemplates::SortingLayer);
  underlay->SetSpriteRenderer(renderer);
  object->SetActive(false);
  return underlay;
}

void BuildingUnderlay::SetColor(engine::Color color) {
  if (_spriteRenderer != nullptr) _spriteRenderer->SetColor(color);
}

// The width drives all three scale axes, so the picture keeps its proportions: 3 tiles with an
// offset of 0.1 on each axis give a scale of 2.9. The building's height only moves the underlay,
// by half that many tile heights: a height of 4 raises it by 2 * ElementSize.y above the parent's
// origin.
void BuildingUnderlay::SetSize(float widthInTiles, float buildingHeightInTiles, engine::Vector3 scaleOffset) {
  transform()->SetLocalScale(
      {widthInTiles - scaleOffset.x, widthInTiles - scaleOffset.y, widthInTiles - scaleOffset.z});
  transform()->SetLocalPosition({0, buildingHeightInTiles * 0.5f * IsometricGridView::ElementSize.y, 0});
}

void BuildingUnderlay::SetSortingOrder(std::int32_t sortingOrder) {
  if (_spriteRenderer != nullptr) _spriteRenderer->SetSortingOrder(sortingOrder);
}

UpgradeSign* UpgradeSign::Create(engine::Transform* parent, float spriteHeight) {
  engine::GameObject* object = engine::GameObject::Create("UpgradeSign", parent);
  object->transform()->SetLocalPosition({0, spriteHeight + 8, 0});
  auto* sign = object->AddComponent<UpgradeSign>();
  SceneObjects objects;
  objects.plate = object->AddComponent<engine::SpriteRenderer>();
  objects.plate->SetSprite(engine::SpriteLibrary::Load("buildings/upgrade_sign"));
  objects.plate->SetSortingLayerName(GridTileViewTemplates::SortingLayer);
  // Writes the new object into root and returns its renderer, so one call fills both fields of an
  // icon. The two icons share a position on the plate, which works because UpdateLevel never has
  // both active.
  const auto icon = [&](const char* name, const char* key, engine::GameObject*& root) {
    root = engine::GameObject::Create(name, object->transform());
    root->transform()->SetLocalPosition({15, 14, 0});
    auto* renderer = root->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::SpriteLibrary::Load(key));
    renderer->SetSortingLayerName(GridTileViewTemplates::SortingLayer);
    return renderer;
  };
  objects.iconLevel0 = icon("Level0", "buildings/upgrade_sign_new", objects.level0Root);
  objects.iconUpgraded = icon("Upgraded", "buildings/upgrade_sign_arrow", objects.upgradedRoot);
  engine::GameObject* text = engine::GameObject::Create("CurrentLevel", object->transform());
  text->transform()->SetLocalPosition({0, 12, 0});
  objects.currentLevelText = text->AddComponent<engine::TextRenderer>();
  objects.currentLevelText->SetSortingLayerName(GridTileViewTemplates::SortingLayer);
  // Drawn at twice its size, as the pictures are.
  objects.currentLevelText->SetPixelsPerUnit(2);
  objects.currentLevelText->SetColor(HighLevelColor);
  // When the font file isn't found no font is set, and the sign is still built.
  if (const auto path = engine::Resources::FullPath("fonts/DejaVuSans-Bold.ttf")) {
    objects.currentLevelText->SetFont(engine::Font::Load(path->string(), 30));
  }
  // SetSceneObjects copies the struct, so this has to come after every field is filled.
  sign->SetSceneObjects(objects);
  object->SetActive(false);
  return sign;
}

void UpgradeSign::Show(std::int32_t level, std::int32_t maximumLevel) {
  gameObject()->SetActive(true);
  UpdateLevel(level, maximumLevel);
}

void UpgradeSign::Hide() { gameObject()->SetActive(false); }

// Level 0 shows one icon, a level between 0 and the maximum the other, and the maximum neither.
// The text colour follows the share of the maximum: out of 10, levels up to 3 are low, 4 to 6
// middle and 7 to 9 high. A maximum of 0 returns before the division.
void UpgradeSign::UpdateLevel(std::int32_t level, std::int32_t maximumLevel) {
  if (_objects.currentLevelText != nullptr) {
    _objects.currentLevelText->SetText(LocalizationExtensions::ToLocalizedInteger(level).ToString());
  }
  if (_objects.level0Root != nullptr) _objects.level0Root->SetActive(level == 0);
  if (_objects.upgradedRoot != nullptr) _objects.upgradedRoot->SetActive(level > 0 && level < maximumLevel);
  if (_objects.currentLevelText == nullptr || maximumLevel == 0) return;
  const double ratio = static_cast<double>(level) / static_cast<double>(maximumLevel);
  // At the top the plate keeps the colour it had.
  if (ratio < 0.33) {
    _objects.currentLevelText->SetColor(LowLevelColor);
  } else if (ratio < 0.66) {
    _objects.currentLevelText->SetColor(MidLevelColor);
  } else if (ratio < 1) {
    _objects.currentLevelText->SetColor(HighLevelColor);
  }
}

// Takes up three consecutive orders: given 50, the plate draws at 50, the icons at 51 and the
// number at 52, so the number stays in front.
void UpgradeSign::UpdateSortingOrder(std::int32_t sortingOrder) {
  if (_objects.plate != nullptr) _objects.plate->SetSortingOrder(sortingOrder);
  if (_objects.iconLevel0 != nullptr) _objects.iconLevel0->SetSortingOrder(sortingOrder + 1);
  if (_objects.iconUpgraded != nullptr) _objects.iconUpgraded->SetSortingOrder(sortingOrder + 1);
  if (_objects.currentLevelText != nullptr) _objects.currentLevelText->SetSortingOrder(sortingOrder + 2);
}

}  // namespace isle
