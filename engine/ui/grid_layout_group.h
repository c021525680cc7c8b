// Lays its children out in a grid of equal cells, filling rows (or columns) from a start corner;
// the number of columns or rows can be fixed, or follows from the group's size.
#pragma once

#include "engine/base/vector.h"
#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Corner startCorner() const { return _startCorner; }
  void SetStartCorner(Corner corner);
  Axis startAxis() const { return _startAxis; }
  void SetStartAxis(Axis axis);
  Vector2 cellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size);
  Vector2 spacing() const { return _spacing; }
  void SetSpacing(Vector2 spacing);
  Constraint constraint() const { return _constraint; }
  void SetConstraint(Constraint constraint);
  int constraintCount() const { return _constraintCount; }
  // At least 1.
  void SetConstraintCount(int count);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void SetCellsAlongAxis(int axis);

  Corner _startCorner = Corner::UpperLeft;
  Axis _startAxis = Axis::Horizontal;
  Vector2 _cellSize{100, 100};
  Vector2 _spacing;
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace engine
