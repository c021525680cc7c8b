/*
 * Builds the icons' object trees in code, laid out by a style read from JSON. Parse overlays the
 * values it accepts on the defaults, the collection's constructor fills a table with one builder
 * per icon type, and Instantiate runs the builder of the asked type under the given parent. The
 * builders share their first steps: IconRoot places the rectangle, Picture draws on it, and
 * PlainIcon or ButtonIcon adds the icon component and its show animation. The richer icons then
 * add child objects for labels, currencies, bars or timers and hand those views to the icon
 * component. The table's builders read the style kept in the collection, so the two belong
 * together.
 */
#include "src/gui/grid_tile_icons/grid_tile_icon_templates.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/grid_tile_icons/currencies_trader_balloon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/gui/timers/timer_views.h"

namespace isle {

namespace {

using engine::RectTransform;
using nlohmann::json;

// Overwrites target only with a finite number inside the range, both ends included. A missing key
// keeps the default silently, a bad value keeps it with a warning, so one wrong entry does not
// spoil the rest. For example showSeconds allows 0 to 5: 5 is taken, 7 or "1" is refused.
void Number(const json& root, const char* key, float& target, float low, float high) {
  auto it = root.find(key);
  if (it == root.end()) return;
  if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() >= low && it->get<double>() <= high) {
    target = it->get<float>();
  } else {
    engine::Log::Warning(std::string("ui/grid_tile_icons.json: '") + key + "' is out of range; the default is kept.");
  }
}

void Integer(const json& root, const char* key, int& target, int low, int high) {
  // Goes through a float seeded with the current value, so a missing or refused key rounds back to
  // the same default. The range is checked before rounding: with a low end of 8, 8.5 becomes 9,
  // but 7.6 is refused although it would round to 8.
  float value = static_cast<float>(target);
  Number(root, key, value, static_cast<float>(low), static_cast<float>(high));
  target = static_cast<int>(std::lround(value));
}

// Same contract as Number for strings: a missing key is silent, another JSON type warns, and
// target stays untouched in both cases. An empty string is accepted.
void Text(const json& root, const char* key, std::string& target) {
  auto it = root.find(key);
  if (it == root.end()) return;
  if (it->is_string()) {
    target = it->get<std::string>();
  } else {
    engine::Log::Warning(std::string("ui/grid_tile_icons.json: '") + key + "' is not a text; the default is kept.");
  }
}

// Floats above the top middle of the object's overlay rectangle.
RectTransform* IconRoot(const char* name, engine::Transform* parent, const GridTileIconStyle& style, float width,
                        float height) {
  RectTransform* rect = RectTransform::Create(name, parent);
  // Both anchors sit on the parent's top middle and the pivot on the icon's bottom middle, so
  // raise is the gap between the two edges; a negative raise lets the icon overlap the rectangle.
  // With equal anchors the size delta is the icon's real size, whatever the parent measures.
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, style.raise});
  rect->SetSizeDelta({width, height});
  return rect;
}

RectTransform* Stretched(const char* name, RectTransform* parent) {
  RectTransform* rect = RectTransform::Create(name, parent);
  // Anchored to the parent's corners with no offsets, the child covers the parent and follows its
  // size. Callers inset it afterwards: a positive offset min moves the left and bottom edges in, a
  // negative offset max the right and top ones.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  return rect;
}

// A child of fixed size, centred at position measured from the anchor point, where {0, 0} is the
// parent's bottom left and {1, 1} its top right.
RectTransform* Placed(const char* name, RectTransform* parent, engine::Vector2 anchor, engine::Vector2 position,
                      engine::Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

engine::Image* Picture(RectTransform* rect, const std::string& key, bool raycastTarget) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(engine::SpriteLibrary::Load(key));
  // The rectangles are sized by the style and not by the picture, so keeping the aspect stops a
  // picture of other proportions from being stretched.
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(raycastTarget);
  return image;
}

// Pops in from small, from the bottom middle where the balloon's tip points at the object.
void AddShowAnimation(VisibilityStateMachine& icon, RectTransform* rect, const GridTileIconStyle& style) {
  // With a duration of zero the icon gets no show animation at all, and no tweener is added.
  if (style.showSeconds <= 0) return;
  auto* tweener = rect->gameObject()->AddComponent<Tweener>();
  // Unscaled time keeps the pop-in running at its normal pace when the game's time is slowed or
  // paused.
  tweener->SetDeltaTimeType(DeltaTimeType::Unscaled);
  auto* scale = rect->gameObject()->AddComponent<TransformScaleTweenerTrack>();
  scale->SetComponent(rect->transform());
  // Only x and y grow; z stays 1. The scaling is around the pivot set in IconRoot, which is what
  // holds the tip in place.
  scale->SetFromAndToScale({0.2f, 0.2f, 1}, {1, 1, 1});
  scale->SetDuration(style.showSeconds);
  scale->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  tweener->AddTrack(scale);
  icon.SetShowAnimation(tweener);
}

// Builds an icon that is only looked at: its picture is no raycast target, so it does not catch
// taps meant for what lies behind it. The type's name serves as both the object's name and the end
// of the picture's key.
template <class T>
T* PlainIcon(GridTileIconType type, engine::Transform* parent, const GridTileIconStyle& style) {
  RectTransform* rect = IconRoot(GridTileIconTypeName(type), parent, style, style.iconSize, style.iconSize);
  Picture(rect, style.picturePrefix + GridTileIconTypeName(type), false);
  auto* icon = rect->gameObject()->AddComponent<T>();
  AddShowAnimation(*icon, rect, style);
  return icon;
}

// A balloon the player taps.
template <class T>
T* ButtonIcon(GridTileIconType type, engine::Transform* parent, const GridTileIconStyle& style, float width,
              float height, engine::Image*& picture) {
  RectTransform* rect = IconRoot(GridTileIconTypeName(type), parent, style, width, height);
  // This picture is the raycast target that receives the taps, so whatever is laid over it should
  // not be one. It is also handed back through the reference, for callers that tint it or need its
  // rectangle.
  picture = Picture(rect, style.picturePrefix + GridTileIconTypeName(type), true);
  auto* button = rect->gameObject()->AddComponent<LumoButton>();
  button->SetButtonImage(picture);
  auto* icon = rect->gameObject()->AddComponent<T>();
  // The icon component gets its button here, but no action yet; that comes with the icon's own
  // Initialize, after the builder has returned.
  icon->SetButton(button);
  AddShowAnimation(*icon, rect, style);
  return icon;
}

LumoText* Label(RectTransform* rect, int fontSize, TextStyleType textStyle) {
  LumoTextLook look;
  look.style = textStyle;
  // The style gives the size as a plain number, which is cast straight to the enum; it need not
  // match a named size.
  look.fontSize = static_cast<FontSize>(fontSize);
  look.minFontSize = FontSize::None;
  look.bold = true;
  LumoText* text = BuildLumoText(*rect, look);
  // Labels lie over tappable balloons, and a label that took raycasts would stand between the
  // finger and the button's picture.
  text->SetRaycastTarget(false);
  return text;
}

// Not tappable, so it is put together like PlainIcon, with a label added. The label view is given
// both the balloon's picture and the text.
GridTileIcon* LevelBalloon(engine::Transform* parent, const GridTileIconStyle& style) {
  const GridTileIconType type = GridTileIconType::BuildingLevelBalloon;
  RectTransform* rect = IconRoot(GridTileIconTypeName(type), parent, style, style.iconSize, style.iconSize);
  engine::Image* balloon = Picture(rect, style.picturePrefix + GridTileIconTypeName(type), false);
  RectTransform* labelRect = Stretched("Level", rect);
  // The number sits in the round part, above the tip.
  labelRect->SetOffsetMin({6, style.iconSize * 0.24f});
  labelRect->SetOffsetMax({-6, -6});
  LumoText* label = Label(labelRect, style.labelFontSize, TextStyleType::Outline_WhiteOnBlack);
  auto* labelView = rect->gameObject()->AddComponent<LevelLabelView>();
  labelView->Configure(balloon, label);
  auto* icon = rect->gameObject()->AddComponent<BuildingLevelBalloon>();
  icon->SetLevelLabelView(labelView);
  AddShowAnimation(*icon, rect, style);
  return icon;
}

// The shared tappable balloon with a currency picture on top. The currency's image gets no sprite
// here; it is handed to the icon view, which is a part of the currency view that the balloon
// holds.
GridTileIcon* Profit(engine::Transform* parent, const GridTileIconStyle& style) {
  engine::Image* balloon = nullptr;
  auto* icon = ButtonIcon<ProfitBalloon>(GridTileIconType::ProfitBalloon, parent, style, style.iconSize,
                                         style.iconSize, balloon);
  auto* rect = icon->gameObject()->GetComponent<RectTransform>();
  RectTransform* currencyRect =
      Placed("Currency", rect, {0.5f, 0.5f}, {0, style.iconSize * 0.1f}, {style.profitIconSize, style.profitIconSize});
  auto* image = currencyRect->gameObject()->AddComponent<engine::Image>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  auto* iconView = currencyRect->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(image, CurrencyViewSettings::SpriteType::Default);
  auto* currencyView = currencyRect->gameObject()->AddComponent<CurrencyView>();
  currencyView->SetCurrencyComponents({iconView});
  // The not-full colour is white with a reduced alpha, so the balloon fades without changing its
  // hue. An alpha of 1 makes both states look alike.
  icon->Configure(currencyView, balloon, engine::Color{1, 1, 1, style.profitNotFullAlpha});
  return icon;
}

// The level sits on the balloon's star.
GridTileIcon* UnlockLevel(engine::Transform* parent, const GridTileIconStyle& style) {
  engine::Image* balloon = nullptr;
  auto* icon = ButtonIcon<UnlockAtLevelBalloon>(GridTileIconType::UnlockLevelBalloon, parent, style, style.iconSize,
                                                style.iconSize, balloon);
  auto* rect = icon->gameObject()->GetComponent<RectTransform>();
  RectTransform* levelRect = Stretched("Level", rect);
  // The same insets as in LevelBalloon, so the number has the same room on both; a change to one
  // usually wants the other changed too.
  levelRect->SetOffsetMin({6, style.iconSize * 0.24f});
  levelRect->SetOffsetMax({-6, -6});
  auto* levelIcon = levelRect->gameObject()->AddComponent<LevelIconView>();
  levelIcon->SetLevelText(Label(levelRect, style.labelFontSize, TextStyleType::Outline_WhiteOnBlack));
  icon->SetLevelIconView(levelIcon);
  return icon;
}

// The next part's currency on the balloon with two coins.
GridTileIcon* MultiTapProfit(engine::Transform* parent, const GridTileIconStyle& style) {
  engine::Image* balloon = nullptr;
  auto* icon = ButtonIcon<MultiTapProfitBalloon>(GridTileIconType::MultiTapProfitBalloon, parent, style,
                                                 style.iconSize, style.iconSize, balloon);
  auto* rect = icon->gameObject()->GetComponent<RectTransform>();
  RectTransform* currencyRect =
      Placed("Currency", rect, {0.5f, 0.5f}, {0, style.iconSize * 0.1f}, {style.profitIconSize, style.profitIconSize});
  auto* image = currencyRect->gameObject()->AddComponent<engine::Image>();
  image->SetPreserveAspect(true);
  // The press, release and drag handlers are on the balloon's own object, so the currency picture
  // must let the pointer through to it.
  image->SetRaycastTarget(false);
  auto* iconView = currencyRect->gameObject()->AddComponent<CurrencyIconView>();
  iconView->Configure(image, CurrencyViewSettings::SpriteType::Default);
  auto* currencyView = currencyRect->gameObject()->AddComponent<CurrencyView>();
  currencyView->SetCurrencyComponents({iconView});
  // Unlike the profit balloon, this one is given no balloon image or not-full colour, only the
  // view that shows the currency.
  icon->SetCurrencyView(currencyView);
  return icon;
}

GridTileIcon* Progress(engine::Transform* parent, const GridTileIconStyle& style) {
  // Room for the bar, one line of text and 4 units of slack. With a bar 20 high and a font of 16
  // the height is 40: the bar fills 0 to 20 and the timer spans 22 to 42, so it clears the bar by
  // 2 and reaches 2 past the top.
  const float height = style.progressHeight + style.timerFontSize + 4;
  RectTransform* rect = IconRoot("ProgressOverlay", parent, style, style.progressWidth, height);
  // The style names only the bar's stem; the background and fill sprites are found by the two
  // suffixes below, so a new bar needs both pictures.
  const std::string bar = "ui/progress_bars/" + style.progressBar;
  RectTransform* track = Placed("Bar", rect, {0.5f, 0}, {0, style.progressHeight * 0.5f},
                                {style.progressWidth, style.progressHeight});
  auto* background = track->gameObject()->AddComponent<engine::Image>();
  background->SetSprite(engine::SpriteLibrary::Load(bar + "_background"));
  // Sliced keeps the background's borders undistorted when the style makes the bar wider or
  // higher.
  background->SetType(engine::Image::Type::Sliced);
  background->SetRaycastTarget(false);
  RectTransform* fillRect = Stretched("Fill", track);
  // Leaves 3 units of the background visible around the fill as a frame. At the smallest
  // progressHeight the style allows, 2, these insets are larger than the bar itself.
  fillRect->SetOffsetMin({3, 3});
  fillRect->SetOffsetMax({-3, -3});
  auto* fill = fillRect->gameObject()->AddComponent<engine::Image>();
  fill->SetSprite(engine::SpriteLibrary::Load(bar + "_fill"));
  // Filled draws just a share of the image, from the left edge here, so progress changes without
  // the rectangle being resized.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
  fill->SetRaycastTarget(false);
  auto* progressBar = rect->gameObject()->AddComponent<ProgressBar>();
  BaseProgressBar::Parts parts;
  parts.backgroundImage = background;
  // One image plays both parts: what limits the visible share and what is drawn is the same fill.
  parts.fillMask = fill;
  parts.fillImage = fill;
  progressBar->SetParts(parts);
  RectTransform* timerRect = Placed("Timer", rect, {0.5f, 1}, {0, -style.timerFontSize * 0.5f},
                                    {style.progressWidth * 1.6f, static_cast<float>(style.timerFontSize) + 4});
  LumoText* timerText = Label(timerRect, style.timerFontSize, TextStyleType::Outline_WhiteOnBlack);
  auto* timer = timerRect->gameObject()->AddComponent<TimingTimerView>();
  timer->SetTimerLabel(timerText);
  auto* icon = rect->gameObject()->AddComponent<ProgressOverlay>();
  icon->Configure(progressBar, timer);
  AddShowAnimation(*icon, rect, style);
  return icon;
}

GridTileIcon* Demolish(engine::Transform* parent, const GridTileIconStyle& style) {
  engine::Image* picture = nullptr;
  auto* icon = ButtonIcon<DemolishIcon>(GridTileIconType::DemolishIcon, parent, style, style.iconSize, style.iconSize,
                                        picture);
  // A slow sway while it waits for the tap.
  RectTransform* rect = picture->GetComponent<RectTransform>();
  // A second tweener next to the one for showing: it loops and turns the icon, while the show
  // animation scales it, so the two can run together. It is only handed over here; DemolishIcon
  // holds it to go with its visibility.
  auto* idle = rect->gameObject()->AddComponent<Tweener>();
  idle->SetLoop(true);
  auto* sway = rect->gameObject()->AddComponent<TransformRotationZTweenerTrack>();
  sway->SetComponent(rect->transform());
  sway->SetFrom(-6);
  sway->SetTo(6);
  sway->SetDuration(0.8f);
  // The curve goes from 0 to 1 and back to 0, so the sign turns from -6 to 6 degrees in 0.4
  // seconds and returns by 0.8. Ending where it began lets the loop repeat without a jump, and the
  // flat tangents soften the turns.
  sway->SetCurve(engine::AnimationCurve(std::vector<engine::Keyframe>{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
  idle->AddTrack(sway);
  icon->SetIdleTweener(idle);
  return icon;
}

GridTileIcon* OpeningBanner(engine::Transform* parent, const GridTileIconStyle& style) {
  engine::Image* picture = nullptr;
  auto* icon = ButtonIcon<OpeningBannerOverlay>(GridTileIconType::OpeningBannerOverlay, parent, style,
                                                style.bannerWidth, style.bannerHeight, picture);
  RectTransform* rect = picture->GetComponent<RectTransform>();
  // When cut, the banner shrinks away into its middle.
  auto* finished = rect->gameObject()->AddComponent<Tweener>();
  finished->SetDeltaTimeType(DeltaTimeType::Unscaled);
  auto* shrink = rect->gameObject()->AddComponent<TransformScaleTweenerTrack>();
  shrink->SetComponent(rect->transform());
  // Runs on the same rectangle as the show animation, whose end scale is this one's start, so the
  // shrinking begins from the banner's full size.
  shrink->SetFromAndToScale({1, 1, 1}, {0, 0, 1});
  shrink->SetDuration(0.25f);
  shrink->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  finished->AddTrack(shrink);
  // Only the closing tweener and the opening's length are set. The idle and opening objects and
  // the scissors tweener stay null and the particle list empty, so code that uses SceneObjects has
  // to allow for that.
  OpeningBannerOverlay::SceneObjects objects;
  objects.bannerOpeningAnimationFinishedTweener = finished;
  objects.openingSeconds = style.bannerOpeningSeconds;
  icon->SetSceneObjects(objects);
  return icon;
}

GridTileIcon* TraderBalloon(engine::Transform* parent, const GridTileIconStyle& style) {
  engine::Image* balloon = nullptr;
  auto* icon = ButtonIcon<CurrenciesTraderBalloon>(GridTileIconType::CurrenciesTraderBalloon, parent, style,
                                                   style.iconSize, style.iconSize, balloon);
  auto* rect = icon->gameObject()->GetComponent<RectTransform>();
  // The timer hangs below the balloon: with a font of 16 its box reaches from 2 above the
  // balloon's bottom edge to 18 below it.
  RectTransform* timerRect = Placed("Timer", rect, {0.5f, 0}, {0, -style.timerFontSize * 0.5f},
                                    {style.progressWidth * 1.6f, static_cast<float>(style.timerFontSize) + 4});
  LumoText* timerText = Label(timerRect, style.timerFontSize, TextStyleType::Outline_WhiteOnBlack);
  auto* timer = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
  timer->SetTimerLabel(timerText);
  timer->SetUseShortTimeSpan(true);
  const float badgeSize = style.iconSize * 0.34f;
  // The badge straddles the top right corner. With an iconSize of 100 it is 34 wide, its centre
  // lies 10.2 inside both edges, and it sticks out by 6.8.
  RectTransform* badge = Placed("Badge", rect, {1, 1}, {-badgeSize * 0.3f, -badgeSize * 0.3f}, {badgeSize, badgeSize});
  Picture(badge, "ui/badges/dot", false);
  // The icon gets the badge as a whole object, not just its image.
  icon->Configure(timer, badge->gameObject());
  return icon;
}

}  // namespace

GridTileIconStyle GridTileIconStyle::Parse(std::string_view text) {
  GridTileIconStyle style;
  // Parsing without exceptions: malformed text gives a discarded value, which is not an object, so
  // it ends in the same branch as valid JSON of another kind.
  const json root = json::parse(text, nullptr, false);
  if (!root.is_object()) {
    engine::Log::Error("ui/grid_tile_icons.json is not a JSON object; the icons keep their default layout.");
    return style;
  }
  // The limits keep the layout usable and are independent of one another: a profitIconSize larger
  // than iconSize passes, for instance.
  Number(root, "iconSize", style.iconSize, 8, 400);
  Number(root, "raise", style.raise, -200, 200);
  Number(root, "showSeconds", style.showSeconds, 0, 5);
  Number(root, "bannerWidth", style.bannerWidth, 8, 800);
  Number(root, "bannerHeight", style.bannerHeight, 8, 400);
  Number(root, "bannerOpeningSeconds", style.bannerOpeningSeconds, 0, 10);
  Number(root, "progressWidth", style.progressWidth, 8, 800);
  Number(root, "progressHeight", style.progressHeight, 2, 200);
  Text(root, "progressBar", style.progressBar);
  Integer(root, "timerFontSize", style.timerFontSize, 8, 120);
  Integer(root, "labelFontSize", style.labelFontSize, 8, 120);
  Number(root, "profitIconSize", style.profitIconSize, 4, 400);
  Number(root, "profitNotFullAlpha", style.profitNotFullAlpha, 0, 1);
  Text(root, "picturePrefix", style.picturePrefix);
  return style;
}

// Always gives a usable style: a missing asset is logged and leaves the defaults, as unreadable
// text does in Parse.
GridTileIconStyle GridTileIconStyle::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) {
    engine::Log::Error("ui/grid_tile_icons.json is missing; the icons keep their default layout.");
    return {};
  }
  return Parse(*text);
}

GridTileIconAssetCollection::GridTileIconAssetCollection(GridTileIconStyle style) : _style(std::move(style)) {
  // Refers to the member and not the parameter, which has been moved from and ends with the
  // constructor. The builders below capture this reference, so they are valid only as long as this
  // collection's _style stays where it is.
  const GridTileIconStyle& s = _style;
  auto button = [&s](GridTileIconType type) {
    return [type, &s](engine::Transform* parent) -> GridTileIcon* {
      engine::Image* picture = nullptr;
      return ButtonIcon<ButtonGridTileIcon>(type, parent, s, s.iconSize, s.iconSize, picture);
    };
  };
  // First gives every type a plain tappable balloon, so no slot is empty; the calls below replace
  // those that need something else. A type added to the enum thus works at once, provided its
  // values run from 0 without gaps.
  for (int i = 0; i < GridTileIconTypeCount; ++i) _templates[i] = button(static_cast<GridTileIconType>(i));
  auto plain = [&s](GridTileIconType type) {
    return [type, &s](engine::Transform* parent) -> GridTileIcon* { return PlainIcon<GridTileIcon>(type, parent, s); };
  };
  SetTemplate(GridTileIconType::UpgradeArrowIcon, plain(GridTileIconType::UpgradeArrowIcon));
  SetTemplate(GridTileIconType::CurrencyConversionIcon, plain(GridTileIconType::CurrencyConversionIcon));
  SetTemplate(GridTileIconType::BuildingLevelBalloon, [&s](engine::Transform* parent) { return LevelBalloon(parent, s); });
  SetTemplate(GridTileIconType::ProfitBalloon, [&s](engine::Transform* parent) { return Profit(parent, s); });
  SetTemplate(GridTileIconType::UnlockLevelBalloon, [&s](engine::Transform* parent) { return UnlockLevel(parent, s); });
  SetTemplate(GridTileIconType::MultiTapProfitBalloon, [&s](engine::Transform* parent) { return MultiTapProfit(parent, s); });
  SetTemplate(GridTileIconType::ProgressOverlay, [&s](engine::Transform* parent) { return Progress(parent, s); });
  SetTemplate(GridTileIconType::DemolishIcon, [&s](engine::Transform* parent) { return Demolish(parent, s); });
  SetTemplate(GridTileIconType::OpeningBannerOverlay, [&s](engine::Transform* parent) { return OpeningBanner(parent, s); });
  SetTemplate(GridTileIconType::CurrenciesTraderBalloon, [&s](engine::Transform* parent) { return TraderBalloon(parent, s); });
}

// Replaces the type's builder; a type outside the table is ignored. An empty template clears the
// slot, and Instantiate then returns null for that type.
void GridTileIconAssetCollection::SetTemplate(GridTileIconType type, Template iconTemplate) {
  const int index = static_cast<int>(type);
  if (index >= 0 && index < GridTileIconTypeCount) _templates[index] = std::move(iconTemplate);
}

GridTileIcon* GridTileIconAssetCollection::Instantiate(GridTileIconType type, engine::Transform* parent) const {
  const int index = static_cast<int>(type);
  // Null is the answer for a type outside the table or without a builder; GridTileIconManager
  // checks the icon it receives for null before using it.
  if (index < 0 || index >= GridTileIconTypeCount || !_templates[index]) return nullptr;
  return _templates[index](parent);
}

}  // namespace isle
