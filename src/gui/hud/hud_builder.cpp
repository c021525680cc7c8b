/*
 * Assembles the town's display in code: small helpers make a rectangle, a picture, a bar, a button
 * or a balloon, and BuildHUD strings them together under the root it is given. A piece starts as a
 * rectangle, gets its components, and is then handed as a pointer to the view that drives it.
 * Sizes and places come from HUDStyle, with many distances derived from one another. The order of
 * creation matters, because later siblings draw over earlier ones and several steps read a size,
 * region or button that an earlier one set. At the end, hud_parts opens some of the helpers to
 * other code.
 */
#include "src/gui/hud/hud_builder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image_templates.h"
#include "src/buildings/cranes/views/cranes_overview_hud_button.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/badge_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/city_stats_bars.h"
#include "src/gui/hud/crane_bar_view.h"
#include "src/gui/hud/currency_animation_spawner.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/hud/hud_buttons.h"
#include "src/gui/hud/hud_button_column.h"
#include "src/gui/hud/hud_top_bar_layout.h"
// The world map.
#include "src/gui/hud/hud_world_map_button.h"
// Photo mode.
#include "src/gui/hud/hud_photo_mode_button.h"
#include "src/gui/hud/hud_starter_pack_button.h"
#include "src/gui/hud/hud_unlockable_feature_buttons.h"
#include "src/gui/hud/hud_style.h"
#include "src/gui/hud/hud_video_button_view.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/hud/level_extra_xp_event_view.h"
#include "src/gui/hud/pling_templates.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/gui/hud/hud_notifications.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/hud_regions/hud_region_group.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/number_texts/number_text_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/gui/timers/timer_views.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/tooltips/tooltip_display_handler.h"
#include "src/economy/building_packs/views/building_pack_sale_hud_button.h"
#include "src/backend/visiting/views/island_visiting_hud_builder.h"
#include "src/backend/visiting/views/visiting_manager_view.h"
#include "src/eventislands/views/event_island_event_button.h"
#include "src/eventislands/views/event_island_event_view.h"
#include "src/eventislands/views/event_island_hud_builder.h"
#include "src/eventislands/views/leaderboard_event_island_event_view.h"
#include "src/eventislands/views/leaderboard_event_island_hud_builder.h"
#include "src/liveops/advent_calendar_event/views/advent_calendar_event_views.h"
#include "src/liveops/weekly_challenges_event/views/weekly_challenges_event_views.h"
#include "src/liveops/views/currency_exchange_event_button.h"
#include "src/liveops/views/live_ops_event_button.h"
#include "src/liveops/views/live_ops_event_image.h"
#include "src/liveops/views/live_ops_event_timer_view.h"
#include "src/liveops/views/live_ops_event_ui_element.h"
#include "src/quests/city_situations/views/hud_catching_crooks_button_view.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

using engine::RectTransform;
using engine::Vector2;

// A rectangle of a fixed size, pinned by its pivot to a point of the parent given by anchor.
RectTransform* Place(const char* name, RectTransform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  // Anchor and pivot are the same point, so position is the gap between matching points of parent
  // and child: anchor {0, 1} with position {10, -5} puts the upper left corner 10 right of and 5
  // below the parent's. A caller that sets another pivot afterwards keeps the position but hangs
  // the rectangle from a different point of itself, as TimerUnder does to go below its button.
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

// Follows the parent's size, since the anchors are the parent's corners and the offsets are zero.
// Callers then inset it: a minimum of {4, 4} and a maximum of {-4, -4} leave a rim of 4 all round,
// the maximum being negative because it is measured from the upper right corner.
RectTransform* Stretched(const char* name, RectTransform* parent) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  return rect;
}

// The image lets presses through, so a button's face or a panel that must be pressed turns the
// raycast target on again afterwards. Simple pictures keep their proportions within the rectangle,
// while sliced and filled ones take its full shape. An empty key loads nothing and leaves the
// image without a sprite until one is set.
engine::Image* Picture(RectTransform* rect, const std::string& key, engine::Image::Type type = engine::Image::Type::Simple) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  if (!key.empty()) image->SetSprite(engine::SpriteLibrary::Load(key));
  image->SetType(type);
  image->SetPreserveAspect(type == engine::Image::Type::Simple);
  image->SetRaycastTarget(false);
  return image;
}

// fontSize goes through a plain cast to FontSize, with no check that it is one of the named sizes.
// Raycasts are off so that a press on a labelled bar or button does not land on its text.
LumoText* Label(RectTransform* rect, int fontSize, engine::TextAnchor alignment) {
  LumoTextLook look;
  look.style = TextStyleType::HUD_Currency;
  look.fontSize = static_cast<FontSize>(fontSize);
  look.minFontSize = FontSize::Size18;
  look.alignment = alignment;
  look.bold = true;
  LumoText* text = BuildLumoText(*rect, look);
  text->SetRaycastTarget(false);
  return text;
}

// Callers whose target component is made later, such as those of the shop, roads and warehouse
// buttons, leave the list empty here and set it on the region once the target exists.
HUDRegion* Region(RectTransform* rect, HUDRegionType type, std::vector<ICurrencyAnimationTarget*> targets = {}) {
  auto* region = rect->gameObject()->AddComponent<HUDRegion>();
  region->SetHudRegionType(type);
  region->SetCurrencyAnimationTargets(std::move(targets));
  return region;
}

// Hangs from the middle of a currency bar's lower edge while its currency is on sale: "Sale" and
// the time the sale has left.
LiveOpsEventUIElementWithTimer* SaleBanner(RectTransform* bar, const HUDStyle& style) {
  // The banner component sits on this outer rectangle, which stays active, while the ribbon inside
  // it is switched on and off. On the ribbon itself it would be disabled together with what it has
  // to show again.
  RectTransform* rect = Stretched("Sale Banner", bar);
  // With its lower middle as pivot, the ribbon reaches 60 % of its height below the bar and 40 %
  // over it: at a height of 40 it goes from 24 under the bar's lower edge to 16 above. The
  // sideways shift moves it off the middle, away from the icon on the left.
  RectTransform* root = Place("Ribbon", rect, {0.5f, 0}, {style.barIconSize * 0.15f, -style.saleBannerHeight * 0.6f},
                              {style.saleBannerWidth, style.saleBannerHeight});
  root->SetPivot({0.5f, 0});
  Picture(root, style.saleBannerPicture, engine::Image::Type::Sliced);
  LumoTextLook look;
  look.style = TextStyleType::Outline_WhiteOnBlack;
  look.fontSize = static_cast<FontSize>(style.saleBannerFontSize);
  look.minFontSize = FontSize::Size18;
  look.bold = true;
  // Inside the ribbon's notched ends.
  const float inset = style.saleBannerHeight * 0.5f;
  RectTransform* titleRect = Stretched("Title", root);
  // Title and time meet at 55 % of the ribbon: the title's right anchor and the timer's left
  // anchor are both 0.55. On a ribbon 200 wide and 40 high, where the inset is 20, the title runs
  // from 20 to 110 and the time from 110 to 180.
  titleRect->SetAnchorMax({0.55f, 1});
  titleRect->SetOffsetMin({inset, 0});
  look.alignment = engine::TextAnchor::MiddleCenter;
  LumoText* title = BuildLumoText(*titleRect, look);
  title->SetRaycastTarget(false);
  title->SetLocalizedString(Localization::Key("sale"));
  RectTransform* timerRect = Stretched("Timer", root);
  timerRect->SetAnchorMin({0.55f, 0});
  timerRect->SetOffsetMax({-inset, 0});
  LumoText* timerText = BuildLumoText(*timerRect, look);
  timerText->SetRaycastTarget(false);
  auto* timer = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
  timer->SetTimerLabel(timerText);
  timer->SetUseShortTimeSpan(true);
  auto* banner = rect->gameObject()->AddComponent<LiveOpsEventUIElementWithTimer>();
  banner->SetRoot(root->gameObject());
  banner->SetTimerView(timer);
  root->gameObject()->SetActive(false);
  return banner;
}

// Returns the view and hands the wrapper back through the reference, since BuildHUD needs the
// first for its animation target and the second for the HUDView. x is the left edge of the panel,
// not of the icon, which starts further left.
CurrencyBarView* CurrencyBar(RectTransform* parent, const HUDStyle& style, CurrencyType type, float x,
                             HUDCurrencyBar*& wrapper) {
  RectTransform* bar = Place(type == CurrencyType::Gold ? "Gold Bar" : "Cash Bar", parent, {0, 1}, {x, 0},
                             {style.currencyBarWidth, style.barHeight});
  Picture(Stretched("Panel", bar), style.currencyBarPicture, engine::Image::Type::Sliced);
  // The icon juts out by 30 % of its width, and BuildHUD allows for that overhang when it spaces
  // the bars. An icon of 60 covers -18 to 42 of the bar, and the amount then starts at 45, which
  // is 0.75 of 60.
  RectTransform* iconRect = Place("Icon", bar, {0, 0.5f}, {-style.barIconSize * 0.3f, 0},
                                  {style.barIconSize, style.barIconSize});
  iconRect->SetPivot({0, 0.5f});
  auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  auto* iconView = iconRect->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(icon, CurrencyViewSettings::SpriteType::Default);
  RectTransform* labelRect = Stretched("Amount", bar);
  labelRect->SetOffsetMin({style.barIconSize * 0.75f, 4});
  // The plus is 0.8 bar heights wide and sticks out by 0.3, so it takes the last 0.5 of a bar
  // height inside the bar, and the amount stops 6 units short of it. At a height of 50 the plus
  // covers the last 25 units and the text ends 31 from the right edge.
  labelRect->SetOffsetMax({-style.barHeight * 0.5f - 6, -4});
  LumoText* label = Label(labelRect, style.barFontSize, engine::TextAnchor::MiddleCenter);
  auto* target = iconRect->gameObject()->AddComponent<CurrencyAnimationTarget>();
  // The plus on the bar's right end opens the shop on this currency's tab.
  RectTransform* plusRect = Place("Plus", bar, {1, 0.5f}, {style.barHeight * 0.3f, 0}, {style.barHeight * 0.8f, style.barHeight * 0.8f});
  plusRect->SetPivot({1, 0.5f});
  engine::Image* plusImage = Picture(plusRect, "icons/plus");
  // Picture has switched raycasts off; without this line the plus would get no presses.
  plusImage->SetRaycastTarget(true);
  auto* plus = plusRect->gameObject()->AddComponent<LumoButton>();
  plus->SetButtonImage(plusImage);

  auto* view = bar->gameObject()->AddComponent<CurrencyBarView>();
  CurrencyBarView::SceneObjects objects;
  objects.currencyType = type;
  objects.currencyIconView = iconView;
  objects.currencyAnimationTarget = target;
  objects.currencyLabel = label;
  objects.numberTweener = NumberTweener::AddCounter(*bar->gameObject(), style.countSeconds);
  objects.playIncrementSfx = true;
  view->SetSceneObjects(objects);
  // The lambda holds a bare pointer to the view. That works because the plus is a child of the bar
  // that carries the view, so the button does not outlive it.
  plus->onClick.Add([view] { view->OnPlusClicked(); });
  wrapper = bar->gameObject()->AddComponent<HUDCurrencyBar>();
  wrapper->SetCurrencyBarView(view);
  // The banner is made after panel, icon, amount and plus, so as the last sibling it draws over
  // them where they overlap.
  wrapper->SetCurrencySaleEventBanner(SaleBanner(bar, style));
  return view;
}

// Builds on the parent's lower edge, counted from the right: xFromRight 0 is the corner and 120
// lies 120 units further left. T has to be a component with SetButton. The region comes back
// through the reference so that the caller can put it in its group, and it starts without
// animation targets.
template <class T>
T* RoundButton(RectTransform* parent, const HUDStyle& style, const char* name, float xFromRight,
               const std::string& iconKey, HUDRegionType regionType, HUDRegion*& region) {
  RectTransform* rect = Place(name, parent, {1, 0}, {-xFromRight, 0}, {style.buttonSize, style.buttonSize});
  engine::Image* background = Picture(rect, style.buttonPicture);
  background->SetRaycastTarget(true);
  auto* button = rect->gameObject()->AddComponent<LumoButton>();
  button->SetButtonImage(background);
  RectTransform* iconRect = Place("Icon", rect, {0.5f, 0.5f}, {0, 4}, {style.buttonIconSize, style.buttonIconSize});
  iconRect->SetPivot({0.5f, 0.5f});
  Picture(iconRect, iconKey);
  auto* hudButton = rect->gameObject()->AddComponent<T>();
  hudButton->SetButton(button);
  region = Region(rect, regionType);
  return hudButton;
}

// A feature button at its place from the layout: the round face with the feature's picture, in its
// own region. Toggles swap their picture between on and off.
// moveBy shifts it from the layout's place, for a display with other things in the way.
template <class T>
T* FeatureButton(RectTransform* parent, const HUDStyle& style, const std::string& name, HUDRegionType regionType,
                 engine::Image** iconOut = nullptr, Vector2 moveBy = {0, 0}) {
  // A name that is missing from the style leaves place at its defaults, so the button is still
  // built and the caller gets a usable pointer instead of null.
  HUDButtonPlace place;
  if (auto it = style.featureButtons.find(name); it != style.featureButtons.end()) place = it->second;
  const Vector2 anchor{place.anchor[0], place.anchor[1]};
  RectTransform* rect = Place((name + " Button").c_str(), parent, anchor,
                              {place.position[0] + moveBy.x, place.position[1] + moveBy.y}, {place.size, place.size});
  engine::Image* background = Picture(rect, style.buttonPicture);
  background->SetRaycastTarget(true);
  auto* button = rect->gameObject()->AddComponent<LumoButton>();
  button->SetButtonImage(background);
  // Keeps the proportion of a standard round button: where that is 100 with an icon of 60, a place
  // of size 80 gets an icon of 48.
  const float iconSize = place.size * style.buttonIconSize / style.buttonSize;
  RectTransform* iconRect = Place("Icon", rect, {0.5f, 0.5f}, {0, place.size * 0.04f}, {iconSize, iconSize});
  iconRect->SetPivot({0.5f, 0.5f});
  engine::Image* icon = Picture(iconRect, place.icon);
  // Toggles, events and pack sales need the picture itself. It is on a child object, so looking
  // for an Image on the button would find the round background instead.
  if (iconOut != nullptr) *iconOut = icon;
  auto* hudButton = rect->gameObject()->AddComponent<T>();
  hudButton->SetButton(button);
  Region(rect, regionType);
  return hudButton;
}

// Builds on the overload that takes a name, looking the style up under the feature's name, and
// then ties the button to the feature. Configure gets the region that the other overload has just
// added, so the two steps cannot be swapped. The event buttons in BuildHUD use the overload with a
// plain name and are configured by hand.
template <class T>
T* FeatureButton(RectTransform* parent, const HUDStyle& style, GameFeature feature, HUDRegionType regionType,
                 engine::Image** iconOut = nullptr, Vector2 moveBy = {0, 0}) {
  T* button = FeatureButton<T>(parent, style, std::string(GameFeatureFlags::Name(feature)), regionType, iconOut, moveBy);
  // The template keyword is required because the type of button depends on T; without it the
  // compiler would read the angle bracket as a less-than sign.
  button->Configure(feature, button->gameObject()->template GetComponent<HUDRegion>());
  return button;
}

// The attention dot at a round button's upper right corner, built hidden.
engine::GameObject* AttentionBadge(RectTransform* rect, const HUDStyle& style) {
  // Scales with the button: a badge of 30 for a round button of 100 becomes 24 on a button of 80.
  // Its upper right corner is pinned 4 units beyond the button's, so it overhangs the edge a
  // little. The button must have its final size before this is called.
  const float badge = rect->sizeDelta().x * style.badgeSize / style.buttonSize;
  RectTransform* dot = Place("Attention Badge", rect, {1, 1}, {4, 4}, {badge, badge});
  Picture(dot, style.countBadgePicture);
  dot->gameObject()->SetActive(false);
  return dot->gameObject();
}

// The time a button's offer or event has left, under the button.
DateTimeTimerView* TimerUnder(RectTransform* buttonRect, const HUDStyle& style) {
  RectTransform* timerRect =
      Place("Timer", buttonRect, {0.5f, 0}, {0, -4}, {buttonRect->sizeDelta().x * 1.6f, style.offerTimerFontSize + 8});
  // The pivot at the upper middle makes the timer hang from a point 4 units below the button. Its
  // height is the font size plus 8, so at size 20 it reaches 32 units below; the line spacing of
  // the offer row in BuildHUD is that same sum.
  timerRect->SetPivot({0.5f, 1});
  LumoText* timerText = Label(timerRect, static_cast<int>(style.offerTimerFontSize), engine::TextAnchor::MiddleCenter);
  auto* timer = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
  timer->SetTimerLabel(timerText);
  timer->SetUseShortTimeSpan(true);
  return timer;
}

// An event's button: the event's picture on its icon and, under it, the time the event has left.
LiveOpsEventButton* EventButtonLook(HUDButton& button, engine::Image* icon, const HUDStyle& style) {
  // Two components share the countdown's object: the DateTimeTimerView that owns the label, and
  // the LiveOpsEventTimerView that is given it and goes into the button's parts. The object starts
  // hidden, so no time is seen before the event provides one.
  DateTimeTimerView* countdown = TimerUnder(button.GetComponent<RectTransform>(), style);
  auto* timer = countdown->gameObject()->AddComponent<LiveOpsEventTimerView>();
  timer->SetTimerView(countdown);
  countdown->gameObject()->SetActive(false);
  auto* look = button.gameObject()->AddComponent<LiveOpsEventButton>();
  look->SetParts({.buttonImage = icon, .buttonHighlightImage = nullptr, .foregroundImage = nullptr, .timerView = timer});
  return look;
}

// An event island's button: greyed with the event's level on a lock until the player reaches it; a
// dot while the island calls the player back.
EventIslandEventButton::Parts EventIslandButtonParts(EventIslandEventButton& button, engine::Image* icon,
                                                     const HUDStyle& style) {
  auto* rect = button.GetComponent<RectTransform>();
  const float size = rect->sizeDelta().x;
  EventIslandEventButton::Parts parts;
  // Button() is the LumoButton that FeatureButton set, and its object also carries the round
  // background. That background and the icon are the images to grey, so the button must have gone
  // through FeatureButton before this.
  parts.greyedWhileLocked = {button.Button()->GetComponent<engine::Image>(), icon};
  // The lock measures 46 % of the button and sinks 8 % below its lower edge: on a button of 100 it
  // spans -8 to 38. The level is written in the lower 30 of its 46 units.
  RectTransform* lock = Place("Level Lock", rect, {0.5f, 0}, {0, -size * 0.08f}, {size * 0.46f, size * 0.46f});
  Picture(lock, style.lockPicture);
  RectTransform* levelRect = Place("Level", lock, {0.5f, 0}, {0, 0}, {size * 0.46f, size * 0.3f});
  parts.levelText = Label(levelRect, 24, engine::TextAnchor::MiddleCenter);
  lock->gameObject()->SetActive(false);
  parts.levelRoot = lock->gameObject();
  parts.attentionBadge = AttentionBadge(rect, style);
  parts.eventButton = EventButtonLook(button, icon, style);
  return parts;
}

// A tooltip's balloon under its root: the body grows with its rows of text.
RectTransform* Balloon(RectTransform* tooltipRoot, const HUDStyle& style) {
  // The width is fixed and the height starts at 0: the layout group stacks the rows and the size
  // fitter then takes the height they ask for. The background ignores the layout, since it would
  // otherwise be stacked as one more row instead of filling the balloon.
  RectTransform* balloon = RectTransform::Create("Balloon", tooltipRoot);
  balloon->SetSizeDelta({style.lockTooltipWidth, 0});
  RectTransform* background = Stretched("Background", balloon);
  Picture(background, style.statTooltipPicture, engine::Image::Type::Sliced);
  background->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  auto* layout = balloon->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  // The 20 on the left and on the right add up to the 40 that BalloonText and XPNeededBalloon take
  // off their rows. Change them together, or texts would first be measured at a width they do not
  // keep.
  layout->SetPadding({20, 20, 14, 16});
  layout->SetSpacing(4);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlHeight(true);
  layout->SetChildControlWidth(true);
  balloon->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  return balloon;
}

// A row of the balloon, spanning it from the start so the text measures its height at its width.
LumoText* BalloonText(RectTransform* balloon, const char* name, TextStyleType textStyle, FontSize fontSize, bool bold) {
  RectTransform* child = RectTransform::Create(name, balloon);
  child->SetAnchors({0, 1}, {1, 1});
  child->SetPivot({0.5f, 1});
  // On anchors that span the balloon, -40 means 40 narrower than it: in a balloon of 360 the row
  // is 320 wide. The height of 30 is a starting value, as the layout controls the height.
  child->SetSizeDelta({-40, 30});
  LumoTextLook look;
  look.style = textStyle;
  look.fontSize = fontSize;
  // One flag picks between title and body: bold rows are centred in their height, plain ones start
  // at the top, which suits a description of several lines.
  look.alignment = bold ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::UpperLeft;
  look.bold = bold;
  LumoText* text = BuildLumoText(*child, look);
  text->SetRaycastTarget(false);
  return text;
}

// The level bar's balloon under it: the experience the next level still needs and a button that tells
// how to earn it. A tap on the bar opens and closes it.
XPNeededTooltip* XPNeededBalloon(RectTransform* levelRect, const HUDStyle& style) {
  // Track and badge let presses through, so a clear image is laid over the whole bar: at alpha 0
  // it is not seen but still takes the press for the Button on the same object. The transition is
  // off because there is nothing visible to tint.
  RectTransform* tap = Stretched("Tap", levelRect);
  tap->gameObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
  auto* press = tap->gameObject()->AddComponent<engine::Button>();
  press->SetTransition(engine::Selectable::Transition::None);

  // A root of no size serves as the point from which the balloon hangs: under the badge's middle
  // and statTooltipGap below the bar.
  RectTransform* tooltipRoot = Place("XP Needed Tooltip", levelRect, {0, 0}, {style.levelBadgeSize * 0.5f, -style.statTooltipGap},
                                     {0, 0});
  RectTransform* balloon = Balloon(tooltipRoot, style);
  LumoText* text = BalloonText(balloon, "Text", TextStyleType::Default_Black, FontSize::Size24, true);
  RectTransform* buttonRow = RectTransform::Create("Show Me", balloon);
  buttonRow->SetAnchors({0, 1}, {1, 1});
  buttonRow->SetPivot({0.5f, 1});
  buttonRow->SetSizeDelta({-40, style.statTooltipButtonHeight + 6});
  // The row has no text to be measured by, so it states its height. The button is pinned to the
  // row's lower edge, which leaves the 6 extra units as a gap above it.
  buttonRow->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(style.statTooltipButtonHeight + 6);
  RectTransform* buttonRect =
      Place("Button", buttonRow, {0.5f, 0}, {0, 0}, {style.statTooltipButtonWidth, style.statTooltipButtonHeight});
  LumoButtonLook buttonLook;
  buttonLook.style = ButtonStyleType::RectangleSmall_Green;
  buttonLook.fontSize = FontSize::Size24;
  buttonLook.minFontSize = FontSize::Size18;
  LumoButton* button = BuildLumoButton(*buttonRect, buttonLook, Localization::Key("show_me"));

  auto* display = tooltipRoot->gameObject()->AddComponent<TooltipDisplayHandler>();
  TooltipDisplayHandler::Parts displayParts;
  displayParts.anchorTransform = balloon;
  display->SetParts(displayParts);
  // Up is the side the pointer is on, as the balloon opens below the bar. The offset set next is a
  // share of the balloon's width: a badge of 90 and a balloon of 360 give 45 / 360 = 0.125, so the
  // pointer is 45 units from the balloon's left edge, the same distance as the root from the
  // bar's.
  display->SetDirection(TooltipDisplayHandler::TooltipDirection::Up);
  // The pointer under the badge's middle, the body starting at the bar's left edge.
  display->SetPointerOffset(style.levelBadgeSize * 0.5f / style.lockTooltipWidth);
  auto* tooltip = tooltipRoot->gameObject()->AddComponent<XPNeededTooltip>();
  tooltip->Configure(display, text, buttonRow->gameObject());
  // The tap area lies beside this root and not inside it, so the bar can still be pressed to open
  // the balloon while the root is inactive.
  tooltipRoot->gameObject()->SetActive(false);
  press->onClick.Add([display] { display->OnToggleClicked(); });
  button->onClick.Add([tooltip] { tooltip->OnShowMeClicked(); });
  return tooltip;
}

// The lock with the opening level over a button's lower half, and the attention dot at its corner.
// While locked, a press anywhere on the button opens a balloon beside it, towards the screen's middle.
HUDUnlockableFeatureButton::LockParts LevelLock(HUDFeatureButton* button, const HUDStyle& style) {
  // Builds pieces with two different lives: what hangs under Locked disappears with lockRoot,
  // while the lock component and the attention badge belong to the button itself and stay. The
  // button has to come from FeatureButton first, since its size, anchor and LumoButton are read
  // here.
  auto* rect = button->GetComponent<RectTransform>();
  const float size = rect->sizeDelta().x;
  HUDUnlockableFeatureButton::LockParts parts;
  RectTransform* locked = Stretched("Locked", rect);
  // This clear image comes after the icon and covers the whole button. While Locked is active a
  // press therefore lands here and opens the balloon instead of reaching the feature's button.
  auto* catcher = locked->gameObject()->AddComponent<engine::Image>();
  catcher->SetColor({1, 1, 1, 0});
  auto* press = locked->gameObject()->AddComponent<engine::Button>();
  press->SetTransition(engine::Selectable::Transition::None);
  RectTransform* lock = Place("Level Lock", locked, {0.5f, 0}, {0, -size * 0.08f}, {size * 0.46f, size * 0.46f});
  Picture(lock, style.lockPicture);
  RectTransform* levelRect = Place("Level", lock, {0.5f, 0}, {0, 0}, {size * 0.46f, size * 0.3f});
  parts.levelText = Label(levelRect, 24, engine::TextAnchor::MiddleCenter);

  // The anchor tells the side of the screen: below 0.5 the balloon opens to the right of the
  // button, from 0.5 on to the left. The direction set further down names the side of the pointer,
  // so it is the opposite: a button anchored at 0 has the tooltip's root at its right edge and
  // gets Left.
  const bool onTheLeft = rect->anchorMin().x < 0.5f;
  RectTransform* tooltipRoot = Place("Tooltip", locked, {onTheLeft ? 1.0f : 0.0f, 0.5f},
                                     {onTheLeft ? style.statTooltipGap : -style.statTooltipGap, 0}, {0, 0});
  RectTransform* balloon = Balloon(tooltipRoot, style);
  LumoText* title = BalloonText(balloon, "Title", TextStyleType::Default_Black, FontSize::Size24, true);
  LumoText* description = BalloonText(balloon, "Description", TextStyleType::Default_Blue, FontSize::Size20, false);
  auto* display = tooltipRoot->gameObject()->AddComponent<TooltipDisplayHandler>();
  TooltipDisplayHandler::Parts displayParts;
  displayParts.anchorTransform = balloon;
  display->SetParts(displayParts);
  display->SetDirection(onTheLeft ? TooltipDisplayHandler::TooltipDirection::Left
                                  : TooltipDisplayHandler::TooltipDirection::Right);
  // Halfway along the balloon's side, since the root sits at half the height of the button.
  display->SetPointerOffset(0.5f);
  auto* tooltip = tooltipRoot->gameObject()->AddComponent<TooltipTitleDescription>();
  tooltip->Configure(display, title, description);
  tooltipRoot->gameObject()->SetActive(false);
  press->onClick.Add([display] { display->OnToggleClicked(); });
  parts.tooltip = tooltip;

  auto* icon = locked->gameObject()->AddComponent<LevelIconView>();
  icon->SetLevelText(parts.levelText);
  auto* iconWithTooltip = locked->gameObject()->AddComponent<LevelIconViewWithTooltip>();
  iconWithTooltip->Configure(icon, tooltip);
  // Placed on the button and not on Locked, as it would otherwise be disabled whenever the lock is
  // hidden.
  parts.lock = button->gameObject()->AddComponent<UnlockableFeatureXPLevelRequirementButton>();
  parts.lock->Configure(nullptr, iconWithTooltip, button->Button());

  locked->gameObject()->SetActive(false);
  parts.lockRoot = locked->gameObject();
  parts.attentionBadge = AttentionBadge(rect, style);
  return parts;
}

// The feature must have an entry in style.featureButtons: the pictures for on and off are read
// with at, which has no fallback for a missing name, unlike the lookup in FeatureButton.
template <class T>
T* Toggle(RectTransform* parent, const HUDStyle& style, GameFeature feature, HUDRegionType regionType,
          Vector2 moveBy = {0, 0}) {
  engine::Image* icon = nullptr;
  T* toggle = FeatureButton<T>(parent, style, feature, regionType, &icon, moveBy);
  const HUDButtonPlace& place = style.featureButtons.at(std::string(GameFeatureFlags::Name(feature)));
  auto* swapper = icon->gameObject()->AddComponent<ToggleSpriteSwapper>();
  swapper->Configure(icon, engine::SpriteLibrary::Load(place.icon), engine::SpriteLibrary::Load(place.offIcon));
  toggle->SetToggle(swapper);
  // The event and its handler are in the same object, so the captured pointer lasts as long as the
  // event can fire.
  toggle->ClickedEvent.Add([toggle] { toggle->OnToggleClicked(); });
  return toggle;
}

// A statistic bar: its icon on the left over the end of a fill track, the number on the track.
template <class Provider>
CityStatsBar* StatBar(RectTransform* parent, const HUDStyle& style, const char* name, float xFromRight,
                      Provider*& provider) {
  const float width = style.statBarWidth;
  RectTransform* rect = Place(name, parent, {1, 1}, {-xFromRight, 0}, {width, style.statIconSize});
  // The track begins under the icon's middle: with a bar 200 wide and an icon of 50 it is 175 wide
  // and covers 25 to 200. The value is inset by another half icon, so its text area starts at 50,
  // where the icon ends.
  RectTransform* track = Place("Track", rect, {1, 0.5f}, {0, 0}, {width - style.statIconSize * 0.5f, style.statBarHeight});
  // The track and the icon's disc take the taps that open the bar's tooltip.
  Picture(track, style.statTrack + "_background", engine::Image::Type::Sliced)->SetRaycastTarget(true);
  RectTransform* fillRect = Stretched("Fill", track);
  // A rim of 4 keeps the track visible around the fill. With the horizontal method and the left
  // origin set below, the fill grows from the icon's side to the right.
  fillRect->SetOffsetMin({4, 4});
  fillRect->SetOffsetMax({-4, -4});
  engine::Image* fill = Picture(fillRect, style.statTrack + "_fill", engine::Image::Type::Filled);
  fill->SetPreserveAspect(false);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
  RectTransform* textRect = Stretched("Value", track);
  textRect->SetOffsetMin({style.statIconSize * 0.5f, 0});
  LumoTextLook look;
  look.style = TextStyleType::HUD_CityStats;
  look.fontSize = FontSize::Size24;
  look.minFontSize = FontSize::Size18;
  look.bold = true;
  LumoText* value = BuildLumoText(*textRect, look);
  value->SetRaycastTarget(false);
  RectTransform* iconRect = Place("Icon", rect, {0, 0.5f}, {0, 0}, {style.statIconSize, style.statIconSize});
  iconRect->SetPivot({0, 0.5f});
  Picture(iconRect, style.statIconBackground)->SetRaycastTarget(true);
  RectTransform* glyphRect = Stretched("Glyph", iconRect);
  glyphRect->SetOffsetMin({8, 8});
  glyphRect->SetOffsetMax({-8, -8});
  // The glyph gets no sprite here. It goes to the display as its icon, while StatBars gives the
  // pictures to the data providers.
  engine::Image* glyph = Picture(glyphRect, "");
  RectTransform* warningRect = Place("Warning", rect, {1, 0}, {6, -10}, {style.statIconSize * 0.5f, style.statIconSize * 0.5f});
  warningRect->SetPivot({1, 0});
  Picture(warningRect, style.statWarningIcon);
  warningRect->gameObject()->SetActive(false);

  auto* display = rect->gameObject()->AddComponent<CityStatsBarDisplay>();
  CityStatsBarDisplay::SceneObjects objects;
  objects.fill = fill;
  // The display gets both fills at the start and can change from one to the other without loading.
  // The two tracks must follow the same naming, a base name with _fill at the end.
  objects.normalFill = engine::SpriteLibrary::Load(style.statTrack + "_fill");
  objects.warningFill = engine::SpriteLibrary::Load(style.statWarningTrack + "_fill");
  objects.valueText = value;
  objects.icon = glyph;
  objects.warningIcon = warningRect->gameObject();
  display->SetSceneObjects(objects);
  // The provider's type is what differs between the bars, hence the template. The reference gives
  // the caller the typed pointer, which StatBars needs to set sprites of different kinds.
  provider = rect->gameObject()->AddComponent<Provider>();
  auto* bar = rect->gameObject()->AddComponent<CityStatsBar>();
  bar->Configure(display, provider);
  // No listener is attached yet: CityStatsTooltips finds this button by its type and adds one.
  // Taps on the track and on the icon's disc reach it because both are below it in the tree.
  auto* tap = rect->gameObject()->AddComponent<engine::Button>();
  tap->SetTransition(engine::Selectable::Transition::None);
  return bar;
}

// The vector holds happiness, population and jobs in that order. BuildHUD and
// CityStatsBarsRowWithTooltips index it with 0, 1 and 2 and pair the bars with the providers
// below, so a change of order has to be made there too.
struct StatBarsRow {
  std::vector<CityStatsBar*> bars;
  CityStatsBarHappinessDataProvider* happiness = nullptr;
  CityStatsBarHousingDataProvider* housing = nullptr;
  CityStatsBarJobsDataProvider* jobs = nullptr;
};

// Happiness, population and jobs, from the right edge of parent inwards in reading order.
StatBarsRow StatBars(RectTransform* parent, const HUDStyle& style) {
  // A step is a bar and the gap after it: with 200 and 10 the right edges stand 420, 210 and 0
  // from the parent's right. The three calls also fill in the typed providers, which have to be
  // there before the sprites and icons are set below.
  const float statStep = style.statBarWidth + style.statBarSpacing;
  StatBarsRow row;
  row.bars = {StatBar(parent, style, "Happiness Bar", 2 * statStep, row.happiness),
              StatBar(parent, style, "Population Bar", statStep, row.housing),
              StatBar(parent, style, "Jobs Bar", 0, row.jobs)};
  row.happiness->SetSprites(engine::SpriteLibrary::Load(style.happinessLowIcon),
                            engine::SpriteLibrary::Load(style.happinessMediumIcon),
                            engine::SpriteLibrary::Load(style.happinessHighIcon));
  row.housing->SetIcon(engine::SpriteLibrary::Load(style.populationIcon));
  row.jobs->SetIcon(engine::SpriteLibrary::Load(style.jobsIcon));
  return row;
}

// The bars' shared balloon under them: a title, the explanation and the button that opens the shop.
CityStatsBarTooltip* CityStatsTooltip(RectTransform* parent, const HUDStyle& style) {
  RectTransform* rect = Place("City Stats Tooltip", parent, {1, 0}, {0, -style.statTooltipGap}, {style.statTooltipWidth, 0});
  // With the upper right corner as pivot the balloon grows down and to the left from the parent's
  // lower right corner. Its height of 0 is a start that the size fitter replaces.
  rect->SetPivot({1, 1});
  RectTransform* background = Stretched("Background", rect);
  Picture(background, style.statTooltipPicture, engine::Image::Type::Sliced);
  // The balloon's picture fills it, outside the rows.
  background->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  auto* layout = rect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetPadding({22, 22, 16, 18});
  layout->SetSpacing(6);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlHeight(true);
  layout->SetChildControlWidth(true);
  auto* fitter = rect->gameObject()->AddComponent<engine::ContentSizeFitter>();
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);

  // Rows span the balloon from the start, so their texts measure their height at its width.
  auto row = [rect](const char* name) {
    RectTransform* child = RectTransform::Create(name, rect);
    child->SetAnchors({0, 1}, {1, 1});
    child->SetPivot({0.5f, 1});
    // 44 is the padding of 22 on the left plus 22 on the right, so a row has its final width from
    // the beginning. With another padding this number has to follow.
    child->SetSizeDelta({-44, 30});
    return child;
  };
  RectTransform* titleRect = row("Title");
  LumoTextLook titleLook;
  titleLook.style = TextStyleType::Default_Black;
  titleLook.fontSize = FontSize::Size24;
  titleLook.alignment = engine::TextAnchor::MiddleLeft;
  titleLook.bold = true;
  LumoText* title = BuildLumoText(*titleRect, titleLook);
  title->SetRaycastTarget(false);
  RectTransform* descriptionRect = row("Description");
  LumoTextLook descriptionLook;
  descriptionLook.style = TextStyleType::Default_Blue;
  descriptionLook.fontSize = FontSize::Size20;
  descriptionLook.alignment = engine::TextAnchor::UpperLeft;
  LumoText* description = BuildLumoText(*descriptionRect, descriptionLook);
  description->SetRaycastTarget(false);

  RectTransform* buttonRow = row("Call To Action");
  // As in XPNeededBalloon, the row states its own height and the 6 extra units fall above the
  // button.
  buttonRow->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(style.statTooltipButtonHeight + 6);
  RectTransform* buttonRect = Place("Button", buttonRow, {0.5f, 0}, {0, 0}, {style.statTooltipButtonWidth, style.statTooltipButtonHeight});
  buttonRect->SetPivot({0.5f, 0});
  LumoButtonLook buttonLook;
  buttonLook.style = ButtonStyleType::RectangleSmall_Green;
  buttonLook.fontSize = FontSize::Size24;
  buttonLook.minFontSize = FontSize::Size18;
  LumoButton* button = BuildLumoButton(*buttonRect, buttonLook, Localization::Key("city_stats_tooltip_build"));

  auto* display = rect->gameObject()->AddComponent<TooltipDisplayHandler>();
  auto* tooltip = rect->gameObject()->AddComponent<CityStatsBarTooltip>();
  // The button's whole row is handed over, not the button alone: switching off the row also frees
  // its height in the layout, while hiding just the button would leave a gap under the text.
  tooltip->Configure(display, title, description, buttonRow->gameObject());
  button->onClick.Add([tooltip] { tooltip->OnCallToActionClicked(); });
  return tooltip;
}

// Each bar's taps go to its tooltip handler; the group pops the top warning up by itself.
CityStatsBarTooltipHandlerGroup* CityStatsTooltips(RectTransform* statsRect, const HUDStyle& style,
                                                  const std::vector<std::pair<CityStatsBar*, CityStatsBarDataProvider*>>& bars) {
  // One balloon serves the whole row of bars; a handler pairs it with the provider of its own bar.
  // The loop relies on the Button that StatBar puts on the bar, so other bars cannot be passed in
  // without one.
  CityStatsBarTooltip* tooltip = CityStatsTooltip(statsRect, style);
  std::vector<CityStatsBarTooltipHandler*> handlers;
  for (const auto& [bar, provider] : bars) {
    auto* handler = bar->gameObject()->AddComponent<CityStatsBarTooltipHandler>();
    handler->Configure(tooltip, provider);
    bar->GetComponent<engine::Button>()->onClick.Add([handler] { handler->OnBarClicked(); });
    handlers.push_back(handler);
  }
  auto* group = statsRect->gameObject()->AddComponent<CityStatsBarTooltipHandlerGroup>();
  group->SetTooltips(std::move(handlers));
  group->SetAutoShowWarningDelay(style.statTooltipAutoShowDelay);
  return group;
}

// Given to the temporary crane list as the maker of its rows, so it runs later and under the
// list's own layout. The width then comes from that layout and the height of 30 from the layout
// element. Name and time share the row from opposite ends: the name leaves 90 units free on the
// right, the time 110 on the left.
TemporaryCraneTooltipItemView* CraneListItem(RectTransform* parent) {
  RectTransform* row = RectTransform::Create("Temporary Crane", parent);
  row->SetAnchors({0, 1}, {1, 1});
  row->SetPivot({0.5f, 1});
  auto* layout = row->gameObject()->AddComponent<engine::LayoutElement>();
  layout->SetPreferredHeight(30);
  RectTransform* nameRect = Stretched("Name", row);
  nameRect->SetOffsetMax({-90, 0});
  LumoText* name = Label(nameRect, 22, engine::TextAnchor::MiddleLeft);
  RectTransform* timerRect = Stretched("Timer", row);
  timerRect->SetOffsetMin({110, 0});
  LumoText* time = Label(timerRect, 22, engine::TextAnchor::MiddleRight);
  auto* timer = timerRect->gameObject()->AddComponent<TimingTimerView>();
  timer->SetTimerLabel(time);
  auto* item = row->gameObject()->AddComponent<TemporaryCraneTooltipItemView>();
  item->Configure(name, timer);
  return item;
}

// The cranes under the cash bar: free of all, the temporary cranes' sign, the plus button, and the
// list of temporary cranes that a tap on the bar opens below it.
HUDCraneCurrencyBar* CraneBar(RectTransform* parent, const HUDStyle& style, engine::Vector2 position, HUDRegion*& region,
                              HUDRegion*& plusRegion) {
  RectTransform* bar = Place("Crane Bar", parent, {0, 1}, position, {style.craneBarWidth, style.barHeight});
  engine::Image* panel = Picture(Stretched("Panel", bar), style.currencyBarPicture, engine::Image::Type::Sliced);
  panel->SetRaycastTarget(true);
  // The whole panel acts as the button for the list. The plus is built later, lies on top and has
  // a button of its own, so a press there does not open the list as well.
  auto* toggle = bar->gameObject()->AddComponent<LumoButton>();
  toggle->SetButtonImage(panel);
  RectTransform* iconRect = Place("Icon", bar, {0, 0.5f}, {-style.barIconSize * 0.3f, 0}, {style.barIconSize, style.barIconSize});
  iconRect->SetPivot({0, 0.5f});
  auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  auto* iconView = iconRect->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(icon, CurrencyViewSettings::SpriteType::Default);
  auto* target = iconRect->gameObject()->AddComponent<CurrencyAnimationTarget>();

  RectTransform* availableRect = Stretched("Available", bar);
  availableRect->SetOffsetMin({style.barIconSize * 0.75f, 4});
  // The two figures meet 8 units right of the middle: on a bar 200 wide the free cranes end at
  // 108, aligned right, and the total begins at 108, aligned left. They read as one figure however
  // many digits either has, which is why both alignments are fixed below.
  availableRect->SetOffsetMax({-style.craneBarWidth * 0.5f + 8, -4});
  LumoText* available = Label(availableRect, style.barFontSize, engine::TextAnchor::MiddleRight);
  RectTransform* totalRect = Stretched("Total", bar);
  totalRect->SetOffsetMin({style.craneBarWidth * 0.5f + 8, 4});
  totalRect->SetOffsetMax({-28, -4});
  LumoText* total = Label(totalRect, style.barFontSize - 6, engine::TextAnchor::MiddleLeft);
  // One figure in two parts, meeting in the middle: a right-to-left language turned them apart.
  available->SetAdjustAlignment(false);
  total->SetAdjustAlignment(false);

  // The sign overlaps the lower right part of the crane icon: with an icon of 60, which spans -18
  // to 42, it is 27 wide and goes from 27 to 54, starting 4 units below the bar's lower edge.
  RectTransform* temporaryRect = Place("Temporary Cranes", bar, {0, 0}, {style.barIconSize * 0.45f, -4},
                                       {style.barIconSize * 0.45f, style.barIconSize * 0.45f});
  temporaryRect->SetPivot({0, 0});
  auto* temporaryImage = temporaryRect->gameObject()->AddComponent<engine::Image>();
  temporaryImage->SetPreserveAspect(true);
  temporaryImage->SetRaycastTarget(false);
  auto* temporaryIcon = temporaryRect->gameObject()->AddComponent<CurrencyIconView>();
  temporaryIcon->Configure(temporaryImage, CurrencyViewSettings::SpriteType::Default);

  RectTransform* plusRect = Place("Plus", bar, {1, 0.5f}, {style.barHeight * 0.3f, 0}, {style.barHeight * 0.8f, style.barHeight * 0.8f});
  plusRect->SetPivot({1, 0.5f});
  engine::Image* plusImage = Picture(plusRect, "icons/plus");
  plusImage->SetRaycastTarget(true);
  auto* plus = plusRect->gameObject()->AddComponent<LumoButton>();
  plus->SetButtonImage(plusImage);
  // The plus has a region apart from the bar's, so that it can be dealt with on its own. It goes
  // both to the wrapper and to BuildHUD's region group.
  plusRegion = Region(plusRect, HUDRegionType::CranesOverviewButton);

  // The list hangs under the bar.
  RectTransform* listRect = Place("Temporary Crane List", bar, {0, 0}, {0, -8}, {style.craneBarWidth + 60, 0});
  // The pivot at the upper left keeps the top 8 units under the bar, and the list grows downwards
  // as rows are added.
  listRect->SetPivot({0, 1});
  RectTransform* listBackground = Stretched("Background", listRect);
  Picture(listBackground, "ui/tooltip", engine::Image::Type::Sliced);
  listBackground->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  auto* layout = listRect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetPadding({14, 14, 10, 10});
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlHeight(true);
  layout->SetChildControlWidth(true);
  auto* fitter = listRect->gameObject()->AddComponent<engine::ContentSizeFitter>();
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  auto* display = listRect->gameObject()->AddComponent<TooltipDisplayHandler>();
  auto* list = listRect->gameObject()->AddComponent<TemporaryCraneTooltipView>();
  list->Configure(display, listRect, &CraneListItem);
  toggle->onClick.Add([list] { list->OnToggleTooltipClicked(); });

  // The parts are passed by position, so they must follow the order of the fields in the struct
  // that AddViews takes. available and total have the same type, as do the two icon views, and a
  // swap of either pair would still compile.
  TemporaryCraneBarView* temporary = TemporaryCraneBarView::AddViews(
      *bar->gameObject(), {iconView, target, available, total, temporaryIcon, plus, list}, style.countSeconds);
  auto* wrapper = bar->gameObject()->AddComponent<HUDCraneCurrencyBar>();
  wrapper->Configure(temporary, plusRegion);
  // This is a second region of the type CurrencyBars, next to the one around cash and gold, so the
  // type alone does not tell the two apart.
  region = Region(bar, HUDRegionType::CurrencyBars, {target});
  return wrapper;
}

// The video offer on the left: the button with the reward it offers and, under it, the time left.
HUDVideoButtonView* VideoButton(RectTransform* parent, const HUDStyle& style, HUDRegion*& region) {
  RectTransform* rect = Place("Video Button", parent, {0, 1}, {0, -style.videoButtonTop}, {style.buttonSize, style.buttonSize});
  engine::Image* background = Picture(rect, style.buttonPicture);
  background->SetRaycastTarget(true);
  auto* button = rect->gameObject()->AddComponent<LumoButton>();
  button->SetButtonImage(background);
  // The button's face has two roots. The one without confirmation starts active and holds the
  // icon, the other starts hidden. Background, reward and timer belong to the button itself and
  // are not affected by a change between the two.
  RectTransform* plain = Stretched("Without Confirmation", rect);
  RectTransform* iconRect = Place("Icon", plain, {0.5f, 0.5f}, {0, 10}, {style.buttonIconSize, style.buttonIconSize});
  iconRect->SetPivot({0.5f, 0.5f});
  Picture(iconRect, style.videoButtonIcon);
  RectTransform* confirmation = Stretched("With Confirmation", rect);
  confirmation->gameObject()->SetActive(false);

  // The reward sits on the button's lower edge: its currency and amount, the currency first in the
  // language's reading order.
  RectTransform* rewardRect = Place("Reward", rect, {0.5f, 0}, {0, -6}, {style.buttonSize * 1.3f, style.videoRewardIconSize});
  rewardRect->SetPivot({0.5f, 0});
  RectTransform* currencyIconRect = Place("Currency", rewardRect, {0, 0.5f}, {0, 0}, {style.videoRewardIconSize, style.videoRewardIconSize});
  currencyIconRect->SetPivot({0, 0.5f});
  // Icon and amount both carry this component so that they change sides together in a
  // right-to-left language; with just one of them mirrored they would end up on top of each other.
  currencyIconRect->gameObject()->AddComponent<CultureMirroredRect>();
  auto* currencyIcon = currencyIconRect->gameObject()->AddComponent<engine::Image>();
  currencyIcon->SetPreserveAspect(true);
  currencyIcon->SetRaycastTarget(false);
  auto* iconView = currencyIconRect->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(currencyIcon, CurrencyViewSettings::SpriteType::Default);
  RectTransform* amountRect = Stretched("Amount", rewardRect);
  amountRect->SetOffsetMin({style.videoRewardIconSize * 0.9f, 0});
  amountRect->gameObject()->AddComponent<CultureMirroredRect>();
  LumoText* amount = Label(amountRect, style.videoTimerFontSize + 4, engine::TextAnchor::MiddleLeft);
  auto* amountView = rewardRect->gameObject()->AddComponent<CurrencyAmountView>();
  amountView->Configure(amount, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  auto* currencyView = rewardRect->gameObject()->AddComponent<CurrencyView>();
  currencyView->SetCurrencyComponents({iconView, amountView});

  RectTransform* timerRect = Place("Timer", rect, {0.5f, 0}, {0, -10 - style.videoRewardIconSize * 0.5f},
                                   {style.buttonSize * 1.4f, static_cast<float>(style.videoTimerFontSize) + 8});
  // Hangs below the reward: with a reward icon of 40 the reward reaches from 34 above the button's
  // lower edge to 6 below it, and the timer starts 30 below. BuildHUD measures this overhang to
  // keep the left column clear of it.
  timerRect->SetPivot({0.5f, 1});
  LumoText* timerText = Label(timerRect, style.videoTimerFontSize, engine::TextAnchor::MiddleCenter);
  auto* timer = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
  timer->SetTimerLabel(timerText);
  timer->SetUseShortTimeSpan(true);

  region = Region(rect, HUDRegionType::HUDVideoButton);
  auto* view = rect->gameObject()->AddComponent<HUDVideoButtonView>();
  HUDVideoButtonView::SceneObjects objects;
  objects.hudRegion = region;
  objects.withConfirmationRoot = confirmation->gameObject();
  objects.withoutConfirmationRoot = plain->gameObject();
  objects.currencyView = currencyView;
  objects.timerView = timer;
  objects.button = button;
  view->SetSceneObjects(objects);
  return view;
}

// A count on a round button's upper right, hidden until there is something to count.
BadgeView* CountBadge(RectTransform* button, const HUDStyle& style, const char* name) {
  // Has the size and corner of AttentionBadge but carries a number, inset by 4 to stay within the
  // disc. The root is what gets hidden, so the picture goes together with the count.
  const float size = button->sizeDelta().x * style.badgeSize / style.buttonSize;
  RectTransform* badgeRect = Place(name, button, {1, 1}, {4, 4}, {size, size});
  Picture(badgeRect, style.countBadgePicture);
  RectTransform* countRect = Stretched("Count", badgeRect);
  countRect->SetOffsetMin({4, 4});
  countRect->SetOffsetMax({-4, -4});
  LumoTextLook look;
  look.style = TextStyleType::Default_White;
  look.fontSize = FontSize::Size24;
  look.minFontSize = FontSize::Size18;
  look.bold = true;
  LumoText* count = BuildLumoText(*countRect, look);
  count->SetRaycastTarget(false);
  auto* badge = badgeRect->gameObject()->AddComponent<BadgeView>();
  badge->SetText(count);
  badgeRect->gameObject()->SetActive(false);
  return badge;
}

}  // namespace

// Returns the controller, view, visiting manager, notifications and spawner; the other objects
// stay in the tree under root, and the pointers passed among them do not own anything. Call it
// once per root, as canvas, scaler, raycaster and controller are added without looking for
// existing ones.
HUDObjects BuildHUD(engine::GameObject& root) {
  // The style is a local that ends with this function. Code that runs later must copy what it
  // needs from it, as the template of the flying icons does.
  const HUDStyle style = HUDStyle::Load();
  auto* canvas = root.AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(style.sortingOrder);
  LumoCanvasScaler::AddScreenSizeScaler(root);
  // Without it no button of the display could be pressed.
  root.AddComponent<engine::GraphicRaycaster>();
  auto* rootRect = root.GetComponent<RectTransform>();

  HUDObjects objects;
  objects.controller = root.AddComponent<HUDController>();

  RectTransform* display = Stretched("Town HUD", rootRect);
  // The group covers display and what is below it. The flying icons hang from root instead, so
  // fading the town's display does not fade an icon in flight.
  auto* canvasGroup = display->gameObject()->AddComponent<engine::CanvasGroup>();
  RectTransform* safe = Stretched("Safe Area", display);
  // Both offsets pull the edges in by the margin. Bars and buttons are placed against this
  // rectangle, so the margin must not be added again to the positions below.
  safe->SetOffsetMin({style.margin, style.margin});
  safe->SetOffsetMax({-style.margin, -style.margin});

  // Top row: the level badge with its progress, then cash and gold.
  RectTransform* levelRect = Place("Level Bar", safe, {0, 1}, {0, 0}, {style.levelBadgeSize * 0.5f + style.levelBarWidth,
                                                                        style.levelBadgeSize});
  RectTransform* trackRect = Place("Progress", levelRect, {0, 0.5f}, {style.levelBadgeSize * 0.5f, 0},
                                   {style.levelBarWidth, style.levelBarHeight});
  // Built before the badge, which then covers the track's left end. With a badge of 90 and a track
  // of 200 the level bar is 245 wide, and the track runs from 45, under the badge's middle, to
  // 245.
  trackRect->SetPivot({0, 0.5f});
  Picture(trackRect, style.levelProgressBar + "_background", engine::Image::Type::Sliced);
  RectTransform* levelFillRect = Stretched("Fill", trackRect);
  levelFillRect->SetOffsetMin({4, 4});
  levelFillRect->SetOffsetMax({-4, -4});
  engine::Image* fill = Picture(levelFillRect, style.levelProgressBar + "_fill", engine::Image::Type::Filled);
  fill->SetPreserveAspect(false);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
  RectTransform* badgeRect = Place("Badge", levelRect, {0, 0.5f}, {0, 0}, {style.levelBadgeSize, style.levelBadgeSize});
  badgeRect->SetPivot({0, 0.5f});
  Picture(badgeRect, style.levelBadge);
  LumoText* levelLabel = Label(Stretched("Level", badgeRect), style.barFontSize, engine::TextAnchor::MiddleCenter);
  // Sits on the badge, so that experience flies to the level number. The same target goes to the
  // level view, to the level's region and, under XP, to the finder near the end.
  auto* levelTarget = badgeRect->gameObject()->AddComponent<CurrencyAnimationTarget>();
  auto* levelView = levelRect->gameObject()->AddComponent<LevelBarView>();
  LevelBarView::SceneObjects levelObjects;
  levelObjects.currencyAnimationTarget = levelTarget;
  levelObjects.levelLabel = levelLabel;
  levelObjects.levelProgressBar = fill;
  levelObjects.numberTweener = NumberTweener::AddCounter(*levelRect->gameObject(), style.countSeconds);
  levelObjects.levelUpSeconds = style.levelUpSeconds;
  levelObjects.levelExtraXPEventView = LevelExtraXPEventView::AddToTrack(*trackRect->gameObject(), fill, style);
  // Called after track and badge are there, as the tap area it adds has to lie on top of both.
  levelObjects.xpNeededTooltip = XPNeededBalloon(levelRect, style);
  levelView->SetSceneObjects(levelObjects);
  HUDRegion* levelRegion = Region(levelRect, HUDRegionType::Level, {levelTarget});

  // The last term makes room for the cash icon, which juts out to the left of its bar. With a
  // badge of 90, a level track of 200, a spacing of 20 and an icon of 60 this is 45 + 200 + 40 +
  // 18 = 303.
  const float barsX = style.levelBadgeSize * 0.5f + style.levelBarWidth + style.currencyBarSpacing * 2 + style.barIconSize * 0.3f;
  // Two bars, the gap and the overhang of the gold icon: with bars of 180 it is 360 + 20 + 18 =
  // 398. The gold bar starts at 180 + 20 + 18 = 218 and so ends exactly at 398.
  const float barsWidth = 2 * style.currencyBarWidth + style.currencyBarSpacing + style.barIconSize * 0.3f;
  RectTransform* barsRect = Place("Currency Bars", safe, {0, 1}, {barsX, -(style.levelBadgeSize - style.barHeight) * 0.5f},
                                  {barsWidth, style.barHeight});
  HUDCurrencyBar* cashBar = nullptr;
  HUDCurrencyBar* goldBar = nullptr;
  CurrencyBarView* cash = CurrencyBar(barsRect, style, CurrencyType::Cash, 0, cashBar);
  CurrencyBarView* gold = CurrencyBar(barsRect, style, CurrencyType::Gold,
                                      style.currencyBarWidth + style.currencyBarSpacing + style.barIconSize * 0.3f, goldBar);
  HUDRegion* barsRegion = Region(barsRect, HUDRegionType::CurrencyBars, {cash->AnimationTarget(), gold->AnimationTarget()});
  HUDRegion* craneRegion = nullptr;
  HUDRegion* cranePlusRegion = nullptr;
  // Half the difference in height centres cash and gold on the level badge: 90 and 50 put them 20
  // below the top. The crane bar follows one bar and one gap lower, at 20 + 50 + 10 = 80 with a
  // spacing of 10. The top bar layout reads this position back later.
  HUDCraneCurrencyBar* craneBar =
      CraneBar(safe, style, {barsX, -(style.levelBadgeSize - style.barHeight) * 0.5f - style.barHeight - style.craneBarSpacing},
               craneRegion, cranePlusRegion);

  // Bottom right: the shop in the corner, the roads beside it.
  HUDRegion* shopRegion = nullptr;
  HUDRegion* roadsRegion = nullptr;
  auto* shop = RoundButton<HUDShopButton>(safe, style, "Shop Button", 0, style.shopIcon, HUDRegionType::ShopButton, shopRegion);
  {
    // New buildings counted on the upper right; a chest on the upper left while an ad chest waits.
    auto* rect = shop->GetComponent<RectTransform>();
    const float size = rect->sizeDelta().x * style.badgeSize / style.buttonSize;
    BadgeView* badge = CountBadge(rect, style, "New Buildings Badge");
    auto* counter = shop->gameObject()->AddComponent<ShopNewBuildingsCountBadge>();
    counter->Configure(badge, BuildingType::AllRegularBuildings);
    // Stands at the corner opposite the count, so both can be seen at once, and is 1.2 times as
    // large.
    RectTransform* chestRect = Place("Chest Badge", rect, {0, 1}, {-4, 4}, {size * 1.2f, size * 1.2f});
    Picture(chestRect, "currencies/WoodenTreasureChest_default");
    chestRect->gameObject()->SetActive(false);
    shop->SetSceneObjects({counter, chestRect->gameObject()});
  }
  // One button and one gap to the left of the shop: with 100 and 20 it stands 120 from the right
  // edge.
  auto* roads = hud_parts::RoadsButton(safe, style, style.buttonSize + style.buttonSpacing, roadsRegion);
  // A placement given up flies its building back to the shop.
  auto* shopTarget = shop->gameObject()->AddComponent<CurrencyAnimationTarget>();
  // RoundButton made the region before there was a target, so the list is filled in now. The
  // finder gets the same target for BuildingSource::Shop.
  shopRegion->SetCurrencyAnimationTargets({shopTarget});
  CurrencyAnimationTarget* roadsTarget = roads->AnimationTarget();

  // Top right: happiness, population and jobs, from the right edge inwards in reading order.
  const float statStep = style.statBarWidth + style.statBarSpacing;
  RectTransform* statsRect = Place("City Stats Bars", safe, {1, 1}, {0, -(style.levelBadgeSize - style.statIconSize) * 0.5f},
                                   {3 * statStep, style.statIconSize});
  // The rectangle made above is three steps wide, one gap more than the bars fill: with bars of
  // 200 and gaps of 10 it is 630, of which the 10 at the left end stay empty.
  const StatBarsRow row = StatBars(statsRect, style);
  CityStatsBar* happinessBar = row.bars[0];
  CityStatsBar* housingBar = row.bars[1];
  CityStatsBar* jobsBar = row.bars[2];
  CityStatsBarHappinessDataProvider* happiness = row.happiness;
  CityStatsBarHousingDataProvider* housing = row.housing;
  CityStatsBarJobsDataProvider* jobs = row.jobs;
  auto* cityStats = statsRect->gameObject()->AddComponent<GlobalCityStatsBars>();
  cityStats->SetCityStatsBars({happinessBar, housingBar, jobsBar});
  cityStats->SetTooltipHandlerGroup(
      CityStatsTooltips(statsRect, style, {{happinessBar, happiness}, {housingBar, housing}, {jobsBar, jobs}}));
  HUDRegion* statsRegion = Region(statsRect, HUDRegionType::PopulationBars);

  // Top right, under the city's bars: the settings.
  HUDRegion* settingsRegion = nullptr;
  // The distance from the top is the level badge plus a gap, for example 90 + 10 = 100, which
  // clears the city bars in a layout of one row.
  HUDSettingsButton* settings =
      hud_parts::SettingsButton(safe, style, style.levelBadgeSize + style.craneBarSpacing, settingsRegion);

  HUDRegion* videoRegion = nullptr;
  HUDVideoButtonView* videoButton = VideoButton(safe, style, videoRegion);

  // Every other button of the display, hidden until its feature is switched on.
  std::vector<HUDFeatureButton*> featureButtons;
  auto* warehouse = FeatureButton<HUDWarehouseButton>(safe, style, GameFeature::Warehouse, HUDRegionType::WarehouseButton);
  auto* warehouseTarget = warehouse->gameObject()->AddComponent<CurrencyAnimationTarget>();
  warehouse->SetAnimationTarget(warehouseTarget);
  // Region() is already set because FeatureButton configured the button with it. The finder later
  // asks the button itself for this target, so both SetAnimationTarget and this call are needed.
  warehouse->Region()->SetCurrencyAnimationTargets({warehouseTarget});
  {
    // The count of waiting buildings on the button's upper right, and the tutorial's badge there.
    auto* rect = warehouse->GetComponent<RectTransform>();
    const float size = rect->sizeDelta().x * style.badgeSize / style.buttonSize;
    BadgeView* badge = CountBadge(rect, style, "Count Badge");
    // Has the same corner and size as the count and is built after it, so when both are active
    // this badge covers the number.
    RectTransform* firstTime = Place("First Time Badge", rect, {1, 1}, {4, 4}, {size, size});
    Picture(firstTime, style.firstTimeBadgePicture);
    firstTime->gameObject()->SetActive(false);
    // Inside this block the name hides the outer objects, the HUDObjects that the function
    // returns.
    HUDWarehouseButton::SceneObjects objects;
    objects.numberTweener = NumberTweener::AddCounter(*warehouse->gameObject(), style.countSeconds);
    objects.badgeView = badge;
    objects.firstTimeBadgeRoot = firstTime->gameObject();
    warehouse->SetSceneObjects(objects);
  }
  auto* craneOffer = FeatureButton<HUDCraneOfferButton>(safe, style, GameFeature::CraneOffer, HUDRegionType::CraneOfferHUDButton);
  {
    auto* offerRect = craneOffer->GetComponent<RectTransform>();
    DateTimeTimerView* timer = TimerUnder(offerRect, style);
    craneOffer->SetTimerView(timer);
  }
  auto* starterPack = FeatureButton<HUDStarterPackButton>(safe, style, GameFeature::StarterPack, HUDRegionType::StarterPackButton);
  {
    auto* packRect = starterPack->GetComponent<RectTransform>();
    DateTimeTimerView* timer = TimerUnder(packRect, style);
    starterPack->SetTimerView(timer);
  }
  auto* magnifyingGlass = hud_parts::MagnifyingGlassToggle(safe, style);
  auto* upgrades = hud_parts::UpgradesToggle(safe, style);
  // This assignment replaces the whole list, so it has to stay ahead of the lines that insert and
  // push further buttons.
  featureButtons = {warehouse, craneOffer, magnifyingGlass, upgrades, starterPack};
  // Buttons of features that open at a level: the level on a lock until then, a badge after.
  auto* dailyQuests = FeatureButton<HUDDailyQuestsButton>(safe, style, GameFeature::DailyQuests, HUDRegionType::DailyQuests);
  // The lock goes on before the stars and the timer, which are thereby later siblings and draw
  // over it.
  dailyQuests->SetLockParts(LevelLock(dailyQuests, style));
  {
    auto* questRect = dailyQuests->GetComponent<RectTransform>();
    const float size = questRect->sizeDelta().x;
    HUDDailyQuestsButton::Parts parts;
    const float star = size * 0.3f;
    for (std::size_t i = 0; i < parts.stars.size(); ++i) {
      // The cast has to come before the subtraction: i is unsigned, and 0 - 1 would wrap round to
      // a huge number. On a button of 100 a star is 30 wide, and three of them stand at -27, 0 and
      // 27, overlapping by 3.
      const float x = (static_cast<float>(i) - 1) * star * 0.9f;
      // The middle star hangs lower by 15 % of its size. Half a star is added below because the
      // pivot is the star's centre: on a button of 100 the outer centres are at 15, so those stars
      // rest on the upper edge, and the middle one is at 10.5.
      const float y = i == 1 ? -star * 0.15f : 0;
      RectTransform* starRect = Place("Star", questRect, {0.5f, 1}, {x, y + star * 0.5f}, {star, star});
      starRect->SetPivot({0.5f, 0.5f});
      Picture(starRect, style.questStarPicture)->SetPreserveAspect(true);
      starRect->gameObject()->SetActive(false);
      parts.stars[i] = starRect->gameObject();
    }
    // Beside the button: the achievements button sits right below it.
    RectTransform* timerRect = Place("Timer", questRect, {1, 0.5f}, {4, 0}, {size * 1.2f, style.offerTimerFontSize + 8});
    // With the left middle as pivot the timer starts 4 units to the right of the button. That is
    // the side of a second column, so the left column's entry for this button asks for the next
    // line to be kept clear.
    timerRect->SetPivot({0, 0.5f});
    LumoText* timerText = Label(timerRect, static_cast<int>(style.offerTimerFontSize), engine::TextAnchor::MiddleLeft);
    parts.timer = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
    parts.timer->SetTimerLabel(timerText);
    parts.timer->SetUseShortTimeSpan(true);
    parts.timerRoot = timerRect->gameObject();
    dailyQuests->SetParts(parts);
  }
  engine::Image* ongoingIcon = nullptr;
  auto* ongoingQuests = FeatureButton<HUDOngoingQuestsButton>(safe, style, GameFeature::OngoingQuests,
                                                              HUDRegionType::OngoingQuests, &ongoingIcon);
  ongoingQuests->SetLockParts(LevelLock(ongoingQuests, style));
  {
    // While an achievement waits: the brimming cup over slowly turning rays.
    auto* questRect = ongoingQuests->GetComponent<RectTransform>();
    const float size = questRect->sizeDelta().x;
    RectTransform* shine = Place("Shine", questRect, {0.5f, 0.5f}, {0, 0}, {size * 1.25f, size * 1.25f});
    shine->SetPivot({0.5f, 0.5f});
    // As the first child the rays lie behind the icon and the lock, though still in front of the
    // round background, which is the button's own image. At 1.25 times the button's size they show
    // beyond its rim.
    shine->transform()->SetAsFirstSibling();
    Picture(shine, "ui/building_image/rays")->SetRaycastTarget(false);
    auto* turn = shine->gameObject()->AddComponent<Tweener>();
    turn->SetLoop(true);
    auto* spin = shine->gameObject()->AddComponent<TransformRotationZTweenerTrack>();
    spin->SetComponent(shine->transform());
    spin->SetFrom(0);
    // A full turn in 8 seconds, or 45 degrees a second. Start and end are the same angle and the
    // curve is linear, so the loop begins again without a jump or a change of pace.
    spin->SetTo(-360);
    spin->SetDuration(8);
    spin->SetCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
    turn->AddTrack(spin);
    shine->gameObject()->SetActive(false);
    HUDButtonPlace place;
    // Falls back to the defaults as FeatureButton does. If the style names no picture for the
    // achieved state, the plain icon is loaded for both states and the rays alone mark the
    // difference.
    if (auto it = style.featureButtons.find("OngoingQuests"); it != style.featureButtons.end()) place = it->second;
    ongoingQuests->SetParts({.icon = ongoingIcon,
                             .defaultIcon = engine::SpriteLibrary::Load(place.icon),
                             .achievedIcon = engine::SpriteLibrary::Load(
                                 place.achievedIcon.empty() ? place.icon : place.achievedIcon),
                             .shineRoot = shine->gameObject(),
                             .shineTweener = turn});
  }
  auto* keyDeals = FeatureButton<HUDKeyDealsButton>(safe, style, GameFeature::KeyDeals, HUDRegionType::KeyDealsButton);
  keyDeals->SetLockParts(LevelLock(keyDeals, style));
  auto* wheelOfFortune = FeatureButton<HUDWheelOfFortuneButton>(safe, style, GameFeature::WheelOfFortune,
                                                                HUDRegionType::WheelOfFortuneButton);
  wheelOfFortune->SetLockParts(LevelLock(wheelOfFortune, style));
  featureButtons.insert(featureButtons.end(), {dailyQuests, ongoingQuests, keyDeals, wheelOfFortune});
  // The building-pack sales, regular and micro: the sale's picture and its time left.
  BuildingPackSaleHUDButton* packSales[2] = {};
  {
    const std::pair<GameFeature, BuildingPackProductType> sales[] = {
        {GameFeature::BuildingPackSale, BuildingPackProductType::RegularPack},
        {GameFeature::BuildingMicroPackSale, BuildingPackProductType::MicroPack}};
    // packSales[0] becomes the regular sale and packSales[1] the micro sale; the offer row and the
    // two fields of the view rely on that order. Both buttons use one region type, so they differ
    // by feature and product type.
    for (std::size_t i = 0; i < 2; ++i) {
      engine::Image* icon = nullptr;
      auto* sale = FeatureButton<BuildingPackSaleHUDButton>(safe, style, sales[i].first,
                                                            HUDRegionType::BuildingPackSaleEventButton, &icon);
      auto* saleRect = sale->GetComponent<RectTransform>();
      DateTimeTimerView* timer = TimerUnder(saleRect, style);
      // The sale's own picture, over the shipped icon.
      auto* iconRect = icon->gameObject()->GetComponent<RectTransform>();
      RectTransform* pictureRect = RectTransform::Create("Sale Picture", iconRect);
      // Stretched over the icon and its child, so the sale's picture covers the icon when it is
      // active. It starts hidden, which leaves the shipped icon in view for as long as there is no
      // other.
      pictureRect->SetAnchors({0, 0}, {1, 1});
      pictureRect->SetSizeDelta({0, 0});
      auto* picture = pictureRect->gameObject()->AddComponent<engine::Image>();
      picture->SetPreserveAspect(true);
      picture->SetRaycastTarget(false);
      auto* salePicture = pictureRect->gameObject()->AddComponent<LiveOpsEventImage>();
      salePicture->SetTemplateFields(picture, false);
      pictureRect->gameObject()->SetActive(false);
      sale->SetParts(sales[i].second, icon, timer, salePicture);
      packSales[i] = sale;
      featureButtons.push_back(sale);
    }
  }
  // The world map: its badge at the button's corner.
  auto* worldMap = FeatureButton<HUDWorldMapButton>(safe, style, GameFeature::WorldMap, HUDRegionType::MapButton);
  {
    auto* mapRect = worldMap->GetComponent<RectTransform>();
    const float badge = mapRect->sizeDelta().x * style.badgeSize / style.buttonSize;
    RectTransform* dot = Place("Attention Badge", mapRect, {1, 1}, {4, 4}, {badge, badge});
    Picture(dot, style.countBadgePicture);
    dot->gameObject()->SetActive(false);
    worldMap->SetBadge(dot->gameObject());
    featureButtons.push_back(worldMap);
  }
  // Photo mode.
  auto* photoMode = hud_parts::PhotoModeButton(safe, style);
  featureButtons.push_back(photoMode);
  // The town's leaderboard, which opens at a level.
  auto* leaderboard =
      FeatureButton<HUDLeaderboardButton>(safe, style, GameFeature::Leaderboard, HUDRegionType::SocialButton);
  leaderboard->SetLockParts(LevelLock(leaderboard, style));
  featureButtons.push_back(leaderboard);
  // The chase's button counts down the time left to notice the police car.
  auto* catchingCrooks = FeatureButton<HUDCatchingCrooksButtonView>(safe, style, GameFeature::CatchingCrooks,
                                                                    HUDRegionType::HUDCatchingCrooksButton);
  {
    auto* crooksRect = catchingCrooks->GetComponent<RectTransform>();
    DateTimeTimerView* timer = TimerUnder(crooksRect, style);
    catchingCrooks->SetTimerView(timer);
  }
  featureButtons.push_back(catchingCrooks);
  // Gameplay events: the advent calendar's button, in its region while a calendar shows, with a badge
  // while today's present waits.
  engine::Image* adventIcon = nullptr;
  // Built by plain name, so no Configure has run yet and region, icon and badge are passed by hand
  // below. The button also stays out of featureButtons, which is why its region joins the group
  // separately. The weekly challenges, event island and exchange buttons follow the same path.
  auto* advent = FeatureButton<AdventCalendarEventButton>(safe, style, "AdventCalendarEvent",
                                                          HUDRegionType::AdventCalendarEventButton, &adventIcon);
  HUDRegion* adventRegion = advent->GetComponent<HUDRegion>();
  {
    auto* rect = advent->GetComponent<RectTransform>();
    const float badge = rect->sizeDelta().x * style.badgeSize / style.buttonSize;
    RectTransform* dot = Place("Attention Badge", rect, {1, 1}, {4, 4}, {badge, badge});
    Picture(dot, style.countBadgePicture);
    dot->gameObject()->SetActive(false);
    advent->Configure(adventRegion, adventIcon, dot->gameObject());
    advent->SetEventButton(EventButtonLook(*advent, adventIcon, style));
  }
  // The event's view shares the button's object, and it is this view, not the button, that the
  // HUDView receives.
  auto* adventView = advent->gameObject()->AddComponent<AdventCalendarEventView>();
  adventView->SetHudButton(advent);
  // Gameplay events: the weekly challenges' button, with a badge while something waits for the player.
  engine::Image* weeklyIcon = nullptr;
  auto* weekly = FeatureButton<WeeklyChallengesEventButton>(safe, style, "WeeklyChallengesEvent",
                                                            HUDRegionType::WeeklyChallengesEventButton, &weeklyIcon);
  HUDRegion* weeklyRegion = weekly->GetComponent<HUDRegion>();
  weekly->Configure(weeklyRegion, weeklyIcon, AttentionBadge(weekly->GetComponent<RectTransform>(), style));
  weekly->SetEventButton(EventButtonLook(*weekly, weeklyIcon, style));
  auto* weeklyView = weekly->gameObject()->AddComponent<WeeklyChallengesEventView>();
  weeklyView->SetHudButton(weekly);
  // Event islands: the event's button, and the island's own display that stands in for this one there.
  engine::Image* eventIslandIcon = nullptr;
  auto* eventIsland = FeatureButton<EventIslandEventButton>(safe, style, "EventIslandEvent",
                                                            HUDRegionType::HUDEventIslandButton, &eventIslandIcon);
  eventIsland->SetParts(EventIslandButtonParts(*eventIsland, eventIslandIcon, style));
  auto* eventIslandView = eventIsland->gameObject()->AddComponent<EventIslandEventView>();
  eventIslandView->SetSceneObjects(eventIsland, BuildEventIslandHUD(root));
  // The leaderboard event island's button, alike, and its display with the event's points and board.
  engine::Image* leaderboardIslandIcon = nullptr;
  auto* leaderboardIsland = FeatureButton<EventIslandEventButton>(
      safe, style, "LeaderboardEventIslandEvent", HUDRegionType::HUDLeaderboardEventIslandButton, &leaderboardIslandIcon);
  leaderboardIsland->SetParts(EventIslandButtonParts(*leaderboardIsland, leaderboardIslandIcon, style));
  auto* leaderboardIslandView = leaderboardIsland->gameObject()->AddComponent<LeaderboardEventIslandEventView>();
  {
    // Within this block display means the event island's set of parts and hides the Town HUD
    // rectangle of the same name. The set itself ends with the block, after its pointers have been
    // passed on.
    const LeaderboardEventIslandHUD display = BuildLeaderboardEventIslandHUD(root);
    leaderboardIslandView->SetSceneObjects({.hudButton = leaderboardIsland,
                                            .hud = display.hud,
                                            .pointsBar = display.pointsBar,
                                            .leaderboardButton = display.leaderboardButton});
  }
  // Visiting: another player's town brings a display of its own, made for each visit.
  objects.visiting = root.AddComponent<VisitingManagerView>();
  // The lambda captures nothing and builds on the canvas root it is called with, so it can run
  // long after this function has returned. The pointer to root lasts as well, since the manager is
  // a component of root.
  objects.visiting->SetHUDTemplate([](engine::GameObject& canvasRoot) { return BuildIslandVisitingHUD(canvasRoot); },
                                   &root);
  // Live events: the currency exchange's button, with the time the event has left.
  auto* exchange = FeatureButton<CurrencyExchangeEventButton>(safe, style, "CurrencyExchangeEvent",
                                                              HUDRegionType::CurrencyExchangeEventButton);
  {
    auto* rect = exchange->GetComponent<RectTransform>();
    DateTimeTimerView* timer = TimerUnder(rect, style);
    exchange->Configure(exchange->GetComponent<HUDRegion>(), timer);
  }
  // The cranes overview has its own switch in the balance data.
  CranesOverviewHudButton* cranesOverview = hud_parts::CranesOverviewButton(safe, style);
  HUDRegion* cranesOverviewRegion = cranesOverview->GetComponent<HUDRegion>();
  // The left edge: a column of feature and event buttons under the level bar, going on in a second
  // column when the screen is short, and a row along the bottom. Hidden buttons take no room.
  HUDButtonColumn* offerRow = nullptr;
  HUDButtonColumn* leftColumn = nullptr;
  {
    // The style gives offsets from an anchor, negative when they run down from the top, while the
    // columns are given distances from their edge: {0, -160} becomes {0, 160}. A missing name
    // yields the default place, as in FeatureButton.
    auto startOf = [&style](const char* name) {
      HUDButtonPlace place;
      if (auto it = style.featureButtons.find(name); it != style.featureButtons.end()) place = it->second;
      return Vector2{place.position[0], std::abs(place.position[1])};
    };
    auto entry = [](engine::Component* button, bool keepsNextLineClear = false) {
      return HUDButtonColumn::Entry{.rect = button->GetComponent<RectTransform>(),
                                    .region = button->GetComponent<HUDRegion>(),
                                    .keepsNextLineClear = keepsNextLineClear};
    };
    // The three columns are separate components on the same object, told apart by direction. No
    // pointer to this one is kept, because the top bar layout below does not have to move a row at
    // the bottom edge.
    auto* bottomRow = safe->gameObject()->AddComponent<HUDButtonColumn>();
    bottomRow->Configure({.direction = HUDButtonColumn::Direction::Right,
                          .start = startOf("WorldMap"),
                          .spacing = style.buttonSpacing,
                          .lineSpacing = style.buttonSpacing,
                          .endMargin = 0},
                         {entry(worldMap), entry(leaderboard)});
    // The offers along the top, with their time left under them; on a narrow screen they go on in
    // another row rather than under the settings.
    offerRow = safe->gameObject()->AddComponent<HUDButtonColumn>();
    // The line spacing equals the depth of a timer from TimerUnder, 4 + font size + 8: at size 20
    // it is 32, so a second row starts where the times of the first end. The end margin keeps the
    // width of a button and a gap free on the right, which holds the settings button at 0.8 of
    // that size.
    offerRow->Configure({.direction = HUDButtonColumn::Direction::RightUnderTop,
                         .start = startOf("StarterPack"),
                         .spacing = style.buttonSpacing,
                         .lineSpacing = style.offerTimerFontSize + 12,
                         .endMargin = style.buttonSize + style.buttonSpacing},
                        {entry(starterPack), entry(craneOffer), entry(keyDeals), entry(packSales[0]),
                         entry(packSales[1]), entry(cranesOverview)});
    // The world map's button stands for the height of the bottom row. The left column ends above
    // that row: a start of 0, a height of 100 and a gap of 20 make an end margin of 120.
    const float rowHeight = worldMap->GetComponent<RectTransform>()->sizeDelta().y;
    // The column starts clear of the video offer above it, with the reward and time left it hangs.
    Vector2 columnStart = startOf("DailyQuests");
    {
      const auto* video = videoButton->GetComponent<RectTransform>();
      // The video button hangs from the top, so its y is negative and its sign is turned. With a
      // top of 200, a height of 100 and 58 units of reward and timer hanging below, its lowest
      // point is 358 from the top.
      const float videoBottom = -video->anchoredPosition().y + video->sizeDelta().y +
                                HUDButtonColumn::VerticalOverhang(*video).below;
      // The larger value wins, so the column can be moved down but not up: with a gap of 20 after
      // 358 it starts at 378, unless the style already places it lower.
      columnStart.y = std::max(columnStart.y, videoBottom + style.buttonSpacing);
    }
    leftColumn = safe->gameObject()->AddComponent<HUDButtonColumn>();
    // The entries stand in the order in which they fill the column. The end margin and the start
    // are both distances, from the bottom and from the top, so the room for the column shrinks
    // when the video button hangs lower.
    leftColumn->Configure({.direction = HUDButtonColumn::Direction::Down,
                           .start = columnStart,
                           .spacing = style.buttonSpacing,
                           .lineSpacing = style.buttonSpacing,
                           .endMargin = startOf("WorldMap").y + rowHeight + style.buttonSpacing,
                           .clearOverhangs = true},
                          {entry(dailyQuests, true), entry(ongoingQuests), entry(wheelOfFortune), entry(advent),
                           entry(weekly), entry(eventIsland), entry(exchange), entry(leaderboardIsland)});
  }
  // On a narrow screen the wallet (cash, gold, then the cranes) takes a second row under the level
  // and city bars.
  {
    // Three bars but two gaps: 3 * 210 - 10 = 620 for bars of 200 and gaps of 10, without the
    // empty step end that the bars' rectangle includes.
    const float statsExtent = 3 * statStep - style.statBarSpacing;
    // This 0.3 and the one below repeat the overhangs of the plus and the icon in CurrencyBar and
    // CraneBar. They have to change together, or the widths computed here no longer match what is
    // drawn.
    const float plusOverhang = style.barHeight * 0.3f;
    const float iconOverhang = style.barIconSize * 0.3f;
    const float walletTop = style.levelBadgeSize + style.craneBarSpacing;
    // Read from the bar while it still has its position for one row. Its pivot is at the top, so
    // the negated y is the distance of its upper edge from the top.
    const float craneTop = -craneBar->GetComponent<RectTransform>()->anchoredPosition().y;
    // The bars start at the icon's overhang so that the cash icon begins at 0. Then come the bars,
    // a gap and the overhang of the crane icon: 18 + 398 + 20 + 18 = 454.
    const float twoRowCraneX = iconOverhang + barsWidth + style.currencyBarSpacing + iconOverhang;
    auto rectOf = [](engine::Component* component) {
      return component != nullptr ? component->GetComponent<RectTransform>() : nullptr;
    };
    auto* layout = safe->gameObject()->AddComponent<HUDTopBarLayout>();
    // One row needs 303 + 398 + 15 + 20 + 620 = 1356 units with the sizes used above. In two rows
    // the wallet starts at 100, ends at 150 and is followed by a gap of 10, so something that
    // stood level with the crane bar at 80 belongs at 160. The drop is that difference, 80, meant
    // for the buttons and columns listed after the wallet.
    layout->Configure(
        {.oneRowWidth = barsX + barsWidth + plusOverhang + style.currencyBarSpacing + statsExtent,
         .drop = walletTop + style.barHeight + style.craneBarSpacing - craneTop},
        {{.rect = barsRect, .twoRowPosition = {iconOverhang, -walletTop}},
         {.rect = rectOf(craneBar), .twoRowPosition = {twoRowCraneX, -walletTop}}},
        {rectOf(settings), rectOf(videoButton), rectOf(magnifyingGlass), rectOf(upgrades), rectOf(photoMode),
         rectOf(catchingCrooks)},
        {offerRow, leftColumn});
  }
  std::vector<HUDRegion*> featureRegions;
  // Feature buttons bring their region along. The buttons added one by one below are not in
  // featureButtons, so a new button of that kind needs its own line here, or its region is missing
  // from the group.
  for (HUDFeatureButton* button : featureButtons) featureRegions.push_back(button->Region());
  featureRegions.push_back(cranesOverviewRegion);
  featureRegions.push_back(adventRegion);
  featureRegions.push_back(weeklyRegion);
  featureRegions.push_back(eventIsland->GetComponent<HUDRegion>());
  featureRegions.push_back(leaderboardIsland->GetComponent<HUDRegion>());
  featureRegions.push_back(exchange->GetComponent<HUDRegion>());

  // The level bar's and the city bars' balloons open over the bars and buttons beneath them.
  levelRect->transform()->SetAsLastSibling();
  statsRect->transform()->SetAsLastSibling();

  auto* group = display->gameObject()->AddComponent<HUDRegionGroup>();
  // The helpers have filled these pointers through their reference parameters by now. The plus of
  // the crane bar is listed beside the bar itself, because it has a region of its own.
  std::vector<HUDRegion*> regions{levelRegion, barsRegion, craneRegion, cranePlusRegion, statsRegion, shopRegion, roadsRegion, videoRegion, settingsRegion};
  regions.insert(regions.end(), featureRegions.begin(), featureRegions.end());
  group->SetHudRegions(regions);

  auto* finder = display->gameObject()->AddComponent<CurrencyAnimatorTargetFinder>();
  // The plain crane and the five timed ones share the crane bar's target, so their icons land in
  // the same place. The finder works by type, so a further crane type needs an entry as well.
  finder->SetCurrencyAnimationTargets({{CurrencyType::Cash, cash->AnimationTarget()},
                                       {CurrencyType::Gold, gold->AnimationTarget()},
                                       {CurrencyType::XP, levelTarget},
                                       {CurrencyType::Crane, craneBar->CraneBarView()->Objects().craneBarView->AnimationTarget()},
                                       {CurrencyType::Crane12h, craneBar->CraneBarView()->Objects().craneBarView->AnimationTarget()},
                                       {CurrencyType::Crane18h, craneBar->CraneBarView()->Objects().craneBarView->AnimationTarget()},
                                       {CurrencyType::Crane24h, craneBar->CraneBarView()->Objects().craneBarView->AnimationTarget()},
                                       {CurrencyType::Crane48h, craneBar->CraneBarView()->Objects().craneBarView->AnimationTarget()},
                                       {CurrencyType::Crane72h, craneBar->CraneBarView()->Objects().craneBarView->AnimationTarget()}});
  finder->SetRoadTarget(roadsTarget);
  finder->SetBuildingTarget(BuildingSource::Warehouse, warehouse->AnimationTarget());
  finder->SetBuildingTarget(BuildingSource::Shop, shopTarget);

  auto* view = display->gameObject()->AddComponent<HUDView>();
  view->SetHudRegionGroup(group);
  HUDView::SceneObjects viewObjects;
  viewObjects.canvasGroup = canvasGroup;
  viewObjects.currencyAnimatorTargetFinder = finder;
  viewObjects.levelView = levelView;
  viewObjects.goldCurrencyBar = goldBar;
  viewObjects.cashCurrencyBar = cashBar;
  viewObjects.shopButton = shop;
  viewObjects.roadsButton = roads;
  viewObjects.cityStatsBars = cityStats;
  viewObjects.videoButton = videoButton;
  viewObjects.craneBar = craneBar;
  viewObjects.settingsButton = settings;
  viewObjects.featureButtons = featureButtons;
  viewObjects.warehouseButton = warehouse;
  viewObjects.craneOfferButton = craneOffer;
  viewObjects.starterPackButton = starterPack;
  viewObjects.buildingPackSaleButton = packSales[0];
  viewObjects.buildingMicroPackSaleButton = packSales[1];
  viewObjects.magnifyingGlassToggle = magnifyingGlass;
  viewObjects.upgradesToggle = upgrades;
  viewObjects.cranesOverviewButton = cranesOverview;
  viewObjects.catchingCrooksButton = catchingCrooks;
  viewObjects.dailyQuestsButton = dailyQuests;
  viewObjects.ongoingQuestsButton = ongoingQuests;
  viewObjects.keyDealsButton = keyDeals;
  viewObjects.adventCalendarEventView = adventView;
  viewObjects.weeklyChallengesEventView = weeklyView;
  viewObjects.eventIslandEventView = eventIslandView;
  viewObjects.leaderboardEventIslandEventView = leaderboardIslandView;
  viewObjects.currencyExchangeEventButton = exchange;
  viewObjects.wheelOfFortuneButton = wheelOfFortune;
  viewObjects.leaderboardButton = leaderboard;
  // The world map.
  viewObjects.worldMapButton = worldMap;
  // Photo mode.
  viewObjects.photoModeButton = photoMode;
  // This comes after the wiring of the buttons, since the struct has to be complete when it is
  // handed over.
  view->SetSceneObjects(viewObjects);
  objects.view = view;

  // Banners slide in at the top, inside the safe area, over the bars but under the flying icons.
  RectTransform* banners = Place("HUD Notifications", safe, {0.5f, 1}, {0, -style.notificationTop},
                                 {style.notificationWidth, style.notificationHeight});
  auto* queue = banners->gameObject()->AddComponent<HUDNotificationsQueue>();
  queue->SetNotificationParent(banners);
  objects.notifications = banners->gameObject()->AddComponent<HUDNotificationsManager>();
  objects.notifications->SetQueue(queue);

  // Icons fly above the display, from the middle of the screen unless their source is known.
  RectTransform* flying = Stretched("Flying Currencies", rootRect);
  objects.spawner = flying->gameObject()->AddComponent<CurrencyAnimationSpawner>();
  // The two values are copied out of the style because the template below runs after this function
  // has returned, when a reference to the style would no longer be valid.
  const float iconSize = style.flyingIconSize;
  const float flightSeconds = style.flightSeconds;
  // Makes a new icon under the given parent on each call. The icon gets both a plain image and a
  // building picture, so the same kind of object can carry a currency or a building.
  objects.spawner->SetFlyingCurrencyTemplate([iconSize, flightSeconds](engine::Transform* parent) {
    RectTransform* rect = RectTransform::Create("Flying Currency", parent);
    // Anchored to the parent's middle, so a position of zero is the middle of the screen when the
    // parent fills it.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({iconSize, iconSize});
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    BuildingImage* building = BuildingImageTemplates::BuildPlainImage(Stretched("Building", rect));
    auto* icon = rect->gameObject()->AddComponent<FlyingCurrency>();
    icon->SetImages(image, building);
    icon->SetFlightSeconds(flightSeconds);
    return icon;
  });
  return objects;
}

namespace hud_parts {

// The functions here share their names with helpers above and call them with isle:: in front.
// Without it the name would be looked up in hud_parts first, and some of the calls would find the
// function they are in. As in the helper, the anchor serves as the pivot too.
engine::RectTransform* Place(const char* name, engine::RectTransform* parent, float anchorX, float anchorY, float x,
                             float y, float width, float height) {
  return isle::Place(name, parent, {anchorX, anchorY}, {x, y}, {width, height});
}
engine::RectTransform* Stretched(const char* name, engine::RectTransform* parent) { return isle::Stretched(name, parent); }
// The image is not returned, so what is added this way stays a picture without raycasts unless the
// caller fetches the component.
void Picture(engine::RectTransform* rect, const std::string& key, bool sliced) {
  isle::Picture(rect, key, sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
}
LumoText* Label(engine::RectTransform* rect, int fontSize) {
  return isle::Label(rect, fontSize, engine::TextAnchor::MiddleCenter);
}
CurrencyBarView* CurrencyBar(engine::RectTransform* parent, const HUDStyle& style, CurrencyType type, float x,
                             HUDCurrencyBar*& wrapper) {
  return isle::CurrencyBar(parent, style, type, x, wrapper);
}
// The template is in an unnamed namespace and cannot be reached from other source files, so this
// offers it for the plain HUDButton.
HUDButton* RoundButton(engine::RectTransform* parent, const HUDStyle& style, const char* name, float xFromRight,
                       const std::string& iconKey, HUDRegionType regionType, HUDRegion*& region) {
  return isle::RoundButton<HUDButton>(parent, style, name, xFromRight, iconKey, regionType, region);
}
// Gives the bars without tooltips: they carry their Button, but no handler is attached to it here.
std::vector<CityStatsBar*> CityStatsBarsRow(engine::RectTransform* parent, const HUDStyle& style) {
  return isle::StatBars(parent, style).bars;
}
HUDSettingsButton* SettingsButton(engine::RectTransform* parent, const HUDStyle& style, float belowTop,
                                  HUDRegion*& region) {
  auto* settings = isle::RoundButton<HUDSettingsButton>(parent, style, "Settings Button", 0, style.settingsIcon,
                                                        HUDRegionType::SettingsButton, region);
  auto* settingsRect = settings->gameObject()->GetComponent<RectTransform>();
  // RoundButton builds in the lower right corner. Anchors and pivot move to the upper right before
  // the position is set, so that -belowTop counts down from the top. Button and icon both shrink
  // to 0.8, which keeps their proportion.
  settingsRect->SetAnchors({1, 1}, {1, 1});
  settingsRect->SetPivot({1, 1});
  settingsRect->SetAnchoredPosition({0, -belowTop});
  settingsRect->SetSizeDelta({style.buttonSize * 0.8f, style.buttonSize * 0.8f});
  // Child 0 is the icon, the one child that RoundButton adds. If something were put in front of it
  // there, that object would be resized in its place.
  if (auto* icon = settingsRect->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>()) {
    icon->SetSizeDelta({style.buttonIconSize * 0.8f, style.buttonIconSize * 0.8f});
  }
  return settings;
}
// Pairs bars and providers as BuildHUD does. The balloon hangs from the lower right corner of
// parent and the handler group is added to parent itself, so parent should be the rectangle of
// this row alone.
CityStatsBarsWithTooltips CityStatsBarsRowWithTooltips(engine::RectTransform* parent, const HUDStyle& style) {
  const StatBarsRow row = isle::StatBars(parent, style);
  CityStatsBarsWithTooltips result;
  result.bars = {row.bars[0], row.bars[1], row.bars[2]};
  result.tooltips =
      CityStatsTooltips(parent, style, {{row.bars[0], row.happiness}, {row.bars[1], row.housing}, {row.bars[2], row.jobs}});
  return result;
}
HUDVideoButtonView* VideoButton(engine::RectTransform* parent, const HUDStyle& style, HUDRegion*& region) {
  return isle::VideoButton(parent, style, region);
}
// moveBy is added to the place from the style, along the parent's axes: {0, -50} puts the toggle
// 50 units lower. The feature needs its entry in the style, as Toggle requires.
HUDMagnifyingGlassToggle* MagnifyingGlassToggle(engine::RectTransform* parent, const HUDStyle& style,
                                                engine::Vector2 moveBy) {
  return isle::Toggle<HUDMagnifyingGlassToggle>(parent, style, GameFeature::MagnifyingGlass,
                                                HUDRegionType::MagnifyingGlassButton, moveBy);
}
HUDUpgradeToggle* UpgradesToggle(engine::RectTransform* parent, const HUDStyle& style, engine::Vector2 moveBy) {
  return isle::Toggle<HUDUpgradeToggle>(parent, style, GameFeature::Upgrades, HUDRegionType::UpgradesButton, moveBy);
}
// The icon is not needed by the caller, but moveBy follows it in the parameter list, hence the
// nullptr.
HUDPhotoModeButton* PhotoModeButton(engine::RectTransform* parent, const HUDStyle& style, engine::Vector2 moveBy) {
  return isle::FeatureButton<HUDPhotoModeButton>(parent, style, GameFeature::PhotoMode, HUDRegionType::PhotoModeButton,
                                                 nullptr, moveBy);
}
CranesOverviewHudButton* CranesOverviewButton(engine::RectTransform* parent, const HUDStyle& style,
                                              engine::Vector2 moveBy) {
  // A plain HUDButton provides the face and the click, and the overview's component on the same
  // object is told of each click. Since they share the object, BuildHUD can get the rectangle and
  // the region from the returned component.
  auto* holder = isle::FeatureButton<HUDButton>(parent, style, "CranesOverview", HUDRegionType::CranesOverviewButton,
                                                nullptr, moveBy);
  auto* button = holder->gameObject()->AddComponent<CranesOverviewHudButton>();
  button->Configure(holder->GetComponent<HUDRegion>());
  holder->ClickedEvent.Add([button] { button->OnClicked(); });
  return button;
}
HUDRoadsButton* RoadsButton(engine::RectTransform* parent, const HUDStyle& style, float xFromRight,
                            HUDRegion*& region) {
  auto* roads = isle::RoundButton<HUDRoadsButton>(parent, style, "Roads Button", xFromRight, style.roadsIcon,
                                                  HUDRegionType::RoadsButton, region);
  auto* target = roads->gameObject()->AddComponent<CurrencyAnimationTarget>();
  roads->SetAnimationTarget(target);
  // Lit while a road type that has just arrived waits to be drawn.
  RectTransform* badgeRect = isle::Place("Badge", roads->GetComponent<RectTransform>(), {1, 1}, {-4, -4},
                                         {style.badgeSize * 0.7f, style.badgeSize * 0.7f});
  // Unlike the other badges, this one stays 4 units inside the corner and takes its size from the
  // style without scaling it to the button: a badgeSize of 30 gives 21.
  isle::Picture(badgeRect, style.countBadgePicture);
  badgeRect->gameObject()->SetActive(false);
  roads->SetBadge(badgeRect->gameObject());
  // RoundButton has set region above, so this cannot move ahead of that call. BuildHUD reads the
  // same target back through AnimationTarget() and gives it to the finder as the place for roads.
  region->SetCurrencyAnimationTargets({target});
  return roads;
}

}  // namespace hud_parts

}  // namespace isle
