// Packs rectangles of whole cells into a grid of at most maxColumns columns: it grows to the right
// along the first row, opens a new row once it is more than half full, and fills gaps of earlier
// rows near the middle first.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace isle {

struct LayoutCell {
  std::int32_t U = 0;  // column
  std::int32_t V = 0;  // row
  friend bool operator==(const LayoutCell&, const LayoutCell&) = default;
  friend auto operator<=>(const LayoutCell&, const LayoutCell&) = default;
};

class DynamicLayoutGrid {
 public:
  static constexpr LayoutCell InvalidCell{-1, -1};

  explicit DynamicLayoutGrid(std::int32_t maxColumns);

  // The cell of the element's top-left corner; InvalidCell, logged, for an element wider than the
  // grid or of no size.
  LayoutCell InsertElement(std::int32_t width, std::int32_t height);
  // Columns and rows in use.
  LayoutCell CurrentSize() const { return {_columns + 1, _rows + 1}; }

 private:
  bool Fits(LayoutCell cell, std::int32_t width, std::int32_t height) const;
  void RebuildHints();

  std::set<LayoutCell> _occupiedIndices;
  std::vector<LayoutCell> _hintIndices;
  std::int32_t _maxColumns;
  std::int32_t _columns = 0;
  std::int32_t _rows = 0;
};

}  // namespace isle
