/*
 * Queues layout roots and rebuilds them. Marking a rectangle climbs to the top of its unbroken
 * chain of active groups and queues that root once; RebuildDirty takes the queue and works through
 * it by depth. Each rebuild finishes widths before it measures heights, so a height may depend on
 * the final width. The queue, the running list and the nesting count share one static state
 * without locking, so calls must stay on one thread.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
struct State {
  std::vector<RectTransform*> dirty;
  std::vector<RectTransform*> running;  // the roots of the rebuild under way; destroyed ones nulled
  int rebuilding = 0;
};
State& Layouts() {
  static State state;
  return state;
}

template <class E>
auto Enabled(const std::vector<E>& entries) {
  std::vector<decltype(entries.front().item)> found;
  for (const E& entry : entries) {
    if (entry.component->isActiveAndEnabled()) found.push_back(entry.item);
  }
  return found;
}

bool ValidLayoutGroup(const RectTransform* rect) {
  if (rect == nullptr) return false;
  for (const auto& [component, group] : rect->components().groups) {
    if (component->isActiveAndEnabled()) return true;
  }
  return false;
}

bool ValidController(const RectTransform* rect) {
  if (rect == nullptr) return false;
  for (const auto& [component, controller] : rect->components().controllers) {
    if (component->isActiveAndEnabled()) return true;
  }
  return false;
}

template <class F>
void ForActiveChildren(const RectTransform* rect, F&& f) {
  const std::vector<RectTransform*> children = rect->ChildRects();  // controllers may change the tree
  for (RectTransform* child : children) {
    if (child != nullptr && child->gameObject()->activeSelf()) f(child);
  }
}

// Children are calculated before the elements here, so a group can add up sizes that are already
// current.
void Calculate(RectTransform* rect, bool horizontal) {
  const std::vector<ILayoutElement*> elements = Enabled(rect->components().elements);
  // Without elements or a group here, nothing below is measured on this root's behalf: deeper
  // controllers are roots of their own.
  if (elements.empty() && !ValidLayoutGroup(rect)) return;
  ForActiveChildren(rect, [&](RectTransform* child) { Calculate(child, horizontal); });
  for (ILayoutElement* element : elements) {
    if (horizontal) {
      element->CalculateLayoutInputHorizontal();
    } else {
      element->CalculateLayoutInputVertical();
    }
  }
}

// Parents go before children, so a child's controllers work with the size just set from above. The
// descent ends at a rectangle without an enabled controller.
void Control(RectTransform* rect, bool horizontal) {
  const std::vector<ILayoutController*> controllers = Enabled(rect->components().controllers);
  if (controllers.empty()) return;
  auto apply = [horizontal](ILayoutController* controller) {
    if (horizontal) {
      controller->SetLayoutHorizontal();
    } else {
      controller->SetLayoutVertical();
    }
  };
  for (ILayoutController* controller : controllers) apply(controller);  // self controllers come first
  ForActiveChildren(rect, [&](RectTransform* child) { Control(child, horizontal); });
}

int Depth(const RectTransform* rect) {
  int depth = 0;
  for (const Transform* t = rect->transform()->parent(); t != nullptr; t = t->parent()) ++depth;
  return depth;
}
}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (rect == nullptr || rect->gameObject() == nullptr) return;
  RectTransform* root = rect;
  // A single parent without an active group ends the climb, even if there are groups further up.
  for (RectTransform* parent = root->parentRect(); ValidLayoutGroup(parent); parent = root->parentRect()) {
    root = parent;
  }
  // With no group above and no enabled controller of its own, the rectangle has nothing to lay
  // out.
  if (root == rect && !ValidController(rect)) return;
  auto& dirty = Layouts().dirty;
  if (std::find(dirty.begin(), dirty.end(), root) == dirty.end()) dirty.push_back(root);
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
  // A count instead of a flag, so that a forced rebuild inside another one does not end the outer
  // one's state.
  ++Layouts().rebuilding;
  Calculate(root, true);
  Control(root, true);
  Calculate(root, false);
  Control(root, false);
  --Layouts().rebuilding;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (rect != nullptr) Rebuild(rect);
}

void LayoutRebuilder::RebuildDirty() {
  State& state = Layouts();
  if (state.rebuilding > 0 || state.dirty.empty()) return;
  // Moving the queue out first means that roots marked during these rebuilds land in a fresh list
  // and wait for the next call.
  state.running = std::exchange(state.dirty, {});
  // Outer roots first, so an inner root sees the size its parent gave it.
  std::stable_sort(state.running.begin(), state.running.end(),
                   [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
  for (size_t i = 0; i < state.running.size(); ++i) {
    // Read afresh on each turn, since an earlier rebuild may have destroyed this root and nulled
    // its slot.
    RectTransform* root = state.running[i];
    if (root != nullptr && root->gameObject()->activeInHierarchy()) Rebuild(root);
  }
  state.running.clear();
}

bool LayoutRebuilder::IsRebuilding() { return Layouts().rebuilding > 0; }

bool LayoutRebuilder::HasDirty() { return !Layouts().dirty.empty(); }

void LayoutRebuilder::Forget(RectTransform* rect) {
  State& state = Layouts();
  std::erase(state.dirty, rect);
  // Nulled, not erased: RebuildDirty may be looping over this list by index, and erasing would
  // shift a root past it.
  for (RectTransform*& running : state.running) {
    if (running == rect) running = nullptr;
  }
}

}  // namespace engine
