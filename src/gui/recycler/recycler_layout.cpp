/*
 * Turns a list of element sizes into cell and element rectangles, and answers later which cells a
 * scroll window touches. Calculate fixes the grid size, measures each column and row, adds up
 * their edges from the content anchor, and then places the elements with the same GetIndex mapping
 * it measured with. The grid it stores lets IndexAt and the two overlap searches work without the
 * elements. Column data is kept in screen order, so right-to-left mirroring appears both in
 * Calculate and in IndexAt, and the two must agree.
 */
#include "src/gui/recycler/recycler_layout.h"

#include <algorithm>

namespace isle {

namespace {
// The remainder by 3 picks left, middle or right: anchor 5 gives 2 and so 1.0.
float XFraction(int anchor) {
  if (anchor < 0 || anchor > 8) return 0.5f;
  return static_cast<float>(anchor % 3) * 0.5f;
}
// Anchors count downwards while y points up, hence the subtraction: anchor 7 lies in row 2 and
// gives 0.
float YFraction(int anchor) {
  if (anchor < 0 || anchor > 8) return 0.5f;
  return 1.0f - static_cast<float>(anchor / 3) * 0.5f;
}
}  // namespace

engine::Vector2 Utilities::TextAnchorToAnchor(int anchor) { return {XFraction(anchor), YFraction(anchor)}; }
engine::Vector2 Utilities::GetHorizontalContentAnchor(int alignment) { return {0, YFraction(alignment)}; }
engine::Vector2 Utilities::GetVerticalContentAnchor(int alignment) { return {XFraction(alignment), 1}; }

// The inverse of GetIndex, after undoing the mirroring: with three columns, shown column 0 is
// column 2 in reading order. The product is taken in 64 bits so that it cannot overflow an int.
// The last line may be partly filled: five elements in 2 columns by 3 rows leave cell (1, 2) with
// index 5, which gives -1.
std::int64_t RecyclerLayoutGrid::IndexAt(int shownColumn, int row, std::size_t count) const {
  const int column = rightToLeft ? size.columns - 1 - shownColumn : shownColumn;
  const std::int64_t index = layoutDirection == Enums::LayoutDirection::LeftToRight
                                 ? std::int64_t{row} * size.columns + column
                                 : std::int64_t{column} * size.rows + row;
  return index < static_cast<std::int64_t>(count) ? index : -1;
}

std::pair<int, int> RecyclerLayoutGrid::ColumnsOverlapping(float left, float right) const {
  // Left edges grow with the column, so both ends are found by halving.
  const int count = static_cast<int>(columnX.size());
  int first = 0;
  for (int lo = 0, hi = count; lo < hi;) {
    const int mid = (lo + hi) / 2;
    // Tests the right edge, so right edges must be in ascending order too. A column that ends
    // exactly at the window's left edge is left out.
    if (columnX[mid] + columnWidth[mid] > left) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
    first = lo;
  }
  // Searching from first onwards keeps the end from falling before it. For columns 100 wide at 0
  // and 110, a window from 102 to 108 lies in the gap and gives the empty range {1, 1}.
  const auto end = std::partition_point(columnX.begin() + first, columnX.end(), [&](float x) { return x < right; });
  return {first, static_cast<int>(end - columnX.begin())};
}

std::pair<int, int> RecyclerLayoutGrid::RowsOverlapping(float bottom, float top) const {
  // Lower edges fall with the row: rows above the window come first, then those that overlap it.
  const int count = static_cast<int>(rowY.size());
  int first = count;
  for (int lo = 0, hi = count; lo < hi;) {
    const int mid = (lo + hi) / 2;
    if (rowY[mid] < top) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
    first = lo;
  }
  // Preset for the case where no row lies below the window's top and the loop does not run; the
  // range is then empty.
  int end = first;
  for (int lo = first, hi = count; lo < hi;) {
    const int mid = (lo + hi) / 2;
    // Lower edge plus height is the row's top edge, so rows are taken while their top is still
    // above the window's bottom.
    if (rowY[mid] + rowHeight[mid] > bottom) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
    end = lo;
  }
  return {first, end};
}

RecyclerGridSize RecyclerLayoutCalculator::GetGridSize(Enums::ScrollDirection direction, std::size_t count,
                                                       int cells) {
  // A cell count below 1 is treated as 1, which also keeps the division below valid.
  const int c = std::max(cells, 1);
  // Rounds up: 7 elements with 2 cells need 4 lines, giving 2 columns by 4 rows when scrolling
  // vertically and 4 by 2 when scrolling horizontally.
  const int lines = static_cast<int>((count + static_cast<std::size_t>(c) - 1) / static_cast<std::size_t>(c));
  if (direction == Enums::ScrollDirection::Vertical) return {c, lines};
  return {lines, c};
}

// Returns column and row in reading order, before any mirroring. The grid must have at least one
// column and one row, as GetGridSize gives for a non-empty list.
std::pair<int, int> RecyclerLayoutCalculator::GetIndex(Enums::LayoutDirection direction, std::size_t index,
                                                       RecyclerGridSize grid) {
  const auto i = static_cast<std::int64_t>(index);
  if (direction == Enums::LayoutDirection::LeftToRight) {
    return {static_cast<int>(i % grid.columns), static_cast<int>(i / grid.columns)};
  }
  return {static_cast<int>(i / grid.rows), static_cast<int>(i % grid.rows)};
}

// Offsets are measured from the cell's lower-left corner, where an alignment outside 0 to 8 leaves
// the element. A 40 by 20 element centred in a 100 by 50 cell moves by 30 and 15. The size is not
// clamped, so an element larger than its cell sticks out.
engine::Rect RecyclerLayoutCalculator::AlignElementInCell(int elementAlignment, engine::Vector2 elementSize,
                                                          engine::Rect cell) {
  float dx = 0;
  float dy = 0;
  if (elementAlignment >= 0 && elementAlignment <= 8) {
    const int column = elementAlignment % 3;
    const int row = elementAlignment / 3;
    dx = column == 1 ? (cell.width - elementSize.x) / 2 : column == 2 ? cell.width - elementSize.x : 0;
    dy = row == 0 ? cell.height - elementSize.y : row == 1 ? (cell.height - elementSize.y) / 2 : 0;
  }
  return {cell.x + dx, cell.y + dy, elementSize.x, elementSize.y};
}

engine::Vector2 RecyclerLayoutCalculator::GetContentAnchor(Enums::ScrollDirection direction, int contentAlignment) {
  return direction == Enums::ScrollDirection::Vertical ? Utilities::GetVerticalContentAnchor(contentAlignment)
                                                       : Utilities::GetHorizontalContentAnchor(contentAlignment);
}

// With anchor (0.5, 1) and a 200 by 400 content, the upper-left corner lies at (-100, 0).
engine::Vector2 RecyclerLayoutCalculator::GetContentOffset(engine::Vector2 anchor, engine::Vector2 contentSize) {
  return {-anchor.x * contentSize.x, (1 - anchor.y) * contentSize.y};
}

RecyclerLayoutGeometry RecyclerLayoutCalculator::Calculate(std::span<const engine::Vector2> sizes,
                                                           const RecyclerLayoutSettings& settings) {
  RecyclerLayoutGeometry result;
  const std::size_t n = sizes.size();
  result.grid.layoutDirection = settings.layoutDirection;
  result.grid.rightToLeft = settings.rightToLeft;
  // An empty list stops here, since the first column and row accessed below would not exist.
  if (n < 1) return result;

  const RecyclerGridSize gridSize = GetGridSize(settings.scrollDirection, n, settings.cells);
  RecyclerLayoutGrid& grid = result.grid;
  grid.size = gridSize;
  // A column without elements keeps width 0 but still takes its spacing. Four elements filling top
  // to bottom in a vertical list of 3 cells make 2 rows, and the third column stays empty.
  grid.columnWidth.assign(static_cast<std::size_t>(gridSize.columns), 0);
  grid.rowHeight.assign(static_cast<std::size_t>(gridSize.rows), 0);
  for (std::size_t i = 0; i < n; ++i) {
    const auto [column, row] = GetIndex(settings.layoutDirection, i, gridSize);
    float& width = grid.columnWidth[static_cast<std::size_t>(column)];
    float& height = grid.rowHeight[static_cast<std::size_t>(row)];
    width = std::max(width, sizes[i].x);
    height = std::max(height, sizes[i].y);
  }
  // Widths and left edges are kept in the order the columns stand on screen.
  if (settings.rightToLeft) std::reverse(grid.columnWidth.begin(), grid.columnWidth.end());

  float totalWidth = 0;
  for (float w : grid.columnWidth) totalWidth += w;
  float totalHeight = 0;
  for (float h : grid.rowHeight) totalHeight += h;
  const engine::RectOffset& padding = settings.padding;
  const float W = totalWidth + settings.spacing.x * static_cast<float>(gridSize.columns - 1) +
                  static_cast<float>(padding.left + padding.right);
  const float H = totalHeight + settings.spacing.y * static_cast<float>(gridSize.rows - 1) +
                  static_cast<float>(padding.top + padding.bottom);
  const engine::Vector2 anchor = GetContentAnchor(settings.scrollDirection, settings.contentAlignment);

  grid.columnX.resize(grid.columnWidth.size());
  // The anchor is the origin: with W 200, anchor x 0.5 and left padding 10, the first column
  // starts at -90.
  grid.columnX[0] = static_cast<float>(padding.left) - W * anchor.x;
  for (std::size_t j = 1; j < grid.columnX.size(); ++j) {
    grid.columnX[j] = grid.columnX[j - 1] + grid.columnWidth[j - 1] + settings.spacing.x;
  }
  grid.rowY.resize(grid.rowHeight.size());
  // H * (1 - anchor.y) is the content's top edge. Row positions are lower edges, so the row's own
  // height comes off as well: with anchor y 1, top padding 10 and a height of 50, the first row
  // lies at -60.
  grid.rowY[0] = H * (1 - anchor.y) - grid.rowHeight[0] - static_cast<float>(padding.top);
  for (std::size_t j = 1; j < grid.rowY.size(); ++j) {
    grid.rowY[j] = grid.rowY[j - 1] - grid.rowHeight[j] - settings.spacing.y;
  }

  result.elementRects.reserve(n);
  result.cellRects.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto [column, row] = GetIndex(settings.layoutDirection, i, gridSize);
    // GetIndex counts in reading order but the column vectors are in screen order, so column 0 of
    // three reads entry 2 when mirrored.
    const auto c = static_cast<std::size_t>(settings.rightToLeft ? gridSize.columns - 1 - column : column);
    const auto r = static_cast<std::size_t>(row);
    const engine::Rect cell{grid.columnX[c], grid.rowY[r], grid.columnWidth[c], grid.rowHeight[r]};
    result.cellRects.push_back(cell);
    result.elementRects.push_back(settings.forceExpand ? cell
                                                       : AlignElementInCell(settings.elementAlignment, sizes[i], cell));
  }
  result.size = {W, H};
  result.anchor = anchor;
  return result;
}

}  // namespace isle
