/*
 * Places each element at the first hint cell where it fits, or else at the start of a new row.
 * InsertElement() marks the cells, widens the used area and calls RebuildHints(), so the next call
 * finds its candidates sorted by distance. _columns and _rows hold the highest index in use, not a
 * count.
 */
#include "src/economy/building_packs/dynamic_layout_grid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace isle {

namespace {
// Rows beyond this many are refused, so a bad size cannot make the grid unbounded.
constexpr std::int32_t kMaxRows = 1000;
}  // namespace

DynamicLayoutGrid::DynamicLayoutGrid(std::int32_t maxColumns) : _hintIndices{{0, 0}}, _maxColumns(maxColumns) {}

// Only the right edge is bounded; downwards the grid is open, so height matters only for overlaps.
bool DynamicLayoutGrid::Fits(LayoutCell cell, std::int32_t width, std::int32_t height) const {
  if (cell.U < 0 || cell.V < 0 || cell.U + width > _maxColumns) return false;
  for (std::int32_t i = 0; i < width; ++i) {
    for (std::int32_t j = 0; j < height; ++j) {
      if (_occupiedIndices.contains({cell.U + i, cell.V + j})) return false;
    }
  }
  return true;
}

LayoutCell DynamicLayoutGrid::InsertElement(std::int32_t width, std::int32_t height) {
  if (width > _maxColumns) {
    engine::Log::Error("Item is too large to fit on the grid: " + std::to_string(width) + " > " +
                       std::to_string(_maxColumns));
    return InvalidCell;
  }
  if (width < 1 || height < 1 || height > kMaxRows) {
    engine::Log::Error("Item has no size to place on the grid: " + std::to_string(width) + " x " +
                       std::to_string(height));
    return InvalidCell;
  }
  // This fallback cannot overlap anything, since no cell below _rows is taken, and the width was
  // checked above.
  LayoutCell cell{0, _rows + 1};
  for (const LayoutCell& hint : _hintIndices) {
    if (Fits(hint, width, height)) {
      cell = hint;
      break;
    }
  }
  for (std::int32_t i = 0; i < width; ++i) {
    for (std::int32_t j = 0; j < height; ++j) _occupiedIndices.insert({cell.U + i, cell.V + j});
  }
  _columns = std::max(_columns, cell.U + width - 1);
  _rows = std::max(_rows, cell.V + height - 1);
  RebuildHints();
  return cell;
}

void DynamicLayoutGrid::RebuildHints() {
  _hintIndices.clear();
  if (_columns < _maxColumns) _hintIndices.push_back({_columns + 1, 0});
  if (_columns > _maxColumns / 2) _hintIndices.push_back({0, _rows + 1});
  // At most one gap a row becomes a hint, its leftmost. The last used row and the last used column
  // are not searched.
  for (std::int32_t row = 0; row < _rows; ++row) {
    for (std::int32_t column = 0; column < _columns; ++column) {
      if (!_occupiedIndices.contains({column, row})) {
        _hintIndices.push_back({column, row});
        break;
      }
    }
  }
  // With _columns at 3 the middle is column 1, so cell (2, 1) at distance 1.41 comes before (0, 3)
  // at 3.16. Equal distances keep the order in which the hints were added.
  const std::int32_t middle = _columns / 2;
  std::stable_sort(_hintIndices.begin(), _hintIndices.end(), [middle](const LayoutCell& a, const LayoutCell& b) {
    auto distance = [middle](const LayoutCell& c) {
      return std::hypot(static_cast<double>(c.U - middle), static_cast<double>(c.V));
    };
    return distance(a) < distance(b);
  });
}

}  // namespace isle
