#include "engine/render/sprite_renderer.h"

namespace engine {

void SpriteRenderer::Submit(DrawList& list, Renderer& /*renderer*/) {
  if (!_sprite) return;
  SpriteDraw draw;
  draw.world = worldMatrix();
  draw.color = _color * materialColor();
  draw.flipX = _flipX;
  draw.flipY = _flipY;
  draw.drawMode = _drawMode;
  draw.size = _size;
  draw.key = sortingKey();
  list.AddSprite(_sprite, draw);
}

}  // namespace engine
