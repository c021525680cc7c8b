/*
 * Keeps a deque of recent world positions, newest first, and turns it into a ribbon of triangles.
 * LateUpdate ages, expires and records points; Submit reads them without changing them and hands
 * the finished geometry to the draw list. Since new points enter at the front with age zero, the
 * oldest sit at the back, and expiry only has to look there.
 */
#include "engine/render/trail_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void TrailRenderer::OnEnable() {
  RendererComponent::OnEnable();
  _points.clear();
}

void TrailRenderer::LateUpdate() {
  const float step = Time::deltaTime();
  for (Point& point : _points) point.age += step;
  while (!_points.empty() && _points.back().age > _time) _points.pop_back();
  // Ageing has already run, so a trail that stops emitting still shrinks away from its tail.
  if (!_emitting) return;
  const Vector3 at = transform()->position();
  const Vector2 here{at.x, at.y};
  if (_points.empty() || (here - _points.front().position).magnitude() >= _minVertexDistance) {
    _points.push_front({here, 0});
  } else {
    _points.front() = {here, 0};  // the head follows the object between points
  }
}

void TrailRenderer::Submit(DrawList& list, Renderer& /*renderer*/) {
  if (_points.size() < 2 || _time <= 0) return;
  // A count above one means something else, such as a draw list, still holds the last geometry, so
  // a new one is filled instead of rewriting that.
  if (_geometry == nullptr || _geometry.use_count() > 1) _geometry = std::make_shared<Geometry>();
  Geometry& geometry = *_geometry;
  geometry.vertices.clear();
  geometry.indices.clear();
  const Color tint = materialColor();
  for (std::size_t i = 0; i < _points.size(); ++i) {
    const Vector2 p = _points[i].position;
    // Across the strip: perpendicular to the direction through this point.
    const Vector2 before = _points[i > 0 ? i - 1 : i].position;
    const Vector2 after = _points[i + 1 < _points.size() ? i + 1 : i].position;
    Vector2 along = before - after;
    const float length = along.magnitude();
    along = length > 0 ? along / length : Vector2{1, 0};
    const float t = std::fmin(_points[i].age / _time, 1.0f);
    const float half = (_startWidth + (_endWidth - _startWidth) * t) * 0.5f;
    const Vector2 across{-along.y * half, along.x * half};
    const Color32 color = (Lerp(_startColor, _endColor, t) * tint).ToColor32();
    const float u = static_cast<float>(i) / static_cast<float>(_points.size() - 1);
    geometry.vertices.push_back({p + across, color, {u, 0}});
    geometry.vertices.push_back({p - across, color, {u, 1}});
    if (i > 0) {
      // Point i owns vertices 2i and 2i+1. For i = 1, base is 2 and the indices are 0, 1, 2 and 2,
      // 1, 3: two triangles sharing an edge.
      const int base = static_cast<int>(i * 2);
      for (const int k : {base - 2, base - 1, base, base, base - 1, base + 1}) geometry.indices.push_back(k);
    }
  }
  list.AddGeometry(_geometry, _texture, Affine2D{}, sortingKey());
}

}  // namespace engine
