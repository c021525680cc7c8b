/*
 * Checks the edge and anchor setters by reading back the raw corners of a child rectangle,
 * stretched over its parent first. Later steps build on the values left by earlier ones.
 */
#include "src/foundations/geometry/layout_rect_extensions.h"

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/ui/rect_transform.h"

namespace isle {
namespace {

TEST(LayoutRectExtensions, EdgesAreMeasuredInwardsFromTheAnchors) {
  engine::Loop loop;
  engine::RectTransform* parent = engine::RectTransform::Create("Parent");
  engine::RectTransform* rect = engine::RectTransform::Create("Rect", parent);
  LayoutRectExtensions::SetAnchors(*rect, 0, 1, 0, 1);
  EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0, 0}));
  EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 1}));

  // Four different values expose a swapped edge: left 10 and bottom 40 form the min corner, right
  // 20 and top 30 the negated max corner.
  LayoutRectExtensions::SetOffsets(*rect, RectOffsetFloat{10, 20, 30, 40});
  EXPECT_EQ(rect->offsetMin(), (engine::Vector2{10, 40}));
  EXPECT_EQ(rect->offsetMax(), (engine::Vector2{-20, -30}));

  LayoutRectExtensions::SetLeft(*rect, 1);
  LayoutRectExtensions::SetRight(*rect, 2);
  LayoutRectExtensions::SetTop(*rect, 3);
  // Bottom shares a corner with left, so the 1 set above must survive this call.
  LayoutRectExtensions::SetBottom(*rect, 4);
  EXPECT_EQ(rect->offsetMin(), (engine::Vector2{1, 4}));
  EXPECT_EQ(rect->offsetMax(), (engine::Vector2{-2, -3}));

  LayoutRectExtensions::SetOffsets(*rect, engine::RectOffset{5, 6, 7, 8});
  EXPECT_EQ(rect->offsetMin(), (engine::Vector2{5, 8}));
  EXPECT_EQ(rect->offsetMax(), (engine::Vector2{-6, -7}));

  LayoutRectExtensions::SetAnchorsX(*rect, 0.25f, 0.75f);
  // Must leave the x range just set untouched.
  LayoutRectExtensions::SetAnchorsY(*rect, 0.5f, 0.5f);
  EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0.25f, 0.5f}));
  EXPECT_EQ(rect->anchorMax(), (engine::Vector2{0.75f, 0.5f}));
}

}  // namespace
}  // namespace isle
