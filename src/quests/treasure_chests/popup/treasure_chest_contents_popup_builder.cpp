#include "src/quests/treasure_chests/popup/treasure_chest_contents_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_templates.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/purchase_buttons/purchase_button_builders.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/quests/treasure_chests/popup/treasure_chest_contents_popup.h"
#include "src/quests/treasure_chests/treasure_chest_contents_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Decoration;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Sized;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size) {
  return popup_layout::StyledText(rect, style, size, engine::TextAnchor::MiddleCenter, true, FontSize::Size18);
}

TreasureChestContentsItemView* BuildItem(RectTransform& parent, Vector2 cell, float imageSize, Vector2 bannerSize) {
  RectTransform* frame = Placed("Item", &parent, {0.5f, 0.5f}, cell);
  Sized(frame, cell.x, cell.y);
  Picture(frame, "ui/panels/cream")->SetRaycastTarget(false);
  TreasureChestContentsItemView::Parts parts;
  const Vector2 imageOffset{0, -16 - imageSize / 2};
  parts.buildingImage =
      BuildingImageTemplates::BuildCardImage(Placed("Building", frame, {0.5f, 1}, {imageSize, imageSize}, imageOffset), {});
  parts.currencyImage = Decoration(Placed("Currency", frame, {0.5f, 1}, {imageSize, imageSize}, imageOffset), "icons/info");
  parts.buildingName = Text(Placed("Name", frame, {0.5f, 0}, {cell.x - 16, 44}, {0, bannerSize.y + 26}),
                            TextStyleType::Default_BlueDark, FontSize::Size24);
  RectTransform* banner = Placed("Chance", frame, {0.5f, 0}, bannerSize, {0, 10 + bannerSize.y / 2});
  Picture(banner, "ui/badges/ribbon")->SetRaycastTarget(false);
  parts.chanceBannerRoot = banner->gameObject();
  parts.chanceBannerText = Text(Stretched("Text", banner, {16, 16, 4, 6}), TextStyleType::Default_White, FontSize::Size24);
  auto* view = frame->gameObject()->AddComponent<TreasureChestContentsItemView>();
  view->SetParts(parts);
  view->Deinitialize();
  return view;
}

Popup* BuildContentsPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(TreasureChestContentsPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {1080, 640});
  const float chestWidth = layout.Number("chest", "width", 330);
  const float iconSize = layout.Number("chest", "iconSize", 200);
  const Vector2 buttonSize = layout.Size("chest", "buttonSize", {270, 78});
  const float buttonSpacing = layout.Number("chest", "buttonSpacing", 14);
  const Vector2 cell = layout.Size("items", "cellSize", {200, 220});
  const Vector2 spacing = layout.Size("items", "spacing", {18, 18});
  const int columns = static_cast<int>(layout.Number("items", "columns", 3));
  const float itemsTop = layout.Number("items", "top", 110);
  const float imageSize = layout.Number("items", "imageSize", 130);
  const Vector2 chanceSize = layout.Size("items", "bannerSize", {170, 44});
  const Vector2 bannerSize = layout.Size("banner", "size", {640, 150});

  TreasureChestContentsPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "TreasureChestContentsPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_Gold,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<TreasureChestContentsPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("chests"));
  TreasureChestContentsPopup::Parts parts;

  // The chest's frame on the left: its picture, its name and its ways of paying.
  RectTransform* chest = Placed("Chest Frame", w.window, {0, 0.5f}, {chestWidth, windowSize.y - 120},
                                {30 + chestWidth / 2, -30});
  Picture(chest, "ui/panels/inset")->SetRaycastTarget(false);
  parts.chestIcon = Decoration(Placed("Icon", chest, {0.5f, 1}, {iconSize, iconSize}, {0, -16 - iconSize / 2}),
                               "currencies/WoodenTreasureChest_default");
  parts.titleText = Text(Placed("Name", chest, {0.5f, 1}, {chestWidth - 24, 50}, {0, -iconSize - 46}),
                         TextStyleType::Default_BlueDark, FontSize::Size36);
  const float lowerCentre = 20 + buttonSize.y / 2;
  const float upperCentre = lowerCentre + buttonSize.y + buttonSpacing;

  RectTransform* keysRoot = Stretched("Keys Buttons", chest);
  parts.keysRoot = keysRoot->gameObject();
  RectTransform* keysRect = Placed("Keys", keysRoot, {0.5f, 0}, buttonSize, {0, upperCentre});
  LumoButtonLook keysLook;
  keysLook.style = ButtonStyleType::RectangleLarge_Green;
  keysLook.textPadding = {64, 14};
  parts.keysButton = BuildLumoButton(*keysRect, keysLook, Localization::Integer(std::int32_t{0}));
  parts.keysIcon = Decoration(Placed("Key", keysRect, {0, 0.5f}, {52, 52}, {40, 2}), "currencies/SilverKey_default");
  parts.keysButton->onClick.Add([popup] { popup->OnKeysClicked(); });
  RectTransform* storeRect = Placed("Store", keysRoot, {0.5f, 0}, buttonSize, {0, lowerCentre});
  parts.storeButton = BuildIAPSaleButton(*storeRect, PurchaseButtonLook::Load());

  RectTransform* videoRoot = Stretched("Video Buttons", chest);
  parts.videoRoot = videoRoot->gameObject();
  RectTransform* upperRect = Placed("Upper Text", videoRoot, {0.5f, 0}, {buttonSize.x, 50}, {0, upperCentre});
  parts.videoUpperText = Text(upperRect, TextStyleType::Default_Green, FontSize::Size36);
  RectTransform* timerRect = Placed("Timer", videoRoot, {0.5f, 0}, {buttonSize.x, 50}, {0, upperCentre});
  Decoration(Placed("Clock", timerRect, {0, 0.5f}, {40, 40}, {24, 0}), "icons/timer");
  LumoText* timerText = Text(Stretched("Time Left", timerRect, {50, 0, 0, 0}), TextStyleType::Default_BlueDark, FontSize::Size30);
  parts.timer = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
  parts.timer->SetTimerLabel(timerText);
  LumoButtonLook videoLook;
  videoLook.style = ButtonStyleType::RectangleLarge_Green;
  videoLook.fontSize = FontSize::Size30;
  RectTransform* videoRect = Placed("Watch Video", videoRoot, {0.5f, 0}, buttonSize, {0, lowerCentre});
  parts.videoButton = BuildLumoButton(*videoRect, videoLook, Localization::Key("watch_video"));
  parts.videoButton->onClick.Add([popup] { popup->OnVideoClicked(); });

  // The rewards on the right, three to a row, under the landmark banner when there is one.
  const float itemsLeft = 30 + chestWidth + 30;
  const float itemsWidth = windowSize.x - itemsLeft - 30;
  RectTransform* banner = Placed("Landmark Banner", w.window, {0, 1}, bannerSize,
                                 {itemsLeft + itemsWidth / 2, -itemsTop - bannerSize.y / 2});
  Picture(banner, "ui/panels/cream")->SetRaycastTarget(false);
  parts.bannerRoot = banner->gameObject();
  parts.bannerImage = BuildingImageTemplates::BuildCardImage(
      Placed("Landmark", banner, {0, 0.5f}, {bannerSize.y - 16, bannerSize.y - 16}, {8 + (bannerSize.y - 16) / 2, 0}), {});
  parts.bannerText = Text(Stretched("Landmark Name", banner, {bannerSize.y + 8, 12, 8, 8}), TextStyleType::Default_BlueDark,
                          FontSize::Size30);
  banner->gameObject()->SetActive(false);

  const float gridHeight = windowSize.y - itemsTop - 30;
  RectTransform* grid = Placed("Items", w.window, {0, 1}, {itemsWidth, gridHeight},
                               {itemsLeft + itemsWidth / 2, -itemsTop - gridHeight / 2});
  auto* group = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
  group->SetCellSize(cell);
  group->SetSpacing(spacing);
  group->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  group->SetConstraintCount(columns);
  group->SetChildAlignment(engine::TextAnchor::UpperCenter);
  parts.itemParent = grid;
  parts.makeItem = [cell, imageSize, chanceSize](RectTransform& at) { return BuildItem(at, cell, imageSize, chanceSize); };
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate TreasureChestContentsPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(TreasureChestContentsPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildContentsPopup(parent, style); }};
}

}  // namespace isle::popup_builders
