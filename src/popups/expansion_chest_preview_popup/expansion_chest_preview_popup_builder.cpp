/*
 * Builds the object tree of the expansion chest preview and wraps it as a template under the
 * request's popup type name. The shared reward window builder makes the frame; the code here adds
 * the title, the body line and the row of cards, then hands the window and the list to the popup
 * as its parts. The list must have its prefab and layout element before the popup opens, because
 * opening fills it.
 */
#include "src/popups/expansion_chest_preview_popup/expansion_chest_preview_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/expansion_chests/expansion_chest_preview_popup_request.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/currencies/popup/reward_popups_style.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/buy_expansion_popup/land_popups_style.h"
#include "src/popups/expansion_chest_preview_popup/expansion_chest_preview_popup.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using popup_layout::Placed;

Popup* BuildExpansionChestPreviewPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared,
                                       const LandPopupsStyle& layout) {
  const auto& s = layout.chestPreview;
  ExpansionChestPreviewPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "ExpansionChestPreviewPopup", parent, *shared, shared, s.windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        // BuildWindow calls this with the window's root, and the captured pointer carries the new
        // popup out to SetParts below.
        popup = root.gameObject()->AddComponent<ExpansionChestPreviewPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("expansion_chest_preview_title"));

  // For a header 100 high, top is 50 + 16 = 66 and the body line's offset is -94; the extra 28 is
  // half of the line's height of 56.
  const float top = shared->generic.headerSize.y / 2 + 16;
  RectTransform* bodyRect = Placed("Body", w.window, {0.5f, 1}, {s.windowSize.x - 120, 56}, {0, -top - 28});
  LumoTextLook look;
  look.style = TextStyleType::Default_BlueDark;
  look.fontSize = FontSize::Size30;
  look.minFontSize = FontSize::Size20;
  look.alignment = engine::TextAnchor::MiddleCenter;
  look.bold = true;
  BuildLumoText(*bodyRect, look)->SetLocalizedString(Localization::Key("expansion_chest_preview_body"));

  const float spacing = RewardPopupsStyle::Load().cardSpacing;
  auto* list = reward_popup_builders::BuildCardRow<ExpansionChestPreviewRecyclerScrollRect>(*w.window, s.listTop,
                                                                                           s.listHeight, spacing);
  list->SetFollowsReadingDirection(true);
  list->SetPrefab([](engine::Transform& content) { return reward_view_builders::BuildRewardView(content); });
  // The list writes its preferred width here each time it is filled; without the element it skips
  // that step.
  list->SetLayoutElement(list->gameObject()->AddComponent<engine::LayoutElement>());

  ExpansionChestPreviewPopup::Parts parts;
  parts.popupWindow = w.popupWindow;
  parts.recyclerScrollRect = list;
  popup->SetParts(parts);
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate ExpansionChestPreviewPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                                   std::shared_ptr<const LandPopupsStyle> layout) {
  // Both pointers are captured by value, so the style and layout live as long as this callback,
  // however late the popup is built. Neither may be null, as building dereferences both.
  return {std::string(ExpansionChestPreviewPopupRequest::PopupTypeName),
          [style, layout](RectTransform& parent) { return BuildExpansionChestPreviewPopup(parent, style, *layout); }};
}

}  // namespace isle::popup_builders
