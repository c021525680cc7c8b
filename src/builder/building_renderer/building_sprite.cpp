/*
 * Draws a building from a picture definition: the main image goes on the sprite's own components,
 * and each further image on a child part. Initialize gives back the old children, sets up the main
 * part, then takes children from the global pool, or makes them from the template when there is no
 * pool. The flag _childrenOwned records which of the two happened and decides how Deinitialize and
 * OnDestroy let the children go. The setters pass a state on to the children present at that
 * moment, so they belong after Initialize.
 */
#include "src/builder/building_renderer/building_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/builder/building_renderer/building_image_definition.h"
#include "src/builder/building_renderer/building_pool_items.h"
#include "src/builder/building_renderer/grid_tile_view_templates.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/foundations/geometry/collider_extensions.h"
#include "src/foundations/sprite_animation/animated_sprite.h"
#include "src/foundations/sprite_animation/animated_sprite_group.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/services/object_pools/global_object_pools.h"

namespace isle {

namespace {

// The four components that a building's main part and its children have in common. The pointers do
// not own; the components belong to the game object they were added to.
struct RendererParts {
  engine::SpriteRenderer* spriteRenderer;
  AnimatedSprite* animatedSprite;
  AnimatedSpriteGroup* animatedSpriteGroup;
  engine::PolygonCollider2D* collider;
};

// Used for both kinds of part, so they start alike: the renderer is left as created, while
// animation, group and collider are off until a definition supplies something for them.
RendererParts AddRendererParts(engine::GameObject& object) {
  auto* spriteRenderer = object.AddComponent<engine::SpriteRenderer>();
  auto* animatedSprite = object.AddComponent<AnimatedSprite>();
  animatedSprite->SetSpriteRenderer(spriteRenderer);
  animatedSprite->SetEnabled(false);
  auto* group = object.AddComponent<AnimatedSpriteGroup>();
  group->SetAnimatedSprite(animatedSprite);
  group->SetEnabled(false);
  auto* collider = object.AddComponent<engine::PolygonCollider2D>();
  collider->SetEnabled(false);
  return {spriteRenderer, animatedSprite, group, collider};
}

// Shown again only where there are frames to play.
void SetAnimationHidden(AnimatedSprite* animatedSprite, bool hidden) {
  if (animatedSprite != nullptr) animatedSprite->SetEnabled(!hidden && !animatedSprite->Sprites().empty());
}

// Resuming plays only where there are frames, so a part that doesn't animate is left alone. This
// starts and stops playback and leaves the enabled state to SetAnimationHidden.
void SetAnimationPaused(AnimatedSprite* animatedSprite, bool paused) {
  if (animatedSprite == nullptr) return;
  if (paused) {
    animatedSprite->Stop();
  } else if (!animatedSprite->Sprites().empty()) {
    animatedSprite->Play();
  }
}

}  // namespace

// A name and a function that makes a blank part under the given parent. The building's sprite uses
// it when there is no pool, and a pool can be given the same template, so both sources yield the
// same components.
ObjectTemplate<BuildingSpriteChild> BuildingSpriteChild::Template() {
  return {"BuildingSpriteChild", [](engine::Transform* parent) {
            engine::GameObject* object = engine::GameObject::Create("BuildingSpriteChild", parent);
            auto* child = object->AddComponent<BuildingSpriteChild>();
            const RendererParts parts = AddRendererParts(*object);
            child->SetParts(parts.spriteRenderer, parts.animatedSprite, parts.animatedSpriteGroup, parts.collider);
            return child;
          }};
}

void BuildingSpriteChild::SetParts(engine::SpriteRenderer* spriteRenderer, AnimatedSprite* animatedSprite,
                                   AnimatedSpriteGroup* animatedSpriteGroup, engine::PolygonCollider2D* collider) {
  _spriteRenderer = spriteRenderer;
  _animatedSprite = animatedSprite;
  _animatedSpriteGroup = animatedSpriteGroup;
  _collider = collider;
}

// Sets the part up for one image. The given order is the building's, and the part adds its own
// offset: 10 becomes 14 for an offset of 4. A feature missing from the definition is passed on as
// null, so a part used before does not keep its old frames or collider paths.
void BuildingSpriteChild::Initialize(const BuildingImageChildDefinition& imageDefinition, std::int32_t sortingOrder,
                                     const std::string& sortingLayer) {
  gameObject()->SetName(imageDefinition.Sprite().name());
  // Set before the order is worked out below, and kept because SetSortOrder needs it again later.
  _sortingOrderOffset = imageDefinition.SortingOrderOffset();
  if (_spriteRenderer != nullptr) _spriteRenderer->SetSprite(imageDefinition.Sprite());
  if (_animatedSprite != nullptr) {
    BuildingImageUtilities::InitializeAnimatedSprite(
        *_animatedSprite, imageDefinition.AnimationDefinition() ? &*imageDefinition.AnimationDefinition() : nullptr);
  }
  if (_animatedSpriteGroup != nullptr) {
    BuildingImageUtilities::InitializeAnimatedSpriteGroup(
        *_animatedSpriteGroup,
        imageDefinition.AnimationGroupDefinition() ? &*imageDefinition.AnimationGroupDefinition() : nullptr);
  }
  if (_collider != nullptr) {
    BuildingImageUtilities::InitiazeCollider(
        *_collider, imageDefinition.ColliderDefinition() ? &*imageDefinition.ColliderDefinition() : nullptr);
  }
  if (_spriteRenderer != nullptr) {
    _spriteRenderer->SetSortingLayerName(sortingLayer);
    _spriteRenderer->SetSortingOrder(sortingOrder + _sortingOrderOffset);
    // This flip is the part's own and comes on top of the mirroring of the whole building, which
    // is done by the parent's scale.
    _spriteRenderer->SetFlipX(imageDefinition.FlipX());
    _spriteRenderer->SetFlipY(imageDefinition.FlipY());
  }
  // Both values are relative to the building's sprite, so the part moves and mirrors with it.
  transform()->SetLocalPosition(imageDefinition.Position());
  transform()->SetLocalScale(imageDefinition.LocalScale());
}

void BuildingSpriteChild::SetColor(engine::Color color) {
  if (_spriteRenderer != nullptr) _spriteRenderer->SetColor(color);
}

// Turns off the renderer and the animation but leaves the object active, so the collider is not
// affected.
void BuildingSpriteChild::SetHidden(bool hidden) {
  if (_spriteRenderer != nullptr) _spriteRenderer->SetEnabled(!hidden);
  SetAnimationHidden(_animatedSprite, hidden);
}

void BuildingSpriteChild::SetPaused(bool paused) { SetAnimationPaused(_animatedSprite, paused); }

void BuildingSpriteChild::SetSortOrder(std::int32_t sortOrder) {
  // Counts from the new base and not from the present order, so repeated calls don't add up.
  if (_spriteRenderer != nullptr) _spriteRenderer->SetSortingOrder(sortOrder + _sortingOrderOffset);
}

// Puts back the state that Initialize does not set, above all colour and visibility. Without this,
// a part that was tinted red or hidden in one building would look the same in the next.
void BuildingSpriteChild::Deinitialize() {
  _sortingOrderOffset = 0;
  _material.reset();
  if (_spriteRenderer != nullptr) {
    _spriteRenderer->SetEnabled(true);
    _spriteRenderer->SetColor({1, 1, 1, 1});
  }
  if (_animatedSprite != nullptr) {
    _animatedSprite->SetEnabled(false);
    // With no frames left, neither SetHidden(false) nor SetPaused(false) can start the old
    // animation again.
    _animatedSprite->ReplaceSprites({});
  }
  if (_animatedSpriteGroup != nullptr) {
    _animatedSpriteGroup->SetEnabled(false);
    _animatedSpriteGroup->SetAnimationDefinitions({});
  }
}

// Makes a sprite that has its components but no picture and no children yet; Initialize supplies
// those.
BuildingSprite* BuildingSprite::Create(const std::string& name, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  auto* sprite = object->AddComponent<BuildingSprite>();
  const RendererParts parts = AddRendererParts(*object);
  sprite->SetParts(parts.spriteRenderer, parts.animatedSprite, parts.animatedSpriteGroup, parts.collider);
  return sprite;
}

void BuildingSprite::SetParts(engine::SpriteRenderer* spriteRenderer, AnimatedSprite* animatedSprite,
                              AnimatedSpriteGroup* animatedSpriteGroup, engine::PolygonCollider2D* collider) {
  _spriteRenderer = spriteRenderer;
  _animatedSprite = animatedSprite;
  _animatedSpriteGroup = animatedSpriteGroup;
  _collider = collider;
}

void BuildingSprite::Initialize(const IGridTileProperties& gridTileProperties,
                                const IBuildingImageData& buildingImageData, const std::string& sortingLayer,
                                std::int32_t sortingOrder) {
  const std::unique_ptr<BuildingImageDefinition> definition =
      GridTileViewTemplates::GetBuildingImageDefinition(gridTileProperties, buildingImageData);
  // Without a definition there is nothing to draw from, so the children of the previous building
  // are given back and none are taken.
  if (definition == nullptr) {
    Deinitialize();
    return;
  }
  Initialize(*definition, buildingImageData, sortingLayer, sortingOrder);
}

void BuildingSprite::Initialize(const BuildingImageDefinition& definition, const IBuildingImageData& buildingImageData,
                                const std::string& sortingLayer, std::int32_t sortingOrder) {
  // Must come before _childrenOwned is set anew, since the flag's old value tells how the present
  // children have to be let go. It also keeps a rebuild from four parts at four and not eight.
  Deinitialize();
  const BuildingImageChildDefinition& main = definition.MainImage();
  if (_spriteRenderer != nullptr) _spriteRenderer->SetSprite(main.Sprite());
  if (_animatedSprite != nullptr) {
    BuildingImageUtilities::InitializeAnimatedSprite(
        *_animatedSprite, main.AnimationDefinition() ? &*main.AnimationDefinition() : nullptr);
  }
  if (_animatedSpriteGroup != nullptr) {
    BuildingImageUtilities::InitializeAnimatedSpriteGroup(
        *_animatedSpriteGroup, main.AnimationGroupDefinition() ? &*main.AnimationGroupDefinition() : nullptr);
  }
  if (_collider != nullptr) {
    BuildingImageUtilities::InitiazeCollider(*_collider,
                                             main.ColliderDefinition() ? &*main.ColliderDefinition() : nullptr);
  }
  // The main part's own offset is the sprite's order itself.
  if (_spriteRenderer != nullptr) {
    _spriteRenderer->SetSortingLayerName(sortingLayer);
    _spriteRenderer->SetSortingOrder(sortingOrder);
  }
  // Follows the new data in both directions, so a mirrored sprite used again for an unmirrored
  // building turns back.
  SetFlipped(buildingImageData.IsFlipped());
  IGlobalGameObjectPool<BuildingSpriteChild>* pool = GlobalObjectPools::BuildingSpriteChildObjectPool();
  // Remembered with the children, because a pool may have come or gone by the time they are
  // released.
  _childrenOwned = pool == nullptr;
  // The real template is built only when there is no pool; otherwise an empty one stands in and is
  // not used.
  const ObjectTemplate<BuildingSpriteChild> childTemplate = _childrenOwned ? BuildingSpriteChild::Template()
                                                                           : ObjectTemplate<BuildingSpriteChild>();
  for (const BuildingImageChildDefinition& childDefinition : definition.ChildImages()) {
    BuildingSpriteChild* child =
        pool != nullptr ? pool->Pop(transform()) : childTemplate.Instantiate(transform());
    // A part that could not be had is left out, so Children() can be shorter than the definition's
    // list, and its indexes then no longer match.
    if (child == nullptr) continue;
    // Each child gets the same base order and adds its own offset; the offsets don't build on one
    // another.
    child->Initialize(childDefinition, sortingOrder, sortingLayer);
    _childSpriteRenderers.push_back(child);
  }
}

void BuildingSprite::Deinitialize() {
  if (_childrenOwned) {
    for (BuildingSpriteChild* child : _childSpriteRenderers) {
      // Switched off first, so the old part stops showing at once, whenever the destruction itself
      // is carried out.
      child->gameObject()->SetActive(false);
      engine::Destroy(child->gameObject());
    }
  } else if (IGlobalGameObjectPool<BuildingSpriteChild>* pool = GlobalObjectPools::BuildingSpriteChildObjectPool()) {
    // Without the pools (the scene is going) the children go with the scene.
    pool->PushAll(_childSpriteRenderers);
  }
  // Whatever became of the children, the sprite must not touch them after this. Clearing the list
  // also makes a second call harmless.
  _childSpriteRenderers.clear();
  _childrenOwned = false;
}

std::int32_t BuildingSprite::MaxChildSortingOrderOffset() const {
  std::int32_t result = 0;
  bool any = false;
  for (const BuildingSpriteChild* child : _childSpriteRenderers) {
    // The first child sets the result, so negative offsets count: -3 and -1 give -1 and not 0.
    // Without children the result is 0.
    result = any ? std::max(result, child->SortingOrderOffset()) : child->SortingOrderOffset();
    any = true;
  }
  return result;
}

engine::Bounds BuildingSprite::GetBounds() const {
  // The collider's outline is preferred whenever it has points, even while the collider is
  // disabled. Failing that the sprite's box is used, and without a sprite an empty box at the
  // object's position.
  if (_collider != nullptr && _collider->GetTotalPointCount() > 0) return ColliderExtensions::CalculateBounds(*_collider);
  if (_spriteRenderer == nullptr || !_spriteRenderer->sprite()) return engine::Bounds(transform()->position(), {});
  // The sprite's box in its own units, carried by the sprite's position and scale.
  const engine::Rect local = _spriteRenderer->sprite().bounds();
  const engine::Vector3 scale = transform()->lossyScale();
  const engine::Vector3 position = transform()->position();
  // The scale keeps its sign for the centre but not for the size. Mirrored with x = -1, a box 0.5
  // wide centred at 0.25 moves to -0.25 and stays 0.5 wide.
  return engine::Bounds({position.x + local.center().x * scale.x, position.y + local.center().y * scale.y, position.z},
                        {std::abs(local.width * scale.x), std::abs(local.height * scale.y), 0});
}

void BuildingSprite::SetFlipped(bool isFlipped) {
  const engine::Vector3 scale = transform()->localScale();
  // Dropping the sign first makes the result depend on the argument alone: from -2, true gives -2
  // again and false gives 2.
  const float x = std::abs(scale.x);
  transform()->SetLocalScale({isFlipped ? -x : x, scale.y, scale.z});
}

void BuildingSprite::SetMaterial(MaterialType materialType) {
  // A type without an asset gives null, and that null is passed to the children too, replacing the
  // material they had.
  _material = MaterialAssetCollection::ContainsAsset(materialType) ? MaterialAssetCollection::GetAsset(materialType)
                                                                   : nullptr;
  for (BuildingSpriteChild* child : _childSpriteRenderers) child->SetMaterial(_material);
}

void BuildingSprite::SetColor(engine::Color color) {
  if (_spriteRenderer != nullptr) _spriteRenderer->SetColor(color);
  for (BuildingSpriteChild* child : _childSpriteRenderers) child->SetColor(color);
}

void BuildingSprite::SetHidden(bool hidden) {
  if (_spriteRenderer != nullptr) _spriteRenderer->SetEnabled(!hidden);
  SetAnimationHidden(_animatedSprite, hidden);
  for (BuildingSpriteChild* child : _childSpriteRenderers) child->SetHidden(hidden);
}

void BuildingSprite::SetPaused(bool paused) {
  SetAnimationPaused(_animatedSprite, paused);
  for (BuildingSpriteChild* child : _childSpriteRenderers) child->SetPaused(paused);
}

// The main part takes the order as it is, while each child adds its offset: 100 puts offsets 1 and
// 4 at 101 and 104.
void BuildingSprite::SetSortOrder(std::int32_t sortOrder) {
  if (_spriteRenderer != nullptr) _spriteRenderer->SetSortingOrder(sortOrder);
  for (BuildingSpriteChild* child : _childSpriteRenderers) child->SetSortOrder(sortOrder);
}

// Initialize sets the collider up from the definition, so a choice made here lasts until the next
// Initialize.
void BuildingSprite::SetCollider(bool active) {
  if (_collider != nullptr) _collider->SetEnabled(active);
}

void BuildingSprite::OnDestroy() {
  // The children go with the tree being destroyed: one moved out to the pool now would still be told
  // of the destruction and draw nothing when handed out again.
  if (!_childrenOwned) {
    if (IGlobalGameObjectPool<BuildingSpriteChild>* pool = GlobalObjectPools::BuildingSpriteChildObjectPool()) {
      pool->Forget(_childSpriteRenderers);
    }
  }
  _childSpriteRenderers.clear();
  _childrenOwned = false;
}

}  // namespace isle
