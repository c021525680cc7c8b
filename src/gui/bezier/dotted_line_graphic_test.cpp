/*
 * Checks the sampling and the Bezier arithmetic directly, without building a mesh.
 */
#include "src/gui/bezier/dotted_line_graphic.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/rect_transform.h"

namespace isle {
namespace {

TEST(DottedLineGraphicTest, AStraightSegmentIsSampledElevenTimesWithItsEdgesHalfTheThicknessAway) {
  engine::Loop loop;
  auto* line = engine::RectTransform::Create("Line")->gameObject()->AddComponent<DottedLineGraphic>();
  std::vector<DottedLineGraphic::BezierPointVertices> samples;
  line->GenerateVertices(samples);
  EXPECT_TRUE(samples.empty());
  line->SetBezierPoints({BezierPoint{{0, 0, 0}, {}, {}}});
  line->GenerateVertices(samples);
  EXPECT_TRUE(samples.empty());

  line->SetBezierPoints({BezierPoint{{0, 0, 0}, {}, {}}, BezierPoint{{100, 0, 0}, {}, {}}});
  line->GenerateVertices(samples);
  // The default resolution of 10 gives ten samples for the one segment, plus its end.
  ASSERT_EQ(samples.size(), 11u);
  for (const auto& sample : samples) {
    // The default thickness of 2 puts the edges 1 away. At both ends the empty handles make the
    // derivative zero, and atan2(0, 0) is 0, which counts as heading along x.
    EXPECT_NEAR(sample.TopVertex.y, -1, 1e-4);
    EXPECT_NEAR(sample.BottomVertex.y, 1, 1e-4);
  }
  EXPECT_NEAR(samples.back().Point.x, 100, 1e-4);
}

TEST(DottedLineGraphicTest, TheCurvePassesThroughItsEndsAndHeadsAlongItsHandles) {
  const BezierPoint a{{0, 0, 0}, {0, 50, 0}, {}};
  const BezierPoint b{{100, 0, 0}, {}, {0, 50, 0}};
  EXPECT_NEAR(BezierUtils::GetPoint(a, b, 0).x, 0, 1e-4);
  EXPECT_NEAR(BezierUtils::GetPoint(a, b, 2).x, 100, 1e-4);  // clamped to the end
  // Both handles lie at y = 50 with weight 3/8 each: 2 * 18.75 = 37.5.
  EXPECT_NEAR(BezierUtils::GetPoint(a, b, 0.5f).y, 37.5f, 1e-3);
  // At t = 0 the derivative is three times the first handle, 3 * 50.
  EXPECT_NEAR(BezierUtils::GetDirection(a, b, 0).y, 150, 1e-3);
}

}  // namespace
}  // namespace isle
