// The scroll lists of the popup builders: a clipped viewport with either a recycling list or a plain
// scroll view over a content that its layout group lays out, scrolling along one axis.
#pragma once

#include <utility>

#include "engine/base/vector.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/recycler/recycler_layout.h"

namespace engine {
class ScrollRect;
}

namespace isle {

class RecyclerScrollRectBase;

namespace popup_layout {

struct ScrollListLook {
  bool vertical = true;
  // Between two items along the scrolling axis.
  float spacing = 0;
  engine::RectOffset padding;
  // Drags over the gaps between the items scroll the list too.
  bool catchDrags = false;
  // A recycling list's only: where its elements gather and the order it fills its rows in.
  int contentAlignment = 1;
  Enums::LayoutDirection layoutDirection = Enums::LayoutDirection::LeftToRight;
  // A row that starts at the right and runs leftwards in a language read from the right.
  bool followsReadingDirection = false;
};

// Masks the viewport to its rectangle and, when the look asks, catches drags between the items.
void ClipViewport(engine::RectTransform& viewport, const ScrollListLook& look);
// Direction, alignment, spacing and padding of a list on the viewport, with a new content under it.
void ConfigureRecyclerList(RecyclerScrollRectBase& list, engine::RectTransform& viewport, const ScrollListLook& look);

// A recycling list on the viewport that makes its views with the template. The viewport stays
// inactive until the template is set, so the list wakes with all it needs.
template <class TList>
TList* RecyclerList(engine::RectTransform& viewport, const ScrollListLook& look,
                    typename TList::ElementViewTemplate prefab) {
  ClipViewport(viewport, look);
  viewport.gameObject()->SetActive(false);
  auto* list = viewport.gameObject()->template AddComponent<TList>();
  ConfigureRecyclerList(*list, viewport, look);
  list->SetPrefab(std::move(prefab));
  viewport.gameObject()->SetActive(true);
  return list;
}

struct ScrollList {
  engine::ScrollRect* scroll = nullptr;
  // Where the items go; it grows to hold them.
  engine::RectTransform* content = nullptr;
};

// A plain scroll view on the viewport over a content of that name: a vertical list stretches its
// items across, a horizontal row leaves them their own size.
ScrollList BuildScrollList(engine::RectTransform& viewport, const char* contentName, const ScrollListLook& look);

// Scrolls a plain sideways row to its first item: its left end, or its right end while the content
// stands mirrored for a language read from the right.
void ScrollToReadingStart(engine::ScrollRect& scroll, const engine::RectTransform* content);

}  // namespace popup_layout
}  // namespace isle
