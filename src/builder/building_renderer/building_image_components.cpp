/*
 * Turns a tile's properties, the optional image data and the picture's width into what each
 * decoration shows. A Show override either activates its object through the base and then fills in
 * content, or passes its rule's result straight to SetActive, which also switches off whatever an
 * earlier Show left on. Rules about type and rarity go through one cast to building properties, so
 * plain tiles fail them just as null does. The sidewalk differs in borrowing its tiles during
 * Show, so a material reaches them only when SetMaterial runs afterwards.
 */
#include "src/builder/building_renderer/building_image_components.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/builder/stoeps/stoep_ui_view.h"
#include "src/builder/stoeps/stoeps_grid.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/materials/material_extensions.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"
#include "src/services/object_pools/global_object_pools.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

namespace {

// The cast gives null both for null properties and for a tile that is not a building, so callers
// need a single check for the two cases.
const IBuildingProperties* AsBuilding(const IGridTileProperties* properties) {
  return dynamic_cast<const IBuildingProperties*>(properties);
}

void SetActive(engine::Component& component, bool active) { component.gameObject()->SetActive(active); }

// Switches the image's own object, which lets a component stay active while its image is hidden.
void SetImageActive(engine::Image* image, bool active) {
  if (image != nullptr) image->gameObject()->SetActive(active);
}

// Clearing the lowest set bit leaves zero only when one bit was set: binary 100 & 011 is 0, so it
// is single, while 110 & 101 is 100, so it is a mix. None has to be excluded by name, because zero
// passes the bit test too.
bool IsSingleSurface(SurfaceType surfaceType) {
  const auto bits = static_cast<std::uint32_t>(surfaceType);
  return surfaceType != SurfaceType::None && surfaceType != SurfaceType::All && (bits & (bits - 1)) == 0;
}

}  // namespace

// The floor is filled for every input: only exactly Water gets the water floor, so a mask that
// combines water with other ground gets the land one. The icon stays empty for None, All and
// mixes, and the surface icon hides itself on that.
SurfaceTypeStyle SurfaceTypeStyle::Get(SurfaceType surfaceType) {
  SurfaceTypeStyle style;
  style.floorSprite = engine::SpriteLibrary::Load(surfaceType == SurfaceType::Water ? "preview/Water_floor"
                                                                                     : "preview/Land_floor");
  if (IsSingleSurface(surfaceType)) {
    // The path is built from the enum value's name, so changing what NameOf returns also changes
    // which sprite is looked up.
    style.iconSprite = engine::SpriteLibrary::Load("surface_icons/" + std::string(NameOf(surfaceType)));
  }
  return style;
}

// The empty sprite for the remaining types is a signal: the type icon hides itself when it gets
// one.
engine::Sprite BuildingTypeDefaultIcon(BuildingType buildingType) {
  switch (buildingType) {
    case BuildingType::Residential: return engine::SpriteLibrary::Load("properties/People");
    case BuildingType::Commercial: return engine::SpriteLibrary::Load("properties/Employees");
    case BuildingType::Community:
    case BuildingType::Decoration: return engine::SpriteLibrary::Load("properties/Happiness");
    default: return {};
  }
}

// --- base ---

void BuildingImageComponent::Show(const IGridTileProperties*, const IBuildingImageData*, float) {
  // The arguments play no part here; overrides call this first to become active and then apply
  // their own content.
  SetActive(*this, true);
}

void BuildingImageComponent::Hide() { SetActive(*this, false); }

// Visibility is not checked, so a hidden image takes the material as well.
void BuildingImageImageComponent::SetMaterial(const MaterialAssetSettings& materialAssetSettings) {
  if (_image != nullptr) MaterialExtensions::ApplyMaterial(*_image, materialAssetSettings);
}

void BuildingImageTextComponent::SetMaterial(const MaterialAssetSettings& materialAssetSettings) {
  if (_text != nullptr) MaterialExtensions::ApplyMaterial(*_text, materialAssetSettings);
}

// --- icons ---

void BuildingImageBoostedIcon::Show(const IGridTileProperties* properties, const IBuildingImageData* imageData,
                                    float size) {
  BuildingImageComponent::Show(properties, imageData, size);
  const IBuildingProperties* building = AsBuilding(properties);
  // Only the image follows the rule; the component's own object stays active after Show. Missing
  // image data counts as no boost, and so does ManualBuildingImageData, whose boost is fixed at 0.
  SetImageActive(_image, building != nullptr && building->BuildingRarity() != BuildingRarity::Legendary &&
                             imageData != nullptr && imageData->ClampedBoostPercentage() > 0);
}

void BuildingImageBoostIcon::Show(const IGridTileProperties* properties, const IBuildingImageData*, float) {
  const IBuildingProperties* building = AsBuilding(properties);
  // Landmarks only, the same test as the rays, so a template holding both shows them together.
  SetActive(*this, building != nullptr && building->BuildingType() == BuildingType::Landmark);
}

void BuildingImageGoldIcon::Show(const IGridTileProperties* properties, const IBuildingImageData*, float) {
  const IBuildingProperties* building = AsBuilding(properties);
  // Equality with Rare, not a minimum: a legendary building does not get this icon.
  SetActive(*this, building != nullptr && building->BuildingRarity() == BuildingRarity::Rare);
}

void BuildingImageBuildingTypeIcon::Show(const IGridTileProperties* properties, const IBuildingImageData*, float) {
  const IBuildingProperties* building = AsBuilding(properties);
  const engine::Sprite sprite = building != nullptr ? BuildingTypeDefaultIcon(building->BuildingType()) : engine::Sprite();
  // The sprite is assigned even when empty, so a picture reused for another tile does not keep the
  // previous type's icon.
  if (_image != nullptr) _image->SetSprite(sprite);
  SetActive(*this, _image != nullptr && static_cast<bool>(sprite));
}

void BuildingImageShadow::Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) {
  BuildingImageComponent::Show(properties, imageData, size);
  engine::RectTransform* rect = _image != nullptr ? _image->rectTransform() : nullptr;
  if (rect == nullptr) return;
  // Both values scale with the picture. At size 200 the offset is 200 / 100 * 20 * 0.5 = 20
  // upwards, and the width is 200 + 2 * 200 / 100 * 5 = 220, which is 5% extra on each side. The
  // height is not touched.
  rect->SetAnchoredPosition({0, size / 100 * OffsetFactor * 0.5f});
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size + 2 * size / 100 * WidthFactor);
}

void BuildingImageSurfaceFloor::Show(const IGridTileProperties* properties, const IBuildingImageData* imageData,
                                     float size) {
  BuildingImageComponent::Show(properties, imageData, size);
  if (_image == nullptr) return;
  // Null properties are treated as SurfaceType::None, which still yields the land floor, so this
  // image is never left without a choice.
  _image->SetSprite(SurfaceTypeStyle::Get(properties != nullptr ? properties->SurfaceType() : SurfaceType::None).floorSprite);
  // The floor moves down by a twentieth of the width, for example 10 at size 200.
  if (engine::RectTransform* rect = _image->rectTransform()) rect->SetAnchoredPosition({0, -size / 20});
}

void BuildingImageSurfaceIcon::Show(const IGridTileProperties* properties, const IBuildingImageData*, float) {
  const engine::Sprite sprite =
      SurfaceTypeStyle::Get(properties != nullptr ? properties->SurfaceType() : SurfaceType::None).iconSprite;
  if (_image != nullptr) _image->SetSprite(sprite);
  // Visibility follows the sprite found: a building for several kinds of ground has no icon and
  // hides this component.
  SetActive(*this, _image != nullptr && static_cast<bool>(sprite));
}

// Clears the sprite as well as hiding, so the image holds no ground icon until the next Show picks
// one.
void BuildingImageSurfaceIcon::Hide() {
  if (_image != nullptr) _image->SetSprite({});
  BuildingImageComponent::Hide();
}

// --- switches ---

void BuildingImageBuildingRarityComponent::Show(const IGridTileProperties* properties, const IBuildingImageData*,
                                                float) {
  const IBuildingProperties* building = AsBuilding(properties);
  // The null check comes first, so a tile that is not a building stays hidden even when the wanted
  // rarity is the default Common.
  SetActive(*this, building != nullptr && building->BuildingRarity() == _rarity);
}

void BuildingImageBuildingStateComponent::Show(const IGridTileProperties*, const IBuildingImageData* imageData, float) {
  // Without image data no state matches, not even the default Normal. ManualBuildingImageData
  // reports Preview, so a component set to Preview is the one that appears for buildings that are
  // not placed.
  SetActive(*this, imageData != nullptr && imageData->BuildingState() == _state);
}

void BuildingImageBuildingTypeComponent::Show(const IGridTileProperties* properties, const IBuildingImageData*, float) {
  const IBuildingProperties* building = AsBuilding(properties);
  SetActive(*this, building != nullptr && building->BuildingType() == _type);
}

void BuildingImageRays::Show(const IGridTileProperties* properties, const IBuildingImageData*, float) {
  const IBuildingProperties* building = AsBuilding(properties);
  SetActive(*this, building != nullptr && building->BuildingType() == BuildingType::Landmark);
}

// --- frame ---

void BuildingImageFrame::Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) {
  BuildingImageComponent::Show(properties, imageData, size);
  // With no properties the frame is active but keeps the style it had before.
  if (properties == nullptr) return;
  // By the style's name, so that a building for several kinds of ground gets the any-ground frame
  // rather than keeping the last card's look.
  const FrameStyleType style = BuildingFrameStyleType(*properties, false);
  // The view and the image are independent targets; a template may set either one, both or
  // neither.
  if (_frameView != nullptr) _frameView->ApplyStyle(style, true);
  if (_frameImage != nullptr) _frameImage->SetSprite(engine::SpriteLibrary::Load("ui/frames/" + std::string(NameOf(style))));
}

void BuildingImageSurfaceGradient::Show(const IGridTileProperties* properties, const IBuildingImageData* imageData,
                                        float size) {
  BuildingImageComponent::Show(properties, imageData, size);
  if (_gradient == nullptr || properties == nullptr) return;
  // When no style asset is found the gradient stays shown with its earlier colours, since nothing
  // here resets it.
  if (const FrameStyleSettingsPtr style = FrameStyleSettingsAssetCollection::GetAsset(*properties, false)) {
    _gradient->ApplyStyle(style->BodyFrameGradientType());
  }
}

// --- texts ---

void BuildingImageLevelText::Show(const IGridTileProperties* properties, const IBuildingImageData* imageData,
                                  float size) {
  BuildingImageComponent::Show(properties, imageData, size);
  if (_text == nullptr) return;
  // Missing image data reads as level 0, in line with the default look used for the building
  // itself.
  _text->SetLocalizedString(
      Localization::Format(Localization::Key("level_x"), {Localization::Integer(imageData != nullptr ? imageData->Level() : 0)}));
}

void BuildingImageNameText::Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) {
  const IBuildingProperties* building = AsBuilding(properties);
  // A nameless tile hides the whole component, and the old text stays in it unseen until a
  // building replaces it.
  if (building == nullptr) {
    Hide();
    return;
  }
  BuildingImageComponent::Show(properties, imageData, size);
  if (_text != nullptr) _text->SetLocalizedString(building->LocalizedName());
}

// Any value other than Rare and Legendary falls back to the common key, so the result is never
// null.
const char* BuildingImageRarityText::RarityNameKey(BuildingRarity rarity) {
  switch (rarity) {
    case BuildingRarity::Rare: return "rarity_rare";
    case BuildingRarity::Legendary: return "rarity_legendary";
    default: return "rarity_common";
  }
}

void BuildingImageRarityText::Show(const IGridTileProperties* properties, const IBuildingImageData* imageData,
                                   float size) {
  const IBuildingProperties* building = AsBuilding(properties);
  if (building == nullptr) {
    Hide();
    return;
  }
  BuildingImageComponent::Show(properties, imageData, size);
  if (_text != nullptr) _text->SetLocalizedString(Localization::Key(RarityNameKey(building->BuildingRarity())));
}

void BuildingImageSizeText::Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) {
  BuildingImageComponent::Show(properties, imageData, size);
  // Size is read from the tile properties, so this text works for tiles that are not buildings
  // too. A size of u 2 and v 3 reads "2x3".
  if (_text == nullptr || properties == nullptr) return;
  const GridSize gridSize = properties->Size();
  _text->SetLocalizedString(
      Localization::Format("{0}x{1}", {Localization::Integer(gridSize.u), Localization::Integer(gridSize.v)}));
}

// --- sidewalk ---

BuildingImageStoeps::BuildingImageStoeps()
    : _stoepViews(&GlobalObjectPools::StoepUIViewObjectPool, &StoepUIView::Template) {}

void BuildingImageStoeps::Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) {
  const IBuildingProperties* building = AsBuilding(properties);
  if (building == nullptr) {
    Hide();
    return;
  }
  BuildingImageComponent::Show(properties, imageData, size);
  // Last time's tiles go back before new ones are taken; otherwise repeated calls would pile
  // sidewalks on top of each other.
  _stoepViews.ReturnAll();
  // Scale converts world units to picture units, using only the u side. If an element were 2 wide,
  // a building with u 4 would span 8, and a picture of size 200 would give a scale of 25. A zero
  // width gives scale 0 instead of a division by zero.
  const float width = IsometricGridView::ElementSize.x * static_cast<float>(building->Size().u);
  const float scale = width > 0 ? size / width : 0;
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
    // Raises the sidewalk by one element's height at the picture's scale.
    rect->SetAnchoredPosition({0, scale * IsometricGridView::ElementSize.y});
  }
  const std::unique_ptr<StoepsGrid> grid = StoepsGrid::GeneratePreviewGrid(*building);
  // Without a grid the component stays active but holds no tiles.
  if (grid == nullptr) return;
  for (const auto& [index, stoep] : grid->Stoeps()) {
    // The pool may give no view, and then that one tile is skipped. The grid lives only until Show
    // returns, so each view is initialized while its stoep still exists.
    if (StoepUIView* view = _stoepViews.Pop(transform())) view->Initialize(*stoep, scale);
  }
}

// Tiles are handed back rather than hidden along with the parent, so other pictures can borrow
// them.
void BuildingImageStoeps::Hide() {
  _stoepViews.ReturnAll();
  BuildingImageComponent::Hide();
}

void BuildingImageStoeps::SetMaterial(const MaterialAssetSettings& materialAssetSettings) {
  // Reaches only the tiles on loan now; tiles taken by a later Show need another call.
  for (StoepUIView* view : _stoepViews.Items()) {
    if (view->Image() != nullptr) MaterialExtensions::ApplyMaterial(*view->Image(), materialAssetSettings);
  }
}

void BuildingImageStoeps::OnDestroy() {
  // Uses the loan's own teardown call instead of ReturnAll, because the object the tiles were
  // parented to is being destroyed.
  _stoepViews.ReturnOnDestroy();
}

}  // namespace isle
