// A ribbon behind a moving object: its world positions of the last `time` seconds, drawn as a strip
// that narrows from the start width at the object to the end width at the tail, in colours that
// run from the start colour to the end colour. Flying currencies leave one.
#pragma once

#include <deque>
#include <memory>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer_component.h"

namespace engine {

class Texture;

class TrailRenderer : public RendererComponent {
 public:
  float time() const { return _time; }
  void SetTime(float seconds) { _time = seconds > 0 ? seconds : 0; }
  float startWidth() const { return _startWidth; }
  void SetStartWidth(float width) { _startWidth = width; }
  float endWidth() const { return _endWidth; }
  void SetEndWidth(float width) { _endWidth = width; }
  Color startColor() const { return _startColor; }
  void SetStartColor(Color color) { _startColor = color; }
  Color endColor() const { return _endColor; }
  void SetEndColor(Color color) { _endColor = color; }
  // A new point only once the object has moved this far from the last.
  float minVertexDistance() const { return _minVertexDistance; }
  void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
  bool emitting() const { return _emitting; }
  void SetEmitting(bool emitting) { _emitting = emitting; }

  // Drops every point: the trail starts afresh from where the object is.
  void Clear() { _points.clear(); }
  int positionCount() const { return static_cast<int>(_points.size()); }

  void Submit(DrawList& list, Renderer& renderer) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Point {
    Vector2 position;
    float age = 0;
  };

  float _time = 0.5f;
  float _startWidth = 1;
  float _endWidth = 0;
  Color _startColor = Color::White();
  Color _endColor{1, 1, 1, 0};
  float _minVertexDistance = 0.1f;
  std::shared_ptr<Texture> _texture;
  bool _emitting = true;
  std::deque<Point> _points;  // newest first
  std::shared_ptr<Geometry> _geometry;
};

}  // namespace engine
