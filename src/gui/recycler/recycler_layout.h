// Where every element of a recycling list lies inside its scrolled content: a grid whose columns are
// as wide as their widest element and whose rows are as high as their highest, computed once per
// list. Coordinates are interface units relative to the content's anchor point (also its pivot),
// x to the right and y upwards.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/vector.h"
#include "engine/render/rect.h"
#include "engine/ui/rect_offset.h"

namespace isle {

struct Enums {
  enum class ScrollDirection : std::int32_t { Horizontal = 0, Vertical = 1 };
  // The order in which consecutive elements fill the grid.
  enum class LayoutDirection : std::int32_t { TopToBottom = 0, LeftToRight = 1 };
};

// Every element type shown in a recycling list has a size.
class IRecyclerElement {
 public:
  virtual ~IRecyclerElement() = default;
  virtual engine::Vector2 Size() const = 0;
};

// Nine-way anchors are numbered row by row from the upper left (0) to the lower right (8); any other
// value counts as the middle on both axes.
struct Utilities {
  static engine::Vector2 TextAnchorToAnchor(int anchor);
  // Horizontal lists start at the left edge and are aligned vertically.
  static engine::Vector2 GetHorizontalContentAnchor(int alignment);
  // Vertical lists start at the top edge and are aligned horizontally.
  static engine::Vector2 GetVerticalContentAnchor(int alignment);
};

struct RecyclerGridSize {
  int columns = 0;
  int rows = 0;
  friend bool operator==(const RecyclerGridSize&, const RecyclerGridSize&) = default;
};

// The grid of one layout: what the list needs to find the visible cells without visiting every
// element. Column left edges grow, row lower edges fall.
struct RecyclerLayoutGrid {
  Enums::LayoutDirection layoutDirection = Enums::LayoutDirection::TopToBottom;
  // The first column stands rightmost, as a language written right to left reads.
  bool rightToLeft = false;
  RecyclerGridSize size;
  std::vector<float> columnX, columnWidth;
  std::vector<float> rowY, rowHeight;

  // The element index in a cell, or -1 past the last element.
  std::int64_t IndexAt(int column, int row, std::size_t count) const;
  // The columns and rows whose cells overlap the window strictly, as half-open ranges.
  std::pair<int, int> ColumnsOverlapping(float left, float right) const;
  std::pair<int, int> RowsOverlapping(float bottom, float top) const;
};

// Everything of a layout except the elements themselves.
struct RecyclerLayoutGeometry {
  engine::Vector2 size;
  engine::Vector2 anchor;
  std::vector<engine::Rect> elementRects;
  std::vector<engine::Rect> cellRects;
  RecyclerLayoutGrid grid;
};

struct RecyclerLayoutSettings {
  Enums::ScrollDirection scrollDirection = Enums::ScrollDirection::Horizontal;
  Enums::LayoutDirection layoutDirection = Enums::LayoutDirection::TopToBottom;
  int contentAlignment = 4;
  int cells = 1;
  engine::RectOffset padding;
  int elementAlignment = 4;
  bool forceExpand = false;
  engine::Vector2 spacing;
  bool rightToLeft = false;
};

// The computation behind RecyclerScrollRectLayoutUtility, on the elements' sizes alone.
struct RecyclerLayoutCalculator {
  static RecyclerGridSize GetGridSize(Enums::ScrollDirection direction, std::size_t count, int cells);
  static std::pair<int, int> GetIndex(Enums::LayoutDirection direction, std::size_t index, RecyclerGridSize grid);
  static engine::Rect AlignElementInCell(int elementAlignment, engine::Vector2 elementSize, engine::Rect cell);
  static engine::Vector2 GetContentAnchor(Enums::ScrollDirection direction, int contentAlignment);
  // From the anchor point to the content's upper-left corner.
  static engine::Vector2 GetContentOffset(engine::Vector2 anchor, engine::Vector2 contentSize);
  static RecyclerLayoutGeometry Calculate(std::span<const engine::Vector2> sizes, const RecyclerLayoutSettings& settings);
};

template <class TElement>
struct RecyclerLayoutElement {
  TElement Element;
  engine::Rect ElementRect;
  engine::Rect CellRect;
};

template <class TElement>
class RecyclerLayoutData {
 public:
  RecyclerLayoutData() = default;
  RecyclerLayoutData(RecyclerLayoutGeometry geometry, std::vector<RecyclerLayoutElement<TElement>> elements)
      : _geometry(std::move(geometry)), _elements(std::move(elements)) {}

  engine::Vector2 Size() const { return _geometry.size; }
  engine::Vector2 Anchor() const { return _geometry.anchor; }
  const std::vector<RecyclerLayoutElement<TElement>>& LayoutElements() const { return _elements; }
  const RecyclerLayoutGeometry& Geometry() const { return _geometry; }

  engine::Vector2 GetPositionRelativeToContentBottomLeft(const RecyclerLayoutElement<TElement>& element) const {
    return {Size().x * Anchor().x + element.ElementRect.x, Size().y * Anchor().y + element.ElementRect.y};
  }
  // From the content's left edge to the element's left edge, and from its top edge down to the
  // element's top edge.
  engine::Vector2 GetPositionRelativeToContentTopLeft(const RecyclerLayoutElement<TElement>& element) const {
    const engine::Vector2 p = GetPositionRelativeToContentBottomLeft(element);
    return {p.x, Size().y - p.y - element.ElementRect.height};
  }

 private:
  RecyclerLayoutGeometry _geometry;
  std::vector<RecyclerLayoutElement<TElement>> _elements;
};

// TElement has Size() (an IRecyclerElement value) or points to something that has.
template <class TElement>
struct RecyclerScrollRectLayoutUtility {
  static engine::Vector2 SizeOf(const TElement& element) {
    if constexpr (requires { element.Size(); }) {
      return element.Size();
    } else {
      return element->Size();
    }
  }

  static RecyclerLayoutData<TElement> CalculateLayout(const std::vector<TElement>& elements,
                                                      Enums::ScrollDirection scrollDirection,
                                                      Enums::LayoutDirection layoutDirection, int contentAlignment,
                                                      int cells, engine::RectOffset padding, int elementAlignment,
                                                      bool forceExpand, engine::Vector2 spacing,
                                                      bool rightToLeft = false) {
    std::vector<engine::Vector2> sizes;
    sizes.reserve(elements.size());
    for (const TElement& element : elements) sizes.push_back(SizeOf(element));
    RecyclerLayoutGeometry geometry = RecyclerLayoutCalculator::Calculate(
        sizes, {scrollDirection, layoutDirection, contentAlignment, cells, padding, elementAlignment, forceExpand,
                spacing, rightToLeft});
    std::vector<RecyclerLayoutElement<TElement>> layoutElements;
    layoutElements.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
      layoutElements.push_back({elements[i], geometry.elementRects[i], geometry.cellRects[i]});
    }
    return RecyclerLayoutData<TElement>(std::move(geometry), std::move(layoutElements));
  }
};

}  // namespace isle
