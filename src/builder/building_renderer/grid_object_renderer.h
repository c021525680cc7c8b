// One sprite part of an object drawn on the grid: its sprite renderer with the optional frame
// animation, animation group and tap area, and the authored offset of its drawing order. The views
// never touch the sprite renderers; they go through the part's renderer group.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace engine {
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace isle {

class AnimatedSprite;
class AnimatedSpriteGroup;
class MaterialAssetSettings;

enum class ColorableShaderChannel : std::int32_t { One = 1, Two = 2, Three = 3 };

// The three colours a colourable material mixes by the red, green and blue channels of its picture.
struct ColorScheme {
  engine::Color One{1, 0, 0, 1};
  engine::Color Two{0, 1, 0, 1};
  engine::Color Three{0, 0, 1, 1};
};

// Shader colour values of one renderer, by property name.
using MaterialPropertyBlock = std::map<std::string, engine::Color>;

class GridObjectRenderer : public engine::Component {
 public:
  // "_RedChannel", "_GreenChannel", "_BlueChannel"; empty for any other value.
  static const std::string& ChannelProperty(ColorableShaderChannel channel);

  // Scene data, set by the template's builder.
  struct Parts {
    engine::SpriteRenderer* spriteRenderer = nullptr;
    isle::AnimatedSprite* animatedSprite = nullptr;
    isle::AnimatedSpriteGroup* animatedSpriteGroup = nullptr;
    engine::PolygonCollider2D* collider = nullptr;
    std::int32_t sortingOrderOffset = 0;
    bool showInPreview = true;
  };
  void Configure(const Parts& parts);

  engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer; }
  isle::AnimatedSprite* AnimatedSprite() const { return _animatedSprite; }
  isle::AnimatedSpriteGroup* AnimatedSpriteGroup() const { return _animatedSpriteGroup; }
  engine::PolygonCollider2D* Collider() const { return _collider; }
  std::int32_t SortingOrderOffset() const { return _sortingOrderOffset; }
  bool ShowInPreview() const { return _showInPreview; }

  void SetLayer(int layerId);
  void SetSprite(const engine::Sprite& sprite);
  void SetSprites(const std::vector<engine::Sprite>& sprites);
  void SetSortingOrder(std::int32_t sortingOrder);
  void SetSortingLayer(const std::string& sortingLayer);
  void SetColor(engine::Color color);
  void SetMaterial(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings);
  void SetHidden(bool hidden);
  void SetPaused(bool paused);
  void SetCollider(bool active);

  // What the sprite renderer draws with; sprites in the world are drawn with alpha blending, so the
  // material is kept for the parts that read it.
  const std::shared_ptr<const MaterialAssetSettings>& Material() const { return _material; }
  const MaterialPropertyBlock& GetPropertyBlock() const { return _propertyBlock; }
  void SetPropertyBlock(MaterialPropertyBlock block) { _propertyBlock = std::move(block); }

  // The sprite shown, or the first frame of the animation when the renderer shows none.
  engine::Sprite DefaultSprite() const;

  // The part's world-space box for the camera: the tap area's when there is one, else the sprite's.
  engine::Bounds GetBounds() const;

 private:
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  isle::AnimatedSprite* _animatedSprite = nullptr;
  isle::AnimatedSpriteGroup* _animatedSpriteGroup = nullptr;
  engine::PolygonCollider2D* _collider = nullptr;
  std::int32_t _sortingOrderOffset = 0;
  bool _showInPreview = true;
  std::shared_ptr<const MaterialAssetSettings> _material;
  MaterialPropertyBlock _propertyBlock;
};

}  // namespace isle
