// The base of the layout groups: padding, where the children sit when they do not fill the group,
// the list of children it lays out (active ones that do not ignore layout), and the sizes it asks
// for itself, so that groups nest.
#pragma once

#include <vector>

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  const RectOffset& padding() const { return _padding; }
  void SetPadding(RectOffset padding);
  TextAnchor childAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment);

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return _totalMin[0]; }
  float preferredWidth() const override { return _totalPreferred[0]; }
  float flexibleWidth() const override { return _totalFlexible[0]; }
  float minHeight() const override { return _totalMin[1]; }
  float preferredHeight() const override { return _totalPreferred[1]; }
  float flexibleHeight() const override { return _totalFlexible[1]; }

  // Asks for a rebuild (next frame when asked during one).
  void SetDirty();

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnRectTransformDimensionsChange() override;
  void OnTransformChildrenChanged() override { SetDirty(); }
  void OnTransformParentChanged() override { SetDirty(); }

  const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
  float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
  float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
  float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // The offset from the group's start edge (left or top) of content that needs this much room.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Positions (and sizes) a child along an axis, measured from the left or top edge.
  static void SetChildAlongAxis(RectTransform* child, int axis, float position);
  static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size);
  bool isRootLayoutGroup() const;

 private:
  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  std::vector<RectTransform*> _rectChildren;
  float _totalMin[2] = {0, 0};
  float _totalPreferred[2] = {0, 0};
  float _totalFlexible[2] = {0, 0};
};

}  // namespace engine
