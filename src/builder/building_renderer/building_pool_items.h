// The pooled parts of building pictures: the child images of a building drawn in the interface
// and the child sprites of one drawn in the world, with the game-wide pools they come from. What
// they show is set up by the building pictures that pop them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "src/foundations/utilities/object_template.h"
#include "src/services/object_pools/game_object_pool_behaviour.h"
#include "src/services/object_pools/i_object_pool_element.h"

namespace engine {
class Image;
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace isle {

class BuildingImageChildDefinition;
class MaterialAssetSettings;
class AnimatedSprite;
class AnimatedSpriteImage;
class AnimatedSpriteGroup;

// One part of a building pictured in the interface (see BuildingImage).
class BuildingImageChild : public engine::Component, public IObjectPoolElement {
 public:
  // The part's template: an interface image with its animation and animation group.
  static ObjectTemplate<BuildingImageChild> Template();

  // Scene data, set by the template's builder.
  void SetParts(engine::Image* image, AnimatedSpriteImage* animatedSpriteImage, AnimatedSpriteGroup* animatedSpriteGroup);

  // Anchored in the main part's box of parentWidth x parentHeight world units: from its centre
  // horizontally and from its bottom vertically.
  void Initialize(const BuildingImageChildDefinition& definition, float parentWidth, float parentHeight);
  engine::Image* Image() const { return _image; }
  float SpriteWidth() const { return _spriteWidth; }
  float SpriteHeight() const { return _spriteHeight; }

  // Back to the pool: no picture, unanimated.
  void Deinitialize() override;

 private:
  engine::Image* _image = nullptr;
  AnimatedSpriteImage* _animatedSpriteImage = nullptr;
  AnimatedSpriteGroup* _animatedSpriteGroup = nullptr;
  float _spriteWidth = 0;
  float _spriteHeight = 0;
};

// One further part of a building drawn in the world (see BuildingSprite).
class BuildingSpriteChild : public engine::Component, public IObjectPoolElement {
 public:
  // The part's template: a sprite renderer with its animation, animation group and tap area.
  static ObjectTemplate<BuildingSpriteChild> Template();

  // Scene data, set by the template's builder.
  void SetParts(engine::SpriteRenderer* spriteRenderer, AnimatedSprite* animatedSprite,
                AnimatedSpriteGroup* animatedSpriteGroup, engine::PolygonCollider2D* collider);

  void Initialize(const BuildingImageChildDefinition& imageDefinition, std::int32_t sortingOrder,
                  const std::string& sortingLayer);
  std::int32_t SortingOrderOffset() const { return _sortingOrderOffset; }
  // Kept for what reads it: the world draws sprites alpha-blended.
  void SetMaterial(std::shared_ptr<const MaterialAssetSettings> material) { _material = std::move(material); }
  const std::shared_ptr<const MaterialAssetSettings>& Material() const { return _material; }
  void SetColor(engine::Color color);
  void SetHidden(bool hidden);
  void SetPaused(bool paused);
  void SetSortOrder(std::int32_t sortOrder);
  engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer; }

  // Back to the pool: white, unanimated, no offset.
  void Deinitialize() override;

 private:
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  AnimatedSprite* _animatedSprite = nullptr;
  AnimatedSpriteGroup* _animatedSpriteGroup = nullptr;
  engine::PolygonCollider2D* _collider = nullptr;
  std::int32_t _sortingOrderOffset = 0;
  std::shared_ptr<const MaterialAssetSettings> _material;
};

class BuildingImageChildObjectPool : public GameObjectPoolBehaviour<BuildingImageChild> {};
class BuildingSpriteChildObjectPool : public GameObjectPoolBehaviour<BuildingSpriteChild> {};

}  // namespace isle
