/*
 * Turns the scroll position into a set of bound views, and moves that position by jumps and timed
 * glides. UpdateLayout has the subclass compute the geometry, then sizes and places the content,
 * then calls UpdateVisibleElements, which compares the elements under the viewport with the views
 * shown and trades the difference through the pool. LateUpdate repeats that last step when the
 * content has moved since. Jumps and glide steps both go through JumpTo, so their views are
 * current as soon as it returns. The geometry has to match the current elements whenever views are
 * bound.
 */
#include "src/gui/recycler/recycler_scroll_rect_base.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"

namespace isle {

namespace {
engine::RectOffset Add(engine::RectOffset a, engine::RectOffset b) {
  return {a.left + b.left, a.right + b.right, a.top + b.top, a.bottom + b.bottom};
}
}  // namespace

// Drops extra insets given earlier to UpdateDynamicPadding. Nothing is laid out here, so a list
// already shown changes at its next layout.
void RecyclerScrollRectBase::SetPadding(engine::RectOffset padding) {
  _padding = padding;
  _dynamicPadding = padding;
}

void RecyclerScrollRectBase::BeginInitialize() {
  Deinitialize();
  if (_followsReadingDirection) _rightToLeft = Localization::CurrentCulture().Info().IsRightToLeft();
  // Set before the subclass calls UpdateLayout, since UpdateVisibleElements returns at once on a
  // list that is not initialized.
  _initialized = true;
}

int RecyclerScrollRectBase::ShownContentAlignment() const {
  // The value is row * 3 + column, and only the column is mirrored: 3 becomes 3 + (2 - 0) = 5,
  // while 4 stays 4. Values outside 0 to 8 pass through unchanged.
  if (!_rightToLeft || _contentAlignment < 0 || _contentAlignment > 8) return _contentAlignment;
  return _contentAlignment / 3 * 3 + (2 - _contentAlignment % 3);
}

void RecyclerScrollRectBase::Deinitialize() {
  StopScrollRoutine();
  // Views go back in index order, so the pool hands them out again in a stable order.
  std::sort(_visibleOrder.begin(), _visibleOrder.end());
  for (std::size_t index : _visibleOrder) {
    if (auto it = _visible.find(index); it != _visible.end()) PushElementView(*it->second, index);
  }
  _visible.clear();
  _visibleOrder.clear();
  // The elements go last, so they are still in place while the views above are unbound. The views
  // themselves stay in the pool for the next initialization.
  if (_initialized) {
    _initialized = false;
    ForgetElements();
  }
}

void RecyclerScrollRectBase::UpdateDynamicPadding(engine::RectOffset extra) {
  // Starts from _padding, not from the padding in use, so a new call replaces the earlier insets:
  // a top of 5 with extras of 40 and then 10 ends at 15.
  _dynamicPadding = Add(_padding, extra);
  if (_initialized) UpdateLayout();
}

void RecyclerScrollRectBase::SetColumns(int columns) {
  _columns = columns;
  // A new layout alone would leave views already shown where they are, because only PopElementView
  // places them. Reinitializing sends them through the pool, so they take their new cells.
  if (_initialized) Reinitialize();
}

void RecyclerScrollRectBase::UpdateLayout() {
  // The order matters: the content is sized from the geometry, and the visible window depends on
  // where the content then stands. Placing the content also takes the list back to its start.
  CalculateLayout({_scrollDirection, _layoutDirection, ShownContentAlignment(), _columns, _dynamicPadding,
                   _elementAlignment, _forceExpand, _spacing, _rightToLeft});
  SetUpContentRect();
  UpdateVisibleElements();
}

void RecyclerScrollRectBase::SetUpContentRect() {
  engine::RectTransform* contentRect = content();
  engine::RectTransform* view = viewRect();
  if (contentRect == nullptr || view == nullptr) return;
  const RecyclerLayoutGeometry& geometry = Geometry();
  contentRect->SetPivot(geometry.anchor);
  contentRect->SetAnchors(geometry.anchor, geometry.anchor);
  contentRect->SetSizeDelta(geometry.size);
  const engine::Rect viewport = view->rect();
  // A list that cannot scroll sideways is enabled only if it may scroll vertically and is at least
  // as high as the viewport. Two elements of 100 in a view of 400 switch it off.
  if (geometry.size.x < viewport.width || !horizontal()) {
    SetEnabled(vertical() && geometry.size.y >= viewport.height);
    if (!enabled()) {
      // Nothing to scroll: the content sits where its alignment says, and the bars show it all.
      const engine::Vector2 alignment = Utilities::TextAnchorToAnchor(ShownContentAlignment());
      // Moves the content by the spare room times the distance from anchor to alignment. Content
      // 200 high in a view of 400, anchored at the top (1) and aligned to the middle (0.5), gets
      // (0.5 - 1) * 200 = -100.
      contentRect->SetAnchoredPosition({(alignment.x - geometry.anchor.x) * (viewport.width - geometry.size.x),
                                        (alignment.y - geometry.anchor.y) * (viewport.height - geometry.size.y)});
      for (engine::Scrollbar* bar : {horizontalScrollbar(), verticalScrollbar()}) {
        if (bar == nullptr) continue;
        bar->SetSize(1);
        bar->SetValueWithoutNotify(0);
      }
      return;
    }
  } else {
    SetEnabled(true);
  }
  // The start of the reading: the left end, or the right end of a row read from the right.
  const float startX = _rightToLeft && horizontal() && geometry.size.x > viewport.width
                           ? (1 - geometry.anchor.x) * (viewport.width - geometry.size.x)
                           : 0;
  // A row 500 wide in a view of 200, anchored at its left (0) and read from the right, starts at
  // (1 - 0) * (200 - 500) = -300, which shows its right end.
  contentRect->SetAnchoredPosition({startX, 0});
}

engine::Component* RecyclerScrollRectBase::ViewAt(std::size_t index) const {
  auto it = _visible.find(index);
  return it == _visible.end() ? nullptr : it->second;
}

void RecyclerScrollRectBase::UpdateVisibleElements() {
  if (!_initialized) return;
  engine::RectTransform* contentRect = content();
  engine::RectTransform* view = viewRect();
  if (contentRect == nullptr || view == nullptr) return;
  const RecyclerLayoutGeometry& geometry = Geometry();
  const std::size_t count = geometry.elementRects.size();
  _lastContentPosition = contentRect->transform()->localPosition();

  // The viewport in the content's local space, where the element rectangles are given. Content
  // moved up by 150 puts the window 150 lower among the elements.
  engine::Rect window = view->rect();
  window.x -= _lastContentPosition.x;
  window.y -= _lastContentPosition.y;

  // Only cells of the columns and rows that reach into the window can hold a visible element.
  _scratch.clear();
  const auto [firstColumn, endColumn] = geometry.grid.ColumnsOverlapping(window.x, window.xMax());
  const auto [firstRow, endRow] = geometry.grid.RowsOverlapping(window.y, window.yMax());
  for (int column = firstColumn; column < endColumn; ++column) {
    for (int row = firstRow; row < endRow; ++row) {
      const std::int64_t index = geometry.grid.IndexAt(column, row, count);
      // A cell can be empty: five elements in a grid of 2 by 3 leave one over.
      if (index < 0) continue;
      const engine::Rect& r = geometry.elementRects[static_cast<std::size_t>(index)];
      // Tested per element because an element may be smaller than its cell. The strict comparisons
      // leave out one that merely touches the edge, so a view of 400 at rest shows four elements
      // of 100, not five.
      if (r.x < window.xMax() && r.xMax() > window.x && r.y < window.yMax() && r.yMax() > window.y) {
        _scratch.push_back(static_cast<std::size_t>(index));
      }
    }
  }
  // Cells are walked column by column, which need not be index order; the binary search below and
  // the drawing order both need it sorted.
  std::sort(_scratch.begin(), _scratch.end());

  bool changed = false;
  std::sort(_visibleOrder.begin(), _visibleOrder.end());
  // Views that leave are released before new ones are taken, so one scrolled out can serve an
  // element scrolled in during the same pass instead of a new view being created.
  for (std::size_t index : _visibleOrder) {
    if (std::binary_search(_scratch.begin(), _scratch.end(), index)) continue;
    auto it = _visible.find(index);
    engine::Component* released = it->second;
    _visible.erase(it);
    PushElementView(*released, index);
    changed = true;
  }
  _visibleOrder.clear();
  for (std::size_t index : _scratch) {
    if (!_visible.contains(index)) {
      engine::Component* view = PopElementView(index);
      // Without a view the index enters neither _visible nor _visibleOrder, which keeps the at()
      // below from throwing, and the next update tries again.
      if (view == nullptr) continue;
      _visible.emplace(index, view);
      changed = true;
    }
    _visibleOrder.push_back(index);
  }
  // Views are drawn in element order; the order only changes when views come or go.
  if (changed) {
    for (std::size_t index : _visibleOrder) _visible.at(index)->transform()->SetAsLastSibling();
  }
}

engine::Component* RecyclerScrollRectBase::PopElementView(std::size_t index) {
  engine::Component* view = nullptr;
  if (!_objectPool.empty()) {
    // Taken from the front while PushElementView adds at the back, so the view idle longest is
    // used first.
    view = _objectPool.front();
    _objectPool.pop_front();
  } else {
    view = CreateElementView(*content());
    if (view == nullptr) {
      engine::Log::ErrorFormat("{0} '{1}' has no element view template", TypeName(), name());
      return nullptr;
    }
  }
  view->gameObject()->SetActive(true);
  if (auto* rect = view->GetComponent<engine::RectTransform>()) {
    const engine::Rect& r = Geometry().elementRects[index];
    // With the pivot in the lower-left corner, the rectangle's x and y can serve directly as the
    // position.
    rect->SetPivot({0, 0});
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetSizeDelta({r.width, r.height});
    // Element rectangles are relative to the content's pivot, which is where local space begins.
    rect->transform()->SetLocalPosition({r.x, r.y, 0});
  }
  BindElementView(*view, index);
  return view;
}

void RecyclerScrollRectBase::PushElementView(engine::Component& view, std::size_t index) {
  // Unbound while still active, the reverse of PopElementView, which activates a view and then
  // binds it. Callers take the index out of _visible themselves.
  UnbindElementView(view, index);
  view.gameObject()->SetActive(false);
  _objectPool.push_back(&view);
}

void RecyclerScrollRectBase::LateUpdate() {
  // Ends leftover inertia in each frame while user scrolling is off. Glides are unaffected, as
  // they set the position outright.
  if (!_userScrollingEnabled) StopMovement();
  engine::ScrollRect::LateUpdate();
  engine::RectTransform* contentRect = content();
  // Checked after the base class has moved the content, so this frame's movement counts. A jump
  // has already recorded its position in UpdateVisibleElements and is not processed twice.
  if (contentRect != nullptr && !(contentRect->transform()->localPosition() == _lastContentPosition)) {
    UpdateVisibleElements();
  }
}

// With user scrolling off, drag and scroll events are dropped here and in the three handlers
// below; jumps and glides do not pass through them.
void RecyclerScrollRectBase::OnBeginDrag(engine::PointerEventData& eventData) {
  if (_userScrollingEnabled) engine::ScrollRect::OnBeginDrag(eventData);
}
void RecyclerScrollRectBase::OnDrag(engine::PointerEventData& eventData) {
  if (_userScrollingEnabled) engine::ScrollRect::OnDrag(eventData);
}
void RecyclerScrollRectBase::OnEndDrag(engine::PointerEventData& eventData) {
  if (_userScrollingEnabled) engine::ScrollRect::OnEndDrag(eventData);
}
void RecyclerScrollRectBase::OnScroll(engine::PointerEventData& eventData) {
  if (_userScrollingEnabled) engine::ScrollRect::OnScroll(eventData);
}

std::int64_t RecyclerScrollRectBase::ClampIndex(std::int64_t index) const {
  const auto count = static_cast<std::int64_t>(ElementCount());
  // Needs at least one element, since std::clamp is undefined when the upper bound is below the
  // lower; callers return early on an empty list. Among ten elements, 500 becomes 9 and -1 becomes
  // 0.
  return std::clamp<std::int64_t>(index, 0, count - 1);
}

engine::Vector2 RecyclerScrollRectBase::TopLeftOf(std::size_t index) const {
  const RecyclerLayoutGeometry& geometry = Geometry();
  const engine::Rect& r = geometry.elementRects[index];
  // Changes a position measured upward from the pivot into one measured down from the content's
  // upper-left corner. In a list 1,000 high anchored at its top, a 100 high element at y -300
  // gives y = 700 and a result of 1,000 - 700 - 100 = 200.
  const float x = geometry.size.x * geometry.anchor.x + r.x;
  const float y = geometry.size.y * geometry.anchor.y + r.y;
  return {x, geometry.size.y - y - r.height};
}

engine::Vector2 RecyclerScrollRectBase::CalculateNormalizedScrollPosition(std::size_t index, bool offsetWithPadding,
                                                                          engine::Vector2 offsetInViewport) const {
  const engine::Vector2 p = TopLeftOf(index);
  engine::Vector2 o = offsetInViewport;
  if (offsetWithPadding) o = {o.x + static_cast<float>(_dynamicPadding.left), o.y + static_cast<float>(_dynamicPadding.top)};
  const engine::Vector2 size = Geometry().size;
  const engine::Rect viewport = viewRect()->rect();
  // Along an axis with nothing to scroll the list stays at its start: left, top.
  const float spareX = size.x - viewport.width;
  const float spareY = size.y - viewport.height;
  float x = spareX > 0 ? (p.x - o.x) / spareX : 0;
  if (_rightToLeft && horizontal()) {
    // Read from the right, the offset is taken from the viewport's right edge to the element's.
    float right = offsetInViewport.x;
    if (offsetWithPadding) right += static_cast<float>(_dynamicPadding.right);
    const float elementRight = p.x + Geometry().elementRects[index].width;
    // Element 2 of five 100 wide squares has its right edge at 300; in a view of 200 that gives
    // (300 - 200) / 300, a third of the way. An offset of 20 makes it 120 / 300 = 0.4.
    x = spareX > 0 ? (elementRight - viewport.width + right) / spareX : 1;
  }
  // Vertically 1 is the top and 0 the bottom. With ten elements of 100 in a view of 400, element 2
  // gives 1 - 200 / 600, about 0.67, and element 9 gives -0.5, which the clamp turns into 0, the
  // end of the list.
  const float y = spareY > 0 ? 1 - (p.y - o.y) / spareY : 1;
  return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

engine::Component* RecyclerScrollRectBase::ScrollToElementAt(std::int64_t index, bool offsetWithPadding,
                                                             engine::Vector2 offsetInViewport) {
  if (!_initialized) {
    engine::Log::WarningFormat("Failed ScrollToElement, since this {0} is not yet initialized!", TypeName());
    return nullptr;
  }
  if (ElementCount() == 0) return nullptr;
  StopScrollRoutine();
  const auto clamped = static_cast<std::size_t>(ClampIndex(index));
  JumpTo(CalculateNormalizedScrollPosition(clamped, offsetWithPadding, offsetInViewport));
  // JumpTo has already refreshed the views, so an element it brought into view has one by now.
  return ViewAt(clamped);
}

void RecyclerScrollRectBase::ScrollToElementOverTimeAt(std::int64_t index, float duration,
                                                       ScrollToElementEventHandler callback, bool offsetWithPadding,
                                                       engine::Vector2 offsetInViewport) {
  if (!_initialized) {
    engine::Log::WarningFormat("Failed ScrollToElementOverTime, since this {0} is not yet initialized!", TypeName());
    return;
  }
  // An empty list returns without running the callback, as does one not initialized.
  if (ElementCount() == 0) return;
  const auto clamped = static_cast<std::size_t>(ClampIndex(index));
  // Worked out once, so a layout change during the glide does not move its target.
  const engine::Vector2 target = CalculateNormalizedScrollPosition(clamped, offsetWithPadding, offsetInViewport);
  StartGlide(target, duration, std::move(callback));
}

void RecyclerScrollRectBase::StartGlide(engine::Vector2 target, float duration, ScrollToElementEventHandler callback) {
  StopScrollRoutine();
  // The first step runs at once; a glide of no duration ends in it, and its callback may glide on.
  const std::uint32_t token = ++_glideToken;
  _gliding = true;
  const engine::Coroutine handle = StartCoroutine(GlideRoutine(target, duration, std::move(callback)));
  // The handle is kept only if this glide is still running. One that ended inside StartCoroutine
  // has cleared _gliding, and if its callback started another glide the token has moved on;
  // storing the old handle would then overwrite the newer one.
  if (token == _glideToken && _gliding) _scrollRoutine = handle;
}

void RecyclerScrollRectBase::ScrollToNormalizedPosition(engine::Vector2 position) {
  StopScrollRoutine();
  JumpTo(position);
}

void RecyclerScrollRectBase::ScrollToNormalizedPositionOverTime(engine::Vector2 position, float duration,
                                                                ScrollToElementEventHandler callback) {
  StopMovement();
  UpdateVisibleElements();
  // Unlike ScrollToElementOverTimeAt, there is no check for an empty list, so the callback runs
  // for one too.
  StartGlide(position, duration, std::move(callback));
}

// Leaves a running glide alone, because the glide itself moves through here; other callers stop it
// first.
void RecyclerScrollRectBase::JumpTo(engine::Vector2 position) {
  StopMovement();
  SetNormalizedPosition(position);
  UpdateVisibleElements();
}

// The parameters are taken by value because the coroutine goes on using them after the call that
// started it has returned.
engine::Routine RecyclerScrollRectBase::GlideRoutine(engine::Vector2 target, float duration,
                                                     ScrollToElementEventHandler callback) {
  const engine::Vector2 start = normalizedPosition();
  float t = 0;
  // Time is added before the jump, so the glide moves in its very first step. The pass that
  // reaches the target still yields, which puts the callback one step after arrival. A duration of
  // zero or less skips the loop, so t / duration never divides by zero.
  while (t < duration) {
    t += engine::Time::deltaTime();
    const float f = std::clamp(t / duration, 0.0f, 1.0f);
    JumpTo({start.x + (target.x - start.x) * f, start.y + (target.y - start.y) * f});
    co_yield nullptr;
  }
  // Cleared before the callback, which may start a glide of its own: StopScrollRoutine then does
  // not try to stop this routine from within, and the new glide's state is not wiped afterwards.
  _scrollRoutine = {};
  _gliding = false;
  JumpTo(target);
  if (callback) callback();
}

// A glide stopped here does not run its callback. The handle is not yet valid while a glide is in
// its first step, hence the check.
void RecyclerScrollRectBase::StopScrollRoutine() {
  if (_scrollRoutine.IsValid()) StopCoroutine(_scrollRoutine);
  _scrollRoutine = {};
  _gliding = false;
}

engine::Vector2 RecyclerScrollRectBase::GetNormalizedPositionInViewportAt(std::size_t index) const {
  // An index past the end gives zero on both axes instead of reading beyond the rectangles, and so
  // does any index on a list with no layout.
  if (index >= Geometry().elementRects.size() || viewRect() == nullptr || content() == nullptr) return {};
  const engine::Vector2 p = TopLeftOf(index);
  const engine::Vector3 local = content()->transform()->localPosition();
  const engine::Rect v = viewRect()->rect();
  return {(p.x - (v.x - local.x)) / v.width, (v.y - local.y + p.y + v.height) / v.height};
}

}  // namespace isle
