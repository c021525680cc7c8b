// What a player sees of a sideways recycling row too long for its window, read in either direction:
// it scrolls, its first element stands at the window's reading start (the right end when read from
// the right) and the second follows it, the last waiting out of sight.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/recycler/recycler_scroll_rect_base.h"

namespace isle::testing {

inline void ExpectRowReadsFromItsStart(const RecyclerScrollRectBase& row, std::size_t count, bool rightToLeft) {
  EXPECT_EQ(row.rightToLeft(), rightToLeft);
  EXPECT_TRUE(row.enabled()) << "more elements than fit: the row scrolls";
  ASSERT_NE(row.ViewAt(0), nullptr) << "the first element shows at first";
  ASSERT_NE(row.ViewAt(1), nullptr);
  EXPECT_EQ(row.ViewAt(count - 1), nullptr);
  const auto corners = [](const engine::Component* part) {
    return part->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
  };
  EXPECT_EQ(corners(row.ViewAt(0))[0].x > corners(row.ViewAt(1))[0].x, rightToLeft)
      << "the second element follows the first";
  const float fromStart = rightToLeft ? corners(&row)[2].x - corners(row.ViewAt(0))[2].x
                                      : corners(row.ViewAt(0))[0].x - corners(&row)[0].x;
  EXPECT_LT(fromStart, 40) << "the row opens at its reading start";
}

}  // namespace isle::testing
