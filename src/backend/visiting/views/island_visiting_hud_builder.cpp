/*
 * Lays out the visit display piece by piece, collecting three things on the way: scene object
 * structs for the header, footer and whole view, and a list of HUD regions. The structs are copied
 * into their components by SetSceneObjects near the end, so a widget has to be stored in its
 * struct before that call. Positions come from the shared HUDStyle and a few local sizes, with
 * widgets pinned to the corners of a safe area inset from the canvas. No visit data is read here;
 * the finished view receives it later through Initialize.
 */
#include "src/backend/visiting/views/island_visiting_hud_builder.h"

#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/backend/visiting/views/island_visiting_hud_view.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/hud_builder.h"
#include "src/gui/hud/hud_style.h"
#include "src/gui/hud/hud_video_button_view.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/hud_regions/hud_region_group.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/hud_regions/hud_region_type.h"

namespace isle {

namespace {

constexpr float kBannerWidth = 320;
constexpr float kBannerHeight = 84;
constexpr float kLikeIconSize = 34;
constexpr float kPulseSeconds = 0.6f;

// Tags the object that carries rect and returns the tag, so that the caller can add it to the list
// the HUDRegionGroup receives at the end.
HUDRegion* Region(engine::RectTransform* rect, HUDRegionType type) {
  auto* region = rect->gameObject()->AddComponent<HUDRegion>();
  region->SetHudRegionType(type);
  return region;
}

// A button whose whole face is the picture.
LumoButton* PictureButton(engine::RectTransform* rect, const std::string& picture) {
  // Comes first because the Image fetched on the next line has to be on the object already; it is
  // used without a null check.
  hud_parts::Picture(rect, picture, false);
  auto* image = rect->gameObject()->GetComponent<engine::Image>();
  // The picture doubles as the press area, so it has to be hit by raycasts for the button to
  // receive presses.
  image->SetRaycastTarget(true);
  auto* button = rect->gameObject()->AddComponent<LumoButton>();
  button->SetButtonImage(image);
  return button;
}

// Grows the heart a little and back, over and over.
Tweener* Pulse(engine::RectTransform* target) {
  // Only sets the animation up. The header starts and stops it from UpdateLikeButton, depending on
  // whether the player has already liked.
  auto* tweener = target->gameObject()->AddComponent<Tweener>();
  tweener->SetLoop(true);
  auto* track = target->gameObject()->AddComponent<TransformScaleTweenerTrack>();
  track->SetComponent(target->transform());
  track->SetFromAndToScale({1, 1, 1}, {1.18f, 1.18f, 1});
  // kPulseSeconds is the time for one direction, so a full beat takes 2 * 0.6 = 1.2 seconds.
  track->SetDuration(2 * kPulseSeconds);
  // The value picks a point between the two scales: 0 gives 1, the middle key at 0.6 seconds gives
  // 1.18, and the last key is back at 1. Starting and ending on the same value keeps the loop from
  // jumping, and the flat tangents ease the turns.
  track->SetCurve(engine::AnimationCurve({{.time = 0, .value = 0, .inTangent = 0, .outTangent = 0},
                                          {.time = 0.5f, .value = 1, .inTangent = 0, .outTangent = 0},
                                          {.time = 1, .value = 0, .inTangent = 0, .outTangent = 0}}));
  tweener->AddTrack(track);
  return tweener;
}

}  // namespace

IslandVisitingHUDView* BuildIslandVisitingHUD(engine::GameObject& canvasRoot) {
  using namespace hud_parts;
  const HUDStyle style = HUDStyle::Load();
  // canvasRoot has to carry a RectTransform, since the whole display is parented to it.
  auto* rootRect = canvasRoot.GetComponent<engine::RectTransform>();
  engine::RectTransform* display = Stretched("Island Visiting HUD", rootRect);
  // Under the flying icons and banners of the town's display.
  display->transform()->SetAsFirstSibling();
  IslandVisitingHUDView::SceneObjects objects;
  objects.canvasGroup = display->gameObject()->AddComponent<engine::CanvasGroup>();
  engine::RectTransform* safe = Stretched("Safe Area", display);
  // The minimum corner moves in by a positive margin and the maximum corner by a negative one,
  // which leaves the same gap on all four sides.
  safe->SetOffsetMin({style.margin, style.margin});
  safe->SetOffsetMax({-style.margin, -style.margin});
  std::vector<HUDRegion*> regions;

  // Top left: the visited player's name over their likes, and the like button beside it.
  IslandVisitingHUDHeader::SceneObjects header;
  engine::RectTransform* banner = Place("Header", safe, 0, 1, 0, 0, kBannerWidth, kBannerHeight);
  Picture(Stretched("Panel", banner), style.currencyBarPicture, true);
  engine::RectTransform* nameRect = Stretched("Player Name", banner);
  // The name takes the upper half of the banner and the likes the lower half. Each half is 84 / 2
  // = 42 high and loses 6 at its outer edge, so 36 remain, enough for the heart of 34.
  nameRect->SetAnchorMin({0, 0.5f});
  nameRect->SetOffsetMin({18, 0});
  nameRect->SetOffsetMax({-18, -6});
  header.playerNameLabel = Label(nameRect, style.barFontSize);
  engine::RectTransform* likesRect = Stretched("Likes", banner);
  likesRect->SetAnchorMax({1, 0.5f});
  likesRect->SetOffsetMin({18, 6});
  likesRect->SetOffsetMax({-18, 0});
  Picture(Place("Heart", likesRect, 0.5f, 0.5f, -kLikeIconSize, 0, kLikeIconSize, kLikeIconSize), "icons/like", false);
  engine::RectTransform* countRect = Place("Count", likesRect, 0.5f, 0.5f, kLikeIconSize * 0.5f, 0, 2 * kBannerHeight, kLikeIconSize);
  countRect->SetPivot({0.5f, 0.5f});
  // Multiplying before dividing matters: 3 / 4 on its own would be integer division and give 0.
  header.likeCountLabel = Label(countRect, style.barFontSize * 3 / 4);
  const float likeSize = kBannerHeight;
  // As tall as the banner and placed just past its right edge, at 320 plus the button spacing.
  engine::RectTransform* likeRect = Place("Like Button", safe, 0, 1, kBannerWidth + style.buttonSpacing, 0, likeSize, likeSize);
  hud_parts::Picture(likeRect, style.buttonPicture, false);
  auto* likeFace = likeRect->gameObject()->GetComponent<engine::Image>();
  likeFace->SetRaycastTarget(true);
  header.likeButton = likeRect->gameObject()->AddComponent<LumoButton>();
  header.likeButton->SetButtonImage(likeFace);
  // Keeps the icon-to-button proportion of the style's ordinary buttons at this size: a style with
  // a 60 icon on a 120 button would give 84 * 60 / 120 = 42.
  const float heartSize = likeSize * style.buttonIconSize / style.buttonSize;
  engine::RectTransform* heart = Place("Icon", likeRect, 0.5f, 0.5f, 0, 2, heartSize, heartSize);
  // Scaling works around the pivot, so a centred one makes the heart pulse in place instead of
  // drifting to one side.
  heart->SetPivot({0.5f, 0.5f});
  Picture(heart, "icons/like", false);
  header.likeTweener = Pulse(heart);
  // Region types are the shared HUD ones, not visit-specific ones: the banner counts as Level, as
  // the level badge further down does, and the like button as CurrencyBars.
  regions.push_back(Region(banner, HUDRegionType::Level));
  regions.push_back(Region(likeRect, HUDRegionType::CurrencyBars));

  // Top right: the way out in the corner, the town's bars and the player's level beside it.
  const float closeSize = style.buttonSize * 0.8f;
  engine::RectTransform* closeRect = Place("Close Button", safe, 1, 1, 0, 0, closeSize, closeSize);
  header.closeButton = PictureButton(closeRect, "icons/close");
  regions.push_back(Region(closeRect, HUDRegionType::SettingsButton));
  IslandVisitingHUDFooter::SceneObjects footer;
  const float statStep = style.statBarWidth + style.statBarSpacing;
  // Negative x moves left from the top right corner, clear of the close button. The y offset is
  // half the height difference, which centres the row on that button: heights of 80 and 40 would
  // lower it by 20.
  engine::RectTransform* statsRect = Place("City Stats Bars", safe, 1, 1, -(closeSize + style.statBarSpacing),
                                           -(closeSize - style.statIconSize) * 0.5f, 3 * statStep, style.statIconSize);
  footer.cityStatsBars = statsRect->gameObject()->AddComponent<VisitingCityStatsBars>();
  footer.cityStatsBars->SetCityStatsBars(CityStatsBarsRow(statsRect, style));
  regions.push_back(Region(statsRect, HUDRegionType::PopulationBars));
  // Adds up what already stands to the right of the badge: the close button, a gap, three bar
  // steps and another gap. A change to the width of the stats row has to be repeated here.
  const float levelX = closeSize + style.statBarSpacing + 3 * statStep + style.statBarSpacing;
  engine::RectTransform* levelRect = Place("Level", safe, 1, 1, -levelX, -(closeSize - style.levelBadgeSize) * 0.5f,
                                           style.levelBadgeSize, style.levelBadgeSize);
  Picture(levelRect, style.levelBadge, false);
  footer.levelLabel = Label(Stretched("Level", levelRect), style.barFontSize);
  regions.push_back(Region(levelRect, HUDRegionType::Level));

  // Under the name: the video button; bottom right: back to the visited player's map.
  HUDRegion* region = nullptr;
  objects.videoButton = VideoButton(safe, style, region);
  regions.push_back(region);
  engine::RectTransform* mapRect = Place("World Map Button", safe, 1, 0, 0, 0, style.buttonSize, style.buttonSize);
  hud_parts::Picture(mapRect, style.buttonPicture, false);
  auto* mapFace = mapRect->gameObject()->GetComponent<engine::Image>();
  mapFace->SetRaycastTarget(true);
  auto* mapButton = mapRect->gameObject()->AddComponent<LumoButton>();
  mapButton->SetButtonImage(mapFace);
  engine::RectTransform* mapIcon = Place("Icon", mapRect, 0.5f, 0.5f, 0, 4, style.buttonIconSize, style.buttonIconSize);
  mapIcon->SetPivot({0.5f, 0.5f});
  Picture(mapIcon, "ui_sprites/WorldMap", false);
  // Sits on the same object as the LumoButton and is given it through SetButton. What a press does
  // is attached later, in the component's own Initialize.
  objects.worldMapButton = mapRect->gameObject()->AddComponent<IslandVisitingWorldMapButton>();
  objects.worldMapButton->SetButton(mapButton);
  regions.push_back(Region(mapRect, HUDRegionType::MapButton));

  auto* headerView = banner->gameObject()->AddComponent<IslandVisitingHUDHeader>();
  // Copies the struct and attaches the like and close handlers, so both buttons must be in it by
  // now.
  headerView->SetSceneObjects(header);
  objects.header = headerView;
  auto* footerView = statsRect->gameObject()->AddComponent<IslandVisitingHUDFooter>();
  footerView->SetSceneObjects(footer);
  objects.footer = footerView;
  objects.currencyAnimatorTargetFinder = display->gameObject()->AddComponent<CurrencyAnimatorTargetFinder>();
  // Before the town's display, which stands hidden while this one shows.
  objects.currencyAnimatorTargetFinder->SetPriority(1);
  // No wallet shows here: a video's reward flies back into the button that paid it.
  objects.currencyAnimatorTargetFinder->SetOptionalCurrencyFallbackTarget(
      objects.videoButton->gameObject()->AddComponent<CurrencyAnimationTarget>());

  auto* group = display->gameObject()->AddComponent<HUDRegionGroup>();
  // Handed over only once all the widgets above have added their region.
  group->SetHudRegions(regions);
  auto* view = display->gameObject()->AddComponent<IslandVisitingHUDView>();
  view->SetSceneObjects(objects);
  view->SetHudRegionGroup(group);
  // Stays inactive until UpdateVisibility finds a visit in view. Activation then also brings up
  // the currency target finder through OnEnable.
  display->gameObject()->SetActive(false);
  return view;
}

}  // namespace isle
