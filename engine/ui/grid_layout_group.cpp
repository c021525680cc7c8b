#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

// How many cells of this pitch fit in the length; at least one.
int CellsThatFit(float length, float cell, float spacing) {
  const float pitch = cell + spacing;
  if (!(pitch > 0)) return INT_MAX;
  const float count = std::floor((length + spacing + 0.001f) / pitch);
  return count >= 1 ? (count < static_cast<float>(INT_MAX) ? static_cast<int>(count) : INT_MAX) : 1;
}
}  // namespace

void GridLayoutGroup::SetStartCorner(Corner corner) {
  if (corner == _startCorner) return;
  _startCorner = corner;
  SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis axis) {
  if (axis == _startAxis) return;
  _startAxis = axis;
  SetDirty();
}

void GridLayoutGroup::SetCellSize(Vector2 size) {
  if (!std::isfinite(size.x) || !std::isfinite(size.y) || size == _cellSize) return;
  _cellSize = size;
  SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
  if (!std::isfinite(spacing.x) || !std::isfinite(spacing.y) || spacing == _spacing) return;
  _spacing = spacing;
  SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
  if (constraint == _constraint) return;
  _constraint = constraint;
  SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
  count = std::max(count, 1);
  if (count == _constraintCount) return;
  _constraintCount = count;
  SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren().size());
  int minColumns = 0, preferredColumns = 0;
  switch (_constraint) {
    case Constraint::FixedColumnCount:
      minColumns = preferredColumns = _constraintCount;
      break;
    case Constraint::FixedRowCount:
      minColumns = preferredColumns = CeilDiv(count, _constraintCount);
      break;
    case Constraint::Flexible:
      minColumns = 1;
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
      break;
  }
  const float pad = static_cast<float>(padding().horizontal());
  SetLayoutInputForAxis(pad + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                        pad + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren().size());
  int rows = 0;
  switch (_constraint) {
    case Constraint::FixedColumnCount:
      rows = CeilDiv(count, _constraintCount);
      break;
    case Constraint::FixedRowCount:
      rows = _constraintCount;
      break;
    case Constraint::Flexible: {
      const float width = rectTransform()->rect().width;
      const int columns =
          CellsThatFit(width - static_cast<float>(padding().horizontal()), _cellSize.x, _spacing.x);
      rows = CeilDiv(count, columns);
      break;
    }
  }
  const float height = static_cast<float>(padding().vertical()) + (_cellSize.y + _spacing.y) * static_cast<float>(rows) -
                       _spacing.y;
  SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  // Sizes are set in the horizontal pass, places in the vertical one: placing does not change any
  // child's size, so horizontal layout is still all done before vertical layout.
  if (axis == 0) {
    for (RectTransform* child : children) {
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(_cellSize);
    }
    return;
  }
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const Rect r = rectTransform()->rect();
  int columns = 1, rows = 1;
  if (_constraint == Constraint::FixedColumnCount) {
    columns = _constraintCount;
    rows = CeilDiv(count, columns);
  } else if (_constraint == Constraint::FixedRowCount) {
    rows = _constraintCount;
    columns = CeilDiv(count, rows);
  } else {
    columns = CellsThatFit(r.width - static_cast<float>(padding().horizontal()), _cellSize.x, _spacing.x);
    rows = CellsThatFit(r.height - static_cast<float>(padding().vertical()), _cellSize.y, _spacing.y);
  }
  const int cornerX = static_cast<int>(_startCorner) % 2;
  const int cornerY = static_cast<int>(_startCorner) / 2;
  int perLine = 0, actualColumns = 0, actualRows = 0;
  if (_startAxis == Axis::Horizontal) {
    perLine = columns;
    actualColumns = std::clamp(columns, 1, count);
    actualRows = std::clamp(rows, 1, CeilDiv(count, perLine));
  } else {
    perLine = rows;
    actualRows = std::clamp(rows, 1, count);
    actualColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
  }
  const Vector2 required{static_cast<float>(actualColumns) * _cellSize.x + static_cast<float>(actualColumns - 1) * _spacing.x,
                         static_cast<float>(actualRows) * _cellSize.y + static_cast<float>(actualRows - 1) * _spacing.y};
  const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int x = 0, y = 0;
    if (_startAxis == Axis::Horizontal) {
      x = i % perLine;
      y = i / perLine;
    } else {
      x = i / perLine;
      y = i % perLine;
    }
    if (cornerX == 1) x = actualColumns - 1 - x;
    if (cornerY == 1) y = actualRows - 1 - y;
    SetChildAlongAxis(children[static_cast<size_t>(i)], 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x),
                      _cellSize.x);
    SetChildAlongAxis(children[static_cast<size_t>(i)], 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y),
                      _cellSize.y);
  }
}

}  // namespace engine
