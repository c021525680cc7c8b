/*
 * Builds the popup's objects in code and hands them to it as Parts. The template pairs the
 * request's type name with a function that runs BuildPopup under a given parent. BuildPopup makes
 * the window, tabs, two lists in the same place, message and filter bar, while cards come from
 * BuildCard through the prefab function each list receives. Sizes are read from layout numbers
 * with defaults, and vertical positions are worked out downwards from the window's top.
 */
#include "src/popups/event_island_building_warehouse_popup/event_island_building_warehouse_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/eventislands/event_island_event.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_builder.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_parts.h"
#include "src/popups/event_island_building_warehouse_popup/event_island_building_warehouse_popup.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Placed;

// The item component is added before the body is built because both click callbacks capture its
// pointer. They use its parts only when clicked, by which time SetParts has run.
EventIslandBuildingWarehouseItemView* BuildCard(engine::Transform& parent, Vector2 size) {
  RectTransform* root = RectTransform::Create("Card", &parent);
  root->SetSizeDelta(size);
  auto* item = root->gameObject()->AddComponent<EventIslandBuildingWarehouseItemView>();
  const warehouse_parts::CardBody body = warehouse_parts::BuildCardBody(
      root, size, [item] { item->OnItemClicked(); }, [item] { item->OnBuildingInfoClicked(); });
  EventIslandBuildingWarehouseItemView::Parts parts;
  parts.buildingImage = body.buildingImage;
  parts.buildingFrameObject = body.buildingFrameObject;
  parts.buildingImageBottomParent = body.buildingImageBottomParent;
  parts.newBannerContainer = body.newBannerContainer;
  parts.slotView = body.slotView;
  parts.levelLabelView = body.levelLabelView;
  parts.amountRoot = body.amountRoot;
  parts.amountText = body.amountText;
  parts.tutorialMaskTransform = body.tutorialMaskTransform;
  auto* place = body.placeRoot->gameObject()->AddComponent<EventIslandBuildingWarehousePlaceButtonView>();
  place->Configure(body.placeButton);
  // Both set-up calls are needed: SetInteractable reaches the button given to Configure, while the
  // base class gets the root object and the overlay.
  place->ConfigureBase(body.placeRoot->gameObject(), body.placeOverlay);
  parts.placeButtonView = place;
  item->SetParts(parts);
  return item;
}

// The list component sits on the viewport object itself, so switching that object off hides the
// whole list, as the popup does on a tab change.
EventIslandBuildingWarehousePopupRecyclerLayout* BuildList(RectTransform* window, float top, Vector2 cardSize,
                                                           float spacing) {
  RectTransform* viewport = reward_popup_builders::CardRowViewport(*window, top, cardSize.y);
  auto* list = viewport->gameObject()->AddComponent<EventIslandBuildingWarehousePopupRecyclerLayout>();
  reward_popup_builders::ConfigureCardRow(*list, *viewport, spacing);
  list->SetContentAlignment(3);
  list->SetFollowsReadingDirection(true);
  // The card size is captured by value because the function is kept by the list and outlives this
  // call.
  list->SetPrefab([cardSize](engine::Transform& content) { return BuildCard(content, cardSize); });
  viewport->gameObject()->SetActive(true);
  return list;
}

Popup* BuildPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  // The last argument of each read is the default for that number.
  const LayoutNumbers layout = LayoutNumbers::Load(WarehousePopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {1180, 660});
  const Vector2 cardSize = layout.Size("window", "cardSize", {215, 394});
  const float spacing = layout.Number("window", "cardSpacing", 16);
  const Vector2 tabSize = layout.Size("window", "tabSize", {210, 64});
  const Vector2 panelSize = layout.Size("window", "filterPanelSize", {620, 180});
  const float screenMargin = layout.Number("window", "screenMargin", 24);

  // Set by the callback below through a reference, so BuildWindow has to run it before returning;
  // everything after relies on the pointer.
  EventIslandBuildingWarehousePopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "EventIslandBuildingWarehousePopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<EventIslandBuildingWarehousePopup>();
        return popup;
      },
      true);
  warehouse_parts::FitToScreenWidth(w.window, windowSize.x, screenMargin);
  w.popupWindow->SetTitle(Localization::Key("warehouse_title"));
  const float top = shared->generic.headerSize.y / 2 + 14;

  EventIslandBuildingWarehousePopup::Parts parts;
  parts.tabController = warehouse_parts::Tabs(w.window, top, tabSize);
  // Tabs, then a gap of 20, then the cards. With a header 100 high, top is 50 + 14 = 64; with tabs
  // 64 high, listTop is 64 + 64 + 20 = 148. Cards 394 high then put the message's centre 148 + 197
  // = 345 below the window's top.
  const float listTop = top + tabSize.y + 20;
  parts.rewardedRecyclerLayout = BuildList(w.window, listTop, cardSize, spacing);
  // Same place as the rewarded list; OnTabChanged leaves only one of the two active.
  parts.storedRecyclerLayout = BuildList(w.window, listTop, cardSize, spacing);

  // The message stands where the cards would, over the list.
  RectTransform* message =
      Placed("Message", w.window, {0.5f, 1}, {windowSize.x - 200, 200}, {0, -listTop - cardSize.y / 2});
  // The text fills the upper 100 of the message's 200. The button below spans 10 to 80 from the
  // bottom, which leaves a gap of 20 between them.
  parts.messageText = popup_layout::StyledText(Placed("Text", message, {0.5f, 1}, {windowSize.x - 200, 100}, {0, -50}),
                                               TextStyleType::Default_BlueDark, FontSize::Size30,
                                               engine::TextAnchor::MiddleCenter, true, FontSize::Size18);
  RectTransform* buttonRect = Placed("Button", message, {0.5f, 0}, {240, 70}, {0, 45});
  LumoButtonLook look;
  look.style = ButtonStyleType::RectangleLarge_Blue;
  look.fontSize = FontSize::Size30;
  look.minFontSize = FontSize::Size18;
  look.textPadding = {14, 8};
  LumoButton* button = BuildLumoButton(*buttonRect, look, Localization::Key("reset"));
  // Captures the pointer by value, since the local variable is gone by the time of a click.
  button->onClick.Add([popup] { popup->OnMessageButtonClicked(); });
  parts.messageButtonContainer = buttonRect->gameObject();
  parts.messageContainer = message->gameObject();
  // Starts hidden; UpdateMessage shows it when there is something to say.
  message->gameObject()->SetActive(false);

  // The vertical offset is the middle of the tab row: with top at 64 and tabs 64 high, 96 below
  // the window's top.
  parts.filterView = warehouse_parts::FilterBar(w.window, {-60 - 240, -top - tabSize.y / 2}, panelSize);
  // Has to happen before the popup's Initialize, which skips a missing tab controller or list
  // without complaint.
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// The function holds a share in the style, so the style lives as long as the template, and each
// call builds a new popup.
PopupManagerView::PopupTemplate EventIslandBuildingWarehousePopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(EventIslandBuildingWarehousePopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildPopup(parent, style); }};
}

}  // namespace isle::popup_builders
