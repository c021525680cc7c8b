/*
 * Builds the parts of a scrolling list on a viewport the caller supplies. Both kinds of list start
 * with ClipViewport; after that a recycling list is set up by ConfigureRecyclerList, while
 * BuildScrollList assembles a scroll view, a content, a layout group and a size fitter.
 * ScrollToReadingStart later looks for the mirroring component that BuildScrollList put on the
 * content.
 */
#include "src/popups/popup_views/popup_scroll_list.h"

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/gui/layout/culture_horizontal_layout_group.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/recycler/recycler_scroll_rect_base.h"

namespace isle::popup_layout {

void ClipViewport(engine::RectTransform& viewport, const ScrollListLook& look) {
  viewport.gameObject()->AddComponent<engine::RectMask2D>();
  // Alpha 0 keeps the image invisible; it is there only so that the gaps have something to catch a
  // drag.
  if (look.catchDrags) viewport.gameObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
}

void ConfigureRecyclerList(RecyclerScrollRectBase& list, engine::RectTransform& viewport, const ScrollListLook& look) {
  list.SetHorizontal(!look.vertical);
  list.SetVertical(look.vertical);
  list.SetScrollDirection(look.vertical ? Enums::ScrollDirection::Vertical : Enums::ScrollDirection::Horizontal);
  list.SetLayoutDirection(look.layoutDirection);
  list.SetContentAlignment(look.contentAlignment);
  // The gap goes on the scrolling axis only: a spacing of 12 becomes {0, 12} in a vertical list
  // and {12, 0} in a horizontal one.
  list.SetSpacing(look.vertical ? engine::Vector2{0, look.spacing} : engine::Vector2{look.spacing, 0});
  list.SetPadding(look.padding);
  list.SetFollowsReadingDirection(look.followsReadingDirection);
  list.SetContent(engine::RectTransform::Create("Content", &viewport));
  list.SetViewport(&viewport);
}

ScrollList BuildScrollList(engine::RectTransform& viewport, const char* contentName, const ScrollListLook& look) {
  ClipViewport(viewport, look);
  auto* scroll = viewport.gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(!look.vertical);
  scroll->SetVertical(look.vertical);
  engine::RectTransform* content = engine::RectTransform::Create(contentName, &viewport);
  if (look.vertical) {
    // Anchored along the top edge with the pivot there too, the content takes the viewport's width
    // and grows downwards as items are added. The row below does the same from the left edge.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
  } else {
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
  }
  // Zero offsets make the content match its anchors exactly, which leaves it no length along the
  // scrolling axis until the fitter gives it one.
  content->SetOffsetMin({0, 0});
  content->SetOffsetMax({0, 0});
  engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
  if (look.vertical) {
    // A vertical list ignores followsReadingDirection, since this branch is taken first.
    group = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  } else if (look.followsReadingDirection) {
    // Held at the viewport's right edge, the row grows leftwards from there.
    content->gameObject()->AddComponent<CultureMirroredRect>();
    group = content->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  } else {
    group = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  }
  group->SetSpacing(look.spacing);
  group->SetPadding(look.padding);
  group->SetChildAlignment(look.vertical ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleLeft);
  group->SetChildControlWidth(look.vertical);
  group->SetChildControlHeight(look.vertical);
  group->SetChildForceExpandWidth(look.vertical);
  // Spare height is not shared out among the items, so a short list keeps its rows at their own
  // height.
  group->SetChildForceExpandHeight(false);
  auto* fitter = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
  // Fitted along the scrolling axis only; the anchors already set the other one.
  if (look.vertical) {
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  } else {
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  }
  scroll->SetContent(content);
  scroll->SetViewport(&viewport);
  return {.scroll = scroll, .content = content};
}

void ScrollToReadingStart(engine::ScrollRect& scroll, const engine::RectTransform* content) {
  const auto* mirrored = content != nullptr ? content->gameObject()->GetComponent<CultureMirroredRect>() : nullptr;
  // Position 0 is the left end and 1 the right. A null content, or one without the mirroring
  // component, scrolls to 0.
  scroll.SetHorizontalNormalizedPosition(mirrored != nullptr && mirrored->IsMirrored() ? 1 : 0);
}

}  // namespace isle::popup_layout
