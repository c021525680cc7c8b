// A recycling list of TElement shown by TElementView components made from one template. A list of
// the game derives from it and binds a view to its element and releases it again.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/recycler/recycler_scroll_rect_base.h"

namespace isle {

// Keeps the elements and their layout for a base class that knows them by index alone, and
// supplies the typed ends of its callbacks. Initialize stores a list and has the base lay it out;
// the base then asks for views through CreateElementView and hands them back to BindElementView
// and UnbindElementView as plain components. The casts to TElementView hold because _prefab yields
// that type. Calls that name an element instead of an index look it up with operator== and forward
// to the index versions.
template <class TElement, class TElementView>
class RecyclerScrollRect : public RecyclerScrollRectBase {
 public:
  // Builds one view under the content (what the editor's template would have given).
  using ElementViewTemplate = std::function<TElementView*(engine::Transform& parent)>;

  void SetPrefab(ElementViewTemplate prefab) { _prefab = std::move(prefab); }

  void Initialize(std::vector<TElement> elements) {
    BeginInitialize();
    // Stored after BeginInitialize, because on a list already filled that call ends in
    // ForgetElements, which would wipe elements assigned earlier.
    _elements = std::move(elements);
    UpdateLayout();
  }

  const std::optional<std::vector<TElement>>& Elements() const { return _elements; }
  const RecyclerLayoutData<TElement>& LayoutData() const { return _layoutData; }

  TElementView* ScrollToElement(std::int64_t index, bool offsetWithPadding = false,
                                engine::Vector2 offsetInViewport = {}) {
    return static_cast<TElementView*>(ScrollToElementAt(index, offsetWithPadding, offsetInViewport));
  }
  // An element not in the list scrolls to the first one.
  TElementView* ScrollToElement(const TElement& element, bool offsetWithPadding = false,
                                engine::Vector2 offsetInViewport = {}) {
    // IndexOf gives -1 for an unknown element, and ClampIndex raises that to 0.
    return ScrollToElement(IndexOf(element), offsetWithPadding, offsetInViewport);
  }
  void ScrollToElementOverTime(std::int64_t index, float duration, ScrollToElementEventHandler callback = {},
                               bool offsetWithPadding = false, engine::Vector2 offsetInViewport = {}) {
    ScrollToElementOverTimeAt(index, duration, std::move(callback), offsetWithPadding, offsetInViewport);
  }
  void ScrollToElementOverTime(const TElement& element, float duration, ScrollToElementEventHandler callback = {},
                               bool offsetWithPadding = false, engine::Vector2 offsetInViewport = {}) {
    ScrollToElementOverTimeAt(IndexOf(element), duration, std::move(callback), offsetWithPadding, offsetInViewport);
  }

  // The view of the first visible element equal to this one.
  bool TryGetElementView(const TElement& element, TElementView*& view) const {
    view = nullptr;
    if (!_elements) return false;
    // The size stands for "not found", and the loop ends at the first hit because index < best
    // then fails. Equal elements without a view are passed over: with equals at 2 and 40 and a
    // view only at 40, the view of 40 is returned.
    std::size_t best = _elements->size();
    for (std::size_t index = 0; index < _elements->size() && index < best; ++index) {
      if ((*_elements)[index] == element && ViewAt(index) != nullptr) best = index;
    }
    if (best == _elements->size()) return false;
    view = static_cast<TElementView*>(ViewAt(best));
    return true;
  }

  // Zero for an element that is not in the list.
  engine::Vector2 GetNormalizedPositionInViewport(const TElement& element) const {
    const std::int64_t index = IndexOf(element);
    // The base takes an unsigned index, so -1 has to be caught before the cast.
    return index < 0 ? engine::Vector2{} : GetNormalizedPositionInViewportAt(static_cast<std::size_t>(index));
  }

 protected:
  virtual void InitializeElementView(TElementView& view, const TElement& element) = 0;
  virtual void DeinitializeElementView(TElementView& view) = 0;

  std::size_t ElementCount() const override { return _elements ? _elements->size() : 0; }
  void CalculateLayout(const RecyclerLayoutSettings& s) override {
    // A named empty list lets the conditional below yield a reference either way, so the elements
    // are not copied for the layout.
    static const std::vector<TElement> kNone;
    _layoutData = RecyclerScrollRectLayoutUtility<TElement>::CalculateLayout(
        _elements ? *_elements : kNone, s.scrollDirection, s.layoutDirection, s.contentAlignment, s.cells, s.padding,
        s.elementAlignment, s.forceExpand, s.spacing, s.rightToLeft);
  }
  const RecyclerLayoutGeometry& Geometry() const override { return _layoutData.Geometry(); }
  void ForgetElements() override {
    _elements.reset();
    _layoutData = {};
  }
  void Reinitialize() override {
    // Copied first, because Initialize resets _elements through ForgetElements before it stores
    // the new list.
    std::vector<TElement> elements = _elements ? *_elements : std::vector<TElement>{};
    Initialize(std::move(elements));
  }
  engine::Component* CreateElementView(engine::RectTransform& content) override {
    return _prefab ? _prefab(*content.transform()) : nullptr;
  }
  void BindElementView(engine::Component& view, std::size_t index) override {
    // Relies on _elements being set: the base binds views only while it is initialized.
    InitializeElementView(static_cast<TElementView&>(view), (*_elements)[index]);
  }
  void UnbindElementView(engine::Component& view, std::size_t) override {
    DeinitializeElementView(static_cast<TElementView&>(view));
  }
  std::string_view TypeName() const override { return "RecyclerScrollRect"; }

 private:
  std::int64_t IndexOf(const TElement& element) const {
    if (!_elements) return -1;
    auto it = std::find(_elements->begin(), _elements->end(), element);
    return it == _elements->end() ? -1 : static_cast<std::int64_t>(it - _elements->begin());
  }

  ElementViewTemplate _prefab;
  // Has no value until Initialize and after Deinitialize, which tells such a list from an
  // initialized one with no elements.
  std::optional<std::vector<TElement>> _elements;
  RecyclerLayoutData<TElement> _layoutData;
};

}  // namespace isle
