/*
 * Submits a sprite and remembers the rectangle its quads covered, so later frames can skip it
 * while its world points stay the same and that rectangle is off screen.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

bool Same(const Transform::WorldPoints& a, const Transform::WorldPoints& b) {
  return a.origin == b.origin && a.unitX == b.unitX && a.unitY == b.unitY;
}

}  // namespace

void SpriteRenderer::Submit(DrawList& list, Renderer& /*renderer*/) {
  if (!_sprite) return;
  const Transform::WorldPoints& points = transform()->worldPoints();
  // A kept but empty footprint is skipped too. Colour plays no part here, since a new tint moves
  // no quads.
  if (_footprintKept && Same(points, _footprintPoints) && (!_footprint || !list.IsShown(*_footprint))) return;
  SpriteDraw draw;
  draw.world = worldMatrix();
  draw.color = _color * materialColor();
  draw.flipX = _flipX;
  draw.flipY = _flipY;
  draw.drawMode = _drawMode;
  draw.size = _size;
  draw.key = sortingKey();
  list.BeginFootprint();
  list.AddSprite(_sprite, draw);
  _footprint = list.EndFootprint();
  _footprintPoints = points;
  _footprintKept = true;
}

bool SpriteRenderer::KeptBounds(std::optional<Rect>& bounds) const {
  if (!_footprintKept || !_sprite) return false;
  bounds = _footprint;
  return true;
}

}  // namespace engine
