// Lays its children out in a row or a column: spacing between them; per axis, whether the group
// sets their sizes (control) and whether they share the room left over (force expand); optionally
// in reverse order.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return _spacing; }
  void SetSpacing(float spacing);
  bool childForceExpandWidth() const { return _childForceExpandWidth; }
  void SetChildForceExpandWidth(bool value) { Set(_childForceExpandWidth, value); }
  bool childForceExpandHeight() const { return _childForceExpandHeight; }
  void SetChildForceExpandHeight(bool value) { Set(_childForceExpandHeight, value); }
  bool childControlWidth() const { return _childControlWidth; }
  void SetChildControlWidth(bool value) { Set(_childControlWidth, value); }
  bool childControlHeight() const { return _childControlHeight; }
  void SetChildControlHeight(bool value) { Set(_childControlHeight, value); }
  bool reverseArrangement() const { return _reverseArrangement; }
  void SetReverseArrangement(bool value) { Set(_reverseArrangement, value); }

 protected:
  // isVertical: the children follow each other along the vertical axis.
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void Set(bool& field, bool value);
  void GetChildSizes(const RectTransform* child, int axis, bool control, bool expand, float& min, float& preferred,
                     float& flexible) const;

  float _spacing = 0;
  bool _childForceExpandWidth = true;
  bool _childForceExpandHeight = true;
  bool _childControlWidth = true;
  bool _childControlHeight = true;
  bool _reverseArrangement = false;
};

}  // namespace engine
