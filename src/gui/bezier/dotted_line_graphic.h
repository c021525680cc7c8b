// A dashed line of constant thickness along a chain of cubic Bezier segments (a path between map
// points); the dash pattern can scroll along it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/vector.h"
#include "engine/ui/maskable_graphic.h"

namespace isle {

struct BezierPoint {
  engine::Vector3 Position;
  // Handles relative to Position: towards the next point and towards the previous one.
  engine::Vector3 RightTangent;
  engine::Vector3 LeftTangent;
  // Whether an editor moves the handles independently; drawing ignores it.
  bool FreeTangent = false;
};

struct BezierUtils {
  static engine::Vector3 GetPoint(const BezierPoint& a, const BezierPoint& b, float t);
  static engine::Vector3 GetPoint(engine::Vector3 p1, engine::Vector3 t1, engine::Vector3 p2, engine::Vector3 t2, float t);
  // The first derivative, not normalised.
  static engine::Vector3 GetDirection(const BezierPoint& a, const BezierPoint& b, float t);
  static engine::Vector3 GetDirection(engine::Vector3 p1, engine::Vector3 t1, engine::Vector3 p2, engine::Vector3 t2,
                                      float t);
};

class DottedLineGraphic : public engine::MaskableGraphic {
 public:
  struct BezierPointVertices {
    BezierPointVertices(engine::Vector3 point, engine::Vector3 direction, float thickness);
    engine::Vector3 Point;
    engine::Vector3 TopVertex;
    engine::Vector3 BottomVertex;
  };

  void SetBezierPoints(std::vector<BezierPoint> points);
  void SetThickness(float thickness) { _thickness = thickness; }
  void SetResolution(std::int32_t resolution) { _resolution = resolution; }
  void SetPattern(std::int32_t onLength, std::int32_t offLength);
  void SetAnimationSpeed(float speed) { _animationSpeed = speed; }
  void SetAnimationDistance(float distance) { _animationDistance = distance; }
  float AnimationDistance() const { return _animationDistance; }

  // The samples of the chain, as the mesh takes them.
  void GenerateVertices(std::vector<BezierPointVertices>& samples) const;

 protected:
  void Update() override;
  void OnPopulateMesh(engine::VertexHelper& vh) override;

 private:
  void GenerateMesh(engine::VertexHelper& vh, const std::vector<BezierPointVertices>& samples) const;

  std::vector<BezierPoint> _bezierPoints;
  float _thickness = 2;
  std::int32_t _resolution = 10;
  std::int32_t _onLength = 10;
  std::int32_t _offLength = 5;
  float _animationSpeed = 0;
  float _animationDistance = 0;
  // Kept between rebuilds, so drawing allocates no list.
  std::vector<BezierPointVertices> _samples;
};

}  // namespace isle
