#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
  if (!std::isfinite(spacing) || spacing == _spacing) return;
  _spacing = spacing;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::Set(bool& field, bool value) {
  if (field == value) return;
  field = value;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, bool control, bool expand,
                                                    float& min, float& preferred, float& flexible) const {
  if (!control) {
    min = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
  const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // Across the row each child fills the group; along it their sizes add up.
  const bool across = isVertical != (axis == 1);
  const auto& children = rectChildren();
  for (const RectTransform* child : children) {
    float min = 0, preferred = 0, flexible = 0;
    GetChildSizes(child, axis, control, expand, min, preferred, flexible);
    if (across) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + _spacing;
      totalPreferred += preferred + _spacing;
      totalFlexible += flexible;
    }
  }
  if (!across && !children.empty()) {
    totalMin -= _spacing;
    totalPreferred -= _spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const RectTransform* own = rectTransform();
  const Rect r = own->rect();
  const float size = axis == 0 ? r.width : r.height;
  const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
  const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  const float alignment = GetAlignmentOnAxis(axis);
  const bool across = isVertical != (axis == 1);
  const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  const float innerSize = size - combinedPadding;
  const auto& children = rectChildren();

  if (across) {
    for (RectTransform* child : children) {
      float min = 0, preferred = 0, flexible = 0;
      GetChildSizes(child, axis, control, expand, min, preferred, flexible);
      const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
      const float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        SetChildAlongAxis(child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }

  float position = static_cast<float>(axis == 0 ? padding().left : padding().top);
  float flexibleShare = 0;
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    if (GetTotalFlexibleSize(axis) == 0) {
      position = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
    } else if (GetTotalFlexibleSize(axis) > 0) {
      flexibleShare = surplus / GetTotalFlexibleSize(axis);
    }
  }
  // Between the minimum and preferred totals, every child gets the same share of its own range.
  float toward = 0;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    toward = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.0f,
                        1.0f);
  }
  const size_t count = children.size();
  for (size_t k = 0; k < count; ++k) {
    RectTransform* child = children[_reverseArrangement ? count - 1 - k : k];
    float min = 0, preferred = 0, flexible = 0;
    GetChildSizes(child, axis, control, expand, min, preferred, flexible);
    const float childSize = min + (preferred - min) * toward + flexible * flexibleShare;
    if (control) {
      SetChildAlongAxis(child, axis, position, childSize);
    } else {
      const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
      SetChildAlongAxis(child, axis, position + (childSize - own) * alignment);
    }
    position += childSize + _spacing;
  }
}

}  // namespace engine
