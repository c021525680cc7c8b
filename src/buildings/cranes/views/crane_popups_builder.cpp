/*
 * Builds the object trees of the hire-or-buy popup, the cranes overview popup and the HUD button.
 * The two template functions pair a request's type name with a builder that makes the popup under
 * a given parent. A builder loads its layout numbers, creates the window, places the pieces,
 * collects pointers to them in a Parts struct and hands that to the popup at the end. Both popups
 * share the helpers for the store frame and the timer. Positions run from the anchor to the centre
 * of a piece, which is why half sizes appear in them.
 */
#include "src/buildings/cranes/views/crane_popups_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image_templates.h"
#include "src/buildings/cranes/crane_popup_requests.h"
#include "src/buildings/cranes/views/crane_hire_buy_popup.h"
#include "src/buildings/cranes/views/crane_iap_frame_view.h"
#include "src/buildings/cranes/views/cranes_overview_entry_views.h"
#include "src/buildings/cranes/views/cranes_overview_hud_button.h"
#include "src/buildings/cranes/views/cranes_overview_popup.h"
#include "src/buildings/upspeedable_process/views/upspeedable_process_view.h"
#include "src/buildings/upspeedable_process/views/upspeedable_process_view_builder.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/purchase_buttons/purchase_button_builders.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// Sets the same minimum size of 18 for the texts built here, whatever size is asked for.
LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment,
               bool bold = true) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = FontSize::Size18;
  look.alignment = alignment;
  look.bold = bold;
  return BuildLumoText(*rect, look);
}

// Icons keep their picture's proportions inside the given box and take no raycasts, so a click on
// one reaches the button behind it.
engine::Image* Icon(RectTransform* rect, const std::string& key) {
  engine::Image* image = Picture(rect, key);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// A crane picture with its count under it, as the frames show what they sell.
CurrencyView* BuildCraneAmount(RectTransform* parent, float iconSize, float top) {
  // The box is the icon plus a 44 high line for the count, and 60 wider than the icon so that
  // longer counts fit. For an icon of 130.5 and a top of 24 it measures 190.5 by 174.5, and its
  // centre at -111.25 puts its upper edge 24 below the parent's.
  RectTransform* root = Placed("Cranes", parent, {0.5f, 1}, {iconSize + 60, iconSize + 44}, {0, -top - (iconSize + 44) / 2});
  auto* icon = root->gameObject()->AddComponent<CurrencyIconView>();
  icon->Configure(Icon(Placed("Icon", root, {0.5f, 1}, {iconSize, iconSize}, {0, -iconSize / 2}), "currencies/Crane_default"),
                  CurrencyViewSettings::SpriteType::Default);
  auto* amount = root->gameObject()->AddComponent<CurrencyAmountView>();
  amount->Configure(Text(Placed("Amount", root, {0.5f, 0}, {iconSize + 60, 44}, {0, 22}), TextStyleType::Default_BlueDark,
                         FontSize::Size36, engine::TextAnchor::MiddleCenter),
                    NumberFormatting::TimesX, CurrencyAmountView::ZeroHandling::Number);
  auto* view = root->gameObject()->AddComponent<CurrencyView>();
  // The icon and the amount are driven through this one view, so the store frame has a single
  // object to fill with a currency and a count.
  view->SetCurrencyComponents({icon, amount});
  return view;
}

// The store frame: what it sells, and either the store button or a wallet-price button.
CraneIAPFrameView* BuildIAPFrame(RectTransform* rect, Vector2 buttonSize) {
  Picture(Stretched("Frame", rect), "ui/frames/Currency_Generic")->SetRaycastTarget(false);
  auto* frame = rect->gameObject()->AddComponent<CraneIAPFrameView>();
  CraneIAPFrameView::Parts parts;
  // The size delta is taken as the frame's size, so the rect must be placed with a size of its
  // own; a stretched rect would give insets here instead.
  const Vector2 size = rect->sizeDelta();
  parts.currencyView = BuildCraneAmount(rect, size.x * 0.45f, 24);

  // The two button roots take the same place, and the frame view shows one of them according to
  // what is sold. A button 84 high has its centre at 26 + 42 = 68, which leaves 26 free under it.
  RectTransform* iapRoot = Placed("Store Button", rect, {0.5f, 0}, buttonSize, {0, 26 + buttonSize.y / 2});
  parts.iapButtonRoot = iapRoot->gameObject();
  parts.iapSaleButton = BuildIAPSaleButton(*iapRoot, PurchaseButtonLook::Load());

  RectTransform* currencyRoot = Placed("Currency Button", rect, {0.5f, 0}, buttonSize, {0, 26 + buttonSize.y / 2});
  parts.currencyButtonRoot = currencyRoot->gameObject();
  LumoButtonLook look;
  look.style = ButtonStyleType::RectangleLarge_Gold;
  look.uninteractableStyle = ButtonStyleType::RectangleLarge_Gray;
  LumoButton* button = BuildLumoButton(*currencyRoot, look, std::nullopt);
  CurrencyView* price = BuildPriceContent(*currencyRoot, buttonSize.y * 0.6f);
  auto* currencyButton = currencyRoot->gameObject()->AddComponent<CurrencyButton>();
  currencyButton->Configure(price, button);
  button->onClick.Add([frame] { frame->OnCurrencyButtonClicked(); });
  parts.currencyButton = currencyButton;
  // Until the frame view is initialized, the store button is the one that shows.
  currencyRoot->gameObject()->SetActive(false);
  // SetParts copies the struct, so it has to come after the last pointer is filled in.
  frame->SetParts(parts);
  return frame;
}

// Makes the count-down strip, 44 high, hung from the top middle of the parent. The caller gives
// the centre of the strip and its width.
DateTimeTimerView* BuildTimer(RectTransform* parent, Vector2 at, float width) {
  RectTransform* root = Placed("Timer", parent, {0.5f, 1}, {width, 44}, at);
  Picture(Stretched("Backing", root), "ui/panels/dark")->SetRaycastTarget(false);
  Icon(Placed("Icon", root, {0, 0.5f}, {36, 36}, {26, 0}), "icons/timer");
  // The left inset of 48 keeps the text clear of the icon, which is 36 wide around x 26 and so
  // reaches from 8 to 44.
  LumoText* label = Text(Stretched("Text", root, {48, 10, 2, 2}), TextStyleType::Default_White, FontSize::Size24,
                         engine::TextAnchor::MiddleCenter);
  // The object is off while the timer view is added, so the view already has its label when the
  // object becomes active.
  root->gameObject()->SetActive(false);
  auto* timer = root->gameObject()->AddComponent<DateTimeTimerView>();
  timer->SetTimerLabel(label);
  root->gameObject()->SetActive(true);
  return timer;
}

Popup* BuildCraneHireBuyPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(CranePopupsLayoutPath);
  const Vector2 windowSize = layout.Size("hireBuy", "windowSize", {900, 580});
  const Vector2 frameSize = layout.Size("hireBuy", "frameSize", {290, 330});
  const Vector2 buttonSize = layout.Size("hireBuy", "buttonSize", {240, 84});
  const float frameSpacing = layout.Number("hireBuy", "frameSpacing", 60);

  CraneHireBuyPopup* popup = nullptr;
  // The callback adds the popup component to the window's root and also stores it in the local
  // through the reference. BuildWindow has to run it before returning, since the next line already
  // uses the pointer.
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "CraneHireBuyPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<CraneHireBuyPopup>();
        return popup;
      },
      true);
  popup->SetCanvasGroup(w.root->gameObject()->GetComponent<engine::CanvasGroup>());
  // Half the header's height plus 10 is the distance from the window's upper edge at which the
  // content starts. The timer, 44 high and centred 22 lower, begins exactly there.
  const float top = shared->generic.headerSize.y / 2 + 10;

  CraneHireBuyPopup::Parts parts;
  // headerText stays null: the popup puts its title on the window and turns to headerText only
  // when there is no window.
  parts.popupWindow = w.popupWindow;
  parts.timerView = BuildTimer(w.window, {0, -top - 22}, 260);
  RectTransform* description =
      Placed("Description", w.window, {0.5f, 1}, {windowSize.x - 120, 80}, {0, -top - 50});
  parts.descriptionText =
      Text(description, TextStyleType::Default_Black, FontSize::Size24, engine::TextAnchor::MiddleCenter, false);

  // The store frame and the hire part form a pair around the window's middle. With frames 290 wide
  // and a spacing of 60 the centres lie at -175 and 175, so the frames cover -320 to -30 and 30 to
  // 320. A height of 330 puts both centres 205 above the window's lower edge.
  const float frameY = 40 + frameSize.y / 2;
  RectTransform* iapRect = Placed("Crane Store", w.window, {0.5f, 0}, frameSize, {-(frameSize.x + frameSpacing) / 2, frameY});
  parts.craneHireBuyFrameView = BuildIAPFrame(iapRect, buttonSize);

  // The hire part: one crane for this building only, for the hire cost.
  RectTransform* hireRect = Placed("Hire", w.window, {0.5f, 0}, frameSize, {(frameSize.x + frameSpacing) / 2, frameY});
  parts.bottomContent = hireRect->gameObject();
  // The same distance as in the placement above. The popup needs it to move the hire part back
  // beside the store frame after it stood in the middle, so the two must change together.
  parts.hireOffsetWithFrame = (frameSize.x + frameSpacing) / 2;
  Picture(Stretched("Frame", hireRect), "ui/frames/Surface_Any")->SetRaycastTarget(false);
  // The icon takes 0.45 of the frame's width, and 0.225 is half of that, which puts its upper edge
  // 24 below the frame's. The caption is 44 high and centred 20 below the icon, so its box begins
  // 2 above the icon's lower edge.
  Icon(Placed("Icon", hireRect, {0.5f, 1}, {frameSize.x * 0.45f, frameSize.x * 0.45f}, {0, -24 - frameSize.x * 0.225f}),
       "currencies/Crane12h_default");
  Text(Placed("Caption", hireRect, {0.5f, 1}, {frameSize.x - 20, 44}, {0, -44 - frameSize.x * 0.45f}),
       TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("hire_crane"));
  RectTransform* hireButtonRect = Placed("Hire Button", hireRect, {0.5f, 0}, buttonSize, {0, 26 + buttonSize.y / 2});
  LumoButtonLook hireLook;
  hireLook.style = ButtonStyleType::RectangleLarge_Green;
  hireLook.uninteractableStyle = ButtonStyleType::None;
  LumoButton* hireButton = BuildLumoButton(*hireButtonRect, hireLook, std::nullopt);
  parts.hireCurrencyView = BuildPriceContent(*hireButtonRect, buttonSize.y * 0.6f);
  // The pointer is captured by value; the popup component already exists at this point, because
  // BuildWindow has run the callback that adds it.
  hireButton->onClick.Add([popup] { popup->OnHireClicked(); });

  popup->SetParts(parts);
  return popup;
}

// One card of the overview: the building frame and the idle frame in one place, one shown at a time.
CranesOverviewEntryView* BuildEntry(engine::Transform& parent, Vector2 size) {
  // The entry gets its size here, and the two frames below stretch over it, so both follow the
  // list's item size.
  RectTransform* root = RectTransform::Create("Entry", &parent);
  root->SetSizeDelta(size);
  auto* entry = root->gameObject()->AddComponent<CranesOverviewEntryView>();

  // The building process.
  RectTransform* buildingRect = Stretched("Building", root);
  engine::Image* frameImage = Picture(Stretched("Frame", buildingRect), "ui/frames/Surface_Grass");
  auto* buildingFrame = buildingRect->gameObject()->AddComponent<CranesOverviewBuildingFrameView>();
  auto* frameButton = buildingRect->gameObject()->AddComponent<engine::Button>();
  // The whole card can be clicked, but the button shows no change of its own on hover or press.
  frameButton->SetTransition(engine::Selectable::Transition::None);
  frameButton->onClick.Add([buildingFrame] { buildingFrame->OnFrameClicked(); });
  CranesOverviewBuildingFrameView::Parts parts;
  // The entry's frame takes the building's rarity or ground; a boosted building shows its boost.
  BuildingImageCardCues cues;
  cues.boostedIcon = true;
  cues.frameImage = frameImage;
  // Narrower than the entry: a long building's sidewalk reaches past its picture's sides.
  parts.buildingImage = BuildingImageTemplates::BuildCardImage(
      Placed("Building", buildingRect, {0.5f, 1}, {size.x - 60, size.x - 30}, {0, -20 - (size.x - 30) / 2}), cues);
  parts.processTypeIcon = Icon(Placed("Process", buildingRect, {0, 1}, {52, 52}, {36, -40}), "ui_sprites/Upgrade");
  auto* craneIcon = buildingRect->gameObject()->AddComponent<CurrencyIconView>();
  craneIcon->Configure(Icon(Placed("Crane", buildingRect, {1, 1}, {52, 52}, {-36, -40}), "currencies/Crane_default"),
                       CurrencyViewSettings::SpriteType::Default);
  parts.craneIconView = craneIcon;
  // The picture starts 20 below the top and is size.x - 30 high, so its lower edge lies at -size.x
  // + 10. The info button is centred on that edge: for a card 215 wide, at -205.
  RectTransform* info = Placed("Info", buildingRect, {1, 1}, {48, 48}, {-34, -size.x + 10});
  LumoButtonLook infoLook;
  infoLook.style = ButtonStyleType::Misc_Info;
  infoLook.uninteractableStyle = ButtonStyleType::None;
  BuildLumoButton(*info, infoLook, std::nullopt)->onClick.Add([buildingFrame] { buildingFrame->OnInfoClicked(); });

  // Progress, time left and the price of finishing now.
  const float barTop = size.x + 10;
  // The bar starts 20 below the picture's lower edge. On a card 215 wide it runs from 225 to 265
  // below the top.
  RectTransform* barRect = Placed("Progress", buildingRect, {0.5f, 1}, {size.x - 30, 40}, {0, -barTop - 20});
  // Kept off until the progress bar has its parts and its text, so that it does not become active
  // half set up.
  barRect->gameObject()->SetActive(false);
  BaseProgressBar::Parts barParts;
  barParts.backgroundImage = Picture(Stretched("Background", barRect), "ui/progress_bars/Inset_Green_background");
  RectTransform* maskRect = Stretched("Fill", barRect, {4, 4, 4, 4});
  // One image serves as both mask and fill. Its horizontal fill type lets progress show as a part
  // of the width, without resizing the rect.
  barParts.fillMask = Picture(maskRect, "ui/progress_bars/Inset_Green_fill");
  barParts.fillImage = barParts.fillMask;
  barParts.fillMask->SetType(engine::Image::Type::Filled);
  barParts.fillMask->SetFillMethod(engine::Image::FillMethod::Horizontal);
  barParts.fillMaskTransform = maskRect;
  LumoText* timeLeft = Text(Stretched("Time Left", barRect, {6, 6, 2, 2}), TextStyleType::Default_White,
                            FontSize::Size24, engine::TextAnchor::MiddleCenter);
  auto* bar = barRect->gameObject()->AddComponent<ProgressBar>();
  bar->SetParts(barParts);
  bar->SetTextElements({timeLeft});
  barRect->gameObject()->SetActive(true);
  parts.progressBar = bar;

  // The centre is the margin of 24 plus half of the height of 74. The Show Me button of the idle
  // frame uses the same numbers, so the button stays in place when a card changes from one frame
  // to the other.
  RectTransform* priceRect = Placed("Speed Up", buildingRect, {0.5f, 0}, {size.x - 40, 74}, {0, 24 + 37});
  LumoButtonLook priceLook;
  priceLook.style = ButtonStyleType::RectangleLarge_Gold;
  priceLook.uninteractableStyle = ButtonStyleType::None;
  LumoButton* priceButton = BuildLumoButton(*priceRect, priceLook, std::nullopt);
  CurrencyView* price = BuildPriceContent(*priceRect, 44);

  // Price button, bar and time text are three views of one process. UpspeedableProcessView holds
  // them together, so the building frame needs to know only that one. The bar and the time view
  // sit on the same object and share the time text.
  auto* buttonView = priceRect->gameObject()->AddComponent<UpspeedableProcessButtonView>();
  buttonView->Configure(price);
  priceButton->onClick.Add([buttonView] { buttonView->OnClicked(); });
  auto* barView = barRect->gameObject()->AddComponent<UpspeedableProcessProgressBarView>();
  barView->Configure(bar);
  auto* timeView = barRect->gameObject()->AddComponent<UpspeedableProcessTimeLeftView>();
  timeView->Configure(timeLeft);
  auto* processView = buildingRect->gameObject()->AddComponent<UpspeedableProcessView>();
  processView->SetViewComponents({buttonView, barView, timeView});
  parts.upspeedableProcessView = processView;
  buildingFrame->SetParts(parts);

  // An idle crane.
  RectTransform* idleRect = Stretched("Idle", root);
  Picture(Stretched("Frame", idleRect), "ui/frames/Surface_Any");
  auto* idleFrame = idleRect->gameObject()->AddComponent<CranesOverviewIdleFrameView>();
  CranesOverviewIdleFrameView::Parts idleParts;
  auto* idleIcon = idleRect->gameObject()->AddComponent<CurrencyIconView>();
  idleIcon->Configure(Icon(Placed("Crane", idleRect, {0.5f, 1}, {size.x * 0.6f, size.x * 0.6f}, {0, -40 - size.x * 0.3f}),
                           "currencies/Crane_default"),
                      CurrencyViewSettings::SpriteType::Default);
  idleParts.currencyIconView = idleIcon;
  // The text is set once here and is not among the idle parts, so the idle frame has only its
  // crane icon to fill.
  Text(Placed("Idle Text", idleRect, {0.5f, 0.5f}, {size.x - 24, 80}, {0, -10}), TextStyleType::Default_BlueDark,
       FontSize::Size24, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("crane_idle"));
  RectTransform* showMe = Placed("Show Me", idleRect, {0.5f, 0}, {size.x - 40, 74}, {0, 24 + 37});
  LumoButtonLook showLook;
  showLook.style = ButtonStyleType::RectangleLarge_Blue;
  showLook.fontSize = FontSize::Size30;
  showLook.uninteractableStyle = ButtonStyleType::None;
  BuildLumoButton(*showMe, showLook, Localization::Key("show_me"))->onClick.Add([idleFrame] { idleFrame->OnShowMeClicked(); });
  idleFrame->SetParts(idleParts);

  // The entry gets both frames only after they have their parts, since it is the one to choose
  // between them.
  entry->Configure(buildingFrame, idleFrame);
  return entry;
}

Popup* BuildCranesOverviewPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(CranePopupsLayoutPath);
  const Vector2 windowSize = layout.Size("overview", "windowSize", {1160, 620});
  const Vector2 itemSize = layout.Size("overview", "itemSize", {215, 420});
  const Vector2 frameSize = layout.Size("overview", "frameSize", {260, 420});
  const Vector2 buttonSize = layout.Size("overview", "buttonSize", {220, 80});
  const float spacing = layout.Number("overview", "spacing", 16);

  CranesOverviewPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "CranesOverviewPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<CranesOverviewPopup>();
        return popup;
      },
      true);
  const float top = shared->generic.headerSize.y / 2 + 20;
  const float contentHeight = itemSize.y;
  // The centre line shared by the store frame and the list. With cards 420 high it lies 230 below
  // the content start, so the row begins 20 below that start and ends 440 below it.
  const float contentY = -top - contentHeight / 2 - 20;

  CranesOverviewPopup::Parts parts;
  parts.popupWindow = w.popupWindow;
  // The sale banner over the ribbon, and its count-down.
  RectTransform* banner = Placed("Sale Banner", w.window, {0.5f, 1}, shared->generic.headerSize, {0, 6});
  Picture(banner, "ui/badges/ribbon")->SetRaycastTarget(false);
  Text(Stretched("Text", banner, {70, 70, 14, 14}), TextStyleType::Default_White, FontSize::Size36,
       engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("limited_time_offer"));
  parts.saleBannerRoot = banner->gameObject();
  // salePopupWindow holds the count-down, not a window. Its x is counted from the window's middle
  // and that of the store frame from the left edge, yet both give the same centre: with a window
  // of 1160 and a frame of 260, -450 + 40 = -410, and 170 - 580 = -410.
  parts.salePopupWindow = BuildTimer(w.window, {-(windowSize.x - frameSize.x) / 2 + 40, -top - 4}, frameSize.x - 20);
  // The store frame and its count-down stand where reading starts.
  parts.salePopupWindow->gameObject()->AddComponent<CultureMirroredRect>();

  RectTransform* frameRoot = Placed("Store", w.window, {0, 1}, frameSize, {40 + frameSize.x / 2, contentY});
  frameRoot->gameObject()->AddComponent<CultureMirroredRect>();
  parts.iapFrameRoot = frameRoot->gameObject();
  parts.iapFrameView = BuildIAPFrame(frameRoot, buttonSize);

  RectTransform* viewport = RectTransform::Create("Cranes", w.window);
  // Anchored along the whole upper edge, so the x offsets below are insets from the window's sides
  // and the width follows the window.
  viewport->SetAnchors({0, 1}, {1, 1});
  viewport->SetPivot({0.5f, 0.5f});
  // The popup gets both insets so that it can widen the list when no store frame is shown. With a
  // frame of 260 and a spacing of 16 the list starts at 316 instead of 40; in a window of 1160
  // that leaves 804 or 1080 for the cards.
  parts.listInsetWithFrame = 40 + frameSize.x + spacing;
  parts.listInsetWithoutFrame = 40;
  // Starts out with room for the store frame.
  viewport->SetOffsetMin({parts.listInsetWithFrame, contentY - contentHeight / 2});
  viewport->SetOffsetMax({-40, contentY + contentHeight / 2});
  viewport->gameObject()->AddComponent<engine::RectMask2D>();
  // Off until the list has its item size and its card builder, so that it does not become active
  // without them.
  viewport->gameObject()->SetActive(false);
  auto* list = viewport->gameObject()->AddComponent<CranesOverviewRecyclerScrollRect>();
  reward_popup_builders::ConfigureCardRow(*list, *viewport, spacing);
  list->SetContentAlignment(3);
  list->SetFollowsReadingDirection(true);
  list->SetItemSize(itemSize);
  // Gives the list a function that builds a card instead of a finished object. The size is
  // captured by value, so building a card does not depend on the locals of this function.
  list->SetPrefab([itemSize](engine::Transform& content) { return BuildEntry(content, itemSize); });
  viewport->gameObject()->SetActive(true);
  parts.recyclerScrollRect = list;
  parts.listRect = viewport;
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// The request's type name is the key that ties a request to this template. The builder captures
// the shared style by value, which keeps the style alive for as long as the template exists.
PopupManagerView::PopupTemplate CraneHireBuyPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(CraneHireBuyPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildCraneHireBuyPopup(parent, style); }};
}

PopupManagerView::PopupTemplate CranesOverviewPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(CranesOverviewPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildCranesOverviewPopup(parent, style); }};
}

// Turns an existing rect into the HUD button instead of creating one, so place and size stay with
// the caller. The rect is off while it is being built, and the button component has its region
// before the rect goes on again. The rect is left active, whatever its state was before.
CranesOverviewHudButton* BuildCranesOverviewHudButton(RectTransform& rect) {
  rect.gameObject()->SetActive(false);
  auto* region = rect.gameObject()->AddComponent<HUDRegion>();
  LumoButtonLook look;
  look.style = ButtonStyleType::Round_Empty;
  look.uninteractableStyle = ButtonStyleType::None;
  LumoButton* button = BuildLumoButton(rect, look, std::nullopt);
  // Inset by 14 on the sides, and without raycasts, so clicks on the picture go to the button on
  // the rect itself.
  Icon(Stretched("Icon", &rect, {14, 14, 14, 14}), "icons/crane");
  auto* hudButton = rect.gameObject()->AddComponent<CranesOverviewHudButton>();
  hudButton->Configure(region);
  button->onClick.Add([hudButton] { hudButton->OnClicked(); });
  rect.gameObject()->SetActive(true);
  return hudButton;
}

}  // namespace isle::popup_builders
