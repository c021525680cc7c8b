// A building drawn in the world from its picture definition rather than from its own template: the
// placement preview and the scaffolding show buildings this way. The main part is the sprite's own;
// every further part is a pooled child, returned to the game's pool when the sprite is rebuilt.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/core/component.h"
#include "engine/render/color.h"
#include "src/citylife/camera_operator/camera_animation_builder.h"

namespace engine {
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace isle {

class AnimatedSprite;
class AnimatedSpriteGroup;
class BuildingImageDefinition;
class BuildingSpriteChild;
class IBuildingImageData;
class IGridTileProperties;
class MaterialAssetSettings;
enum class MaterialType : std::int32_t;

class BuildingSprite : public engine::Component, public ICameraPositionTarget {
 public:
  // Makes the sprite's object tree under parent: the main renderer, its animation, group and tap area.
  static BuildingSprite* Create(const std::string& name, engine::Transform* parent);

  // Scene data, set by the builder.
  void SetParts(engine::SpriteRenderer* spriteRenderer, AnimatedSprite* animatedSprite,
                AnimatedSpriteGroup* animatedSpriteGroup, engine::PolygonCollider2D* collider);

  // The building's picture as its view template draws it.
  void Initialize(const IGridTileProperties& gridTileProperties, const IBuildingImageData& buildingImageData,
                  const std::string& sortingLayer, std::int32_t sortingOrder);
  // The same from a definition already taken.
  void Initialize(const BuildingImageDefinition& definition, const IBuildingImageData& buildingImageData,
                  const std::string& sortingLayer, std::int32_t sortingOrder);
  void Deinitialize();

  std::int32_t MaxChildSortingOrderOffset() const;
  engine::Bounds GetBounds() const override;
  void SetFlipped(bool isFlipped);
  void SetMaterial(MaterialType materialType);
  void SetColor(engine::Color color);
  void SetHidden(bool hidden);
  void SetPaused(bool paused);
  void SetSortOrder(std::int32_t sortOrder);
  void SetCollider(bool active);

  engine::SpriteRenderer* MainSpriteRenderer() const { return _spriteRenderer; }
  const std::vector<BuildingSpriteChild*>& Children() const { return _childSpriteRenderers; }
  const std::shared_ptr<const MaterialAssetSettings>& Material() const { return _material; }

 protected:
  void OnDestroy() override;

 private:
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  AnimatedSprite* _animatedSprite = nullptr;
  AnimatedSpriteGroup* _animatedSpriteGroup = nullptr;
  engine::PolygonCollider2D* _collider = nullptr;
  std::vector<BuildingSpriteChild*> _childSpriteRenderers;
  // Children made without a pool (no game scene): destroyed, not pushed back.
  bool _childrenOwned = false;
  std::shared_ptr<const MaterialAssetSettings> _material;
};

}  // namespace isle
