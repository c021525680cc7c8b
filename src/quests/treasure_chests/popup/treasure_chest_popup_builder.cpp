#include "src/quests/treasure_chests/popup/treasure_chest_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup_opening_view.h"
#include "src/quests/treasure_chests/treasure_chest_popup_request.h"
#include "src/services/localization/localization.h"
#include "src/services/native_sharing/views/native_sharing_button_builder.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Sized;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size) {
  return popup_layout::StyledText(rect, style, size, engine::TextAnchor::MiddleCenter, true, FontSize::Size20);
}

RectTransform* Row(const char* name, RectTransform* window, float top, float height, float spacing) {
  RectTransform* row = Placed(name, window, {0.5f, 1}, {880, height}, {0, -top - height / 2});
  auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  layout->SetSpacing(spacing);
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  return row;
}

Popup* BuildTreasureChestPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(TreasureChestPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {940, 600});
  const Vector2 buttonSize = layout.Size("window", "buttonSize", {260, 84});
  const float buttonBottom = layout.Number("window", "buttonBottom", 30);
  const Vector2 chestSize = layout.Size("opening", "chestSize", {300, 300});
  const Vector2 chestOffset = layout.Offset("opening", "chestOffset", {0, -127});
  const Vector2 cardSize = layout.Size("opening", "cardSize", {240, 270});
  const Vector2 cardOffset = layout.Offset("opening", "cardOffset", {0, 175});
  const float hintBottom = layout.Number("opening", "hintBottom", 20);
  const Vector2 itemSize = layout.Size("overview", "itemSize", {150, 180});
  const float iconSize = layout.Number("overview", "iconSize", 110);
  const float spacing = layout.Number("overview", "spacing", 16);
  const float currencyRowTop = layout.Number("overview", "currencyRowTop", 120);
  const float buildingRowTop = layout.Number("overview", "buildingRowTop", 320);
  const Vector2 badgeSize = layout.Size("overview", "badgeSize", {110, 60});

  TreasureChestPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "TreasureChestPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_Gold,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<TreasureChestPopup>();
        return popup;
      },
      false);
  w.popupWindow->SetTitle(Localization::Key("chests"));

  TreasureChestPopup::Parts parts;
  parts.window = w.popupWindow;

  // Opening, on the whole screen behind the window: the filmed chest, the card of the reward it just
  // gave, the hint and the continue button.
  RectTransform* background = Stretched("Background", w.root);
  background->transform()->SetAsFirstSibling();
  Picture(background, "ui/panels/white")->SetRaycastTarget(false);
  parts.backgroundGradient = background->gameObject()->AddComponent<FrameGradient>();
  RectTransform* chestImage = Stretched("Treasure Chest Image", w.root);
  chestImage->transform()->SetSiblingIndex(1);
  parts.treasureChestImage = chestImage->gameObject()->AddComponent<engine::RawImage>();
  parts.treasureChestImage->SetRaycastTarget(false);

  RectTransform* chestRect = Placed("Chest", w.root, {0.5f, 0.5f}, chestSize, chestOffset);
  chestRect->transform()->SetSiblingIndex(2);
  LumoButtonLook chestLook;
  chestLook.style = ButtonStyleType::None;
  chestLook.uninteractableStyle = ButtonStyleType::None;
  chestLook.clip = ClickClip::None;  // the chest's animation has its own sounds
  parts.chestButton = BuildLumoButton(*chestRect, chestLook, std::nullopt);
  // The filmed chest shows through: the button's frame stays invisible but still takes the taps.
  if (auto* frame = chestRect->gameObject()->GetComponent<engine::Image>()) frame->SetColor({1, 1, 1, 0});
  parts.chestButton->onClick.Add([popup] { popup->OnChestTapped(); });

  RectTransform* opening = Stretched("Opening", w.root);
  opening->transform()->SetSiblingIndex(3);
  TreasureChestPopupOpeningView::Parts openingParts;
  RectTransform* card = Placed("Card", opening, {0.5f, 0.5f}, cardSize, cardOffset);
  Picture(card, "ui/panels/cream")->SetRaycastTarget(false);
  openingParts.cardRoot = card->gameObject();
  const float cardIcon = cardSize.x - 70;
  openingParts.cardImage =
      Picture(Placed("Card Image", card, {0.5f, 1}, {cardIcon, cardIcon}, {0, -20 - cardIcon / 2}), "currencies/Cash_default");
  openingParts.cardImage->SetPreserveAspect(true);
  openingParts.cardImage->SetRaycastTarget(false);
  openingParts.cardText = Text(Placed("Card Text", card, {0.5f, 0}, {cardSize.x - 24, 64}, {0, 44}),
                               TextStyleType::Default_BlueDark, FontSize::Size36);
  LumoText* hint = Text(Placed("Hint", opening, {0.5f, 0}, {windowSize.x - 80, 56}, {0, hintBottom + 28}),
                        TextStyleType::Default_White, FontSize::Size36);
  hint->SetLocalizedString(Localization::Key("treasure_chest_tap_to_open"));
  hint->SetRaycastTarget(false);
  openingParts.tapToOpenRoot = hint->gameObject();
  LumoButtonLook continueLook;
  continueLook.fontSize = FontSize::Size36;
  RectTransform* continueRect = Placed("Continue", opening, {0.5f, 0}, buttonSize, {0, hintBottom + buttonSize.y / 2});
  openingParts.continueButton = BuildLumoButton(*continueRect, continueLook, Localization::Key("continue"));
  auto* openingView = opening->gameObject()->AddComponent<TreasureChestPopupOpeningView>();
  openingView->SetParts(openingParts);
  openingParts.continueButton->onClick.Add([openingView] { openingView->OnContinueClicked(); });
  parts.openingView = openingView;

  // Overview: the currencies in a row, the buildings in a row below, the doubling and collecting.
  RectTransform* overview = Stretched("Overview", w.window);
  parts.overviewRoot = overview->gameObject();
  // Shared once the rewards are laid out, not while the chest still waits for its tap.
  BuildNativeSharingButton(*overview, NativeSharingButtonType::TreasureChest);
  const float insetTop = currencyRowTop - 10;
  const float insetHeight = buildingRowTop + itemSize.y + 10 - insetTop;
  Picture(Placed("Inset", overview, {0.5f, 1}, {windowSize.x - 60, insetHeight}, {0, -insetTop - insetHeight / 2}),
          "ui/panels/inset")
      ->SetRaycastTarget(false);
  parts.currencyParent = Row("Currencies", overview, currencyRowTop, itemSize.y, spacing);
  parts.buildingParent = Row("Buildings", overview, buildingRowTop, itemSize.y, spacing);
  RectTransform* badge = Placed("Multiplier", overview, {1, 1}, badgeSize, {-40 - badgeSize.x / 2, -currencyRowTop + 10});
  Picture(badge, "ui/badges/text")->SetRaycastTarget(false);
  Text(Stretched("Multiplier Text", badge, {6, 6, 4, 4}), TextStyleType::Default_White, FontSize::Size36)
      ->SetLocalizedString(Localization::Integer(std::int32_t{2}, NumberFormatting::TimesX));
  parts.multiplierBadge = badge->gameObject();

  LumoButtonLook videoLook;
  videoLook.style = ButtonStyleType::RectangleLarge_Green;
  videoLook.fontSize = FontSize::Size30;
  RectTransform* videoRect =
      Placed("Double", overview, {0.5f, 0}, buttonSize, {-buttonSize.x / 2 - 20, buttonBottom + buttonSize.y / 2});
  parts.videoButton = BuildLumoButton(*videoRect, videoLook, Localization::Key("treasure_chest_double_with_video"));
  parts.videoButton->onClick.Add([popup] { popup->OnMultiplyClicked(); });

  LumoButtonLook collectLook;
  collectLook.fontSize = FontSize::Size36;
  RectTransform* collectRect =
      Placed("Collect", w.window, {0.5f, 0}, buttonSize, {buttonSize.x / 2 + 20, buttonBottom + buttonSize.y / 2});
  parts.collectButton = BuildLumoButton(*collectRect, collectLook, Localization::Key("collect"));
  parts.collectButton->onClick.Add([popup] { popup->OnCollectClicked(); });

  parts.makeItem = [itemSize, iconSize](RectTransform& row, const TreasureChestPopup::Item& item) {
    RectTransform* entry = Placed("Reward", &row, {0.5f, 0.5f}, itemSize);
    Sized(entry, itemSize.x, itemSize.y);
    engine::Image* icon = Picture(Placed("Icon", entry, {0.5f, 1}, {iconSize, iconSize}, {0, -iconSize / 2}), item.sprite);
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    Text(Placed("Label", entry, {0.5f, 0}, {itemSize.x, itemSize.y - iconSize - 4}, {0, (itemSize.y - iconSize - 4) / 2}),
         TextStyleType::Default_BlueDark, item.isBuilding ? FontSize::Size24 : FontSize::Size36)
        ->SetLocalizedString(item.label);
    return entry->gameObject();
  };
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate TreasureChestPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(TreasureChestPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildTreasureChestPopup(parent, style); }};
}

}  // namespace isle::popup_builders
