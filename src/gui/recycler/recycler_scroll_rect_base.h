// A scroll view for long lists: it lays every element out once and keeps views only for the
// elements that overlap the viewport, taking them from a pool of idle copies of one template and
// giving them back when their element scrolls out. Finding the visible elements costs the
// logarithm of the list's length plus the views on screen, so a flung list of any length costs
// the same per frame. RecyclerScrollRect<TElement, TElementView> binds the views to elements.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/vector.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/scroll_rect.h"
#include "src/gui/recycler/recycler_layout.h"

namespace isle {

class RecyclerScrollRectBase : public engine::ScrollRect {
 public:
  using ScrollToElementEventHandler = std::function<void()>;

  // Set by the builder before the list is initialised.
  void SetScrollDirection(Enums::ScrollDirection direction) { _scrollDirection = direction; }
  void SetLayoutDirection(Enums::LayoutDirection direction) { _layoutDirection = direction; }
  void SetContentAlignment(int alignment) { _contentAlignment = alignment; }
  // Also the padding in use until extra insets are given.
  void SetPadding(engine::RectOffset padding);
  void SetSpacing(engine::Vector2 spacing) { _spacing = spacing; }
  void SetElementAlignment(int alignment) { _elementAlignment = alignment; }
  void SetForceExpand(bool forceExpand) { _forceExpand = forceExpand; }
  // Columns from the right, a list that scrolls sideways starts at its right end and a list too
  // short to scroll keeps to the other side of its alignment; takes effect at the next
  // initialisation.
  void SetRightToLeft(bool rightToLeft) { _rightToLeft = rightToLeft; }
  bool rightToLeft() const { return _rightToLeft; }
  // Takes the direction from the current language at every initialisation, so a list built once
  // reads as the language shown when it is filled.
  void SetFollowsReadingDirection(bool follows) { _followsReadingDirection = follows; }

  bool IsInitialized() const { return _initialized; }
  virtual void Deinitialize();
  // The padding actually used: the builder's padding plus these extra insets, side by side.
  void UpdateDynamicPadding(engine::RectOffset extra);
  engine::RectOffset dynamicPadding() const { return _dynamicPadding; }
  void ToggleScrolling(bool active) { _userScrollingEnabled = active; }
  bool userScrollingEnabled() const { return _userScrollingEnabled; }
  void SetColumns(int columns);
  int columns() const { return _columns; }

  // Jumps so that the element's upper-left corner lies at the offset from the viewport's upper-left
  // corner (in a row read from the right, its right edge that far from the viewport's right edge);
  // the element's view when it is visible afterwards.
  engine::Component* ScrollToElementAt(std::int64_t index, bool offsetWithPadding = false,
                                       engine::Vector2 offsetInViewport = {});
  void ScrollToElementOverTimeAt(std::int64_t index, float duration, ScrollToElementEventHandler callback = {},
                                 bool offsetWithPadding = false, engine::Vector2 offsetInViewport = {});
  void ScrollToNormalizedPosition(engine::Vector2 position);
  void ScrollToNormalizedPositionOverTime(engine::Vector2 position, float duration,
                                          ScrollToElementEventHandler callback = {});
  // Where the element's upper-left corner lies in the viewport, in viewport widths and heights.
  engine::Vector2 GetNormalizedPositionInViewportAt(std::size_t index) const;

  const RecyclerLayoutGeometry& layoutGeometry() const { return Geometry(); }
  std::size_t VisibleViewCount() const { return _visible.size(); }
  std::size_t PooledViewCount() const { return _objectPool.size(); }
  // The view of the element at the index while it is visible, else null.
  engine::Component* ViewAt(std::size_t index) const;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnScroll(engine::PointerEventData& eventData) override;

 protected:
  void LateUpdate() override;

  // The subclass's part: the elements, their views and the binding between the two.
  virtual std::size_t ElementCount() const = 0;
  // Lays the elements out with these settings (a list with no elements gives an empty layout).
  virtual void CalculateLayout(const RecyclerLayoutSettings& settings) = 0;
  virtual const RecyclerLayoutGeometry& Geometry() const = 0;
  // Forgets the elements and their layout.
  virtual void ForgetElements() = 0;
  // Initialize again with the same elements.
  virtual void Reinitialize() = 0;
  virtual engine::Component* CreateElementView(engine::RectTransform& content) = 0;
  virtual void BindElementView(engine::Component& view, std::size_t index) = 0;
  virtual void UnbindElementView(engine::Component& view, std::size_t index) = 0;
  virtual std::string_view TypeName() const = 0;

  // Deinitialize, then mark the list as set; the subclass keeps the elements and calls UpdateLayout.
  void BeginInitialize();
  void UpdateLayout();
  void UpdateVisibleElements();
  std::int64_t ClampIndex(std::int64_t index) const;

 private:
  engine::Vector2 CalculateNormalizedScrollPosition(std::size_t index, bool offsetWithPadding,
                                                    engine::Vector2 offsetInViewport) const;
  void SetUpContentRect();
  void StopScrollRoutine();
  void StartGlide(engine::Vector2 target, float duration, ScrollToElementEventHandler callback);
  void JumpTo(engine::Vector2 position);
  engine::Routine GlideRoutine(engine::Vector2 target, float duration, ScrollToElementEventHandler callback);
  engine::Component* PopElementView(std::size_t index);
  void PushElementView(engine::Component& view, std::size_t index);
  engine::Vector2 TopLeftOf(std::size_t index) const;
  int ShownContentAlignment() const;

  Enums::ScrollDirection _scrollDirection = Enums::ScrollDirection::Horizontal;
  Enums::LayoutDirection _layoutDirection = Enums::LayoutDirection::TopToBottom;
  int _contentAlignment = 4;
  int _columns = 1;
  engine::RectOffset _padding;
  engine::Vector2 _spacing;
  int _elementAlignment = 4;
  bool _forceExpand = false;
  bool _rightToLeft = false;
  bool _followsReadingDirection = false;
  engine::RectOffset _dynamicPadding;
  bool _userScrollingEnabled = true;
  bool _initialized = false;

  std::deque<engine::Component*> _objectPool;
  std::unordered_map<std::size_t, engine::Component*> _visible;
  std::vector<std::size_t> _visibleOrder;
  std::vector<std::size_t> _scratch;
  engine::Coroutine _scrollRoutine;
  std::uint32_t _glideToken = 0;
  bool _gliding = false;
  engine::Vector3 _lastContentPosition;
};

}  // namespace isle
