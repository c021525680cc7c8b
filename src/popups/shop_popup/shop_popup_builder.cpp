/*
 * Builds the shop popup's object tree in code: it creates rectangles, adds pictures, texts,
 * buttons and view components, binds taps, and hands each view pointers to the objects it drives.
 * BuildShopPopup is the root; it loads the layout, makes the window, the top bars, the content
 * panels, the filter, the sale ribbon and the tab row, collects them in ShopPopup::Parts and
 * passes them over at the end. Panels receive card factories instead of cards, so cards are built
 * later, from a copied layout. Nothing here picks a sale, a price or a building; objects for such
 * states are made hidden or blank and left to the views. ShopPopupTemplate wraps the whole build
 * for the popup manager, and two further entry points build single cards.
 */
#include "src/popups/shop_popup/shop_popup_builder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_templates.h"
#include "src/gui/components/interface_components.h"
#include "src/gui/buttons/badge_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/hud/level_extra_xp_event_view.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/hud/crane_bar_view.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/safe_area/safe_area_rect.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/buy_expansion_popup/sale_popup_window.h"
#include "src/gui/hud/hud_style.h"
#include "src/gui/layout/culture_horizontal_layout_group.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/tooltips/tooltip_display_handler.h"
#include "src/services/particles/spawned_particles.h"
#include "src/services/particles/spawned_particles_template.h"
#include "src/gui/number_texts/number_text_view.h"
#include "src/gui/purchase_buttons/purchase_button_builders.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_scroll_list.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/settings_popup/settings_popup_builder.h"
#include "src/popups/shop_popup/shop_building_content.h"
#include "src/popups/shop_popup/shop_building_pack_content.h"
#include "src/popups/shop_popup/shop_currency_content.h"
#include "src/popups/shop_popup/shop_treasure_chest_content.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/popups/shop_popup/shop_popup_layout.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/quests/treasure_chests/views/treasure_chest_buttons.h"
#include "src/quests/treasure_chests/views/treasure_chest_buttons_templates.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Sized;
using popup_layout::Stretched;
using Availability = ShopPopupContentBase::ContentAvailabilityFlags;

// Pictures that only decorate never catch a tap meant for the card below.
engine::Image* Decoration(RectTransform* rect, const std::string& key, bool preserveAspect = false) {
  engine::Image* image = Picture(rect, key);
  // Objects that must take a tap, such as card frames, the plus button and the filter's box, are
  // made with Picture directly. BuildChestLevel is the exception: it starts from a decoration and
  // switches the raycast target back on.
  image->SetRaycastTarget(false);
  image->SetPreserveAspect(preserveAspect);
  return image;
}

// Size18 is the floor for shrinking, so a text asked for at Size18, like the tab's sale timer, has
// no room to shrink. Texts let taps through, which lets a label lie over a button or card without
// blocking it.
LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, bool bold = true,
               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = FontSize::Size18;
  look.alignment = alignment;
  look.bold = bold;
  LumoText* text = BuildLumoText(*rect, look);
  text->SetRaycastTarget(false);
  return text;
}

// A rectangle pinned by its top-left corner to the parent's top-left corner.
RectTransform* Box(const char* name, RectTransform* parent, float x, float y, float width, float height) {
  // The y argument counts downwards from the parent's top and is negated below, because anchored
  // positions grow upwards. Box("Header", card, 10, 10, w, 52) therefore covers the card from 10
  // to 62 below its top edge.
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({x, -y});
  rect->SetSizeDelta({width, height});
  return rect;
}

// A band along a card's top carrying the card's name, tinted by the card's frame style.
LumoText* HeaderBand(RectTransform* card, float width, FrameBand& band) {
  // The band leaves 10 on either side and ends at 10 + 52 = 62 below the card's top; the cards
  // place their rays, pictures and badges from about there down.
  RectTransform* header = Box("Header", card, 10, 10, width - 20, 52);
  Decoration(header, "ui/panels/white");
  // The band is filled in for the caller, who passes it to FrameViewWithHeader::Configure
  // afterwards. That call has to come after this one, or the frame view would get a band without
  // gradient and name.
  band.frameGradient = header->gameObject()->AddComponent<FrameGradient>();
  LumoText* name = Text(Stretched("Name", header, {8, 8, 4, 4}), TextStyleType::Default_White, FontSize::Size24);
  band.texts = {name};
  return name;
}

engine::GameObject* NewBadge(RectTransform* card, float x, float y) {
  RectTransform* badge = Box("New Badge", card, x, y, 84, 46);
  Decoration(badge, "ui/badges/new", true);
  Text(Stretched("Text", badge, {8, 8, 6, 6}), TextStyleType::Default_White, FontSize::Size20)
      ->SetLocalizedString(Localization::Key("new_badge"));
  // The badge starts switched off and its object is returned, so the card's view can show it for
  // an item that is new.
  badge->gameObject()->SetActive(false);
  return badge->gameObject();
}

// --- the bars along the top of the screen, as the heads-up display draws them ---

LumoText* BarLabel(RectTransform* rect, const HUDStyle& style) {
  // Differs from Text in taking its size from the HUD style, so the shop's bars follow the same
  // setting as the display. The number is cast to FontSize unchecked and need not match a named
  // size.
  LumoTextLook look;
  look.style = TextStyleType::HUD_Currency;
  look.fontSize = static_cast<FontSize>(style.barFontSize);
  look.minFontSize = FontSize::Size18;
  look.bold = true;
  LumoText* text = BuildLumoText(*rect, look);
  text->SetRaycastTarget(false);
  return text;
}

// The bars read from the right in a language read from the right: each part placed here stands
// mirrored then, so the level comes first at the top right and each bar's icon at its right end.
RectTransform* Mirrored(RectTransform* rect) {
  // Each caller sets anchors, pivot, position and size first and passes the finished rectangle in.
  // Keep that order when adding a part, as the component works on the placement it finds.
  rect->gameObject()->AddComponent<CultureMirroredRect>();
  return rect;
}

// At the top left, or the top right in a language read from the right.
RectTransform* TopLeft(const char* name, RectTransform* parent, Vector2 position, Vector2 size) {
  // Unlike Box, the position is used as given, so a part further down needs a negative y, as barsY
  // in BuildBars has.
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return Mirrored(rect);
}

// A bar's icon overhangs its left end, its starting end.
RectTransform* BarIconRect(RectTransform* bar, const HUDStyle& style) {
  // The icon is pushed out by 0.3 of its size. With an icon of 60 it starts 18 before the bar's
  // end and reaches 42 into it; the amount label starts at 0.75 * 60 = 45 and so clears it by 3.
  // Changing one factor means checking the other, and the 0.3 that BuildBars adds between bars.
  RectTransform* rect = RectTransform::Create("Icon", bar);
  rect->SetAnchors({0, 0.5f}, {0, 0.5f});
  rect->SetPivot({0, 0.5f});
  rect->SetAnchoredPosition({-style.barIconSize * 0.3f, 0});
  rect->SetSizeDelta({style.barIconSize, style.barIconSize});
  return Mirrored(rect);
}

// Used just as the object's name in the scene; an unlisted currency still gets a usable bar under
// the general name.
const char* BarName(CurrencyType type) {
  switch (type) {
    case CurrencyType::Gold: return "Gold Bar";
    case CurrencyType::Cash: return "Cash Bar";
    case CurrencyType::GoldKey: return "Gold Key Bar";
    case CurrencyType::SilverKey: return "Silver Key Bar";
    case CurrencyType::DiamondKey: return "Diamond Key Bar";
    default: return "Currency Bar";
  }
}

// A width of 0 means the style's own bar width; the three key bars pass a narrower one from the
// shop layout. The x counts from the parent's reading start, since TopLeft mirrors the bar.
CurrencyBarView* CurrencyBar(RectTransform* parent, const HUDStyle& style, CurrencyType type, float x, float width = 0) {
  RectTransform* bar = TopLeft(BarName(type), parent, {x, 0}, {width > 0 ? width : style.currencyBarWidth, style.barHeight});
  Decoration(Stretched("Panel", bar), style.currencyBarPicture);
  RectTransform* iconRect = BarIconRect(bar, style);
  auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  auto* iconView = iconRect->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(icon, CurrencyViewSettings::SpriteType::Default);
  // The insets run left, right, top, bottom. The label's rectangle is mirrored as well as the bar,
  // so the wide inset stays on the icon's side in a right-to-left language.
  LumoText* label = BarLabel(Mirrored(Stretched("Amount", bar, {style.barIconSize * 0.75f, 16, 4, 4})), style);
  // The target sits on the icon, so currency flying to this bar lands on the icon and not at the
  // middle of the bar.
  auto* target = iconRect->gameObject()->AddComponent<CurrencyAnimationTarget>();
  auto* view = bar->gameObject()->AddComponent<CurrencyBarView>();
  CurrencyBarView::SceneObjects objects;
  objects.currencyType = type;
  objects.currencyIconView = iconView;
  objects.currencyAnimationTarget = target;
  objects.currencyLabel = label;
  objects.numberTweener = NumberTweener::AddCounter(*bar->gameObject(), style.countSeconds);
  objects.playIncrementSfx = true;
  view->SetSceneObjects(objects);
  return view;
}

// The cranes beside the gold: free of all, the sign of temporary cranes, and the plus button.
TemporaryCraneBarView* CraneBar(RectTransform* parent, const HUDStyle& style, float x) {
  // Same panel and overhanging icon as a currency bar, but the figure is split into two labels and
  // a plus button hangs over the far end, so it is laid out by hand here.
  RectTransform* bar = TopLeft("Crane Bar", parent, {x, 0}, {style.craneBarWidth, style.barHeight});
  Decoration(Stretched("Panel", bar), style.currencyBarPicture);
  RectTransform* iconRect = BarIconRect(bar, style);
  engine::Image* icon = Decoration(iconRect, "icons/info", true);
  auto* iconView = iconRect->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(icon, CurrencyViewSettings::SpriteType::Default);
  auto* target = iconRect->gameObject()->AddComponent<CurrencyAnimationTarget>();
  // One "available/total" figure meeting at the bar's middle, as in the display, in every language:
  // its halves keep their order between the icon's end and the plus's end, whichever sides those are.
  const float iconEnd = style.barIconSize * 0.75f;
  // How far the plus button's side is kept free of figures. The button, 0.8 of the bar's height
  // and centred 0.1 beyond the end, reaches 0.3 of the height inwards: 15 for a bar 50 high.
  const float plusEnd = 28;
  const bool fromRight = Localization::CurrentCulture().Info().IsRightToLeft();
  // The two insets swap by hand instead of through Mirrored, because mirroring would also swap the
  // halves and turn "available/total" round.
  const float left = fromRight ? plusEnd : iconEnd;
  // Take a bar 160 wide with an icon of 60, so iconEnd is 45. Left to right, left is 45 and meet
  // is 45 + 80 + 8 - 45 = 88: available gets 45 to 88, total 88 to 132. Right to left, left is 28
  // and meet is 71: available gets 28 to 71, total 71 to 115. Both cases give the halves widths of
  // 43 and 44.
  const float meet = left + style.craneBarWidth * 0.5f + 8 - iconEnd;
  RectTransform* availableRect = Stretched("Available", bar, {left, style.craneBarWidth - meet, 4, 4});
  LumoText* available = BarLabel(availableRect, style);
  // Available is aligned to the right and total to the left, so both press against the meeting
  // point and read as one figure. Alignment adjustment is off on both, or a right-to-left language
  // could send them to opposite ends.
  available->SetAdjustAlignment(false);
  available->SetDesignedAlignment(engine::TextAnchor::MiddleRight);
  RectTransform* totalRect = Stretched("Total", bar, {meet, fromRight ? iconEnd : plusEnd, 4, 4});
  LumoText* total = BarLabel(totalRect, style);
  total->SetAdjustAlignment(false);
  total->SetDesignedAlignment(engine::TextAnchor::MiddleLeft);
  // The small sign hangs at the icon's lower part. Its top is 0.4 of the icon's size above the
  // bar's bottom and it is 0.45 high, so it sticks out below the bar by 0.05 of that size.
  RectTransform* temporaryRect = TopLeft("Temporary Cranes", bar, {style.barIconSize * 0.45f, -style.barHeight + style.barIconSize * 0.4f},
                                         {style.barIconSize * 0.45f, style.barIconSize * 0.45f});
  engine::Image* temporaryImage = Decoration(temporaryRect, "icons/info", true);
  auto* temporaryIcon = temporaryRect->gameObject()->AddComponent<CurrencyIconView>();
  temporaryIcon->Configure(temporaryImage, CurrencyViewSettings::SpriteType::Default);
  // Placed puts a rectangle's centre at the given offset from the anchor. The shift below moves
  // the centre past the bar's end, and it is set before Mirrored is called so that it is mirrored
  // too.
  RectTransform* plusRect = Placed("Plus", bar, {1, 0.5f}, {style.barHeight * 0.8f, style.barHeight * 0.8f});
  plusRect->SetAnchoredPosition({style.barHeight * 0.1f, 0});
  Mirrored(plusRect);
  // Made with Picture so that it keeps taking taps; Decoration would leave a plus that cannot be
  // pressed.
  engine::Image* plusImage = Picture(plusRect, "icons/plus");
  plusImage->SetPreserveAspect(true);
  auto* plus = plusRect->gameObject()->AddComponent<LumoButton>();
  plus->SetButtonImage(plusImage);

  return TemporaryCraneBarView::AddViews(*bar->gameObject(), {iconView, target, available, total, temporaryIcon, plus},
                                         style.countSeconds);
}

// Returns the bars' view and also sets finder, which the caller passes as a reference to its Parts
// field. Both components sit on the "Bars" object, which hangs under the popup's root and not
// under the window, so the bars follow the screen's edges.
ShopPopupCurrencyBarsView* BuildBars(RectTransform* root, CurrencyAnimatorTargetFinder*& finder) {
  const HUDStyle style = HUDStyle::Load();
  RectTransform* safe = Stretched("Bars", root, {style.margin, style.margin, style.margin, style.margin});
  // The badge covers the first levelBadgeSize and the track starts at half of that, so the full
  // width is half a badge plus the track.
  RectTransform* levelRect = TopLeft("Level Bar", safe, {0, 0}, {style.levelBadgeSize * 0.5f + style.levelBarWidth, style.levelBadgeSize});
  // The track stands in a mirrored place of its own: mirrored itself it would turn about its other
  // end, and the pling it raises at its middle would land past that end.
  RectTransform* trackPlace = RectTransform::Create("Progress Place", levelRect);
  trackPlace->SetAnchors({0, 0.5f}, {0, 0.5f});
  trackPlace->SetPivot({0, 0.5f});
  trackPlace->SetAnchoredPosition({style.levelBadgeSize * 0.5f, 0});
  trackPlace->SetSizeDelta({style.levelBarWidth, style.levelBarHeight});
  Mirrored(trackPlace);
  RectTransform* track = RectTransform::Create("Progress", trackPlace);
  // Stretched over its place with no offsets, the track has exactly the place's size, while its
  // pivot stays at the left middle.
  track->SetAnchors({0, 0}, {1, 1});
  track->SetPivot({0, 0.5f});
  track->SetOffsetMin({0, 0});
  track->SetOffsetMax({0, 0});
  Decoration(track, style.levelProgressBar + "_background");
  RectTransform* fillRect = Stretched("Fill", track, {4, 4, 4, 4});
  // Fills from the reading start.
  fillRect->gameObject()->AddComponent<CultureMirroredRect>()->SetFlipsPicture(true);
  engine::Image* fill = Decoration(fillRect, style.levelProgressBar + "_fill");
  // A filled image keeps its rectangle and draws a share of the picture, so the level view moves
  // the bar without resizing it. The origin stays left in both reading directions, because the
  // flip set on the rectangle above turns the picture round.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
  // Made after the track, so the badge is drawn over the track's first half-badge of length.
  RectTransform* badge = RectTransform::Create("Badge", levelRect);
  badge->SetAnchors({0, 0.5f}, {0, 0.5f});
  badge->SetPivot({0, 0.5f});
  badge->SetSizeDelta({style.levelBadgeSize, style.levelBadgeSize});
  Mirrored(badge);
  Decoration(badge, style.levelBadge, true);
  LumoText* levelLabel = BarLabel(Stretched("Level", badge), style);
  // XP flies to the badge; the target finder below is given this same target for CurrencyType::XP.
  auto* levelTarget = badge->gameObject()->AddComponent<CurrencyAnimationTarget>();
  auto* levelView = levelRect->gameObject()->AddComponent<LevelBarView>();
  LevelBarView::SceneObjects levelObjects;
  levelObjects.currencyAnimationTarget = levelTarget;
  levelObjects.levelLabel = levelLabel;
  levelObjects.levelProgressBar = fill;
  levelObjects.numberTweener = NumberTweener::AddCounter(*levelRect->gameObject(), style.countSeconds);
  // The town's own bar celebrates a level-up once the shop is closed.
  levelObjects.showLevelup = false;
  // Added to the track itself and not to its mirrored place, because the view positions its own
  // parts along the track.
  levelObjects.levelExtraXPEventView = LevelExtraXPEventView::AddToTrack(*track->gameObject(), fill, style);
  levelView->SetSceneObjects(levelObjects);

  // The bars start after the level bar, with twice the usual spacing plus the 0.3 by which the
  // first icon overhangs. For a badge of 80, a track of 200, spacing 10 and icon 60 that is 40 +
  // 200 + 20 + 18 = 278.
  const float barsX = style.levelBadgeSize * 0.5f + style.levelBarWidth + style.currencyBarSpacing * 2 + style.barIconSize * 0.3f;
  // Centres the lower bars on the taller badge: a badge of 80 and a bar of 48 give -16, that is 16
  // below the badge's top.
  const float barsY = -(style.levelBadgeSize - style.barHeight) * 0.5f;
  // The rectangle is sized for the cash and gold bars. The cranes or keys stand past its far end,
  // at two steps.
  RectTransform* barsRect = TopLeft("Currency Bars", safe, {barsX, barsY},
                                    {2 * style.currencyBarWidth + style.currencyBarSpacing + style.barIconSize * 0.3f, style.barHeight});
  // One bar, the gap after it and the next icon's overhang. A bar of 180 with spacing 10 and icon
  // 60 gives 208, so gold stands at 208 and the cranes at 416.
  const float step = style.currencyBarWidth + style.currencyBarSpacing + style.barIconSize * 0.3f;
  CurrencyBarView* cash = CurrencyBar(barsRect, style, CurrencyType::Cash, 0);
  CurrencyBarView* gold = CurrencyBar(barsRect, style, CurrencyType::Gold, step);
  // The cranes, or on the chests tab the three keys, in the same place after the gold.
  TemporaryCraneBarView* crane = CraneBar(barsRect, style, 2 * step);
  const ShopPopupLayout layout = ShopPopupLayout::Load();
  // The keys stand closer, with half the usual spacing. At a key bar width of 120, spacing 10 and
  // icon 60 the step is 143, which puts them at 416, 559 and 702 when the normal step is 208.
  const float keyStep = layout.keyBarWidth + style.currencyBarSpacing * 0.5f + style.barIconSize * 0.3f;
  CurrencyBarView* goldKey = CurrencyBar(barsRect, style, CurrencyType::GoldKey, 2 * step, layout.keyBarWidth);
  CurrencyBarView* silverKey = CurrencyBar(barsRect, style, CurrencyType::SilverKey, 2 * step + keyStep, layout.keyBarWidth);
  CurrencyBarView* diamondKey =
      CurrencyBar(barsRect, style, CurrencyType::DiamondKey, 2 * step + 2 * keyStep, layout.keyBarWidth);
  // The keys share the cranes' place, so one of the two groups has to be off. The bars start in
  // the state for the tabs other than chests; ToggleCurrencyBars changes it by tab.
  for (CurrencyBarView* key : {goldKey, silverKey, diamondKey}) key->gameObject()->SetActive(false);
  auto* view = safe->gameObject()->AddComponent<ShopPopupCurrencyBarsView>();
  ShopPopupCurrencyBarsView::Bars bars;
  bars.levelView = levelView;
  bars.cashCurrencyBarView = cash;
  bars.goldCurrencyBarView = gold;
  bars.craneCurrencyBarView = crane;
  bars.goldKeyCurrencyBarView = goldKey;
  bars.silverKeyCurrencyBarView = silverKey;
  bars.diamondKeyCurrencyBarView = diamondKey;
  view->SetBars(bars);
  finder = safe->gameObject()->AddComponent<CurrencyAnimatorTargetFinder>();
  // Above the town's display, which hides while the shop is open.
  finder->SetPriority(10);
  // Filled last, because the targets are asked from views that must have their scene objects by
  // then. The crane view is a wrapper, so its target comes from the bar view inside it. A currency
  // missing from this list has no place in the shop to fly to.
  finder->SetCurrencyAnimationTargets({{CurrencyType::Cash, cash->AnimationTarget()},
                                       {CurrencyType::Gold, gold->AnimationTarget()},
                                       {CurrencyType::XP, levelTarget},
                                       {CurrencyType::Crane, crane->Objects().craneBarView->AnimationTarget()},
                                       {CurrencyType::GoldKey, goldKey->AnimationTarget()},
                                       {CurrencyType::SilverKey, silverKey->AnimationTarget()},
                                       {CurrencyType::DiamondKey, diamondKey->AnimationTarget()}});
  return view;
}

// --- tabs ---

template <class TView>
TView* BuildTab(RectTransform* row, const ShopPopupLayout& layout, const char* key, ShopMenuTabs tab) {
  // The key serves both as the object's name and as the localization key of the label, so it has
  // to be an existing text key.
  RectTransform* rect = RectTransform::Create(key, row);
  // The tab row controls its children's width and height, so the size is declared to the layout
  // here; a plain size delta would be overwritten by the row.
  Sized(rect, layout.tabSize.x, layout.tabSize.y);
  LumoButtonLook look;
  look.style = ButtonStyleType::Tab_Side_Deselected;
  // The selected look is tied to the button being uninteractable, so the tab in view is marked by
  // switching its button off, which also keeps it from being pressed again.
  look.uninteractableStyle = ButtonStyleType::Tab_Side_Selected;
  look.fontSize = FontSize::Size24;
  look.minFontSize = FontSize::Size18;
  look.textPadding = {14, 10};
  LumoButton* button = BuildLumoButton(*rect, look, Localization::Key(key));
  // One line: a long name shrinks rather than breaking inside a word.
  if (LumoText* label = button->mainText()) label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  auto* view = rect->gameObject()->AddComponent<TView>();
  view->SetTabId(tab);
  view->SetButton(button);
  // The view and the button sit on the same object and go away together, so the captured plain
  // pointer lasts as long as the button does.
  button->onClick.Add([view] { view->OnClicked(); });

  // A running sale's decorations: the event's own tab picture in place of the name, the percentage
  // off in the top left corner and the time left hanging from the bottom edge, where the narrowest
  // tab still holds both whole and the top right stays free for the count badge.
  ShopPopupTabView::Decorations decorations;
  // The tutorial highlights the whole tab, not just its label.
  decorations.tutorialMaskTarget = rect;
  // This and the event image are the two roots of which exactly one may be active. The label
  // starts on and the event image is switched off below, so the rule already holds before any sale
  // is looked up.
  decorations.defaultImageRoot = button->mainText() != nullptr ? button->mainText()->gameObject() : nullptr;
  RectTransform* eventRect = Stretched("Event Image", rect, {8, 8, 6, 6});
  decorations.eventImage = Decoration(eventRect, "icons/info", true);
  decorations.eventImageRoot = eventRect->gameObject();
  eventRect->gameObject()->SetActive(false);
  // Placed by its centre, the badge overhangs the tab's left edge by 10. With a size of 70 by 30
  // the centre is at 25 and -2, so it spans -10 to 60 across and 13 above to 17 below the tab's
  // top.
  RectTransform* badgeRect = Placed("Sale Badge", rect, {0, 1}, layout.tabSaleBadgeSize,
                                    {layout.tabSaleBadgeSize.x / 2 - 10, -2});
  Decoration(badgeRect, "ui/badges/text");
  LumoText* badgeText = Text(Stretched("Text", badgeRect, {6, 6, 4, 4}), TextStyleType::Default_White, FontSize::Size20);
  decorations.saleBadge = badgeRect->gameObject()->AddComponent<TextBadge>();
  decorations.saleBadge->Configure(badgeRect->gameObject(), badgeText, nullptr, nullptr);
  badgeRect->gameObject()->SetActive(false);
  // Hangs 8 below the tab's bottom edge whatever its height: for a height of 28 the centre is 6
  // up, so it covers -8 to 20.
  RectTransform* timerRect = Placed("Timer", rect, {0.5f, 0}, layout.tabTimerSize, {0, layout.tabTimerSize.y / 2 - 8});
  Decoration(timerRect, "ui/panels/dark");
  LumoText* timerText = Text(Stretched("Text", timerRect, {6, 6, 2, 2}), TextStyleType::Default_White, FontSize::Size18);
  decorations.timerView = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
  // One unit fits the tab's corner in every language.
  decorations.timerView->SetUseShortTimeSpan(true);
  decorations.timerView->SetTimerLabel(timerText);
  timerRect->gameObject()->SetActive(false);
  // The struct is copied into the view, so a field set after this call would not reach it.
  view->SetDecorations(decorations);
  return view;
}

// A count in the tab's top right corner, hidden while it counts nothing.
BadgeView* BuildTabCountBadge(RectTransform& tab, const char* name) {
  // Centred 8 in and 6 down from the corner, the dot of 40 sticks out 12 to the right and 14 above
  // the tab. Later siblings are drawn on top, and this badge is added after the label, so it stays
  // readable.
  RectTransform* badgeRect = Placed(name, &tab, {1, 1}, {40, 40}, {-8, -6});
  Decoration(badgeRect, "ui/badges/dot", true);
  LumoText* count = Text(Stretched("Count", badgeRect, {4, 4, 4, 4}), TextStyleType::Default_White, FontSize::Size20);
  auto* badge = badgeRect->gameObject()->AddComponent<BadgeView>();
  badge->SetText(count);
  badgeRect->gameObject()->SetActive(false);
  return badge;
}

// Adds the count of unseen buildings to an ordinary tab. The tab and the building type are two
// separate enumerations with nothing here to check them against each other, so callers must pass a
// matching pair.
ShopPopupBuildingTabView* BuildBuildingTab(RectTransform* row, const ShopPopupLayout& layout, const char* key,
                                           ShopMenuTabs tab, BuildingType type) {
  auto* view = BuildTab<ShopPopupBuildingTabView>(row, layout, key, tab);
  RectTransform* rect = view->gameObject()->GetComponent<RectTransform>();
  BadgeView* badge = BuildTabCountBadge(*rect, "New Count");
  // The counter goes on the tab's object while the badge it drives has an object of its own. On
  // the badge's object it would be switched off together with the badge at a count of zero.
  auto* counter = rect->gameObject()->AddComponent<ShopNewBuildingsCountBadge>();
  counter->Configure(badge, type);
  view->SetNewBuildingCountBadge(counter);
  return view;
}

// Like a building tab, with the counter on the tab's object and the badge apart from it, but it
// counts chests that can be opened and takes no building type.
ShopPopupTreasureChestTabView* BuildChestsTab(RectTransform* row, const ShopPopupLayout& layout) {
  auto* view = BuildTab<ShopPopupTreasureChestTabView>(row, layout, "chests", ShopMenuTabs::Chests);
  BadgeView* badge = BuildTabCountBadge(*view->gameObject()->GetComponent<RectTransform>(), "Openable Count");
  auto* counter = view->gameObject()->AddComponent<ShopChestCountBadge>();
  counter->SetBadgeView(badge);
  view->SetChestCountBadge(counter);
  return view;
}

// --- building cards ---

BuildingShopItemView* BuildBuildingCard(engine::Transform& parent) {
  // From the card's top down: header 10 to 62, picture 72 to 214, figures 218 to 264, old price
  // 264 to 290, button 290 to 374. The rows touch or nearly touch, so making one taller means
  // moving those below it. The size is the list element's constant and not a layout value, because
  // the recycling layout computes positions from it.
  const Vector2 size = BuildingShopItemElement::ElementSize;
  RectTransform* card = RectTransform::Create("Building Card", parent.gameObject()->GetComponent<RectTransform>());
  card->SetSizeDelta(size);
  engine::Image* frame = Picture(card, "ui/frames/Surface_Grass");
  auto* cardButton = card->gameObject()->AddComponent<LumoButton>();
  cardButton->SetButtonImage(frame);

  FrameBand band;
  // Fills band, so it has to run before the frame view is configured with it.
  LumoText* name = HeaderBand(card, size.x, band);
  auto* frameView = card->gameObject()->AddComponent<FrameViewWithHeader>();
  frameView->Configure(band, nullptr);

  // The sale's rays shine behind the picture.
  RectTransform* raysRect = Box("Rays", card, 4, 62, size.x - 8, 164);
  Decoration(raysRect, "ui/building_image/rays", true);
  raysRect->gameObject()->SetActive(false);
  // The card's header names the building and its frame shows the rarity, so the picture adds only
  // the footprint.
  BuildingImageCardCues cues;
  // The other cues keep their defaults, so the picture does not repeat what the card already
  // shows.
  cues.sizeText = true;
  BuildingImage* picture = BuildingImageTemplates::BuildCardImage(Box("Picture", card, 14, 72, size.x - 28, 142), cues);

  // The building's figures in a row under the picture; a long amount takes a second line.
  RectTransform* badgesRect = Box("Property Badges", card, 10, 218, size.x - 20, 46);
  auto* badgeRow = badgesRect->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  badgeRow->SetSpacing(4);
  badgeRow->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // The row leaves its children's sizes alone, so the slots keep the width computed below instead
  // of being stretched or squeezed.
  badgeRow->SetChildControlWidth(false);
  badgeRow->SetChildControlHeight(false);
  badgeRow->SetChildForceExpandWidth(false);
  badgeRow->SetChildForceExpandHeight(false);
  std::vector<BuildingPropertyBadge*> slots;
  // Two figures fit a card's width with room for a time such as "12h 30m".
  for (int i = 0; i < 2; ++i) {
    RectTransform* slot = RectTransform::Create("Property Badge", badgesRect);
    // Two slots and the spacing of 4 fill the row exactly: on a card 240 wide each is 108, and 108
    // + 4 + 108 = 220, the row's 240 - 20. A third slot would need a new formula.
    slot->SetSizeDelta({(size.x - 24) / 2, 46});
    Decoration(Stretched("Panel", slot), "ui/panels/white")->SetColor({1, 1, 1, 0.85f});
    engine::Image* badgeIcon = Decoration(Box("Icon", slot, 3, 9, 28, 28), "icons/info", true);
    LumoText* badgeText = Text(Stretched("Amount", slot, {32, 4, 2, 2}), TextStyleType::Default_BlueDark, FontSize::Size20);
    // Tighter lines let two of them fit the 42 that the slot's height of 46 leaves between its
    // insets.
    badgeText->SetLineSpacing(0.85f);
    auto* badge = slot->gameObject()->AddComponent<BuildingPropertyBadge>();
    badge->Configure(badgeIcon, badgeText);
    slot->gameObject()->SetActive(false);
    slots.push_back(badge);
  }
  auto* badges = badgesRect->gameObject()->AddComponent<BuildingPropertyBadges>();
  // The slots are moved into the component, so the local vector must not be used after this line.
  badges->Configure(std::move(slots));
  badgesRect->gameObject()->SetActive(false);

  // The price to pay on a button of the price's currency.
  RectTransform* buy = Box("Buy Button", card, 16, 290, size.x - 32, 84);
  LumoButtonLook look;
  look.style = ButtonStyleType::RectangleLarge_Green;
  look.uninteractableStyle = ButtonStyleType::None;
  look.fontSize = FontSize::Size30;
  // The amount is the button's own label, so it takes the text style of the price's button.
  LumoButton* buyButton = BuildLumoButton(*buy, look, Localization::LiteralEmpty());
  RectTransform* iconRect = Box("Icon", buy, 10, 12, 56, 56);
  engine::Image* icon = Decoration(iconRect, "icons/info", true);
  LumoText* amount = buyButton->mainText();
  // The icon ends at 10 + 56 = 66, so the label starts there. Offsets count from the stretched
  // anchors: 66 from the left and 12 from the bottom, then 12 from the right and 8 from the top,
  // which leaves a height of 64 in the button's 84.
  if (auto* amountRect = amount->gameObject()->GetComponent<RectTransform>()) {
    amountRect->SetAnchors({0, 0}, {1, 1});
    amountRect->SetOffsetMin({66, 12});
    amountRect->SetOffsetMax({-12, -8});
  }
  auto* iconView = iconRect->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(icon, CurrencyViewSettings::SpriteType::Default);
  // On the text's own object: an amount view shows and hides the object it sits on.
  auto* amountView = amount->gameObject()->AddComponent<CurrencyAmountView>();
  // A price of zero is treated as free here, while the old price and the amounts on currency cards
  // use the plain number.
  amountView->Configure(amount, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Free);
  auto* buttonLook = buy->gameObject()->AddComponent<ButtonCurrencyViewComponent>();
  buttonLook->Configure(buyButton, true);
  auto* priceView = buy->gameObject()->AddComponent<CurrencyView>();
  // The three components follow one price together: the button's look, the icon and the amount.
  // Setting the currency view is therefore enough, and none of them should be set by itself.
  priceView->SetCurrencyComponents({buttonLook, iconView, amountView});
  // The normal price struck through above the button while a sale lowers it.
  RectTransform* oldRect = Box("Old Price", card, 16, 264, size.x - 32, 26);
  LumoText* oldAmount = Text(oldRect, TextStyleType::Default_BlueDark, FontSize::Size20, false);
  // A fixed line, centred on the old amount and added after its text so that it crosses over it.
  // Being a child of the old price it is hidden along with it.
  Decoration(Placed("Strike", oldRect, {0.5f, 0.5f}, {80, 3}), "ui/panels/dark");
  auto* oldAmountView = oldRect->gameObject()->AddComponent<CurrencyAmountStrikethroughView>();
  oldAmountView->Configure(oldAmount, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  // The old amount is linked to the new one, so the struck-through view knows which amount it is
  // compared with.
  oldAmountView->SetNewCurrencyAmountView(amountView);
  auto* oldPriceView = oldRect->gameObject()->AddComponent<CurrencyView>();
  oldPriceView->SetCurrencyComponents({oldAmountView});
  auto* comparison = card->gameObject()->AddComponent<ComparisonCurrencyViews>();
  // The price to pay comes first and the normal price second; swapping them would strike through
  // the wrong one.
  comparison->Configure(priceView, oldPriceView);

  // While locked: the lock and the level that unlocks it where the button would be.
  RectTransform* locked = Box("Level Locked", card, 16, 290, size.x - 32, 84);
  Decoration(locked, "ui/panels/dark");
  Decoration(Box("Lock", locked, 8, 14, 56, 56), "icons/lock", true);
  LumoText* unlockLabel = Text(Stretched("Unlock Level", locked, {66, 8, 8, 8}), TextStyleType::Default_White, FontSize::Size24);
  auto* lockedView = locked->gameObject()->AddComponent<BuildingShopItemLevelLockedView>();
  lockedView->Configure({locked->gameObject()}, unlockLabel);

  // At size.x - 96 with a width of 84 the badge ends 12 short of the card's right edge, just under
  // the header.
  engine::GameObject* banner = NewBadge(card, size.x - 96, 66);

  auto* view = card->gameObject()->AddComponent<BuildingShopItemView>();
  BuildingShopItemView::Parts parts;
  parts.frameImage = frame;
  parts.buildingFrameView = frameView;
  parts.buildingImage = picture;
  // Must equal the width of the "Picture" box above, so both have to change together.
  parts.pictureWidth = size.x - 28;
  parts.nameText = name;
  parts.buyButtonRoot = buy->gameObject();
  parts.buyButton = buyButton;
  parts.priceCurrencyView = priceView;
  parts.priceComparisonViews = comparison;
  parts.propertyBadges = badges;
  parts.rays = raysRect->gameObject();
  parts.levelLockedView = lockedView;
  parts.newBannerRoot = banner;
  view->SetParts(parts);
  // The frame and the buy button run the same handler, so a tap anywhere on the card counts as a
  // pick. The view sits on the card that owns both buttons, which keeps the captured pointer valid
  // for as long as they exist.
  cardButton->onClick.Add([view] { view->OnItemClicked(); });
  buyButton->onClick.Add([view] { view->OnItemClicked(); });
  return view;
}

// The tabs' rows of cards: drags anywhere over a row scroll it, between the cards too; each row starts
// where reading starts.
popup_layout::ScrollListLook CardRowLook(const ShopPopupLayout& layout) {
  // Shared by the plain rows and by the recycled building lists, which change the alignment and
  // direction on their own copy.
  popup_layout::ScrollListLook look;
  look.vertical = false;
  look.spacing = layout.cardSpacing;
  look.padding = {8, 8, 0, 0};
  look.catchDrags = true;
  look.followsReadingDirection = true;
  return look;
}

// Builds the scrolling row for the currency and building-pack panels. The result carries the
// content rectangle that cards are put into and the scroll itself; callers pass both to their
// panel.
popup_layout::ScrollList CardRow(RectTransform* rect, const ShopPopupLayout& layout) {
  RectTransform* viewport = Stretched("Row", rect);
  const popup_layout::ScrollList row = popup_layout::BuildScrollList(*viewport, "Cards", CardRowLook(layout));
  // A mouse wheel's step moves the row by a usable distance.
  viewport->gameObject()->AddComponent<ScrollSensitivity>();
  return row;
}

// One panel for any of the four building tabs. The title key names the object too, and the object
// is switched off before the component is added, so no panel is showing until the popup picks one.
ShopPopupBuildingContent* BuildBuildingContent(RectTransform* area, const ShopPopupLayout& layout, ShopMenuTabs tab,
                                               const char* titleKey) {
  RectTransform* rect = Stretched(titleKey, area);
  rect->gameObject()->SetActive(false);
  auto* content = rect->gameObject()->AddComponent<ShopPopupBuildingContent>();
  // Building panels are offered on islands only; the currency, chest and pack panels pass All.
  content->SetContentFields(tab, titleKey, Availability::Island);

  RectTransform* viewport = Stretched("List", rect);
  popup_layout::ScrollListLook look = CardRowLook(layout);
  look.contentAlignment = 3;
  look.layoutDirection = Enums::LayoutDirection::TopToBottom;
  // The factory builds a blank card and names no building. What a card shows is set through its
  // view, which is what lets the list use a card again for another item.
  auto* list = popup_layout::RecyclerList<BuildingShopItemRecyclerLayout>(
      *viewport, look, [](engine::Transform& parent) { return BuildBuildingCard(parent); });
  // A mouse wheel's step moves the row by a usable distance.
  viewport->gameObject()->AddComponent<ScrollSensitivity>();
  // The layout leaves the window's side and the content's inset between the screen edge and the row.
  const int sideRoom = static_cast<int>((1280 - layout.windowSize.x) / 2 + layout.contentInsetX);
  // The first two edges are handled, each with the same room already present; the other two are
  // left out, since the row runs sideways.
  viewport->gameObject()->AddComponent<BuildingShopItemRecyclerLayoutSafeAreaHandler>()->Configure(
      list, {true, sideRoom}, {true, sideRoom}, {false, 0}, {false, 0});

  RectTransform* empty = Stretched("No Buildings", rect, {40, 40, 60, 60});
  Text(empty, TextStyleType::Default_BlueDark, FontSize::Size30)->SetLocalizedString(Localization::Key("shop.no_buildings"));
  empty->gameObject()->SetActive(false);
  // The content gets the list and the message together, as it shows the message in place of cards
  // when there are none. The message starts hidden.
  content->Configure(list, empty->gameObject());
  return content;
}

// --- currency cards ---

CurrencyIapShopItemView* BuildCurrencyCard(engine::Transform& parent, const ShopPopupLayout& layout) {
  // Fixed distances from the top run down to the old amount, which ends at 324, while the button
  // hangs from the bottom and starts at size.y - 86. A layout height under 410 would make them
  // overlap.
  const Vector2 size = layout.currencyCardSize;
  RectTransform* card = RectTransform::Create("Currency Card", parent.gameObject()->GetComponent<RectTransform>());
  card->SetSizeDelta(size);
  // The size is set twice on purpose: the size delta for the rectangle itself, and this for a
  // layout group that asks its children how big they want to be.
  Sized(card, size.x, size.y);
  engine::Image* frame = Picture(card, "ui/frames/Currency_Gold");
  auto* cardButton = card->gameObject()->AddComponent<LumoButton>();
  cardButton->SetButtonImage(frame);

  FrameBand band;
  LumoText* name = HeaderBand(card, size.x, band);
  auto* frameView = card->gameObject()->AddComponent<FrameViewWithHeader>();
  frameView->Configure(band, nullptr);

  // Added before the pack's picture, so the rays are drawn behind it.
  RectTransform* saleRays = Box("Sale Rays", card, 8, 66, size.x - 16, 170);
  Decoration(saleRays, "ui/building_image/rays", true);
  saleRays->gameObject()->SetActive(false);
  engine::Image* icon = Decoration(Box("Pack", card, 18, 76, size.x - 36, 150), "icons/info", true);

  // Starts at 214 while the picture runs to 226, so the ribbon lies over the picture's lowest 12.
  RectTransform* bannerRect = Box("Banner", card, 6, 214, size.x - 12, 40);
  Decoration(bannerRect, "ui/badges/ribbon");
  LumoText* bannerText = Text(Stretched("Text", bannerRect, {20, 20, 4, 6}), TextStyleType::Default_White, FontSize::Size20);
  auto* banner = bannerRect->gameObject()->AddComponent<IapBannerView>();
  banner->Configure(bannerRect->gameObject(), bannerText);
  bannerRect->gameObject()->SetActive(false);

  LumoText* amount = Text(Box("Amount", card, 10, 256, size.x - 20, 50), TextStyleType::Default_Black, FontSize::Size36);
  auto* amountView = amount->gameObject()->AddComponent<CurrencyAmountView>();
  // This is the amount bought and not a price, so a zero stays a number.
  amountView->Configure(amount, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  RectTransform* oldRect = Box("Old Amount", card, 10, 300, size.x - 20, 24);
  LumoText* oldAmount = Text(oldRect, TextStyleType::Default_BlueDark, FontSize::Size20, false);
  Decoration(Placed("Strike", oldRect, {0.5f, 0.5f}, {90, 3}), "ui/panels/dark");
  auto* oldAmountView = oldRect->gameObject()->AddComponent<CurrencyAmountStrikethroughView>();
  oldAmountView->Configure(oldAmount, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  oldAmountView->SetNewCurrencyAmountView(amountView);

  // Hung from the bottom edge: 86 up with a height of 74 leaves 12 below it, whatever the card's
  // height.
  RectTransform* buttonRect = Box("Buy Button", card, 16, size.y - 86, size.x - 32, 74);
  IAPButton* iapButton = BuildIAPButton(*buttonRect, PurchaseButtonLook::Load());

  // Ends 6 from the right edge, and the new badge opposite takes 8 to 92 from the left. The two
  // stay apart on cards at least 190 wide.
  RectTransform* valueRect = Box("Value Badge", card, size.x - 98, 70, 92, 50);
  Decoration(valueRect, "ui/badges/text");
  LumoText* valueText = Text(Stretched("Text", valueRect, {6, 6, 4, 4}), TextStyleType::Default_White, FontSize::Size20);
  auto* valueBadge = valueRect->gameObject()->AddComponent<TextBadge>();
  valueBadge->Configure(valueRect->gameObject(), valueText, nullptr, nullptr);
  valueRect->gameObject()->SetActive(false);

  engine::GameObject* newBadge = NewBadge(card, 8, 66);

  auto* view = card->gameObject()->AddComponent<CurrencyIapShopItemView>();
  CurrencyIapShopItemView::Parts parts;
  parts.frameImage = frame;
  parts.frameView = frameView;
  parts.icon = icon;
  parts.bannerView = banner;
  parts.newBadge = newBadge;
  parts.salesParticles = saleRays->gameObject();
  parts.amountView = amountView;
  parts.oldAmountView = oldAmountView;
  parts.badgeView = valueBadge;
  parts.nameText = name;
  parts.iapButton = iapButton;
  view->SetParts(parts);
  // Just the frame is bound here; the store button is handed to the view as one of its parts.
  cardButton->onClick.Add([view] { view->OnItemClicked(); });
  return view;
}

// Serves both the gold and the cash tab; the tab passed in tells the panel which packs to offer.
ShopPopupCurrencyIAPContent* BuildCurrencyContent(RectTransform* area, const ShopPopupLayout& layout, ShopMenuTabs tab,
                                                  const char* titleKey) {
  RectTransform* rect = Stretched(titleKey, area);
  rect->gameObject()->SetActive(false);
  auto* content = rect->gameObject()->AddComponent<ShopPopupCurrencyIAPContent>();
  content->SetContentFields(tab, titleKey, Availability::All);

  const popup_layout::ScrollList row = CardRow(rect, layout);
  // The layout is captured by value. The factory is stored and can be called after BuildShopPopup
  // has returned, when a reference to its local layout would dangle.
  content->Configure([layout](engine::Transform& parent) { return BuildCurrencyCard(parent, layout); }, row.content,
                     row.scroll);
  return content;
}

// --- the chests tab ---

// The chest's picture; the diamond chest's also shows the landmark it may hold, in turn with itself.
TreasureChestIconView* BuildChestIcon(RectTransform* card, float width) {
  // Both pictures fill the same rectangle, and the landmark starts hidden, so a chest without a
  // landmark needs nothing changed.
  RectTransform* rect = Box("Chest", card, 18, 72, width - 36, 150);
  TreasureChestIconView::Parts parts;
  parts.chestImage = Decoration(Stretched("Picture", rect), "currencies/WoodenTreasureChest_default", true);
  parts.buildingImage = Decoration(Stretched("Landmark", rect), "buildings/oldLighthouse", true);
  parts.buildingImage->gameObject()->SetActive(false);
  std::string error;
  // The template is loaded for each chest card. When that fails the error is logged and the card
  // is finished without sparkles, so a missing effect does not cost the player the chest.
  if (const std::optional<SpawnedParticlesTemplate> sparkles =
          SpawnedParticlesTemplate::Load("particles/building_sparkles.json", &error)) {
    parts.particles = sparkles->Instantiate(rect->transform());
  } else {
    engine::Log::Error("Chest card sparkles: " + error);
  }
  // Shrinks away after a while, the other picture grows in its place.
  Tweener* away = popup_layout::ScaleTween(engine::GameObject::Create("Swap Out", rect->transform()), rect->transform(), 1,
                                           0, 2.5f, 0.2f);
  Tweener* back =
      popup_layout::ScaleTween(engine::GameObject::Create("Swap In", rect->transform()), rect->transform(), 0, 1, 0, 0.2f);
  // Both tweens scale the whole chest rectangle, not one picture. The exchange of pictures can
  // thus happen at scale 0, between shrinking from 1 to 0 and growing back from 0 to 1, where it
  // is not seen. Each tween has an object of its own, so the two stay separate.
  parts.swappingContent = rect->gameObject()->AddComponent<SwappingContent>();
  parts.swappingContent->Configure(away, back);
  auto* view = rect->gameObject()->AddComponent<TreasureChestIconView>();
  view->SetParts(parts);
  return view;
}

// The level the chest opens at, over where its buttons stand; a tap tells about it.
LevelIconViewWithTooltip* BuildChestLevel(RectTransform* card, const Vector2& size) {
  // Subtracting half of 72 from half the width centres the star. Its bottom is at size.y - 46,
  // inside the area that the buttons use.
  RectTransform* level = Box("Level", card, size.x / 2 - 36, size.y - 118, 72, 72);
  // The level's star, as the display's level bar draws it.
  Decoration(level, HUDStyle::Load().levelBadge, true);
  auto* levelIcon = level->gameObject()->AddComponent<LevelIconView>();
  levelIcon->SetLevelText(Text(Stretched("Level", level, {10, 10, 12, 12}), TextStyleType::HUD_Currency, FontSize::Size30));
  const Vector2 bubbleSize{size.x + 16, 120};
  // The bubble is 16 wider than the card. Its centre is 64 above the star's top and half its
  // height is 60, so a gap of 4 remains between them.
  RectTransform* tooltipRoot = Placed("Tooltip", level, {0.5f, 1}, bubbleSize, {0, 64});
  // The handler pins the bubble by one point, so it keeps a size of its own.
  RectTransform* bubble = Placed("Bubble", tooltipRoot, {0.5f, 0.5f}, bubbleSize, {0, 0});
  Decoration(bubble, "ui/tooltip");
  // In the bubble's 120 the title takes 10 to 56 from the top and the description 52 to 104. The
  // small overlap is between the rectangles, not a separate gap to keep.
  LumoText* title = Text(Stretched("Title", bubble, {14, 14, 10, 64}), TextStyleType::Default_Black, FontSize::Size24);
  LumoText* description =
      Text(Stretched("Description", bubble, {14, 14, 52, 16}), TextStyleType::Default_Blue, FontSize::Size20, false);
  auto* display = tooltipRoot->gameObject()->AddComponent<TooltipDisplayHandler>();
  TooltipDisplayHandler::Parts displayParts;
  // The inner bubble is the part that gets moved, while the outer root stays put over the star and
  // carries the handler.
  displayParts.anchorTransform = bubble;
  display->SetParts(displayParts);
  display->SetDirection(TooltipDisplayHandler::TooltipDirection::Up);
  auto* tooltip = tooltipRoot->gameObject()->AddComponent<TooltipTitleDescription>();
  tooltip->Configure(display, title, description);
  tooltipRoot->gameObject()->SetActive(false);
  auto* withTooltip = level->gameObject()->AddComponent<LevelIconViewWithTooltip>();
  withTooltip->Configure(levelIcon, tooltip);
  auto* press = level->gameObject()->AddComponent<engine::Button>();
  // Without a transition the star does not change its look on a press, so it still reads as a
  // level and not as a button.
  press->SetTransition(engine::Selectable::Transition::None);
  press->onClick.Add([display] { display->OnToggleClicked(); });
  // Decoration switched this picture's taps off, and the button needs them: without this line the
  // tooltip would never open. The null test covers an object without an image.
  if (auto* balloon = level->gameObject()->GetComponent<engine::Image>()) balloon->SetRaycastTarget(true);
  return withTooltip;
}

// What every chest card has: its frame and name, the chest's picture, its banner, its level and its
// info button. The card's button is the frame.
LumoButton* BuildChestCardBase(RectTransform* card, const Vector2& size, TreasureChestBaseShopItemView::Parts& parts) {
  // Fills the shared parts and returns the frame's button unbound, because the concrete view is
  // added later by the caller, who then binds its own handler.
  card->SetSizeDelta(size);
  Sized(card, size.x, size.y);
  engine::Image* frame = Picture(card, "ui/frames/Currency_Generic");
  auto* cardButton = card->gameObject()->AddComponent<LumoButton>();
  cardButton->SetButtonImage(frame);
  FrameBand band;
  // As on the other cards, this fills band, which the frame view is given right after.
  parts.nameText = HeaderBand(card, size.x, band);
  auto* frameView = card->gameObject()->AddComponent<FrameViewWithHeader>();
  frameView->Configure(band, nullptr);
  parts.frameView = frameView;
  parts.frameImage = frame;
  parts.iconView = BuildChestIcon(card, size.x);

  RectTransform* bannerRect = Box("Banner", card, 6, 206, size.x - 12, 40);
  Decoration(bannerRect, "ui/badges/ribbon");
  LumoText* bannerText = Text(Stretched("Text", bannerRect, {20, 20, 4, 6}), TextStyleType::Default_White, FontSize::Size20);
  parts.bannerView = bannerRect->gameObject()->AddComponent<IapBannerView>();
  parts.bannerView->Configure(bannerRect->gameObject(), bannerText);
  bannerRect->gameObject()->SetActive(false);

  // The centre is 34 in and 96 down from the top right corner, so the button covers 6 to 62 from
  // the right and 68 to 124 from the top, just under the header.
  RectTransform* infoRect = Placed("Info", card, {1, 1}, {56, 56}, {-34, -96});
  LumoButtonLook infoLook;
  infoLook.style = ButtonStyleType::None;
  infoLook.uninteractableStyle = ButtonStyleType::None;
  LumoButton* info = BuildLumoButton(*infoRect, infoLook, std::nullopt);
  // The icon is the button: its own frame stays invisible but still takes the taps.
  if (auto* infoFrame = infoRect->gameObject()->GetComponent<engine::Image>()) infoFrame->SetColor({1, 1, 1, 0});
  Decoration(Stretched("Info Icon", infoRect), "icons/info", true);
  parts.infoButtonRoot = infoRect->gameObject();
  parts.levelIconView = BuildChestLevel(card, size);
  // The card has no view yet at this point, so it is looked up at the tap. Asking for the base
  // class makes one handler serve both the key chests and the video chest.
  info->onClick.Add([card] {
    if (auto* view = card->gameObject()->GetComponent<TreasureChestBaseShopItemView>()) view->OnContentsClicked();
  });
  return cardButton;
}

// The chest's ways of paying, under its picture and banner.
TreasureChestButtonsLook ChestCardButtonsLook(const Vector2& cardSize) {
  TreasureChestButtonsLook look;
  // Leaves 14 free on either side of the card.
  look.buttonSize = {cardSize.x - 28, 68};
  look.buttonSpacing = 8;
  // A slim rim leaves the price its height under the crossed-out one.
  PurchaseButtonLook store = PurchaseButtonLook::Load();
  // Only the vertical padding changes; the horizontal one stays as loaded. The look is a local
  // copy, so other store buttons are not affected.
  store.textPadding.y = 6;
  store.oldPriceHeight = 24;
  look.storeLook = store;
  return look;
}

RectTransform* ChestCardButtonsArea(RectTransform* card, const Vector2& size) {
  // Begins where the banner ends, at 206 + 40 = 246, and stops 10 above the card's bottom. A card
  // 410 high leaves 154 for the buttons.
  return Box("Buttons", card, 0, 246, size.x, size.y - 246 - 10);
}

KeysTreasureChestShopItemView* BuildKeysChestCard(engine::Transform& parent, const ShopPopupLayout& layout) {
  const Vector2 size = layout.currencyCardSize;
  RectTransform* card = RectTransform::Create("Chest Card", parent.gameObject()->GetComponent<RectTransform>());
  // The sale's rays shine behind the chest.
  RectTransform* saleRays = Box("Sale Rays", card, 8, 62, size.x - 16, 170);
  Decoration(saleRays, "ui/building_image/rays", true);
  saleRays->gameObject()->SetActive(false);
  TreasureChestBaseShopItemView::Parts parts;
  LumoButton* cardButton = BuildChestCardBase(card, size, parts);
  // Puts the rays behind all that BuildChestCardBase has added to the card. The frame is drawn by
  // the card itself, so it still lies beneath the rays.
  saleRays->transform()->SetAsFirstSibling();

  // The view has to exist before the buttons, because the taps below capture it. Its parts follow
  // afterwards, once the buttons are there to be passed.
  auto* view = card->gameObject()->AddComponent<KeysTreasureChestShopItemView>();
  // The card asks before it spends keys, and buys as the shop.
  KeysTreasureChestButtonsTaps taps;
  taps.keys = [view] { view->OnKeysClicked(); };
  taps.store = [view] { view->OnIAPClicked(); };
  KeysTreasureChestButtons* buttons =
      BuildKeysTreasureChestButtons(*ChestCardButtonsArea(card, size), ChestCardButtonsLook(size), taps);
  view->SetParts(parts);
  // The parts come in two groups: those every chest card has, and those that belong to a chest
  // opened with keys.
  view->SetKeysParts({saleRays->gameObject(), buttons});
  cardButton->onClick.Add([view] { view->OnItemClicked(); });
  return view;
}

// Without sale rays and without taps of its own to pass, this card can build its buttons first and
// add its view afterwards. The rest follows the key chest's card.
VideoTreasureChestShopItemView* BuildVideoChestCard(engine::Transform& parent, const ShopPopupLayout& layout) {
  const Vector2 size = layout.currencyCardSize;
  RectTransform* card = RectTransform::Create("Chest Card", parent.gameObject()->GetComponent<RectTransform>());
  TreasureChestBaseShopItemView::Parts parts;
  LumoButton* cardButton = BuildChestCardBase(card, size, parts);
  VideoTreasureChestButtons* buttons =
      BuildVideoTreasureChestButtons(*ChestCardButtonsArea(card, size), ChestCardButtonsLook(size));
  auto* view = card->gameObject()->AddComponent<VideoTreasureChestShopItemView>();
  view->SetParts(parts);
  view->SetVideoParts({buttons});
  cardButton->onClick.Add([view] { view->OnItemClicked(); });
  return view;
}

// This panel uses a plain centred row and no scroll, so its cards have to fit the panel's width
// together.
ShopPopupTreasureChestContent* BuildChestContent(RectTransform* area, const ShopPopupLayout& layout) {
  RectTransform* rect = Stretched("chests", area);
  rect->gameObject()->SetActive(false);
  auto* content = rect->gameObject()->AddComponent<ShopPopupTreasureChestContent>();
  content->SetContentFields(ShopMenuTabs::Chests, "chests", Availability::All);
  RectTransform* row = Stretched("Cards", rect);
  auto* group = row->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  group->SetSpacing(layout.cardSpacing);
  group->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // The cards keep the size they give themselves; the row only spaces them out.
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  // Two factories, since the key chests and the video chest need different buttons and views; both
  // put their cards into the same row. Each holds its own copy of the layout.
  content->Configure([layout](engine::Transform& parent) { return BuildKeysChestCard(parent, layout); },
                     [layout](engine::Transform& parent) { return BuildVideoChestCard(parent, layout); }, row);
  return content;
}

// --- the building-packs tab ---

ShopPopupBuildingPackElementView* BuildBuildingPackCard(engine::Transform& parent, const ShopPopupLayout& layout) {
  const Vector2 size = layout.buildingPackCardSize;
  RectTransform* card = RectTransform::Create("Building Pack Card", parent.gameObject()->GetComponent<RectTransform>());
  card->SetSizeDelta(size);
  Sized(card, size.x, size.y);
  // The frame is a decoration here, unlike on the other cards, so a tap on the card's body does
  // nothing; the buy and info buttons are the parts that respond.
  Decoration(card, "ui/frames/InfoPanel_Purple");
  LumoText* title = Text(Box("Title", card, 16, 14, size.x - 32, 52), TextStyleType::Default_White, FontSize::Size30);
  // The picture ends at size.y - 118, so its height follows the card's while the strip for the
  // buttons stays the same.
  engine::Image* picture = Decoration(Box("Picture", card, 20, 72, size.x - 40, size.y - 190), "icons/info", true);
  engine::GameObject* newBanner = NewBadge(card, size.x - 96, 66);

  // Covers size.y - 150 to size.y - 116 and is added after the picture, so while a sale runs it
  // lies over the picture's lower edge.
  RectTransform* timerRect = Box("Sale Timer", card, 24, size.y - 150, size.x - 48, 34);
  Decoration(timerRect, "ui/panels/dark");
  LumoText* timerText = Text(Stretched("Text", timerRect, {6, 6, 2, 2}), TextStyleType::Default_White, FontSize::Size20);
  auto* timer = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
  timer->SetTimerLabel(timerText);
  timerRect->gameObject()->SetActive(false);

  // The button ends at size.x - 84 and the info picture starts at size.x - 76, which leaves 8
  // between them and 12 to the right edge.
  RectTransform* buttonRect = Box("Buy Button", card, 16, size.y - 106, size.x - 100, 90);
  IAPSaleButton* buy = BuildIAPSaleButton(*buttonRect, PurchaseButtonLook::Load());
  RectTransform* infoRect = Box("Info", card, size.x - 76, size.y - 94, 64, 64);
  engine::Image* infoImage = Picture(infoRect, "ui/buttons/Misc_Info");
  auto* info = infoRect->gameObject()->AddComponent<LumoButton>();
  info->SetButtonImage(infoImage);

  auto* view = card->gameObject()->AddComponent<ShopPopupBuildingPackElementView>();
  ShopPopupBuildingPackElementView::Parts parts;
  parts.titleText = title;
  parts.buildingPackImage = picture;
  parts.newBannerRoot = newBanner;
  parts.saleButton = buy;
  parts.saleTimerRoot = timerRect->gameObject();
  parts.saleTimer = timer;
  view->SetParts(parts);
  info->onClick.Add([view] { view->OnInfoClicked(); });
  return view;
}

// Laid out like a currency panel, with a scrolling row and a factory that holds its own copy of
// the layout.
ShopPopupBuildingPackContent* BuildBuildingPackContent(RectTransform* area, const ShopPopupLayout& layout) {
  RectTransform* rect = Stretched("building_packs_title", area);
  rect->gameObject()->SetActive(false);
  auto* content = rect->gameObject()->AddComponent<ShopPopupBuildingPackContent>();
  content->SetContentFields(ShopMenuTabs::BuildingPacks, "building_packs_title", Availability::All);
  const popup_layout::ScrollList row = CardRow(rect, layout);
  content->Configure([layout](engine::Transform& parent) { return BuildBuildingPackCard(parent, layout); }, row.content,
                     row.scroll);
  return content;
}

// --- the filter toggle ---

BuildingShopFilter* BuildFilter(RectTransform* window, const ShopPopupLayout& layout) {
  // Adding half the size turns the centre that Placed expects into a corner: the toggle starts at
  // the content's inset and 8 below the window's top. At 44 high its centre is at -30 and it
  // covers -8 to -52.
  RectTransform* rect = Placed("Building Filter", window, {0, 1}, layout.filterSize,
                               {layout.contentInsetX + layout.filterSize.x / 2, -layout.filterSize.y / 2 - 8});
  RectTransform* box = Box("Box", rect, 0, 2, 40, 40);
  // Made with Picture so the box can be tapped; the check mark over it is a decoration and lets
  // the tap through.
  engine::Image* boxImage = Picture(box, "ui/panels/white");
  engine::Image* check = Decoration(Stretched("Check", box, {4, 4, 4, 4}), "icons/check", true);
  auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(boxImage);
  toggle->SetGraphic(check);
  LumoText* label = Text(Stretched("Label", rect, {50, 0, 0, 0}), TextStyleType::Default_BlueDark, FontSize::Size24, true,
                         engine::TextAnchor::MiddleLeft);
  auto* filter = rect->gameObject()->AddComponent<BuildingShopFilter>();
  filter->Configure(toggle, label);
  // Bound after Configure, so a value that is set during configuration does not come back through
  // this handler as if the player had changed it.
  toggle->onValueChanged.Add([filter](bool on) { filter->OnToggleValueChanged(on); });
  // Starts hidden, because the tab the shop opens on first sells gold, which has no buildings to
  // filter.
  rect->gameObject()->SetActive(false);
  return filter;
}

// The order matters: the window comes first because most parts hang under it, the bars are added
// to the root after it and so are drawn above it, and SetParts comes last, when all pointers are
// known.
Popup* BuildShopPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& style) {
  const ShopPopupLayout layout = ShopPopupLayout::Load();
  RectTransform* root = Stretched("ShopPopup", &parent);
  auto* popup = root->gameObject()->AddComponent<ShopPopup>();
  RectTransform* window = BuildTitledWindow(*root, *popup, style, layout.windowSize, nullptr);
  window->SetAnchoredPosition({0, layout.windowOffsetY});
  ShopPopup::Parts parts;
  // BuildTitledWindow returns the rectangle, so the window component is fetched from its object.
  parts.popupWindow = window->gameObject()->GetComponent<PopupWindow>();
  parts.currencyBarsView = BuildBars(root, parts.currencyAnimatorTargetFinder);

  // The bottom inset includes the height of the tabs, which keeps the cards clear of the tab row.
  RectTransform* area = Stretched("Content", window,
                                  {layout.contentInsetX, layout.contentInsetX, layout.contentTop, layout.contentBottom + layout.tabSize.y});
  // A braced list is evaluated from left to right, so the panels are created in this order. Each
  // tab in the row further down needs one entry here with the same tab value, since the popup
  // finds a panel by that value.
  parts.content = {
      BuildCurrencyContent(area, layout, ShopMenuTabs::Gold, "shop.gold"),
      BuildCurrencyContent(area, layout, ShopMenuTabs::Cash, "shop.cash"),
      BuildChestContent(area, layout),
      BuildBuildingPackContent(area, layout),
      BuildBuildingContent(area, layout, ShopMenuTabs::Residential, "shop.residential"),
      BuildBuildingContent(area, layout, ShopMenuTabs::Commercial, "shop.commercial"),
      BuildBuildingContent(area, layout, ShopMenuTabs::Community, "shop.community"),
      BuildBuildingContent(area, layout, ShopMenuTabs::Decorations, "shop.decorations"),
  };
  parts.buildingShopFilter = BuildFilter(window, layout);

  // While a sale runs the title gives way to the sale ribbon with the time left.
  RectTransform* ribbon = Placed("Sale", window, {0.5f, 1}, layout.saleRibbonSize, {0, -4});
  Decoration(ribbon, "ui/badges/ribbon");
  Text(Stretched("Text", ribbon, {40, layout.saleRibbonSize.x / 2, 6, 12}), TextStyleType::Default_White, FontSize::Size30)
      ->SetLocalizedString(Localization::Key("sale"));
  LumoText* saleTimerText =
      Text(Stretched("Timer", ribbon, {layout.saleRibbonSize.x / 2, 40, 6, 12}), TextStyleType::Default_White, FontSize::Size24);
  auto* saleTimer = saleTimerText->gameObject()->AddComponent<DateTimeTimerView>();
  saleTimer->SetTimerLabel(saleTimerText);
  ribbon->gameObject()->SetActive(false);
  parts.salePopupWindow = root->gameObject()->AddComponent<SalePopupWindow>();
  // Gets the window whose title has to give way, the ribbon that replaces it and the timer on the
  // ribbon, so one component makes the switch as a whole.
  parts.salePopupWindow->Configure(parts.popupWindow, ribbon->gameObject(), saleTimer);

  // Adding half the tab height to tabRowY puts the row's lower edge at tabRowY above the window's
  // bottom.
  RectTransform* tabs = Placed("Tabs", window, {0.5f, 0}, {layout.windowSize.x - 2 * layout.contentInsetX, layout.tabSize.y},
                               {0, layout.tabRowY + layout.tabSize.y / 2});
  auto* row = tabs->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  row->SetSpacing(layout.tabSpacing);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // Here the row sets its children's sizes, from what BuildTab declared with Sized, in contrast to
  // the chest row, where cards keep their own.
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  auto* controller = tabs->gameObject()->AddComponent<ShopPopupTabController>();
  // Evaluation from left to right matters here too: each call adds its tab to the row as it runs,
  // so this order is the order on screen. Moving the calls out into function arguments would lose
  // that guarantee.
  controller->SetTabs({
      BuildTab<ShopPopupCurrencyTabView>(tabs, layout, "shop.gold", ShopMenuTabs::Gold),
      BuildTab<ShopPopupCurrencyTabView>(tabs, layout, "shop.cash", ShopMenuTabs::Cash),
      BuildChestsTab(tabs, layout),
      BuildTab<ShopPopupBuildingPackTabView>(tabs, layout, "building_packs_title", ShopMenuTabs::BuildingPacks),
      BuildBuildingTab(tabs, layout, "shop.residential", ShopMenuTabs::Residential, BuildingType::Residential),
      BuildBuildingTab(tabs, layout, "shop.commercial", ShopMenuTabs::Commercial, BuildingType::Commercial),
      BuildBuildingTab(tabs, layout, "shop.community", ShopMenuTabs::Community, BuildingType::Community),
      BuildBuildingTab(tabs, layout, "shop.decorations", ShopMenuTabs::Decorations, BuildingType::Decoration),
  });
  parts.tabController = controller;

  // The tab row slides up into place as the window opens, higher by the screen's unsafe bottom edge
  // beyond the room the layout leaves under the window.
  RectTransform* verticalSafeArea = Stretched("Vertical Safe Area", root);
  // Raising the window adds to the room beneath it. A window 600 high with an offset of 10 leaves
  // 60 + 10 = 70 on a height of 720, so an unsafe edge of up to 70 needs no extra lift.
  const float roomBelow = (720 - layout.windowSize.y) / 2 + layout.windowOffsetY;
  auto* safeArea = verticalSafeArea->gameObject()->AddComponent<SafeAreaRect>();
  // The room is held at zero or more, since a window that reaches past the bottom would give a
  // negative number.
  safeArea->Configure(verticalSafeArea, false, 0, 0, true, static_cast<int>(std::max(0.0f, roomBelow)), 0);
  // Read while the row still stands where the layout put it. The slide and the animation both use
  // this one value, so they agree on where the tabs come to rest.
  const float restingY = tabs->anchoredPosition().y;
  auto* slide = root->gameObject()->AddComponent<AnchoredPositionYTweenerTrack>();
  slide->SetComponent(tabs);
  // The slide starts below its goal: with a rest at 60 and a distance of 120 it runs from -60 to
  // 60.
  slide->SetFrom(restingY - layout.tabsSlideDistance);
  slide->SetTo(restingY);
  slide->SetDuration(layout.tabsSlideSeconds);
  slide->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  // Joins the root's own opening tween, so the tabs move with the window. If the root has no
  // tweener the track is simply not added to one.
  if (auto* openTweener = root->gameObject()->GetComponent<Tweener>()) openTweener->AddTrack(slide);
  parts.shopPopupAnimation = root->gameObject()->AddComponent<ShopPopupAnimation>();
  // The slide is passed on so that its goal can be adjusted for the safe area on opening. Null
  // stands for the closing track, which this template does not set up.
  parts.shopPopupAnimation->Configure(safeArea, restingY, slide, nullptr);
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// Lets code outside the popup build the same card, so it looks and behaves as it does in the shop.
// The parent must have a RectTransform to hang the card on.
BuildingShopItemView* BuildBuildingShopItemView(engine::Transform& parent) { return BuildBuildingCard(parent); }

// There is no popup here to take the layout from, so it is loaded on each call.
CurrencyIapShopItemView* BuildCurrencyIapShopItemView(engine::Transform& parent) {
  return BuildCurrencyCard(parent, ShopPopupLayout::Load());
}

// The type name is the one that ShopPopupRequest carries, which ties a request to this template.
// The lambda holds a share of the style, so the style lives as long as the template can still
// build a popup.
PopupManagerView::PopupTemplate ShopPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(ShopPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildShopPopup(parent, style); }};
}

}  // namespace isle::popup_builders
