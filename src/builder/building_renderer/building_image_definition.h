// A plain snapshot of a building's look, taken from the renderers of its view template: the main
// part and every further part with its sprite, place, scale, flips, drawing-order offset, animation
// and tap area. Pictures of a building anywhere but on its own tile (the placement preview, the
// scaffolding, the interface) are made from it; the helpers here copy parts of it back onto
// renderers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/vector.h"
#include "engine/render/sprite.h"
#include "src/builder/building_renderer/building_animation_definition.h"
#include "src/builder/building_renderer/building_image_data.h"

namespace engine {
class PolygonCollider2D;
}

namespace isle {

class AnimatedSpriteBase;
class AnimatedSpriteDefinitionAsset;
class AnimatedSpriteGroup;
class GridObjectRenderer;

class BuildingAnimationGroupDefinition {
 public:
  using Assets = std::vector<std::shared_ptr<const AnimatedSpriteDefinitionAsset>>;
  // The definitions themselves are shared with the template's group, not copied.
  explicit BuildingAnimationGroupDefinition(Assets animationDefinitionAssets)
      : _assets(std::move(animationDefinitionAssets)) {}
  const Assets& AnimationDefinitionAssets() const { return _assets; }

 private:
  Assets _assets;
};

class BuildingImageColliderDefinition {
 public:
  explicit BuildingImageColliderDefinition(const engine::PolygonCollider2D& collider);
  const std::vector<std::vector<engine::Vector2>>& Paths() const { return _paths; }

 private:
  std::vector<std::vector<engine::Vector2>> _paths;
};

class BuildingImageChildDefinition {
 public:
  // Always a definition; a renderer without any sprite is logged and gives one without a sprite.
  static BuildingImageChildDefinition Create(const GridObjectRenderer& renderer);
  // None (and logged) for a renderer without any sprite.
  static std::optional<BuildingImageChildDefinition> TryCreate(const GridObjectRenderer& renderer);

  const engine::Sprite& Sprite() const { return _sprite; }
  engine::Vector3 Position() const { return _position; }
  engine::Vector3 LocalScale() const { return _localScale; }
  bool FlipX() const { return _flipX; }
  bool FlipY() const { return _flipY; }
  std::int32_t SortingOrderOffset() const { return _sortingOrderOffset; }
  const std::optional<BuildingAnimationDefinition>& AnimationDefinition() const { return _animationDefinition; }
  const std::optional<BuildingAnimationGroupDefinition>& AnimationGroupDefinition() const {
    return _animationGroupDefinition;
  }
  const std::optional<BuildingImageColliderDefinition>& ColliderDefinition() const { return _colliderDefinition; }

 private:
  BuildingImageChildDefinition(const GridObjectRenderer& renderer, engine::Sprite sprite);

  engine::Sprite _sprite;
  engine::Vector3 _position;
  engine::Vector3 _localScale{1, 1, 1};
  bool _flipX = false;
  bool _flipY = false;
  std::int32_t _sortingOrderOffset = 0;
  std::optional<BuildingAnimationDefinition> _animationDefinition;
  std::optional<BuildingAnimationGroupDefinition> _animationGroupDefinition;
  std::optional<BuildingImageColliderDefinition> _colliderDefinition;
};

class BuildingImageDefinition {
 public:
  BuildingImageDefinition(BuildingImageChildDefinition mainImage, std::vector<BuildingImageChildDefinition> childImages)
      : _mainImage(std::move(mainImage)), _childImages(std::move(childImages)) {}
  const BuildingImageChildDefinition& MainImage() const { return _mainImage; }
  const std::vector<BuildingImageChildDefinition>& ChildImages() const { return _childImages; }

 private:
  BuildingImageChildDefinition _mainImage;
  std::vector<BuildingImageChildDefinition> _childImages;
};

struct BuildingImageUtilities {
  // Without a definition the target is switched off and left without frames.
  static void InitializeAnimatedSprite(AnimatedSpriteBase& target, const BuildingAnimationDefinition* definition);
  static void InitializeAnimatedSpriteGroup(AnimatedSpriteGroup& target, const BuildingAnimationGroupDefinition* definition);
  static void InitiazeCollider(engine::PolygonCollider2D& target, const BuildingImageColliderDefinition* definition);

  struct Dimensions {
    float width = 0;
    float height = 0;
  };
  // The sprite's size in world units at one pixel per unit; without a sprite, the first frame's.
  static Dimensions GetSpriteDimensions(const engine::Sprite& sprite, const std::vector<engine::Sprite>* frames);
  static Dimensions GetSpriteDimensions(const engine::Sprite& sprite);
};

}  // namespace isle
