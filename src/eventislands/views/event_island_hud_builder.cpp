#include "src/eventislands/views/event_island_hud_builder.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/cranes/views/cranes_overview_hud_button.h"
#include "src/economy/currencies/currency_type.h"
#include "src/eventislands/views/event_island_hud_view.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/hud/hud_builder.h"
#include "src/gui/hud/hud_buttons.h"
#include "src/gui/hud/hud_photo_mode_button.h"
#include "src/gui/hud/hud_style.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud_regions/hud_region_group.h"
#include "src/gui/number_texts/number_text_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/views/live_ops_event_timer_view.h"
#include "src/services/localization/localization.h"
#include "src/popups/hud_regions/hud_region_type.h"

namespace isle {

namespace {

constexpr float kBannerWidth = 300;
constexpr float kBannerHeight = 84;

HUDRegion* Region(engine::RectTransform* rect, HUDRegionType type) {
  auto* region = rect->gameObject()->AddComponent<HUDRegion>();
  region->SetHudRegionType(type);
  return region;
}

}  // namespace

EventIslandHUDView* BuildEventIslandHUD(engine::GameObject& canvasRoot, const EventIslandHUDCurrencies& currencies) {
  using namespace hud_parts;
  const HUDStyle style = HUDStyle::Load();
  auto* rootRect = canvasRoot.GetComponent<engine::RectTransform>();
  engine::RectTransform* display = Stretched("Event Island HUD", rootRect);
  // Under the flying icons and banners of the town's display.
  display->transform()->SetAsFirstSibling();
  EventIslandHUDView::SceneObjects objects;
  objects.canvasGroup = display->gameObject()->AddComponent<engine::CanvasGroup>();
  engine::RectTransform* safe = Stretched("Safe Area", display);
  safe->SetOffsetMin({style.margin, style.margin});
  safe->SetOffsetMax({-style.margin, -style.margin});
  std::vector<HUDRegion*> regions;

  // Top left: the event's name over its time left.
  engine::RectTransform* banner = Place("Banner", safe, 0, 1, 0, 0, kBannerWidth, kBannerHeight);
  engine::RectTransform* bannerPanel = Stretched("Panel", banner);
  Picture(bannerPanel, style.currencyBarPicture, true);
  objects.banner = banner;
  if (auto* panelImage = bannerPanel->gameObject()->GetComponent<engine::Image>()) {
    panelImage->SetRaycastTarget(true);
    auto* bannerButton = banner->gameObject()->AddComponent<LumoButton>();
    bannerButton->SetButtonImage(panelImage);
    objects.bannerButton = banner->gameObject()->AddComponent<HUDButton>();
    objects.bannerButton->SetButton(bannerButton);
  }
  engine::RectTransform* titleRect = Stretched("Title", banner);
  titleRect->SetAnchorMin({0, 0.5f});
  titleRect->SetOffsetMin({16, 0});
  titleRect->SetOffsetMax({-16, -6});
  objects.titleLabel = Label(titleRect, style.barFontSize);
  engine::RectTransform* timerRect = Stretched("Time Left", banner);
  timerRect->SetAnchorMax({1, 0.5f});
  timerRect->SetOffsetMin({16, 6});
  timerRect->SetOffsetMax({-16, 0});
  LumoText* timerLabel = Label(timerRect, style.barFontSize * 3 / 4);
  objects.timer = timerRect->gameObject()->AddComponent<DateTimeFormatTimerView>();
  objects.timer->SetTimerLabel(timerLabel);
  objects.liveOpsTimer = timerRect->gameObject()->AddComponent<LiveOpsEventTimerView>();
  objects.liveOpsTimer->SetTimerView(objects.timer, Localization::Key("event_island_ends_in"));
  regions.push_back(Region(banner, HUDRegionType::Level));

  // Beside it: the event's cash and cranes, then gold.
  const float barsX = kBannerWidth + style.currencyBarSpacing + style.barIconSize * 0.3f;
  const float step = style.currencyBarWidth + style.currencyBarSpacing + style.barIconSize * 0.3f;
  engine::RectTransform* bars = Place("Currency Bars", safe, 0, 1, barsX, -(kBannerHeight - style.barHeight) * 0.5f,
                                      3 * step, style.barHeight);
  CurrencyBarView* cash = CurrencyBar(bars, style, currencies.Cash, 0, objects.cashBar);
  CurrencyBarView* cranes = CurrencyBar(bars, style, currencies.Crane, step, objects.craneBar);
  CurrencyBarView* gold = CurrencyBar(bars, style, CurrencyType::Gold, 2 * step, objects.goldBar);
  objects.currencyAnimatorTargetFinder = display->gameObject()->AddComponent<CurrencyAnimatorTargetFinder>();
  // Before the town's display, which stands hidden while this one shows.
  objects.currencyAnimatorTargetFinder->SetPriority(1);
  objects.currencyAnimatorTargetFinder->SetCurrencyAnimationTargets(
      {{currencies.Cash, cash->AnimationTarget()},
       {currencies.Crane, cranes->AnimationTarget()},
       {CurrencyType::Gold, gold->AnimationTarget()}});
  regions.push_back(Region(bars, HUDRegionType::CurrencyBars));

  // Under the currency bars on the right: the island's happiness, people and jobs, as the town's
  // display has them (the top row is full with the event's bars).
  const float statStep = style.statBarWidth + style.statBarSpacing;
  engine::RectTransform* statsRect =
      Place("City Stats Bars", safe, 1, 1, 0, -kBannerHeight - style.craneBarSpacing, 3 * statStep, style.statIconSize);
  const CityStatsBarsWithTooltips row = CityStatsBarsRowWithTooltips(statsRect, style);
  objects.cityStatsBars = statsRect->gameObject()->AddComponent<EventCityStatsBars>();
  objects.cityStatsBars->SetCityStatsBars(row.bars);
  objects.cityStatsBars->SetTooltipHandlerGroup(row.tooltips);
  regions.push_back(Region(statsRect, HUDRegionType::PopulationBars));
  // Under them, as on the town's display: the settings, then the grid's and the upgrades' toggles and
  // the photo, as far lower as the settings are.
  HUDRegion* settingsRegion = nullptr;
  const float settingsTop = kBannerHeight + 2 * style.craneBarSpacing + style.statIconSize;
  objects.settingsButton = SettingsButton(safe, style, settingsTop, settingsRegion);
  regions.push_back(settingsRegion);
  const engine::Vector2 lower{0, -(settingsTop - (style.levelBadgeSize + style.craneBarSpacing))};
  objects.magnifyingGlassToggle = MagnifyingGlassToggle(safe, style, lower);
  objects.upgradesToggle = UpgradesToggle(safe, style, lower);
  objects.photoModeButton = PhotoModeButton(safe, style, lower);
  for (HUDFeatureButton* button : {static_cast<HUDFeatureButton*>(objects.magnifyingGlassToggle),
                                   static_cast<HUDFeatureButton*>(objects.upgradesToggle),
                                   static_cast<HUDFeatureButton*>(objects.photoModeButton)}) {
    regions.push_back(button->Region());
  }

  // Under the banner on the left, as on the town's display: the video offer.
  HUDRegion* videoRegion = nullptr;
  objects.videoButton = VideoButton(safe, style, videoRegion);
  regions.push_back(videoRegion);
  // Under the event's cranes: their overview, where the balance data switches it on.
  objects.cranesOverviewButton = CranesOverviewButton(safe, style);
  {
    auto* rect = objects.cranesOverviewButton->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({barsX + step, -kBannerHeight - style.craneBarSpacing});
    regions.push_back(objects.cranesOverviewButton->GetComponent<HUDRegion>());
  }

  // Bottom right: home in the corner, the roads beside it and then the warehouse with the count of its
  // buildings, where the town's display has them; so the warehouse also stands clear of the advisor who
  // speaks from the right-hand corner while the introduction points at it.
  HUDRegion* region = nullptr;
  objects.worldMapButton =
      RoundButton(safe, style, "World Map Button", 0, "ui_sprites/WorldMap", HUDRegionType::MapButton, region);
  regions.push_back(region);
  objects.warehouseButton = RoundButton(safe, style, "Warehouse Button", 2 * (style.buttonSize + style.buttonSpacing),
                                        "hud_buttons/Warehouse", HUDRegionType::WarehouseButton, region);
  regions.push_back(region);
  objects.roadsButton = RoadsButton(safe, style, style.buttonSize + style.buttonSpacing, region);
  regions.push_back(region);
  auto* warehouseRect = objects.warehouseButton->GetComponent<engine::RectTransform>();
  objects.warehouseTutorialMask = Stretched("Tutorial Mask", warehouseRect);
  engine::RectTransform* badge = Place("Count Badge", warehouseRect, 1, 1, 6, 6, style.badgeSize, style.badgeSize);
  Picture(badge, style.countBadgePicture, false);
  objects.warehouseCount = Label(Stretched("Count", badge), style.barFontSize * 2 / 3);
  objects.warehouseBadge = badge->gameObject();
  objects.warehouseCountTweener = NumberTweener::AddCounter(*warehouseRect->gameObject(), style.countSeconds);
  badge->gameObject()->SetActive(false);

  // The city bars' balloon opens over the buttons beneath them.
  statsRect->transform()->SetAsLastSibling();

  auto* group = display->gameObject()->AddComponent<HUDRegionGroup>();
  group->SetHudRegions(regions);
  auto* view = display->gameObject()->AddComponent<EventIslandHUDView>();
  view->SetSceneObjects(objects);
  view->SetHudRegionGroup(group);
  display->gameObject()->SetActive(false);
  return view;
}

}  // namespace isle
