/*
 * Builds the object tree of the island dialog and connects its views. The left side holds the
 * picture with its lock and eight slots for kinds of ground, while five contents, one for each
 * lock state, lie on top of each other in the body at the right. Widgets are gathered in Parts
 * structs as they are created and handed over through SetParts once complete, so the order of the
 * steps matters. Parts that depend on the island's state start inactive and are left for the views
 * to show. The two functions at the end wrap the building in templates that carry the styles with
 * them.
 */
#include "src/popups/island_popup/island_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/upspeedable_process/views/currency_upspeedable_process_view.h"
#include "src/buildings/upspeedable_process/views/upspeedable_process_view_builder.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/materials/lock_icon_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/buy_expansion_popup/land_popups_style.h"
#include "src/popups/buy_expansion_popup/price_button_builder.h"
#include "src/popups/buy_expansion_popup/sale_popup_window.h"
#include "src/popups/character_with_message_popup/character_with_message_popup_builder.h"
#include "src/popups/island_popup/island_popup.h"
#include "src/popups/island_popup/island_popup_request.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// Fixes the last two arguments of StyledText, so the texts made in this file share them and differ
// only in style, size and alignment.
LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment) {
  return popup_layout::StyledText(rect, style, size, alignment, true, FontSize::Size20);
}

// Stretches the new object over the whole body. The five contents therefore cover the same area,
// and only one may be active at a time. Each starts inactive, and its own Show switches it on.
template <class TContent>
TContent* Content(RectTransform* body, const char* name) {
  RectTransform* rect = Stretched(name, body);
  auto* content = rect->gameObject()->AddComponent<TContent>();
  rect->gameObject()->SetActive(false);
  return content;
}

// Puts the view on the button's root object, which is also the object it is given to show and
// hide. The click handler holds a bare pointer to the view and relies on the two living in the
// same tree. The root starts hidden until a price is shown.
IslandPopupPurchaseButton* PurchaseButton(RectTransform& body, const char* name, engine::Vector2 size,
                                          engine::Vector2 offset, ButtonStyleType style, IslandDiscountType discountType) {
  price_button_builders::PriceButton b = price_button_builders::BuildPriceButton(body, name, size, offset, style, nullptr);
  auto* view = b.root->AddComponent<IslandPopupPurchaseButton>();
  view->Configure(b.root, b.currencySaleButton, b.upperText, discountType, b.salePercentageBadge);
  b.button->onClick.Add([view] { view->OnClicked(); });
  b.root->SetActive(false);
  return view;
}

// Positions are those of an object's centre, measured from its anchor with y pointing up, so
// everything below a top anchor has a negative y. The column is 40 wider than the picture, which
// leaves 20 on each side of it.
IslandPopupIconContent* BuildIconContent(RectTransform& window, const LandPopupsStyle::Island& s, float top) {
  const float column = s.iconSize + 40;
  // Keeps 30 free at the left and at the bottom. With a window height of 800, a top of 100 and an
  // icon of 300, the column is 340 wide and spans 30 to 370. It is 670 high with its centre at
  // -435, so it runs from -100 to -770.
  RectTransform* root = Placed("Icon Content", &window, {0, 1}, {column, s.windowSize.y - top - 30},
                               {30 + column / 2, -top - (s.windowSize.y - top - 30) / 2});
  auto* content = root->gameObject()->AddComponent<IslandPopupIconContent>();
  IslandPopupIconContent::Parts parts;
  RectTransform* iconRect = Placed("Icon", root, {0.5f, 1}, {s.iconSize, s.iconSize}, {0, -s.iconSize / 2});
  parts.iconImage = Picture(iconRect, "surface_icons/Grass");
  parts.iconImage->SetPreserveAspect(true);
  parts.iconImage->SetRaycastTarget(false);
  parts.iconTutorialArea = iconRect;
  // The kinds of ground, two to a row, under the picture.
  RectTransform* surfaces = Placed("Surface Types", root, {0.5f, 1}, {column, s.surfaceRowHeight * 4},
                                   {0, -s.iconSize - 12 - s.surfaceRowHeight * 2});
  // This area's top edge lies 12 under the picture. With an icon of 300 and rows of 50, its centre
  // is at -412 and its height is 200, so it starts at -312.
  parts.surfaceTypeTutorialArea = surfaces;
  // Eight slots fill exactly the four rows that the parent is high, so a change to this count
  // needs a matching change to that height.
  for (int i = 0; i < 8; ++i) {
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * column / 4;
    // The division must stay in integers before the cast. Slot 5 gives row 2 and lands 2.5 rows
    // down, level with slot 4. Dividing as floats would set the right column half a row lower than
    // the left one.
    const float y = -s.surfaceRowHeight * (static_cast<float>(i / 2) + 0.5f);
    RectTransform* element = Placed("Surface Type", surfaces, {0.5f, 1}, {column / 2, s.surfaceRowHeight}, {x, y});
    RectTransform* imageRect = Placed("Image", element, {0, 0.5f}, {s.surfaceRowHeight - 8, s.surfaceRowHeight - 8},
                                      {s.surfaceRowHeight / 2, 0});
    engine::Image* image = Picture(imageRect, "surface_icons/Grass");
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    // The left inset clears the icon. With rows of 50 the icon is 42 wide and spans 4 to 46, and
    // the text starts at 54.
    LumoText* percentage = Text(Stretched("Percentage", element, {s.surfaceRowHeight + 4, 0, 0, 0}),
                                TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleLeft);
    // Beside its icon in either reading direction.
    percentage->SetAdjustAlignment(false);
    auto* view = element->gameObject()->AddComponent<IslandPopupSurfaceTypeElement>();
    view->Configure(percentage, image);
    element->gameObject()->SetActive(false);
    // The order in the vector is the order on screen, left to right and then down, so a view that
    // fills the slots from the front leaves no gaps.
    parts.surfaceTypeElements.push_back(view);
  }
  // The parts are moved from here and must not be read afterwards.
  content->SetParts(std::move(parts));
  return content;
}

// Sits over the lower right corner of the picture and sticks out a little. With an icon of 300 the
// centre is at 120, -260, so the lock reaches 18 past the picture's right edge and 8 below its
// bottom edge.
LockIconView* BuildLockIcon(RectTransform& iconParent, float iconSize) {
  RectTransform* root = Placed("Lock", &iconParent, {0.5f, 1}, {96, 96}, {iconSize / 2 - 30, -iconSize + 40});
  RectTransform* locked = Placed("Locked", root, {0.5f, 0.5f}, {96, 96});
  Picture(locked, "icons/lock")->SetPreserveAspect(true);
  RectTransform* timer = Placed("Timer", root, {0.5f, 0.5f}, {64, 64}, {34, -30});
  Picture(timer, "icons/timer")->SetPreserveAspect(true);
  auto* view = root->gameObject()->AddComponent<LockIconView>();
  // The timer is a sibling of the lock picture and not its child, so each can be shown without the
  // other. The null arguments are pieces that this dialog does not build.
  view->SetParts(root->gameObject(), locked->gameObject(), nullptr, timer->gameObject(), nullptr, nullptr);
  root->gameObject()->SetActive(false);
  return view;
}

// Builds the level badge in the top right corner of the unlock content. Its centre is 50 in from
// both edges and it is 84 wide, so it takes up 8 to 92 from the right.
LevelLockOverlay* BuildLevelLock(RectTransform& body) {
  RectTransform* root = Placed("Level Lock", &body, {1, 1}, {84, 84}, {-50, -50});
  Picture(root, "grid_tile_icons/BuildingLevelBalloon")->SetRaycastTarget(false);
  LumoText* levelText = Text(Stretched("Level", root, {8, 8, 8, 12}), TextStyleType::Default_BlueDark, FontSize::Size30,
                             engine::TextAnchor::MiddleCenter);
  auto* icon = root->gameObject()->AddComponent<LevelIconView>();
  icon->SetLevelText(levelText);
  auto* withTooltip = root->gameObject()->AddComponent<LevelIconViewWithTooltip>();
  withTooltip->Configure(icon, nullptr);
  // The overlay is attached to the content's object, not to the badge. Hiding the badge below
  // therefore leaves the overlay's own object as it was, and the overlay can bring the badge back.
  auto* overlay = body.gameObject()->AddComponent<LevelLockOverlay>();
  overlay->Configure(withTooltip, nullptr, nullptr);
  root->gameObject()->SetActive(false);
  return overlay;
}

Popup* BuildIslandPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared,
                        const LandPopupsStyle& layout) {
  const auto& s = layout.island;
  // Assigned inside the callback that BuildWindow is given, and used after that call for SetParts
  // and the open button. The callback must therefore run before BuildWindow returns. It refers to
  // this local variable and must not be kept beyond the call.
  IslandPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "IslandPopup", parent, *shared, shared, s.windowSize, IslandPopup::NormalStyle,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<IslandPopup>();
        return popup;
      },
      true);
  // Half the header's height plus 24. The picture column and the body both start at this line, so
  // a change here moves them together.
  const float top = shared->generic.headerSize.y / 2 + 24;
  IslandPopup::Parts parts;
  parts.popupWindow = w.popupWindow;
  parts.iconContent = BuildIconContent(*w.window, s, top);
  // The lock becomes a child of the icon content, so that content has to be built first, and
  // hiding it hides the lock too.
  parts.lockIconView = BuildLockIcon(*parts.iconContent->gameObject()->GetComponent<RectTransform>(), s.iconSize);

  RectTransform* ribbon = Placed("Sale", w.window, {0, 1}, {140, 56}, {110, -top});
  Picture(ribbon, "ui/badges/text")->SetRaycastTarget(false);
  Text(Stretched("Text", ribbon, {8, 8, 6, 6}), TextStyleType::Default_White, FontSize::Size30,
       engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("sale"));
  ribbon->gameObject()->SetActive(false);
  // Goes on the popup's root and receives the window together with the ribbon, so one component
  // handles the look of a sale. The ribbon has to exist by now and stays hidden until then.
  parts.salePopupWindow = w.root->gameObject()->AddComponent<SalePopupWindow>();
  parts.salePopupWindow->Configure(w.popupWindow, ribbon->gameObject());

  // The body: right of the picture.
  const float left = s.iconSize + 100;
  RectTransform* body = Stretched("Body", w.window, {left, 30, top, 30});
  // The same width that the insets of the body leave, worked out again for children that need a
  // fixed size. A window 1000 wide with a left of 400 gives 570. Changing the right inset above
  // means changing the 30 here.
  const float bodyWidth = s.windowSize.x - left - 30;

  parts.lockedContent = Content<IslandPopupLockedContent>(body, "Locked");
  parts.unavailableContent = Content<IslandPopupUnavailableContent>(body, "Unavailable");
  RectTransform* comingRect = Placed("Text", parts.unavailableContent->gameObject()->GetComponent<RectTransform>(),
                                     {0.5f, 0.5f}, {bodyWidth, 120});
  Text(comingRect, TextStyleType::Default_BlueDark, FontSize::Size36, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("island_popup.coming_body"));

  // Unlock: what to do first, the two prices, or the way there.
  parts.unlockContent = Content<IslandPopupUnlockContent>(body, "Unlock");
  RectTransform* unlockRect = parts.unlockContent->gameObject()->GetComponent<RectTransform>();
  IslandPopupUnlockContent::Parts unlock;
  // Narrower than the body and moved left to make room for the level badge. Its right edge ends
  // 110 from the body's right edge, while the badge begins at 92.
  Text(Placed("Description", unlockRect, {0.5f, 1}, {bodyWidth - 120, 110}, {-50, -60}), TextStyleType::Default_BlueDark,
       FontSize::Size30, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("island_popup.unlock_body"));
  RectTransform* instruction = Placed("Instruction", unlockRect, {0.5f, 1}, {bodyWidth - 40, 90}, {0, -170});
  // Text and tutorial area share this one rectangle, so the area that a tutorial points at follows
  // the instruction when it is moved.
  unlock.buildingLockedText = Text(instruction, TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter);
  unlock.requirementTutorialArea = instruction;
  unlock.levelLockOverlay = BuildLevelLock(*unlockRect);
  // Measured from the middle of the body, and used for the buttons of three contents so that they
  // sit at one height. With a window of 800, a top of 100 and buttons 100 high it gives -260. The
  // body's half height is 335, so the buttons end 25 above its bottom.
  const float buttonY = -(s.windowSize.y - top - 60) / 2 + s.buttonSize.y / 2 + 10;
  // Leaves 40 between the two buttons. At a width of 260 they are centred at -150 and 150 and
  // cover 20 to 280 on either side.
  const float buttonX = (s.buttonSize.x + 40) / 2;
  unlock.instantPurchaseButton = PurchaseButton(*unlockRect, "Instant Button", s.buttonSize, {-buttonX, buttonY},
                                                ButtonStyleType::RectangleLarge_Gold, IslandDiscountType::InstantPrice);
  unlock.timedPurchaseButton = PurchaseButton(*unlockRect, "Timed Button", s.buttonSize, {buttonX, buttonY},
                                              ButtonStyleType::RectangleLarge_Green, IslandDiscountType::TimedPrice);
  // Centred at the same height as the prices and so overlapping both of them. It must be shown in
  // their place, never along with them.
  RectTransform* exploreRect = Placed("Explore", unlockRect, {0.5f, 0.5f}, s.buttonSize, {0, buttonY});
  // A local copy of the pointer, so the click handler captures the pointer by value. Capturing the
  // parts struct by reference would leave the handler with a dead local once this function
  // returns.
  IslandPopupUnlockContent* unlockContent = parts.unlockContent;
  reward_popup_builders::BuildWideButton(*exploreRect, s.buttonSize, 0, ButtonStyleType::RectangleLarge_Blue,
                                         Localization::Key("island_popup.explore"),
                                         [unlockContent] { unlockContent->OnShowMeClicked(); });
  exploreRect->gameObject()->SetActive(false);
  unlock.exploreButton = exploreRect->gameObject();
  // Copies the struct as it is now. A part assigned to it after this line would not reach the
  // content.
  parts.unlockContent->SetParts(unlock);

  // Unlocking: the time left, and waiting or paying gold to finish now.
  parts.unlockingContent = Content<IslandPopupUnlockingContent>(body, "Unlocking");
  RectTransform* unlockingRect = parts.unlockingContent->gameObject()->GetComponent<RectTransform>();
  Text(Placed("Label", unlockingRect, {0.5f, 1}, {bodyWidth, 60}, {0, -70}), TextStyleType::Default_BlueDark,
       FontSize::Size30, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("island_popup.time_left"));
  RectTransform* timerRect = Placed("Timer", unlockingRect, {0.5f, 1}, {bodyWidth, 80}, {0, -140});
  // Centred 150 left of the middle of the time text, with its right edge at 118. A centred time
  // can grow to 236 wide before it touches the icon.
  Picture(Placed("Icon", timerRect, {0, 0.5f}, {64, 64}, {bodyWidth / 2 - 150, 0}), "icons/timer")->SetPreserveAspect(true);
  parts.unlockingContent->SetTimerText(
      Text(timerRect, TextStyleType::Default_Black, FontSize::Size50, engine::TextAnchor::MiddleCenter));
  // As wide as the pair of price buttons with the gap between them, so paying and waiting take the
  // places that the two prices have in the unlock offer.
  RectTransform* speedUpRow = Placed("Speed Up", unlockingRect, {0.5f, 0.5f}, {2 * s.buttonSize.x + 40, s.buttonSize.y},
                                     {0, buttonY});
  CurrencyUpspeedableProcessPanel speedUp = BuildCurrencyUpspeedableProcessView(*speedUpRow, s.buttonSize);
  CurrencyUpspeedableProcessView* speedUpView = speedUp.view;
  // The speed-up panel leaves a slot for its cancel button, and this dialog fills it with a wait
  // button. A press goes to the panel's view and not to the popup.
  reward_popup_builders::BuildWideButton(*speedUp.cancelSlot, s.buttonSize, 0, ButtonStyleType::RectangleLarge_Blue,
                                         Localization::Key("wait"), [speedUpView] { speedUpView->OnCancelClicked(); });
  parts.unlockingContent->SetUpspeedableProcessView(speedUpView);

  // Open: the way onto it.
  parts.unlockedContent = Content<IslandPopupUnlockedContent>(body, "Unlocked");
  RectTransform* openRect = Placed("Open", parts.unlockedContent->gameObject()->GetComponent<RectTransform>(), {0.5f, 0.5f},
                                   s.buttonSize, {0, buttonY});
  reward_popup_builders::BuildWideButton(*openRect, s.buttonSize, 0, ButtonStyleType::RectangleLarge_Green,
                                         Localization::Key("island_popup.open"), [popup] { popup->OnOpenIslandClicked(); });

  // Comes last for the same reason as with the unlock parts: the popup receives a copy, so each
  // part has to be in place by now.
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// The type name taken from the request class is what ties a request for this popup to its
// template. The builder function holds shared pointers by value, so both styles live at least as
// long as the template does, however late the popup is built.
PopupManagerView::PopupTemplate IslandPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                    std::shared_ptr<const LandPopupsStyle> layout) {
  return {std::string(IslandPopupRequest::PopupTypeName),
          [style, layout](RectTransform& parent) { return BuildIslandPopup(parent, style, *layout); }};
}

// Returns the message popup with a character along with the island dialog, both made from the same
// two styles, so a caller can register them together.
std::vector<PopupManagerView::PopupTemplate> IslandPopupTemplates(const std::shared_ptr<const PopupStyle>& style,
                                                            const std::shared_ptr<const LandPopupsStyle>& layout) {
  return {IslandPopupTemplate(style, layout), CharacterWithMessagePopupTemplate(style, layout)};
}

}  // namespace isle::popup_builders
