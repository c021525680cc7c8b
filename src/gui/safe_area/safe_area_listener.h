// Elements that keep their edges inside the screen's safe area. Each listener converts the safe
// area into its root canvas's units and applies it its own way: moving a rectangle's edges by the
// insets on top of a padding (SafeAreaOffset), by what exceeds a margin the layout already leaves
// (SafeAreaRect), padding a layout group (SafeAreaSpacing) or a recycling list
// (RecyclerScrollRectSafeAreaHandler). They apply again on every safe-area change, every size
// change of the root canvas and every toggle.
#pragma once

#include "engine/base/event.h"
#include "engine/core/object_ref.h"
#include "engine/ui/rect_offset.h"
#include "src/gui/safe_area/root_canvas.h"

namespace engine {
class LayoutGroup;
class RectTransform;
}  // namespace engine

namespace isle {

class RecyclerScrollRectBase;

class SafeAreaListener : public RootCanvasListener {
 public:
  // Inactive listeners apply zero insets.
  void Toggle(bool isActive);
  bool isActive() const { return _isActive; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroy() override;
  void UpdateSafeArea();
  virtual void ApplySafeArea(const engine::RectOffset& safeAreaOffsets) = 0;

 private:
  void Unsubscribe();

  bool _isActive = true;
  engine::EventHandle _safeAreaHandle = 0;
  engine::EventHandle _sizeHandle = 0;
  engine::ObjectRef<RootCanvas> _subscribedCanvas;
};

struct SafeAreaSides {
  bool left = true;
  bool right = true;
  bool top = true;
  bool bottom = true;
};

class SafeAreaOffset : public SafeAreaListener {
 public:
  void Configure(engine::RectTransform* rect, engine::RectOffset padding, bool addSafeAreaToPadding,
                 SafeAreaSides sides) {
    _rect = rect;
    _padding = padding;
    _addSafeAreaToPadding = addSafeAreaToPadding;
    _sides = sides;
  }

 protected:
  void ApplySafeArea(const engine::RectOffset& insets) override;

 private:
  engine::RectOffset _padding;
  engine::RectTransform* _rect = nullptr;
  bool _addSafeAreaToPadding = true;
  SafeAreaSides _sides;
};

class SafeAreaSpacing : public SafeAreaListener {
 public:
  void Configure(engine::LayoutGroup* layoutGroup, engine::RectOffset padding, SafeAreaSides sides) {
    _layoutGroup = layoutGroup;
    _padding = padding;
    _sides = sides;
  }

 protected:
  void ApplySafeArea(const engine::RectOffset& insets) override;

 private:
  engine::RectOffset _padding;
  engine::LayoutGroup* _layoutGroup = nullptr;
  SafeAreaSides _sides;
};

struct SafeAreaMarginSide {
  bool enabled = true;
  int margin = 0;
};

// Hands the part of each inset beyond a margin to a recycling list as extra padding.
class RecyclerScrollRectSafeAreaHandler : public SafeAreaListener {
 public:
  void Configure(RecyclerScrollRectBase* list, SafeAreaMarginSide left, SafeAreaMarginSide right,
                 SafeAreaMarginSide top, SafeAreaMarginSide bottom) {
    _recyclerScrollRect = list;
    _left = left;
    _right = right;
    _top = top;
    _bottom = bottom;
  }
  void ToggleLeft(bool enable);
  void ToggleRight(bool enable);
  void ToggleTop(bool enable);
  void ToggleBottom(bool enable);

 protected:
  void ApplySafeArea(const engine::RectOffset& insets) override;

 private:
  RecyclerScrollRectBase* _recyclerScrollRect = nullptr;
  SafeAreaMarginSide _left, _right, _top, _bottom;
};

}  // namespace isle
