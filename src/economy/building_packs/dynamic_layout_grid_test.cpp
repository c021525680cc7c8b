/*
 * Checks the grid from outside, through the returned cells and the size in use. Place() runs a
 * whole list of elements through a fresh grid, so a case depends on its own sizes and their order
 * alone.
 */
#include "src/economy/building_packs/dynamic_layout_grid.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/testing/log_capture.h"

namespace isle {
namespace {

struct Size {
  std::int32_t w;
  std::int32_t h;
};

// The order of sizes matters, as each element changes the hints for the next. The size is written
// only when a pointer is given.
std::vector<LayoutCell> Place(std::int32_t columns, const std::vector<Size>& sizes, LayoutCell* size = nullptr) {
  DynamicLayoutGrid grid(columns);
  std::vector<LayoutCell> cells;
  for (const Size& s : sizes) cells.push_back(grid.InsertElement(s.w, s.h));
  if (size != nullptr) *size = grid.CurrentSize();
  return cells;
}

TEST(DynamicLayoutGridTest, PlacesElementsAlongTheFirstRowThenFillsBelowNearTheMiddle) {
  struct Case {
    const char* name;
    std::int32_t columns;
    std::vector<Size> sizes;
    std::vector<LayoutCell> expected;
    LayoutCell size;
  };
  // In the second case the 3-wide element would need columns 3 to 5 of 4, so it falls back to row
  // 2, below the first one's two rows. That gives 3 columns and 4 rows in use.
  const Case cases[] = {
      {"a landmark first, then five single cells", 4, {{2, 2}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
       // The last row is not searched for gaps, so the fourth opens a row and the fifth fills the gap.
       {{0, 0}, {2, 0}, {3, 0}, {0, 2}, {2, 1}, {0, 3}}, {4, 4}},
      {"two large elements that do not fit side by side", 4, {{3, 2}, {3, 2}}, {{0, 0}, {0, 2}}, {3, 4}},
      {"two single cells use two of four columns", 4, {{1, 1}, {1, 1}}, {{0, 0}, {1, 0}}, {2, 1}},
      {"a row more than half full opens the next row", 2, {{1, 1}, {1, 1}, {1, 1}}, {{0, 0}, {1, 0}, {0, 1}}, {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutCell size;
    EXPECT_EQ(Place(c.columns, c.sizes, &size), c.expected);
    EXPECT_EQ(size, c.size);
  }
}

TEST(DynamicLayoutGridTest, AnElementWiderThanTheGridOrWithoutSizeIsRefusedAndLogged) {
  engine::testing::LogCapture log;
  DynamicLayoutGrid grid(4);
  EXPECT_EQ(grid.InsertElement(5, 1), DynamicLayoutGrid::InvalidCell);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Item is too large to fit on the grid: 5 > 4"));
  EXPECT_EQ(grid.InsertElement(0, 1), DynamicLayoutGrid::InvalidCell);
  // A negative height takes the same refusal as a zero width.
  EXPECT_EQ(grid.InsertElement(1, -3), DynamicLayoutGrid::InvalidCell);
  // Nothing was placed: the next element still takes the first cell.
  EXPECT_EQ(grid.InsertElement(1, 1), (LayoutCell{0, 0}));
}

}  // namespace
}  // namespace isle
