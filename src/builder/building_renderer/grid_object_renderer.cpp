#include "src/builder/building_renderer/grid_object_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/foundations/geometry/collider_extensions.h"
#include "src/foundations/sprite_animation/animated_sprite.h"
#include "src/foundations/sprite_animation/animated_sprite_group.h"

namespace isle {

const std::string& GridObjectRenderer::ChannelProperty(ColorableShaderChannel channel) {
  static const std::string kRed = "_RedChannel";
  static const std::string kGreen = "_GreenChannel";
  static const std::string kBlue = "_BlueChannel";
  static const std::string kNone;
  switch (channel) {
    case ColorableShaderChannel::One:
      return kRed;
    case ColorableShaderChannel::Two:
      return kGreen;
    case ColorableShaderChannel::Three:
      return kBlue;
  }
  return kNone;
}

void GridObjectRenderer::Configure(const Parts& parts) {
  _spriteRenderer = parts.spriteRenderer;
  _animatedSprite = parts.animatedSprite;
  _animatedSpriteGroup = parts.animatedSpriteGroup;
  _collider = parts.collider;
  _sortingOrderOffset = parts.sortingOrderOffset;
  _showInPreview = parts.showInPreview;
}

void GridObjectRenderer::SetLayer(int layerId) { gameObject()->SetLayer(layerId); }

void GridObjectRenderer::SetSprite(const engine::Sprite& sprite) {
  if (_spriteRenderer != nullptr) _spriteRenderer->SetSprite(sprite);
  if (_animatedSprite != nullptr) _animatedSprite->SetEnabled(false);
}

void GridObjectRenderer::SetSprites(const std::vector<engine::Sprite>& sprites) {
  if (_animatedSprite != nullptr && sprites.size() != 1) {
    _animatedSprite->SetEnabled(true);
    _animatedSprite->ReplaceSprites(sprites);
    return;
  }
  if (_animatedSprite != nullptr) _animatedSprite->SetEnabled(false);
  if (!sprites.empty() && _spriteRenderer != nullptr) _spriteRenderer->SetSprite(sprites.front());
}

void GridObjectRenderer::SetSortingOrder(std::int32_t sortingOrder) {
  if (_spriteRenderer != nullptr) _spriteRenderer->SetSortingOrder(sortingOrder + _sortingOrderOffset);
}

void GridObjectRenderer::SetSortingLayer(const std::string& sortingLayer) {
  if (_spriteRenderer != nullptr) _spriteRenderer->SetSortingLayerName(sortingLayer);
}

void GridObjectRenderer::SetColor(engine::Color color) {
  if (_spriteRenderer != nullptr) _spriteRenderer->SetColor(color);
}

void GridObjectRenderer::SetMaterial(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings) {
  _material = materialAssetSettings;
}

void GridObjectRenderer::SetHidden(bool hidden) {
  if (_spriteRenderer != nullptr) _spriteRenderer->SetEnabled(!hidden);
  if (_animatedSprite != nullptr) _animatedSprite->SetEnabled(!hidden);
}

void GridObjectRenderer::SetPaused(bool paused) {
  if (_animatedSprite == nullptr) return;
  if (paused) {
    _animatedSprite->Stop();
  } else if (!_animatedSprite->Sprites().empty()) {
    _animatedSprite->Play();
  }
}

void GridObjectRenderer::SetCollider(bool active) {
  if (_collider != nullptr) _collider->SetEnabled(active);
}

engine::Sprite GridObjectRenderer::DefaultSprite() const {
  if (_spriteRenderer != nullptr && _spriteRenderer->sprite()) return _spriteRenderer->sprite();
  if (_animatedSprite != nullptr) {
    for (const engine::Sprite& frame : _animatedSprite->Sprites()) {
      if (frame) return frame;
    }
  }
  return {};
}

engine::Bounds GridObjectRenderer::GetBounds() const {
  if (_collider != nullptr) return ColliderExtensions::CalculateBounds(*_collider);
  if (_spriteRenderer == nullptr || !_spriteRenderer->sprite()) {
    return engine::Bounds(transform()->position(), {});
  }
  // The sprite's box in its own units, carried by the part's position and scale.
  const engine::Rect local = _spriteRenderer->sprite().bounds();
  const engine::Vector3 scale = transform()->lossyScale();
  const engine::Vector3 position = transform()->position();
  const engine::Vector3 center{position.x + local.center().x * scale.x, position.y + local.center().y * scale.y,
                               position.z};
  return engine::Bounds(center, {std::abs(local.width * scale.x), std::abs(local.height * scale.y), 0});
}

}  // namespace isle
