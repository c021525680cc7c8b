/*
 * Records how a grid renderer looks (sprite, placement, flips, animation, collider) in
 * definitions, and writes such definitions onto interface components. The recording constructors
 * treat the animation and collider parts as optional and leave them empty when the renderer has
 * none. The utilities take a null definition as an order to clear and disable the target, so a
 * reused component does not keep the previous building's frames or shape. The size helpers measure
 * sprites in world units.
 */
#include "src/builder/building_renderer/building_image_definition.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer.h"
#include "src/foundations/geometry/scene_object_extensions.h"
#include "src/foundations/sprite_animation/animated_sprite.h"
#include "src/foundations/sprite_animation/animated_sprite_group.h"

namespace isle {

// Paths keep the collider's index order, and InitiazeCollider writes them back by the same index.
// A collider without paths still makes a definition, which is different from having none: the
// target is then enabled with zero paths.
BuildingImageColliderDefinition::BuildingImageColliderDefinition(const engine::PolygonCollider2D& collider) {
  for (int i = 0; i < collider.pathCount(); ++i) _paths.push_back(collider.GetPath(i));
}

// Position is taken in world space but scale is local to the parent, so a scaled parent affects
// the first and not the second.
BuildingImageChildDefinition::BuildingImageChildDefinition(const GridObjectRenderer& renderer, engine::Sprite sprite)
    : _sprite(std::move(sprite)),
      _position(renderer.transform()->position()),
      _localScale(renderer.transform()->localScale()),
      _sortingOrderOffset(renderer.SortingOrderOffset()) {
  // Flips live on the sprite renderer; without one the fields keep their defaults.
  if (const engine::SpriteRenderer* spriteRenderer = renderer.SpriteRenderer()) {
    _flipX = spriteRenderer->flipX();
    _flipY = spriteRenderer->flipY();
  }
  if (const AnimatedSprite* animated = renderer.AnimatedSprite()) {
    _animationDefinition.emplace(animated->Sprites(), animated->FPS(), animated->GetAnimationMode(),
                                 animated->WaitAtEndSeconds(), animated->HideWhenPaused());
  }
  if (const AnimatedSpriteGroup* group = renderer.AnimatedSpriteGroup()) {
    _animationGroupDefinition.emplace(group->AnimatedSpriteDefinitionAssets());
  }
  if (const engine::PolygonCollider2D* collider = renderer.Collider()) _colliderDefinition.emplace(*collider);
}

// A missing sprite is logged, yet the part is still made with an empty one. Use TryCreate where
// such a part should be dropped.
BuildingImageChildDefinition BuildingImageChildDefinition::Create(const GridObjectRenderer& renderer) {
  engine::Sprite sprite = renderer.DefaultSprite();
  if (!sprite) {
    engine::Log::Error("GridObjectRenderer does not have a sprite: " +
                       SceneObjectExtensions::GetHierarchyName(&renderer));
  }
  return BuildingImageChildDefinition(renderer, std::move(sprite));
}

// Here a missing sprite means no part at all, so the caller has to check the result before using
// it.
std::optional<BuildingImageChildDefinition> BuildingImageChildDefinition::TryCreate(const GridObjectRenderer& renderer) {
  engine::Sprite sprite = renderer.DefaultSprite();
  if (!sprite) {
    engine::Log::Error("Failed to create BuildingImageChildDefinition for GridObjectRenderer: " +
                       SceneObjectExtensions::GetHierarchyName(&renderer));
    return std::nullopt;
  }
  return BuildingImageChildDefinition(renderer, std::move(sprite));
}

void BuildingImageUtilities::InitializeAnimatedSprite(AnimatedSpriteBase& target,
                                                      const BuildingAnimationDefinition* definition) {
  if (definition == nullptr) {
    target.SetEnabled(false);
    // Disabling alone would leave the old frames in the component, so they are emptied too.
    target.ReplaceSprites({});
    return;
  }
  // The new frames go in before enabling, so the target does not come on with the previous ones.
  // An animation already playing is not started again.
  target.Copy(*definition);
  target.SetEnabled(true);
  if (!target.IsPlaying()) target.Play();
}

void BuildingImageUtilities::InitializeAnimatedSpriteGroup(AnimatedSpriteGroup& target,
                                                           const BuildingAnimationGroupDefinition* definition) {
  // Null becomes an empty list, which removes the earlier animations before the group is disabled.
  target.SetAnimationDefinitions(definition != nullptr ? definition->AnimationDefinitionAssets()
                                                       : BuildingAnimationGroupDefinition::Assets{});
  target.SetEnabled(definition != nullptr);
}

void BuildingImageUtilities::InitiazeCollider(engine::PolygonCollider2D& target,
                                              const BuildingImageColliderDefinition* definition) {
  if (definition == nullptr) {
    target.SetPathCount(0);
    target.SetEnabled(false);
    return;
  }
  const auto& paths = definition->Paths();
  // The count is set first so that every index exists when SetPath writes it, and surplus paths
  // go: a target that had 3 paths and now gets 1 keeps none of the other two.
  target.SetPathCount(static_cast<int>(paths.size()));
  for (std::size_t i = 0; i < paths.size(); ++i) target.SetPath(static_cast<int>(i), paths[i]);
  target.SetEnabled(true);
}

// The still sprite wins; frames count only when it is empty, and then the first non-empty one
// decides. Frames {empty, A, B} give the size of A, and no usable frame gives empty dimensions.
BuildingImageUtilities::Dimensions BuildingImageUtilities::GetSpriteDimensions(const engine::Sprite& sprite,
                                                                               const std::vector<engine::Sprite>* frames) {
  if (sprite || frames == nullptr) return GetSpriteDimensions(sprite);
  for (const engine::Sprite& frame : *frames) {
    if (frame) return GetSpriteDimensions(frame);
  }
  return {};
}

BuildingImageUtilities::Dimensions BuildingImageUtilities::GetSpriteDimensions(const engine::Sprite& sprite) {
  // Must come before the reads below, which need a real sprite. A rect of 256 by 128 at 100 pixels
  // per unit gives 2.56 by 1.28.
  if (!sprite) return {};
  // Pixels at one pixel per unit: the size the reference resolution shows it at.
  const float scale = 1.0f / sprite.pixelsPerUnit();
  return {sprite.rect().width * scale, sprite.rect().height * scale};
}

}  // namespace isle
