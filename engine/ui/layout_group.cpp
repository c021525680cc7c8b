/*
 * Shared groundwork for layout groups: it collects the children to place, holds the totals a group
 * reports per axis (index 0 horizontal, 1 vertical) and turns distances from the left or top edge
 * into child positions. The horizontal calculation refills the child list, so it has to run before
 * anything reads rectChildren().
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutGroup::SetPadding(RectOffset padding) {
  if (padding == _padding) return;
  _padding = padding;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  if (alignment == _childAlignment) return;
  _childAlignment = alignment;
  SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  _rectChildren.clear();
  const RectTransform* own = rectTransform();
  if (own == nullptr || !gameObject()->activeInHierarchy()) return;
  for (RectTransform* rect : own->ChildRects()) {
    // The group itself is known to be active in the hierarchy here, so a child's own flag is
    // enough.
    if (rect == nullptr || !rect->gameObject()->activeSelf() || LayoutUtility::IgnoresLayout(rect)) continue;
    _rectChildren.push_back(rect);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  _totalMin[axis] = totalMin;
  _totalPreferred[axis] = totalPreferred;
  _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalAlignment(_childAlignment) : VerticalAlignment(_childAlignment);
}

// Alignment shifts the content by its share of the space left over. For 170 of content in a width
// of 400 with padding 10 and 20, the surplus is 200, and centring starts at 10 + 100 = 110.
// Content that is too large makes the surplus negative, so any alignment other than the start edge
// moves it back past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const RectTransform* rect = rectTransform();
  const Rect r = rect != nullptr ? rect->rect() : Rect{};
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.horizontal() : _padding.vertical());
  const float available = axis == 0 ? r.width : r.height;
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position) {
  if (child == nullptr) return;
  Vector2 min = child->anchorMin(), max = child->anchorMax();
  if (axis == 0) {
    min.x = max.x = 0;
  } else {
    min.y = max.y = 1;
  }
  // Both anchors now sit on one edge, which makes sizeDelta the child's actual size on this axis
  // for the sums below.
  child->SetAnchors(min, max);
  Vector2 anchored = child->anchoredPosition();
  const Vector2 size = child->sizeDelta();
  const Vector2 pivot = child->pivot();
  if (axis == 0) {
    anchored.x = position + size.x * pivot.x;
  } else {
    // Positions count downwards but anchored y counts upwards from the top edge: position 5,
    // height 30 and pivot 0.5 give -5 - 15 = -20.
    anchored.y = -position - size.y * (1 - pivot.y);
  }
  child->SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
  if (child == nullptr) return;
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

bool LayoutGroup::isRootLayoutGroup() const {
  const Transform* parent = transform()->parent();
  if (parent == nullptr) return true;
  const RectTransform* parentRect = rectTransform() != nullptr ? rectTransform()->parentRect() : nullptr;
  if (parentRect == nullptr) return true;
  for (const auto& [component, group] : parentRect->components().groups) {
    if (component->isActiveAndEnabled()) return false;
  }
  return true;
}

void LayoutGroup::OnRectTransformDimensionsChange() {
  // Inside a group, the outer group lays this one out with the rest of its tree.
  if (isRootLayoutGroup()) SetDirty();
}

void LayoutGroup::SetDirty() {
  if (gameObject() == nullptr || CanvasUpdateRegistry::IsRebuildingLayout()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine
