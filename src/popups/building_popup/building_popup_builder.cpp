/*
 * Builds the building popup's object tree in code and wires its clicks. BuildingPopupTemplate
 * wraps the style and services in a closure, which runs BuildBuildingPopup for a given parent;
 * that function lays out the window block by block and gathers the resulting components in
 * BuildingPopup::Parts. The part builders compute their places from the sizes passed in, with
 * TopLeft offsets growing downwards and the offsets of Placed growing upwards. Click handlers hold
 * plain pointers to the popup or to a view in the same tree. Blocks that depend on the request
 * start switched off and are shown later by the popup's contents.
 */
#include "src/popups/building_popup/building_popup_builder.h"

#include <functional>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/builder/building_property_lines/building_property_line_view_builder.h"
#include "src/builder/building_property_lines/building_property_lines_layout.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/layout/culture_horizontal_layout_group.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/building_popup/building_popup.h"
#include "src/popups/building_popup/building_popup_contents.h"
#include "src/popups/building_popup/building_popup_parts.h"
#include "src/popups/building_popup/building_popup_conversion_builder.h"
#include "src/popups/building_popup/building_popup_walker_builder.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;
using popup_layout::TopLeft;

// A part whose side follows the reading direction.
RectTransform* Mirrored(RectTransform* rect) {
  // Returns the rect it was given, so the call can be wrapped around the creation of a part
  // without a separate variable.
  rect->gameObject()->AddComponent<CultureMirroredRect>();
  return rect;
}

// Gives the texts of this popup a common last argument, Size18, so that call sites choose only
// style, size, alignment and weight.
LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment, bool bold = false) {
  return popup_layout::StyledText(rect, style, size, alignment, bold, FontSize::Size18);
}

// The key names a localized string and is not the text itself. Rounding off the look here keeps
// the move, warehouse, demolish and warning buttons alike, including their gray when they cannot
// be pressed.
LumoButton* TextButton(RectTransform* rect, ButtonStyleType style, const char* key) {
  LumoButtonLook look;
  look.style = style;
  look.uninteractableStyle = ButtonStyleType::RectangleSmall_Gray;
  look.fontSize = FontSize::Size24;
  look.minFontSize = FontSize::Size18;
  look.textPadding = {12, 10};
  LumoButton* button = BuildLumoButton(*rect, look, Localization::Key(key));
  // One line that shrinks to fit rather than a word broken in two.
  if (LumoText* label = button->mainText()) label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  return button;
}

}  // namespace

namespace building_popup_parts {

// The window with its header ribbon, title, rarity subtitle and close button.
PopupWindow* BuildWindow(RectTransform& root, Popup& popup, const std::shared_ptr<const PopupStyle>& shared,
                         Vector2 size, RectTransform** windowOut) {
  // The reference serves only for reading sizes here, while the shared pointer itself goes into
  // the window's parts. The window rect is handed back through windowOut, which must not be null.
  const PopupStyle& style = *shared;
  const PopupStyle::Generic& g = style.generic;
  // The canvas group sits on the root and not on the window, so the opening animation set up below
  // gets the whole popup and the window as separate targets.
  auto* group = root.gameObject()->AddComponent<engine::CanvasGroup>();
  RectTransform* windowRect = Placed("Window", &root, {0.5f, 0.5f}, size, {0, -16});
  engine::Image* windowImage = Picture(windowRect, "ui/windows/Square_White");
  RectTransform* header = Placed("Header", windowRect, {0.5f, 1}, g.headerSize, {0, g.headerOffset});
  engine::Image* headerImage = Picture(header, "ui/badges/ribbon");
  // The ribbon is decoration, so it does not catch clicks meant for what lies beneath it.
  headerImage->SetRaycastTarget(false);
  LumoText* title = popup_layout::Label(
      Stretched("Title", header, {g.headerTextPadding.x, g.headerTextPadding.x, g.headerTextPadding.y, g.headerTextPadding.y}),
      PopupTextLook{}, engine::TextAnchor::MiddleCenter);
  // The ribbon is centred headerOffset above the window's upper edge, so its lower edge lies half
  // its height less that offset below the edge, and the subtitle follows 2 further down. With a
  // height of 120 and an offset of 20 that is 42; a subtitle 30 high then has its centre at -57.
  const float subtitleTop = g.headerSize.y / 2 - g.headerOffset + 2;
  LumoText* subtitle = popup_layout::Label(
      Placed("Subtitle", windowRect, {0.5f, 1}, {size.x - 240, g.subtitleHeight}, {0, -subtitleTop - g.subtitleHeight / 2}),
      PopupTextLook{}, engine::TextAnchor::MiddleCenter);
  RectTransform* close = Placed("Close Button", windowRect, {1, 1}, {g.closeButtonSize, g.closeButtonSize});
  LumoButtonLook closeLook;
  closeLook.style = ButtonStyleType::Misc_CloseRound;
  closeLook.uninteractableStyle = ButtonStyleType::None;
  closeLook.clip = ClickClip::None;  // closing plays its own sound
  // The handler keeps a reference to the popup, so the popup has to live as long as the button.
  // BuildBuildingPopup meets this by putting the popup on the root above the window.
  BuildLumoButton(*close, closeLook, std::nullopt)->onClick.Add([&popup] { popup.OnCloseClicked(); });

  auto* window = windowRect->gameObject()->AddComponent<PopupWindow>();
  PopupWindow::Parts parts;
  parts.style = shared;
  parts.headerImage = headerImage;
  parts.bodyImage = windowImage;
  parts.titleText = title;
  parts.subtitleText = subtitle;
  parts.closeButtonRoot = close;
  window->SetParts(parts);
  // Applied after SetParts, since the style works on the images and texts handed over there. It is
  // only a starting look: ShowSaleBanner replaces it on opening, by event or rarity.
  window->ApplyStyle(PopupWindowStyleType::Square_White);
  AddOpenAnimation(popup, *group, *windowRect->gameObject()->transform(), style);
  *windowOut = windowRect;
  return window;
}

}  // namespace building_popup_parts

namespace {

// A price button: the price (icon and amount, its look by currency), the full price struck through
// above it while a sale lowers it, the caption over the button, the reward chip and the sale badge.
BuildingPopupCurrencyPurchaseButton* BuildPriceButton(RectTransform* parent, const char* name, float x, float y,
                                                      Vector2 size, BuildingDiscountType discountType) {
  // Placed by the row it stands in.
  RectTransform* root = TopLeft(name, parent, x, y, size.x, size.y + 34);
  // The root is 34 higher than the button, and this strip holds the caption and the reward chip.
  // With a button 90 high the root is 124 high and the button starts at 34.
  BuildingPopupCurrencyPurchaseButton::Parts parts;
  parts.root = root->gameObject();
  parts.discountType = discountType;
  // The caption at the start of the row above the button, the reward chip at its end.
  constexpr float kChipWidth = 96;
  // The width leaves 4 free before the chip. For a button 260 wide the caption is 152 wide and
  // runs from 8 to 160, while the chip starts at 164.
  parts.upperText = Text(Mirrored(TopLeft("Upper Text", root, 8, 0, size.x - kChipWidth - 12, 30)),
                         TextStyleType::Default_BlueDark, FontSize::Size24, engine::TextAnchor::MiddleLeft, true);

  RectTransform* buttonRect = TopLeft("Button", root, 0, 34, size.x, size.y);
  LumoButtonLook look;
  look.style = ButtonStyleType::RectangleLarge_Green;
  look.uninteractableStyle = ButtonStyleType::RectangleLarge_Gray;
  // No text is passed, because the price row built below is the button's content.
  LumoButton* button = BuildLumoButton(*buttonRect, look, std::nullopt);
  parts.button = button;

  // The price, centred in the lower part; the struck-through full price above it.
  RectTransform* priceRow = Placed("Price", buttonRect, {0.5f, 0.5f}, {size.x - 40, 52}, {0, -8});
  auto* icon = priceRow->gameObject()->AddComponent<CurrencyIconView>();
  engine::Image* iconImage = Picture(TopLeft("Icon", priceRow, 0, 0, 52, 52), "currencies/Cash_default");
  iconImage->SetPreserveAspect(true);
  iconImage->SetRaycastTarget(false);
  icon->Configure(iconImage, CurrencyViewSettings::SpriteType::Default);
  // The amount takes what the icon leaves: 52 for the icon and 6 between them. In a button 260
  // wide the row is 220 wide and the amount runs from 58 to 220.
  RectTransform* amountRect = TopLeft("Amount", priceRow, 58, 0, size.x - 40 - 58, 52);
  auto* amount = amountRect->gameObject()->AddComponent<CurrencyAmountView>();
  // The handling of zero differs by role: a price to pay uses Free, while the struck-through price
  // and the reward use Hide.
  amount->Configure(Text(amountRect, TextStyleType::Button_Green, FontSize::Size36, engine::TextAnchor::MiddleCenter, true),
                    NumberFormatting::None, CurrencyAmountView::ZeroHandling::Free);
  auto* buttonLook = priceRow->gameObject()->AddComponent<ButtonCurrencyViewComponent>();
  buttonLook->Configure(button, true);
  auto* newView = priceRow->gameObject()->AddComponent<CurrencyView>();
  // One currency view drives all three components, so the button's look, the icon and the amount
  // follow the same currency value.
  newView->SetCurrencyComponents({buttonLook, icon, amount});

  RectTransform* oldRect = Placed("Full Price", buttonRect, {0.5f, 1}, {size.x - 80, 26}, {0, -16});
  auto* oldAmount = oldRect->gameObject()->AddComponent<CurrencyAmountStrikethroughView>();
  oldAmount->Configure(Text(oldRect, TextStyleType::Default_White, FontSize::Size20, engine::TextAnchor::MiddleCenter, true),
                       NumberFormatting::None, CurrencyAmountView::ZeroHandling::Hide);
  // The old price is given the view of the new one, so that it can relate its own amount to the
  // price beside it; the new amount view therefore has to be built first.
  oldAmount->SetNewCurrencyAmountView(amount);
  Picture(Placed("Strike", oldRect, {0.5f, 0.5f}, {70, 3}), "ui/panels/dark")->SetRaycastTarget(false);
  auto* oldView = oldRect->gameObject()->AddComponent<CurrencyView>();
  oldView->SetCurrencyComponents({oldAmount});
  auto* comparison = buttonRect->gameObject()->AddComponent<ComparisonCurrencyViews>();
  // The views are chained: the sale button holds the comparison, and the comparison holds the new
  // and the old price. The new price comes first in the arguments.
  comparison->Configure(newView, oldView);
  auto* saleButton = buttonRect->gameObject()->AddComponent<CurrencySaleButton>();
  saleButton->Configure(button, comparison);
  parts.currencySaleButton = saleButton;

  // What the step gives.
  RectTransform* reward = Mirrored(TopLeft("Reward", root, size.x - kChipWidth, 0, kChipWidth, 32));
  Picture(reward, "ui/panels/white")->SetRaycastTarget(false);
  auto* rewardIcon = reward->gameObject()->AddComponent<CurrencyIconView>();
  engine::Image* rewardImage = Picture(TopLeft("Icon", reward, 4, 2, 28, 28), "currencies/XP_default");
  rewardImage->SetPreserveAspect(true);
  rewardImage->SetRaycastTarget(false);
  rewardIcon->Configure(rewardImage, CurrencyViewSettings::SpriteType::Default);
  // Starts after the 28 wide icon at 4 and leaves 4 at the end: 96 - 38 gives 58, so the text runs
  // from 34 to 92.
  RectTransform* rewardTextRect = TopLeft("Amount", reward, 34, 0, kChipWidth - 38, 32);
  auto* rewardAmount = rewardTextRect->gameObject()->AddComponent<CurrencyAmountView>();
  rewardAmount->Configure(Text(rewardTextRect, TextStyleType::Default_BlueDark, FontSize::Size24,
                               engine::TextAnchor::MiddleLeft, true),
                          NumberFormatting::PlusX, CurrencyAmountView::ZeroHandling::Hide);
  auto* rewardView = reward->gameObject()->AddComponent<CurrencyView>();
  rewardView->SetCurrencyComponents({rewardIcon, rewardAmount});
  parts.rewardRoot = reward->gameObject();
  parts.rewardCurrencyView = rewardView;

  // Anchored to the button's upper right corner and moved 30 inwards, so it stands over the edge
  // and not inside the price row. Unlike the caption and chip it is not mirrored.
  RectTransform* badgeRect = Placed("Sale Badge", buttonRect, {1, 1}, {96, 42}, {-30, 2});
  Picture(badgeRect, "ui/badges/text")->SetRaycastTarget(false);
  LumoText* badgeText = Text(Stretched("Text", badgeRect, {6, 6, 4, 4}), TextStyleType::Default_White, FontSize::Size24,
                             engine::TextAnchor::MiddleCenter, true);
  auto* badge = badgeRect->gameObject()->AddComponent<TextBadge>();
  badge->Configure(badgeRect->gameObject(), badgeText, nullptr, nullptr);
  parts.salePercentageBadge = badge;

  auto* view = root->gameObject()->AddComponent<BuildingPopupCurrencyPurchaseButton>();
  view->SetParts(parts);
  // The click goes to the view, which is why the handler is added only after the view exists. The
  // view and the button belong to the same root, so the plain pointer is enough.
  button->onClick.Add([view] { view->OnClicked(); });
  // The chip and the badge start hidden, so a button that has neither reward nor sale to show
  // needs no further step.
  reward->gameObject()->SetActive(false);
  badgeRect->gameObject()->SetActive(false);
  return view;
}

// Uses the same 34 strip above the button as the price buttons do, so that its button stands at
// the same height when it takes their place.
BuildingPopupGenericPurchaseButton* BuildGenericButton(RectTransform* parent, float x, float y, Vector2 size) {
  RectTransform* root = TopLeft("Generic Purchase", parent, x, y, size.x, size.y + 34);
  BuildingPopupGenericPurchaseButton::Parts parts;
  parts.root = root->gameObject();
  parts.upperText = Text(TopLeft("Upper Text", root, 0, 0, size.x, 30), TextStyleType::Default_BlueDark, FontSize::Size24,
                         engine::TextAnchor::MiddleCenter, true);
  RectTransform* buttonRect = TopLeft("Button", root, 0, 34, size.x, size.y);
  LumoButtonLook look;
  look.style = ButtonStyleType::RectangleLarge_Green;
  // A text is passed here, unlike for the price buttons, because the next line looks for the label
  // among the button's children in order to hand it on as buttonText.
  parts.button = BuildLumoButton(*buttonRect, look, Localization::LiteralEmpty());
  parts.buttonText = parts.button->gameObject()->GetComponentInChildren<LumoText>(true);
  auto* view = root->gameObject()->AddComponent<BuildingPopupGenericPurchaseButton>();
  view->SetParts(parts);
  parts.button->onClick.Add([view] { view->OnClicked(); });
  // Off from the start, because it shares its area with the price buttons and would otherwise
  // cover them.
  root->gameObject()->SetActive(false);
  return view;
}

// The overlay stretches over its whole parent. Its own object stays active, and only the blur and
// the level icon in it are switched off, so the component can turn on each of them separately.
LevelLockOverlay* BuildLevelLock(RectTransform* parent) {
  RectTransform* rect = Stretched("Level Lock", parent);
  engine::GameObject* blur = Stretched("Blur", rect)->gameObject();
  engine::Image* shade = Picture(blur->GetComponent<RectTransform>(), "ui/panels/white");
  // White at 0.55 opacity pales the prices underneath but leaves them readable.
  shade->SetColor({1, 1, 1, 0.55f});
  blur->SetActive(false);
  RectTransform* iconRect = Placed("Level Icon", rect, {0.5f, 0.5f}, {72, 72}, {0, 0});
  Picture(iconRect, "grid_tile_icons/UnlockLevelBalloon")->SetRaycastTarget(false);
  LumoText* level = Text(Stretched("Level", iconRect, {8, 8, 10, 14}), TextStyleType::Default_White, FontSize::Size30,
                         engine::TextAnchor::MiddleCenter, true);
  auto* levelIcon = iconRect->gameObject()->AddComponent<LevelIconView>();
  levelIcon->SetLevelText(level);
  auto* iconWithTooltip = iconRect->gameObject()->AddComponent<LevelIconViewWithTooltip>();
  // The tooltip view wraps the icon view on the same object, and the overlay is given this wrapper
  // and not the bare icon.
  iconWithTooltip->Configure(levelIcon, nullptr);
  iconRect->gameObject()->SetActive(false);
  auto* overlay = rect->gameObject()->AddComponent<LevelLockOverlay>();
  overlay->Configure(iconWithTooltip, blur, nullptr);
  return overlay;
}

}  // namespace

namespace building_popup_parts {

// Makes the objects only and returns their parts; the caller adds the content component to the
// returned root. Both strips fill that same root, so they take the same place and are meant to be
// shown one at a time.
BuildingPopupWarningContent::Parts BuildWarningStrips(RectTransform* parent, float x, float y, float width,
                                                       std::function<void()> onBuildRoads,
                                                       std::function<void()> onUnlockExpansion) {
  RectTransform* root = Mirrored(TopLeft("Warning", parent, x, y, width, 64));
  BuildingPopupWarningContent::Parts parts;
  parts.root = root->gameObject();
  // An empty onClick is a valid choice and gives a strip without a button. The captures are by
  // reference, which holds because the lambda is only called within this function.
  const auto strip = [&](const char* name, const char* textKey, const char* buttonKey, std::function<void()> onClick) {
    RectTransform* rect = Stretched(name, root);
    Picture(rect, "ui/panels/white")->SetColor({1.0f, 0.92f, 0.86f, 1});
    Picture(Mirrored(TopLeft("Icon", rect, 10, 8, 48, 48)), "icons/warning")->SetPreserveAspect(true);
    // Without an action the text takes the button's room.
    const float textWidth = onClick ? width - 66 - 200 : width - 66 - 10;
    // With a width of 600 and a button the text is 334 wide and ends at 400, 10 before the button,
    // which runs from 410 to 590. Without a button it is 524 wide and ends at 590 itself.
    Text(Mirrored(TopLeft("Text", rect, 66, 4, textWidth, 56)), TextStyleType::Default_Red, FontSize::Size24,
         engine::TextAnchor::MiddleLeft, true)
        ->SetLocalizedString(Localization::Key(textKey));
    if (onClick) {
      LumoButton* button = TextButton(Mirrored(TopLeft("Button", rect, width - 190, 6, 180, 52)),
                                      ButtonStyleType::RectangleSmall_Blue, buttonKey);
      // The function is moved only here, after both tests of onClick above; a moved-from function
      // could no longer tell whether there was an action.
      button->onClick.Add(std::move(onClick));
    }
    return rect->gameObject();
  };
  parts.roadWarningRoot = strip("Road Warning", "building_popup_road_warning", "build_roads", std::move(onBuildRoads));
  parts.expansionWarningRoot = strip("Expansion Warning", "building_popup_expansion_warning", "unlock_expansion",
                                     std::move(onUnlockExpansion));
  // Only the common root is switched off. The strips below it stay active, so showing the root
  // also means choosing which of the two is to be seen.
  root->gameObject()->SetActive(false);
  return parts;
}

BuildingImage* BuildPictureBuilding(RectTransform* imageBox, float maxWidth) {
  // The group exists for a single child. Controlling and expanding both directions makes the image
  // rect fill the box, whatever size the panel has.
  auto* fit = imageBox->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  fit->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  fit->SetChildControlWidth(true);
  fit->SetChildControlHeight(true);
  fit->SetChildForceExpandWidth(true);
  fit->SetChildForceExpandHeight(true);
  RectTransform* imageRect = RectTransform::Create("Building Image", imageBox);
  // The root takes the fitted picture's size in the box's middle; the building's parts stand on its
  // bottom edge.
  RectTransform* imageRoot = Placed("Root", imageRect, {0.5f, 0.5f}, {1, 1});
  RectTransform* buildingRoot = Stretched("Building", imageRoot);
  auto* image = imageRect->gameObject()->AddComponent<BuildingImage>();
  // The image gets both rects: the root, which it resizes, and the building rect stretched inside
  // it, which follows that size by itself. The 1 by 1 size given above is only a start.
  image->SetTemplateFields(maxWidth, true, imageRoot, buildingRoot);
  return image;
}

RectTransform* BuildPicturePanel(RectTransform* window, float left, float top, Vector2 size) {
  // The picture on its panel, with rays behind and a shadow under it.
  RectTransform* picturePanel = Mirrored(TopLeft("Picture Panel", window, left, top, size.x, size.y));
  Picture(picturePanel, "ui/panels/inset");
  // The rays and the shadow are created before the image box, which puts them behind the building.
  // Neither takes clicks.
  Picture(Stretched("Rays", picturePanel, {10, 10, 10, 10}), "ui/building_image/rays")->SetRaycastTarget(false);
  Picture(Placed("Shadow", picturePanel, {0.5f, 0}, {size.x * 0.7f, 60}, {0, 60}), "ui/building_image/shadow")
      ->SetRaycastTarget(false);
  // The box keeps 24 free on each side. The maximum width that BuildBuildingPopup passes for the
  // picture subtracts 48 for this, so the two numbers have to change together.
  return Stretched("Building Image Box", picturePanel, {24, 24, 24, 24});
}

BuildingPopupButtonsContent* BuildActionButtons(RectTransform* window, float left, float top, float width,
                                                std::function<void()> onMove, std::function<void()> onWarehouse,
                                                std::function<void()> onDemolish) {
  // Three equal buttons with two gaps of 12 fill the width exactly. A width of 420 gives buttons
  // of 132 at 0, 144 and 288, and the last ends at 420.
  const float buttonWidth = (width - 2 * 12) / 3;
  RectTransform* buttonsRoot = Mirrored(TopLeft("Buttons", window, left, top, width, 72));
  BuildingPopupButtonsContent::Parts buttons;
  buttons.root = buttonsRoot->gameObject();
  buttons.moveButton = TextButton(TopLeft("Move", buttonsRoot, 0, 0, buttonWidth, 72), ButtonStyleType::RectangleSmall_Blue, "move");
  buttons.warehouseButton = TextButton(TopLeft("Warehouse", buttonsRoot, buttonWidth + 12, 0, buttonWidth, 72),
                                       ButtonStyleType::RectangleSmall_Orange, "warehouse");
  buttons.demolishButton = TextButton(TopLeft("Demolish", buttonsRoot, 2 * (buttonWidth + 12), 0, buttonWidth, 72),
                                      ButtonStyleType::RectangleSmall_Red, "demolish");
  // Tutorials get the button's own rect as their mask; BuildingPopup::WarehouseButtonTutorialMask
  // fetches it through the buttons content.
  buttons.warehouseButtonTutorialMask = buttons.warehouseButton->rectTransform();
  // Read from the reading side: move first.
  for (LumoButton* button : {buttons.moveButton, buttons.warehouseButton, buttons.demolishButton}) {
    // Mirroring the row moves it as a whole to the other side of the window; the order inside it
    // changes only because each button is mirrored too.
    Mirrored(button->rectTransform());
  }
  auto* buttonsContent = buttonsRoot->gameObject()->AddComponent<BuildingPopupButtonsContent>();
  buttonsContent->SetParts(buttons);
  buttons.moveButton->onClick.Add(std::move(onMove));
  buttons.warehouseButton->onClick.Add(std::move(onWarehouse));
  buttons.demolishButton->onClick.Add(std::move(onDemolish));
  // Hidden until the popup's UpdateContent passes the building to the content's Show.
  buttonsRoot->gameObject()->SetActive(false);
  return buttonsContent;
}

BuildingPopupPurchaseButtonsContent* BuildPurchaseBlock(RectTransform* window, float x, float bottom, float width,
                                                        Vector2 priceButtonSize) {
  // The block is 40 for the title, 34 for the captions and the button's height, and it is placed
  // by its lower edge. With buttons 90 high it is 164 high, so for a bottom of 700 it starts at
  // 536.
  const float purchaseHeight = 40 + 34 + priceButtonSize.y;
  RectTransform* purchaseRoot = Mirrored(TopLeft("Purchase", window, x, bottom - purchaseHeight, width, purchaseHeight));
  BuildingPopupPurchaseButtonsContent::Parts purchase;
  purchase.root = purchaseRoot->gameObject();
  purchase.titleText = Text(TopLeft("Title", purchaseRoot, 0, 0, width, 38), TextStyleType::Default_BlueDark,
                            FontSize::Size30, engine::TextAnchor::MiddleCenter, true);
  RectTransform* buttonsArea = TopLeft("Price Buttons", purchaseRoot, 0, 40, width, 34 + priceButtonSize.y);
  // What two buttons leave free is split into three equal parts. With a width of 640 and buttons
  // of 260 that is 120 in all, so the spacing is 40 and the centred pair stands at 40 and 340, the
  // places also passed to BuildPriceButton. The width must exceed two buttons, or the spacing
  // turns negative.
  const float gap = width - 2 * priceButtonSize.x;
  // The shown prices side by side in the middle, so that a key deal's lone price stands centred;
  // the timed price is read first in either direction.
  auto* priceRow = buttonsArea->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  priceRow->SetSpacing(gap / 3);
  priceRow->SetChildAlignment(engine::TextAnchor::UpperCenter);
  // The row only places its children and neither resizes nor stretches them, so the price buttons
  // keep the size they were built with.
  priceRow->SetChildControlWidth(false);
  priceRow->SetChildControlHeight(false);
  priceRow->SetChildForceExpandWidth(false);
  priceRow->SetChildForceExpandHeight(false);
  // The two buttons differ in name, place and discount type: the timed one takes the purchase
  // price discount, the instant one the instant price discount.
  purchase.timedPurchaseButton =
      BuildPriceButton(buttonsArea, "Timed", gap / 3, 0, priceButtonSize, BuildingDiscountType::PurchasePrice);
  purchase.instantPurchaseButton = BuildPriceButton(buttonsArea, "Instant", 2 * gap / 3 + priceButtonSize.x, 0,
                                                    priceButtonSize, BuildingDiscountType::InstantPrice);
  purchase.genericPurchaseButton = BuildGenericButton(buttonsArea, (width - priceButtonSize.x) / 2, 0, priceButtonSize);
  purchase.levelLockOverlay = BuildLevelLock(buttonsArea);
  // These two are children of the row but must not be laid out by it. Otherwise the generic button
  // would become a further column and the lock would no longer stretch over the prices.
  for (engine::Component* free : {static_cast<engine::Component*>(purchase.genericPurchaseButton),
                                  static_cast<engine::Component*>(purchase.levelLockOverlay)}) {
    free->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  }
  // The mask covers the whole price area and not a single button;
  // BuildingPopup::UpgradeButtonsTutorialMask returns it.
  purchase.buttonsTutorialMask = buttonsArea;
  // Takes exactly the place of the price area, below the title, and so stands instead of the
  // prices and not next to them.
  RectTransform* maxLevel = TopLeft("Max Level", purchaseRoot, 0, 40, width, 34 + priceButtonSize.y);
  Picture(maxLevel, "ui/panels/cream");
  Text(Stretched("Text", maxLevel, {16, 16, 8, 8}), TextStyleType::Default_BlueDark, FontSize::Size30,
       engine::TextAnchor::MiddleCenter, true)
      ->SetLocalizedString(Localization::Key("max_level_reached"));
  maxLevel->gameObject()->SetActive(false);
  purchase.maxLevelTextRoot = maxLevel->gameObject();
  auto* purchaseContent = purchaseRoot->gameObject()->AddComponent<BuildingPopupPurchaseButtonsContent>();
  purchaseContent->SetParts(purchase);
  // Switched off as a whole; the popup's UpdateContent shows or hides it through the content
  // component.
  purchaseRoot->gameObject()->SetActive(false);
  return purchaseContent;
}

}  // namespace building_popup_parts

namespace {

using namespace building_popup_parts;

Popup* BuildBuildingPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& style,
                          const BuildingPopupServices& services) {
  const BuildingPopupStyle look = BuildingPopupStyle::Load();
  RectTransform* root = Stretched("BuildingPopup", &parent);
  // The popup component is created before its parts, because the click handlers below capture its
  // pointer. The parts reach it only at the end.
  auto* popup = root->gameObject()->AddComponent<BuildingPopup>();
  popup->SetServices(services);
  popup->SetStyle(look);
  // Filled by BuildWindow through its last argument; all further blocks are placed in this rect
  // and not in the root.
  RectTransform* window = nullptr;
  BuildingPopup::Parts parts;
  parts.popupWindow = BuildWindow(*root, *popup, style, look.windowSize, &window);
  const Vector2 size = look.windowSize;
  const float top = 104;
  const float left = 40;

  RectTransform* imageBox = BuildPicturePanel(window, left, top, look.imageSize);
  // The 48 is the padding of the image box, 24 on either side, so the picture's maximum width
  // matches the box.
  parts.buildingImage = BuildPictureBuilding(imageBox, look.imageSize.x - 48);

  // The sale banner over the picture's upper edge.
  RectTransform* banner = Mirrored(TopLeft("Sale Banner", window, left - 10, top - 20, 300, 52));
  Picture(banner, "ui/badges/text");
  // The banner's 300 are shared out with 12 free at each end: the text runs from 12 to 132 and the
  // timer from there to 288.
  parts.saleBannerText = Text(TopLeft("Text", banner, 12, 4, 120, 44), TextStyleType::Default_White, FontSize::Size24,
                              engine::TextAnchor::MiddleLeft, true);
  LumoText* timerText = Text(TopLeft("Timer", banner, 132, 4, 156, 44), TextStyleType::Default_White, FontSize::Size24,
                             engine::TextAnchor::MiddleRight, true);
  auto* timer = banner->gameObject()->AddComponent<DateTimeTimerView>();
  timer->SetTimerLabel(timerText);
  parts.saleBanner = banner->gameObject();
  parts.saleBannerTimer = timer;
  // The banner waits for ShowSaleBanner, which turns it on and starts its timer only when an event
  // applies.
  banner->gameObject()->SetActive(false);

  // Move, warehouse and demolish under the picture.
  const float buttonsTop = top + look.imageSize.y + 18;
  // The handlers capture the popup's pointer by value. It stays valid for them because the popup
  // sits on the root that contains these buttons.
  parts.buttonsContent = BuildActionButtons(
      window, left, buttonsTop, look.imageSize.x, [popup] { popup->OnMoveClicked(); },
      [popup] { popup->OnWarehouseClicked(); }, [popup] { popup->OnDemolishClicked(); });
  // The building's citizens under its buttons.
  const float walkersTop = buttonsTop + 72 + 6;
  // The citizens get the height left down to 30 above the window's lower edge. With a window 760
  // high and a picture 400 high the buttons start at 522 and the citizens at 600, which leaves
  // 130.
  parts.walkerContent = BuildWalkerContent(window, left, walkersTop, look.imageSize.x, size.y - 30 - walkersTop);

  // The figures, one line under the other.
  const float columnX = left + look.imageSize.x + 36;
  // The column takes the rest of the window beside the picture, with 36 between them and 40 free
  // at the far side. A window 1200 wide with a picture 420 wide puts it at 496 with a width of
  // 664.
  const float columnWidth = size.x - columnX - 40;
  // Room is kept for five lines and the four gaps between them, whatever number is shown; lines of
  // 50 with a spacing of 8 make 282. The warning and the conversions are placed from this height,
  // so they do not move with the number of lines.
  const float linesHeight = 5 * look.lineHeight + 4 * look.lineSpacing;
  RectTransform* linesRect = Mirrored(TopLeft("Property Lines", window, columnX, top, columnWidth, linesHeight));
  auto* column = linesRect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(look.lineSpacing);
  column->SetChildAlignment(engine::TextAnchor::UpperCenter);
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(true);
  // Spare height is not shared out among the lines, so a building with few figures shows them
  // together at the top of the column.
  column->SetChildForceExpandHeight(false);
  auto* layout = linesRect->gameObject()->AddComponent<BuildingPropertyLinesLayout>();
  // The line template is built in the column's width and the style's line height, the same height
  // that linesHeight counts with.
  layout->SetTemplate(BuildingPropertyLineViewTemplate({columnWidth, look.lineHeight}), linesRect);
  parts.buildingPropertyLinesLayout = layout;

  // The warning strip between the figures and the purchase.
  const BuildingPopupWarningContent::Parts warningParts = BuildWarningStrips(
      window, columnX, top + linesHeight + 10, columnWidth,
      [popup] { popup->GetParts().warningContent->OnBuildRoadsClicked(); },
      [popup] { popup->GetParts().warningContent->OnUnlockExpansionClicked(); });
  // The component goes onto the root made by BuildWarningStrips. It does not exist while the
  // strips are built, so their handlers look it up through popup->GetParts() at the click, which
  // works once SetParts has run below.
  auto* warning = warningParts.root->AddComponent<BuildingPopupWarningContent>();
  warning->SetParts(warningParts);
  parts.warningContent = warning;

  // The purchase block along the bottom of the column.
  parts.purchaseButtonsContent = BuildPurchaseBlock(window, columnX, size.y - 36, columnWidth, look.priceButtonSize);
  // A converting building's offers where a warning would stand (they never show together); a
  // running conversion over the purchase block too, which it hides.
  const float conversionsTop = top + linesHeight + 6;
  // The conversions reach from just under the figures to 36 above the window's lower edge, where
  // the purchase block ends too. In the example of 282 for the lines and a window 760 high they
  // start at 392 and are 332 high.
  parts.currencyConversionsContentParent =
      BuildCurrencyConversions(window, columnX, conversionsTop, columnWidth, size.y - 36 - conversionsTop);

  // SetParts copies the struct, so it has to come after the last part is filled in; a pointer set
  // in parts later would not reach the popup.
  popup->SetParts(parts);
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate BuildingPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                      BuildingPopupServices services) {
  // The template is listed under the type name of BuildingPopupRequest, which links such requests
  // to this popup. The closure owns its style and services, so it can be kept and run after this
  // function has returned, and each run hands the popup its own copy of the services.
  return {std::string(BuildingPopupRequest::PopupTypeName),
          [style = std::move(style), services = std::move(services)](RectTransform& parent) {
            return BuildBuildingPopup(parent, style, services);
          }};
}

}  // namespace isle::popup_builders
