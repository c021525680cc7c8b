/*
 * Samples a chain of cubic Bezier segments and builds a dashed strip of quads from the samples.
 * OnPopulateMesh runs GenerateVertices, which gives each sample a point on both edges of the line,
 * then GenerateMesh, which walks the samples and joins those that fall within a dash. Update moves
 * the pattern's starting phase and marks the vertices dirty so that the mesh is built again.
 */
#include "src/gui/bezier/dotted_line_graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/vertex_helper.h"

namespace isle {

namespace {

float Length(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

engine::Vector3 BezierUtils::GetPoint(const BezierPoint& a, const BezierPoint& b, float t) {
  // The handles are stored relative to their points, so adding the position gives the absolute
  // control points the other overload takes.
  return GetPoint(a.Position, a.Position + a.RightTangent, b.Position, b.Position + b.LeftTangent, t);
}

engine::Vector3 BezierUtils::GetPoint(engine::Vector3 p1, engine::Vector3 t1, engine::Vector3 p2, engine::Vector3 t2,
                                      float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1 - t;
  // The four weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
  return p1 * (u * u * u) + t1 * (3 * u * u * t) + t2 * (3 * u * t * t) + p2 * (t * t * t);
}

engine::Vector3 BezierUtils::GetDirection(const BezierPoint& a, const BezierPoint& b, float t) {
  return GetDirection(a.Position, a.Position + a.RightTangent, b.Position, b.Position + b.LeftTangent, t);
}

engine::Vector3 BezierUtils::GetDirection(engine::Vector3 p1, engine::Vector3 t1, engine::Vector3 p2,
                                          engine::Vector3 t2, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1 - t;
  return (t1 - p1) * (3 * u * u) + (t2 - t1) * (6 * u * t) + (p2 - t2) * (3 * t * t);
}

DottedLineGraphic::BezierPointVertices::BezierPointVertices(engine::Vector3 point, engine::Vector3 direction,
                                                            float thickness)
    : Point(point) {
  // Perpendicular to the direction, half the thickness on either side.
  const float angle = std::atan2(direction.y, direction.x) + 1.5707963267948966f;
  const float h = thickness * 0.5f;
  const engine::Vector3 side{std::cos(angle) * h, std::sin(angle) * h, 0};
  // For a line heading along +x the side is (0, h), so TopVertex has the smaller y: thickness 2
  // puts it at -1 and BottomVertex at +1.
  TopVertex = point - side;
  BottomVertex = point + side;
}

void DottedLineGraphic::SetBezierPoints(std::vector<BezierPoint> points) {
  _bezierPoints = std::move(points);
  SetVerticesDirty();
}

void DottedLineGraphic::SetPattern(std::int32_t onLength, std::int32_t offLength) {
  _onLength = onLength;
  _offLength = offLength;
  SetVerticesDirty();
}

void DottedLineGraphic::GenerateVertices(std::vector<BezierPointVertices>& samples) const {
  samples.clear();
  const std::size_t n = _bezierPoints.size();
  if (n < 2) return;
  const int resolution = std::max(1, _resolution);
  samples.reserve(static_cast<std::size_t>(resolution) * (n - 1) + 1);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    // t stops short of 1 because the next segment's t = 0 is the same joint; only the chain's last
    // end is added after the loops. Three points at resolution 10 give 21 samples.
    for (int j = 0; j < resolution; ++j) {
      const float t = static_cast<float>(j) / static_cast<float>(resolution);
      const BezierPoint& a = _bezierPoints[k];
      const BezierPoint& b = _bezierPoints[k + 1];
      samples.emplace_back(BezierUtils::GetPoint(a, b, t), BezierUtils::GetDirection(a, b, t), _thickness);
    }
  }
  const BezierPoint& a = _bezierPoints[n - 2];
  const BezierPoint& b = _bezierPoints[n - 1];
  samples.emplace_back(BezierUtils::GetPoint(a, b, 1), BezierUtils::GetDirection(a, b, 1), _thickness);
}

void DottedLineGraphic::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  if (!gameObject()->activeInHierarchy() || _bezierPoints.size() < 2) return;
  GenerateVertices(_samples);
  GenerateMesh(vh, _samples);
}

void DottedLineGraphic::GenerateMesh(engine::VertexHelper& vh, const std::vector<BezierPointVertices>& samples) const {
  const engine::Color32 colour = color().ToColor32();
  // The animation distance is the phase at the first sample: with 10 on and 5 off, 12 starts 2
  // into a gap.
  bool inDash = _animationDistance <= static_cast<float>(_onLength);
  float run = inDash ? _animationDistance : _animationDistance - static_cast<float>(_onLength);
  float limit = static_cast<float>(inDash ? _onLength : _offLength);
  bool justStarted = true;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (inDash) {
      vh.AddVert(samples[i].BottomVertex, colour, {0, 0});
      vh.AddVert(samples[i].TopVertex, colour, {0, 0});
      if (!justStarted) {
        // The last four vertices are the previous bottom and top (m - 4, m - 3), then the new
        // bottom and top (m - 2, m - 1).
        const int m = vh.currentVertCount();
        vh.AddTriangle(m - 4, m - 3, m - 1);
        vh.AddTriangle(m - 1, m - 2, m - 4);
      }
    }
    run += i + 1 < samples.size() ? Length(samples[i + 1].Point - samples[i].Point) : 0;
    // Dash and gap change only at samples, and justStarted gives each dash a second sample to form
    // a quad with, unless the line ends first. With samples 4 apart, 10 on and 5 off, the first
    // dash covers 0 to 8 and the next starts at 20.
    if (run > limit && !justStarted) {
      limit = static_cast<float>(inDash ? _offLength : _onLength);
      inDash = !inDash;
      run = 0;
      justStarted = true;
    } else {
      justStarted = false;
    }
  }
}

void DottedLineGraphic::Update() {
  if (_animationSpeed <= 0) return;
  const float period = static_cast<float>(_onLength + _offLength);
  // A period of zero would make fmod return NaN.
  if (period <= 0) return;
  _animationDistance = std::fmod(_animationDistance + _animationSpeed * engine::Time::deltaTime(), period);
  SetVerticesDirty();
}

}  // namespace isle
