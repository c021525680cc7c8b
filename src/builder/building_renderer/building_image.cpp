/*
 * Shows a building as a UI picture made of one pooled image per sprite part. The parts come from a
 * definition, either given by the caller or read from a temporary copy of the building's view
 * template. Each Initialize clears the old picture first, then Build computes the sizes, pops the
 * parts and asks for a layout pass. That pass turns the stored sprite sizes into rectangles that
 * fit the box, so nothing has its final size until it has run.
 */
#include "src/builder/building_renderer/building_image.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image_components.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/builder/building_renderer/building_image_definition.h"
#include "src/builder/building_renderer/building_pool_items.h"
#include "src/builder/building_renderer/building_renderer_group.h"
#include "src/builder/building_renderer/grid_tile_view_templates.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/buildings/views/building_view.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/foundations/sprite_animation/animated_sprite.h"
#include "src/foundations/sprite_animation/animated_sprite_group.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/gui/materials/material_extensions.h"
#include "src/services/object_pools/global_object_pools.h"

namespace isle {

// --- parts ---

ObjectTemplate<BuildingImageChild> BuildingImageChild::Template() {
  return {"BuildingImageChild", [](engine::Transform* parent) {
            engine::GameObject* object = engine::GameObject::Create("BuildingImageChild", parent);
            object->AddComponent<engine::RectTransform>();
            auto* image = object->AddComponent<engine::Image>();
            // The parts are only drawn; they don't take pointer input.
            image->SetRaycastTarget(false);
            auto* animated = object->AddComponent<AnimatedSpriteImage>();
            animated->SetImage(image);
            auto* group = object->AddComponent<AnimatedSpriteGroup>();
            auto* child = object->AddComponent<BuildingImageChild>();
            child->SetParts(image, animated, group);
            return child;
          }};
}

void BuildingImageChild::SetParts(engine::Image* image, AnimatedSpriteImage* animatedSpriteImage,
                                  AnimatedSpriteGroup* animatedSpriteGroup) {
  _image = image;
  _animatedSpriteImage = animatedSpriteImage;
  _animatedSpriteGroup = animatedSpriteGroup;
}

void BuildingImageChild::Initialize(const BuildingImageChildDefinition& definition, float parentWidth,
                                    float parentHeight) {
  const engine::Sprite& sprite = definition.Sprite();
  gameObject()->SetName(sprite.name());
  if (_image != nullptr) _image->SetSprite(sprite);
  if (_animatedSpriteImage != nullptr) {
    // Null is passed on purpose when the part has no animation: a pooled child may have played one
    // before, and this is the same call that Deinitialize uses to clear it.
    BuildingImageUtilities::InitializeAnimatedSprite(
        *_animatedSpriteImage, definition.AnimationDefinition() ? &*definition.AnimationDefinition() : nullptr);
  }
  if (_animatedSpriteGroup != nullptr) {
    BuildingImageUtilities::InitializeAnimatedSpriteGroup(
        *_animatedSpriteGroup, definition.AnimationGroupDefinition() ? &*definition.AnimationGroupDefinition() : nullptr);
  }
  engine::RectTransform* rect = gameObject()->GetComponent<engine::RectTransform>();
  const engine::Rect spriteRect = sprite.rect();
  if (rect != nullptr && spriteRect.width > 0 && spriteRect.height > 0) {
    // The sprite gives its pivot in the units of its rect, the transform wants a fraction: a pivot
    // of (50, 20) in a 100 by 80 rect becomes (0.5, 0.25). The check above keeps an empty sprite
    // from dividing by zero.
    rect->SetPivot({sprite.pivot().x / spriteRect.width, sprite.pivot().y / spriteRect.height});
  }
  // A part that only animates takes its size from its first frame.
  const std::vector<engine::Sprite>* frames =
      definition.AnimationDefinition() ? &definition.AnimationDefinition()->Sprites() : nullptr;
  const auto size = BuildingImageUtilities::GetSpriteDimensions(sprite, frames);
  // Kept unscaled; SetLayoutVertical multiplies them by the picture's scale on each pass.
  _spriteWidth = size.width;
  _spriteHeight = size.height;
  if (rect != nullptr) {
    // The position becomes a fraction of the main sprite, with x counted from its middle and y
    // from its bottom edge. In a 200 by 100 parent, (50, 25) gives the anchor (0.75, 0.25). As
    // both anchors are the same point, the part moves along when the parent is resized but keeps a
    // size of its own. A parent without size puts the part at the bottom centre.
    const engine::Vector2 anchor{parentWidth > 0 ? definition.Position().x / parentWidth + 0.5f : 0.5f,
                                 parentHeight > 0 ? definition.Position().y / parentHeight : 0.0f};
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition({0, 0});
  }
  const engine::Vector3 scale = definition.LocalScale();
  // Flipping is done by a negative scale, which mirrors the part around its pivot, so the pivot
  // has to be right for a flipped part to stay in place.
  transform()->SetLocalScale(
      {definition.FlipX() ? -scale.x : scale.x, definition.FlipY() ? -scale.y : scale.y, scale.z});
}

void BuildingImageChild::Deinitialize() {
  if (_animatedSpriteImage != nullptr) BuildingImageUtilities::InitializeAnimatedSprite(*_animatedSpriteImage, nullptr);
  if (_animatedSpriteGroup != nullptr) BuildingImageUtilities::InitializeAnimatedSpriteGroup(*_animatedSpriteGroup, nullptr);
  if (_image != nullptr) _image->SetSprite({});
  _spriteWidth = _spriteHeight = 0;
}

// --- picture ---

BuildingImage::BuildingImage()
    : _childImages(&GlobalObjectPools::BuildingImageChildObjectPool, &BuildingImageChild::Template) {}
BuildingImage::~BuildingImage() = default;

// Returns null when the template has no renderer group or no main renderer; Build then leaves the
// picture empty.
std::unique_ptr<BuildingImageDefinition> BuildingImage::MakeDefinition(const IGridTileProperties& properties,
                                                                       const IBuildingImageData* imageData) {
  // Built asleep under a switched-off holder at the world's origin (the parts are read in world
  // space), read, and thrown away.
  engine::GameObject* holder = engine::GameObject::Create("Building Image Template");
  // Switched off before the view is built under it, so that its parts start out inactive.
  holder->SetActive(false);
  GridTileViewTemplates::Build(properties.PrefabName(), properties.Size(),
                               AccessoryUtilities::GetAccessoryGroupCount(properties), holder->transform());
  std::unique_ptr<BuildingImageDefinition> definition;
  // The argument true includes inactive objects; without it nothing would be found under the
  // switched-off holder.
  if (auto* group = holder->GetComponentInChildren<BuildingRendererGroup>(true);
      group != nullptr && group->MainRenderer() != nullptr) {
    const ManualBuildingImageData fallback(-1, 0);
    const IBuildingImageData& data = imageData != nullptr ? *imageData : fallback;
    definition = std::make_unique<BuildingImageDefinition>(BuildingImageChildDefinition::Create(*group->MainRenderer()),
                                                           group->GetImageChildDefinitions(properties, data));
  }
  // Only now, as the definition is read from the renderers under the holder.
  engine::Destroy(holder);
  return definition;
}

// maxWidth is the default limit, which a single Initialize call can override; zero or less means
// no limit. The list of components may hold nulls, which are skipped wherever it is walked.
void BuildingImage::SetTemplateFields(float maxWidth, bool allowUpscale, engine::RectTransform* root,
                                      engine::RectTransform* buildingRoot,
                                      std::vector<BuildingImageComponent*> components) {
  _maxWidth = maxWidth;
  _allowUpscale = allowUpscale;
  _root = root;
  _buildingRoot = buildingRoot;
  _components = std::move(components);
}

// Tells who decides the size: true when the picture must size itself, false when a layout group on
// the parent does. A picture without a parent sizes itself.
bool BuildingImage::IsRootLayoutGroup() const {
  engine::Transform* parent = transform()->parent();
  if (parent == nullptr) return true;
  for (engine::UIBehaviour* behaviour : parent->gameObject()->GetComponents<engine::UIBehaviour>()) {
    if (dynamic_cast<engine::ILayoutGroup*>(behaviour) != nullptr) return false;
  }
  return true;
}

void BuildingImage::Initialize(const IGridTileProperties* properties, const IBuildingImageData* imageData,
                               MaterialType materialType, std::optional<float> maxWidth) {
  // Has to come first, since it also drops _ownDefinition, which is filled again below. With null
  // properties the call only clears the picture.
  Deinitialize();
  if (properties == nullptr) return;
  _ownDefinition = MakeDefinition(*properties, imageData);
  Build(*properties, imageData, _ownDefinition.get(), materialType, maxWidth);
}

void BuildingImage::Initialize(const BuildingReward& buildingReward, MaterialType materialType,
                               std::optional<float> maxWidth) {
  Initialize(&buildingReward.BuildingProperties(), &buildingReward.BuildingImageData(), materialType, maxWidth);
}

// With a ready definition no template is built, which makes this the cheap way to show the same
// building repeatedly. The definition stays the caller's and its pointer is not stored here.
void BuildingImage::Initialize(const IGridTileProperties* properties, const IBuildingImageData* imageData,
                               const BuildingImageDefinition* definition, MaterialType materialType,
                               std::optional<float> maxWidth) {
  Deinitialize();
  if (properties != nullptr) Build(*properties, imageData, definition, materialType, maxWidth);
}

void BuildingImage::Build(const IGridTileProperties& properties, const IBuildingImageData* imageData,
                          const BuildingImageDefinition* definition, MaterialType materialType,
                          std::optional<float> maxWidth) {
  // The picture stays uninitialized, so both layout passes return early.
  if (definition == nullptr) return;
  const auto dimensions = BuildingImageUtilities::GetSpriteDimensions(definition->MainImage().Sprite());
  _spriteWidth = dimensions.width;
  _spriteHeight = dimensions.height;
  const float limit = maxWidth.value_or(_maxWidth);
  // With a limit of 100, a sprite 200 wide gets the factor 0.5. One 80 wide keeps 1, or gets 1.25
  // when upscaling is allowed. The height uses the same factor, so the proportions hold.
  const float factor = limit > 0 && _spriteWidth > 0 && (_allowUpscale || _spriteWidth > limit) ? limit / _spriteWidth : 1;
  _preferredWidth = factor * _spriteWidth;
  _preferredHeight = factor * _spriteHeight;
  const engine::Vector3 offset = BuildingViewExtensions::GetPositionOffset(properties);
  _buildingOffsetX = offset.x;
  _buildingOffsetY = offset.y;

  std::vector<const BuildingImageChildDefinition*> parts;
  for (const BuildingImageChildDefinition& child : definition->ChildImages()) parts.push_back(&child);
  // The main image is added last and the sort is stable, so it follows the children with an equal
  // offset. With children at 0 and -1 and the main image at 0, the order is -1, 0, main.
  parts.push_back(&definition->MainImage());
  std::stable_sort(parts.begin(), parts.end(), [](const auto* a, const auto* b) {
    return a->SortingOrderOffset() < b->SortingOrderOffset();
  });
  engine::Transform* under = _buildingRoot != nullptr ? _buildingRoot->transform() : transform();
  for (const BuildingImageChildDefinition* part : parts) {
    if (BuildingImageChild* child = _childImages.Pop(under)) child->Initialize(*part, _spriteWidth, _spriteHeight);
  }
  // The decorations read the same default the parts were drawn with: a preview at level 0.
  const ManualBuildingImageData fallback(-1, 0);
  const IBuildingImageData* shown = imageData != nullptr ? imageData : &fallback;
  for (BuildingImageComponent* component : _components) {
    if (component != nullptr) component->Show(&properties, shown, _preferredWidth);
  }
  // After the parts are popped, because it walks the children that are in use.
  ApplyMaterial(materialType);
  // Set before the rebuild is requested, as the layout passes skip a picture that is not
  // initialized.
  _initialized = true;
  MarkForRebuild();
}

void BuildingImage::ApplyMaterial(MaterialType materialType) {
  // None, or a type without settings, leaves the materials untouched.
  if (materialType == MaterialType::None) return;
  const std::shared_ptr<const MaterialAssetSettings> settings = MaterialAssetCollection::GetAsset(materialType);
  if (settings == nullptr) return;
  for (BuildingImageChild* child : _childImages.Items()) {
    if (child->Image() != nullptr) MaterialExtensions::ApplyMaterial(*child->Image(), *settings);
  }
  for (BuildingImageComponent* component : _components) {
    if (component != nullptr) component->SetMaterial(*settings);
  }
}

// Also runs on a picture that shows nothing, since each Initialize starts with it. The parts are
// returned before the definition they were set up from is dropped.
void BuildingImage::Deinitialize() {
  _childImages.ReturnAll();
  for (BuildingImageComponent* component : _components) {
    if (component != nullptr) component->Hide();
  }
  _ownDefinition.reset();
  _initialized = false;
  _spriteWidth = _spriteHeight = _preferredWidth = _preferredHeight = 0;
  _buildingOffsetX = _buildingOffsetY = 0;
}

void BuildingImage::MarkForRebuild() {
  if (auto* own = rectTransform()) engine::LayoutRebuilder::MarkLayoutForRebuild(own);
}

// Switching the picture on or off changes the room it takes, so the layout is redone both times.
void BuildingImage::OnEnable() { MarkForRebuild(); }

void BuildingImage::OnDisable() { MarkForRebuild(); }

void BuildingImage::SetLayoutHorizontal() {
  if (!_initialized || !IsRootLayoutGroup()) return;
  // Only the picture's own width is set here. The parts wait for the vertical pass, because their
  // scale depends on the height too.
  if (auto* own = rectTransform()) own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _preferredWidth);
}

void BuildingImage::SetLayoutVertical() {
  if (!_initialized) return;
  engine::RectTransform* own = rectTransform();
  if (own == nullptr) return;
  if (IsRootLayoutGroup()) own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _preferredHeight);
  const engine::Rect box = own->rect();
  // The smaller ratio wins, so the whole sprite fits and keeps its proportions: 200 by 100 in a
  // box of 100 by 100 gives min(0.5, 1) = 0.5, drawn as 100 by 50. A sprite without size gives 0
  // and avoids the division.
  const float scale = _spriteWidth > 0 && _spriteHeight > 0
                          ? std::min(box.width / _spriteWidth, box.height / _spriteHeight)
                          : 0.0f;
  if (_root != nullptr) {
    _root->SetSizeDelta({scale * _spriteWidth, scale * _spriteHeight});
    _root->SetAnchoredPosition({0, 0});
  }
  if (_buildingRoot != nullptr) _buildingRoot->SetAnchoredPosition({_buildingOffsetX, _buildingOffsetY});
  // Only sizes are needed: the anchors set in BuildingImageChild::Initialize already place each
  // part relative to its parent.
  for (BuildingImageChild* child : _childImages.Items()) {
    if (auto* rect = child->gameObject()->GetComponent<engine::RectTransform>()) {
      rect->SetSizeDelta({child->SpriteWidth() * scale, child->SpriteHeight() * scale});
    }
  }
}

void BuildingImage::OnDestroy() {
  // The components go with the picture's tree.
  _childImages.ReturnOnDestroy();
  _ownDefinition.reset();
}

}  // namespace isle
