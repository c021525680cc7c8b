// Draws a sprite at its object's place: tinted, flipped around the pivot, simple or nine-sliced.
#pragma once

#include <optional>

#include "engine/core/transform.h"
#include "engine/render/color.h"
#include "engine/render/renderer_component.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public RendererComponent {
 public:
  const Sprite& sprite() const { return _sprite; }
  void SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    Unkeep();
  }
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  bool flipX() const { return _flipX; }
  void SetFlipX(bool flip) {
    _flipX = flip;
    Unkeep();
  }
  bool flipY() const { return _flipY; }
  void SetFlipY(bool flip) {
    _flipY = flip;
    Unkeep();
  }
  SpriteDrawMode drawMode() const { return _drawMode; }
  void SetDrawMode(SpriteDrawMode mode) {
    _drawMode = mode;
    Unkeep();
  }
  // World units; what a sliced sprite fills.
  Vector2 size() const { return _size; }
  void SetSize(Vector2 size) {
    _size = size;
    Unkeep();
  }

  void Submit(DrawList& list, Renderer& renderer) override;
  bool KeptBounds(std::optional<Rect>& bounds) const override;

 private:
  void Unkeep() {
    _footprintKept = false;
    DrawingChanged();
  }

  Sprite _sprite;
  Color _color = Color::White();
  bool _flipX = false;
  bool _flipY = false;
  SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
  Vector2 _size{1, 1};
  // Where its quads fell when last drawn, and the world points they were placed by: while neither
  // the sprite nor the transform changes, a sprite off screen is skipped on a rectangle test.
  bool _footprintKept = false;
  std::optional<Rect> _footprint;
  Transform::WorldPoints _footprintPoints;
};

}  // namespace engine
