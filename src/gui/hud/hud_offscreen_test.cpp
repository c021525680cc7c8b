// The town's display tapped in a running town: the city bars' tooltip (taps cycle a bar's tooltips,
// a new top warning pops up by itself, its button opens the shop on the building kind that helps),
// the currency bars' plus buttons, and the feature buttons that their switches show and hide.
// Pictures in English, German and Arabic.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/events/raycast_result.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/testing/taps.h"
#include "src/core/game/game.h"
#include "src/core/game_state/game_state.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/scene_steps.h"
#include "src/economy/shop/shop_menu_tabs.h"
#include "src/buildings/crane_offers/crane_offer.h"
#include "src/buildings/building_manager/building_feature_manager.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/city_stats_bars.h"
#include "src/gui/hud/crane_bar_view.h"
#include "src/gui/hud/hud_buttons.h"
#include "src/gui/hud/hud_video_button_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/gui/hud/hud_view.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/hud/hud_unlockable_feature_buttons.h"
#include "src/core/wallet/balance.h"
#include "src/economy/key_deals/key_deals_manager.h"
#include "src/economy/key_deals/key_deals_popup_request.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/core/properties_root/properties.h"
#include "src/grid/island/island.h"
#include "src/quests/achievements/ongoing_quests_manager.h"
#include "src/quests/daily_quests/daily_quests_manager.h"
#include "src/quests/model/quest.h"
#include "src/quests/model/quests_manager.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/tooltips/tooltip_display_handler.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/core/feature_flags/game_feature_flags.h"
#include "src/backend/social/social_login_manager.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_request.h"
#include "src/popups/leaderboard_popup/leaderboard_popup_request.h"
#include "src/popups/login_popup/login_popup_request.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/settings_popup/settings_popup_request.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"
#include "src/core/testing/new_game_scene.h"

namespace isle {
namespace {

using testing::FindInScene;

class HUDOffscreenTest : public ::testing::TestWithParam<const char*> {
 public:
  HUDOffscreenTest() {
    SystemLocale::ResetForTests(std::vector<std::string>{GetParam()});
    Localization::ResetForTests();
    GameScenes::Register();
    currencyViews->Initialize();
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
    // Taps find their buttons on the drawn screen.
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
  }
  ~HUDOffscreenTest() override {
    if (model) model->Release();
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    SystemLocale::ResetForTests();
    Localization::ResetForTests();
  }

  // Also while the game runs: the screen turns.
  void UseScreen(int width, int height) {
    frames.reset();
    renderer = engine::OffscreenRenderer::Create(width, height);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
  }
  // featureTutorialsSeen: a test of a feature whose tutorial would hold the display.
  void OpenGame(bool featureTutorialsSeen = false) {
    clock.Start();
    model = std::make_shared<Model>(clock.clock());
    // A town past its first session: the advisor would hold the display and the input.
    isle::testing::MarkFirstSessionGuided(model->GetStorageController().GameRoot());
    if (featureTutorialsSeen) isle::testing::MarkFeatureTutorialsGuided(model->GetStorageController().GameRoot());
    model->StartGame();
    Loader::LoadScene(std::make_shared<GameSceneRequest>(model));
    testing::StepUntilIdle(clock);
    view = FindInScene<HUDView>(GameScenes::Game);
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 200; ++i) clock.Play(1.0 / 30);
    // The town's own: the event island's display has bars and a tooltip of its own.
    tooltip = view->Objects().cityStatsBars->gameObject()->GetComponentInChildren<CityStatsBarTooltip>(true);
    ASSERT_NE(tooltip, nullptr);
  }
  Game& GetGame() { return *model->GetGame(); }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) clock.Play(1.0 / 30);
  }
  // Level by level, each level's popups put away.
  void ReachLevel(std::int32_t level) {
    Game& game = GetGame();
    for (std::int32_t next = game.XPLevel().Level() + 1; next <= level; ++next) {
      game.Balance().EarnCurrencies(
          Currency::XPCurrency(game.XPLevel().GetXpRequiredForLevel(next) - game.XPLevel().CurrentXP()),
          CurrenciesEarnedReason::Unknown);
      testing::CollectReachedLevels(game);
      game.PopupManager().CloseAllPopups(true);
      Run(0.5);
    }
  }
  // No bar warns: happiness and population reach the housing, employees the jobs.
  void Satisfy() {
    GameState& stats = GetGame().GameState();
    if (stats.Happiness() < stats.Housing()) stats.AddGlobalHappiness(stats.Housing() - stats.Happiness());
    if (stats.Population() < stats.Housing()) stats.AddGlobalPopulation(stats.Housing() - stats.Population());
    if (stats.Employees() < stats.Jobs()) stats.AddGlobalEmployees(stats.Jobs() - stats.Employees());
  }
  void TapBar(int index) {
    const CityStatsBar* bar = view->Objects().cityStatsBars->Bars().at(static_cast<std::size_t>(index));
    engine::testing::ScriptTap(script, engine::testing::Centre(bar));
    Run(0.5);
  }
  std::string Shown(LumoText* text) { return text->gameObject()->activeInHierarchy() ? text->text() : std::string(); }
  static std::string Text(const char* key) { return Localization::Translate(Localization::Key(key)); }

  testing::KitStyles styles;
  std::unique_ptr<CurrencyViewSettings> currencyViews = CurrencyViewSettings::Load();
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  std::shared_ptr<Model> model;
  HUDView* view = nullptr;
  CityStatsBarTooltip* tooltip = nullptr;
};

using HUDOffscreenEnglishTest = HUDOffscreenTest;

// A bar without a warning shows what it is about, then closes; a new warning pops up by itself
// once, and a tap then walks warning, description, closed.
TEST_P(HUDOffscreenEnglishTest, TapsCycleABarsTooltipsAndANewWarningPopsUpOnce) {
  OpenGame();
  Satisfy();
  Run(2);
  ASSERT_FALSE(tooltip->IsVisible());

  TapBar(2);
  EXPECT_TRUE(tooltip->IsVisible());
  EXPECT_EQ(Shown(tooltip->DescriptionText()), Text("jobs.tooltip"));
  EXPECT_EQ(Shown(tooltip->TitleText()), "");
  EXPECT_FALSE(tooltip->ButtonRoot()->activeSelf());
  // Another bar replaces the balloon's text.
  TapBar(1);
  EXPECT_TRUE(tooltip->IsVisible());
  EXPECT_EQ(Shown(tooltip->DescriptionText()), Text("population.tooltip"));
  TapBar(1);
  EXPECT_FALSE(tooltip->IsVisible());

  // Jobs open without employees: after a second the jobs warning pops up by itself.
  GetGame().GameState().AddGlobalJobs(5);
  Run(0.5);
  EXPECT_FALSE(tooltip->IsVisible());
  Run(1);
  ASSERT_TRUE(tooltip->IsVisible());
  EXPECT_EQ(Shown(tooltip->TitleText()), Text("need_more_employees_title"));
  EXPECT_EQ(Shown(tooltip->DescriptionText()), Text("need_more_citizens_description"));
  EXPECT_TRUE(tooltip->ButtonRoot()->activeSelf());
  // The next tap shows the description, the one after closes it.
  TapBar(2);
  EXPECT_EQ(Shown(tooltip->DescriptionText()), Text("jobs.tooltip"));
  TapBar(2);
  EXPECT_FALSE(tooltip->IsVisible());
  // The same top warning does not pop up again.
  GetGame().GameState().AddGlobalJobs(1);
  Run(2);
  EXPECT_FALSE(tooltip->IsVisible());
  TapBar(2);
  EXPECT_EQ(Shown(tooltip->TitleText()), Text("need_more_employees_title"));
}

// The warning's button asks for the shop on the residential tab: homes bring the workers.
TEST_P(HUDOffscreenEnglishTest, TheWarningsButtonOpensTheShopOnTheBuildingKindThatHelps) {
  OpenGame();
  Satisfy();
  GetGame().GameState().AddGlobalJobs(5);
  Run(0.2);
  std::vector<std::optional<ShopMenuTabs>> tabs;
  GetGame().PopupManager().CurrentPopupChangedEvent.Add([&](const PopupManager::RequestPtr& request) {
    if (auto* shop = dynamic_cast<ShopPopupRequest*>(request.get())) tabs.push_back(shop->Tab());
  });
  TapBar(2);
  ASSERT_TRUE(tooltip->ButtonRoot()->activeInHierarchy());
  engine::testing::ScriptTap(script, engine::testing::Centre(tooltip->ButtonRoot()->GetComponent<engine::RectTransform>()));
  Run(0.5);
  ASSERT_EQ(tabs.size(), 1u);
  EXPECT_EQ(tabs[0], ShopMenuTabs::Residential);
  EXPECT_FALSE(tooltip->IsVisible());
}

// With the bars' balloon up, the warning's or a description, a tap on one of the display's buttons
// does what the button does: the balloon does not keep the tap.
TEST_P(HUDOffscreenEnglishTest, ATapOnAButtonWhileTheBalloonIsUpReachesTheButton) {
  struct Row {
    const char* button;
    bool warning;
    bool (*opened)(const PopupRequest&);
  };
  const auto settingsOpened = [](const PopupRequest& r) { return dynamic_cast<const SettingsPopupRequest*>(&r) != nullptr; };
  const auto shopOpened = [](const PopupRequest& r) { return dynamic_cast<const ShopPopupRequest*>(&r) != nullptr; };
  const Row rows[] = {
      {"Settings Button", false, settingsOpened},
      {"Shop Button", false, shopOpened},
      {"Settings Button", true, settingsOpened},
      {"Shop Button", true, shopOpened},
  };
  OpenGame(true);
  Satisfy();
  Run(2);
  PopupManager& popups = GetGame().PopupManager();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.button) + (row.warning ? " over the warning" : " over a description"));
    bool opened = false;
    const auto handle = popups.CurrentPopupChangedEvent.Add([&](const PopupManager::RequestPtr& request) {
      opened |= request != nullptr && row.opened(*request);
    });
    tooltip->ForceHide(true);
    // Jobs without workers warn; the warning comes first.
    if (row.warning) GetGame().GameState().AddGlobalJobs(5);
    if (!row.warning) Satisfy();
    Run(0.2);
    TapBar(2);
    ASSERT_TRUE(tooltip->IsVisible());
    ASSERT_EQ(tooltip->ButtonRoot()->activeSelf(), row.warning);
    engine::Transform* button = view->transform()->Find("Safe Area/" + std::string(row.button));
    ASSERT_NE(button, nullptr);
    engine::testing::ScriptTap(script, engine::testing::Centre(button->gameObject()->GetComponent<engine::RectTransform>()));
    Run(0.5);
    EXPECT_TRUE(opened);
    popups.CurrentPopupChangedEvent.Remove(handle);
    popups.CloseAllPopups(true);
    Run(1);
  }
}

// Each currency bar's plus asks for the shop on that currency's tab.
TEST_P(HUDOffscreenEnglishTest, ACurrencyBarsPlusOpensTheShopOnItsCurrency) {
  OpenGame();
  std::vector<std::optional<ShopMenuTabs>> tabs;
  PopupManager& popups = GetGame().PopupManager();
  popups.CurrentPopupChangedEvent.Add([&](const PopupManager::RequestPtr& request) {
    if (auto* shop = dynamic_cast<ShopPopupRequest*>(request.get())) tabs.push_back(shop->Tab());
  });
  for (HUDCurrencyBar* bar : {view->Objects().cashCurrencyBar, view->Objects().goldCurrencyBar}) {
    engine::Transform* plus = bar->transform()->Find("Plus");
    ASSERT_NE(plus, nullptr);
    engine::testing::ScriptTap(script, engine::testing::Centre(plus->gameObject()->GetComponent<engine::RectTransform>()));
    Run(0.5);
    if (const auto& top = popups.TopPopupRequest()) popups.ClosePopup(top, true);
    Run(1);
  }
  EXPECT_EQ(tabs, (std::vector<std::optional<ShopMenuTabs>>{ShopMenuTabs::Cash, ShopMenuTabs::Gold}));
}

// Every feature button: its switch off hides it, on shows it at its place, clear of the display's
// other buttons and bars; a tap on a shown one reaches it.
TEST_P(HUDOffscreenEnglishTest, EachFeatureButtonFollowsItsSwitchAndKeepsItsPlace) {
  OpenGame();
  // Upgrades unlock at a level; until then their toggle stays hidden whatever its switch says.
  const bool upgradesUnlocked = GetGame().BuildingFeatureManager().UpgradeUnlockLevelRequirement().IsUnlocked();
  struct Row {
    GameFeature feature;
    float x, y;  // which part of the screen: 0 left or bottom, 1 right or top, 0.5 anywhere
  };
  const Row rows[] = {
      {GameFeature::Warehouse, 1, 0},      {GameFeature::WorldMap, 0, 0},         {GameFeature::Leaderboard, 0, 0},
      {GameFeature::WheelOfFortune, 0, 0}, {GameFeature::DailyQuests, 0, 0.5f},   {GameFeature::OngoingQuests, 0, 0.5f},
      {GameFeature::KeyDeals, 0.5f, 1},      {GameFeature::BuildingPackSale, 0.5f, 1},
      {GameFeature::BuildingMicroPackSale, 0.5f, 1}, {GameFeature::MagnifyingGlass, 1, 1}, {GameFeature::Upgrades, 1, 1},
      {GameFeature::PhotoMode, 1, 0.5f},   {GameFeature::CatchingCrooks, 1, 0.5f},
  };
  // The crane offer and the starter pack wait for an offer.
  ASSERT_EQ(std::size(rows) + 2, GameFeatureFlags::AllFeatures.size());
  auto rectOf = [](const engine::Component* c) { return c->GetComponent<engine::RectTransform>()->GetWorldCorners(); };
  auto overlaps = [&](const engine::Component* a, const engine::Component* b) {
    const auto ra = rectOf(a), rb = rectOf(b);
    return ra[0].x < rb[2].x - 1 && rb[0].x < ra[2].x - 1 && ra[0].y < rb[2].y - 1 && rb[0].y < ra[2].y - 1;
  };
  auto shown = [](const HUDFeatureButton* b) { return b->Region()->IsEnabled() && b->gameObject()->activeInHierarchy(); };

  view->ApplyFeatureFlags(GameFeatureFlags::All(false));
  Run(0.5);
  for (const Row& row : rows) {
    EXPECT_FALSE(shown(view->FeatureButton(row.feature))) << GameFeatureFlags::Name(row.feature);
  }
  view->ApplyFeatureFlags(GameFeatureFlags::All(true));
  Run(0.5);
  const std::vector<const engine::Component*> others{view->Objects().shopButton, view->Objects().roadsButton,
                                                     view->Objects().settingsButton, view->Objects().cashCurrencyBar,
                                                     view->Objects().goldCurrencyBar, view->Objects().craneBar,
                                                     view->Objects().levelView, view->Objects().cityStatsBars,
                                                     view->Objects().videoButton};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(GameFeatureFlags::Name(row.feature)));
    HUDFeatureButton* button = view->FeatureButton(row.feature);
    // The chase's button shows only while a chase waits to be noticed, whatever its switch says.
    // The pack-sale buttons likewise, only while a pack of their kind is on sale.
    if (row.feature == GameFeature::CatchingCrooks || row.feature == GameFeature::BuildingPackSale ||
        row.feature == GameFeature::BuildingMicroPackSale) {
      EXPECT_FALSE(shown(button));
      continue;
    }
    // The world map's button waits for a second open island.
    if (row.feature == GameFeature::WorldMap && GetGame().IslandsManager().UnlockedIslandsCount() < 2) {
      EXPECT_FALSE(shown(button));
      continue;
    }
    if (row.feature == GameFeature::Upgrades && !upgradesUnlocked) {
      EXPECT_FALSE(shown(button));
      continue;
    }
    // A feature that opens at a level shows once it is open or the next to open.
    if (auto* unlockable = dynamic_cast<HUDUnlockableFeatureButton*>(button)) {
      const UnlockableFeatureXPLevelRequirement* requirement = unlockable->Requirement();
      ASSERT_NE(requirement, nullptr);
      if (!requirement->IsUnlocked() && !requirement->IsNextUnlockableFeature()) {
        EXPECT_FALSE(shown(button));
        continue;
      }
    }
    ASSERT_TRUE(shown(button));
    const engine::Vector2 centre = engine::testing::Centre(button);
    if (row.x != 0.5f) {
      EXPECT_EQ(centre.x > 640, row.x == 1) << centre.x;
    }
    if (row.y != 0.5f) {
      EXPECT_EQ(centre.y > 360, row.y == 1) << centre.y;
    }
    for (const engine::Component* other : others) EXPECT_FALSE(overlaps(button, other)) << other->gameObject()->name();
    // A hidden button gives its place to the next one, and may lie under it.
    for (const Row& next : rows) {
      if (next.feature != row.feature && shown(view->FeatureButton(next.feature))) {
        EXPECT_FALSE(overlaps(button, view->FeatureButton(next.feature))) << GameFeatureFlags::Name(next.feature);
      }
    }
    // One switch off hides that button alone.
    GameFeatureFlags flags = GameFeatureFlags::All(true);
    view->ApplyFeatureFlags(flags.SetEnabled(row.feature, false));
    EXPECT_FALSE(button->Region()->IsEnabled());
    view->ApplyFeatureFlags(GameFeatureFlags::All(true));
  }
  if (const char* dir = std::getenv("ISLE_HUD_SCREENSHOT_DIR")) renderer->Screenshot(std::string(dir) + "/hud_all_buttons.png");

  // The warehouse opens its popup; the magnifying glass hides the tiles and shows its other picture.
  auto* magnifier = static_cast<HUDMagnifyingGlassToggle*>(view->FeatureButton(GameFeature::MagnifyingGlass));
  const bool hidden = IsometricGridView::TilesHidden();
  engine::testing::ScriptTap(script, engine::testing::Centre(magnifier));
  Run(0.3);
  EXPECT_EQ(IsometricGridView::TilesHidden(), !hidden);
  EXPECT_EQ(magnifier->Toggle()->IsOn(), !hidden);
  IsometricGridView::SetTilesHidden(hidden);
  EXPECT_EQ(magnifier->Toggle()->IsOn(), hidden);
  bool warehouseOpened = false;
  GetGame().PopupManager().CurrentPopupChangedEvent.Add([&](const PopupManager::RequestPtr& request) {
    warehouseOpened |= dynamic_cast<BuildingWarehousePopupRequest*>(request.get()) != nullptr;
  });
  engine::testing::ScriptTap(script, engine::testing::Centre(view->FeatureButton(GameFeature::Warehouse)));
  Run(0.5);
  EXPECT_TRUE(warehouseOpened);
}

// Every button of the display shown at once, the events' too, on a wide and a tall screen: each one
// whole on the screen, apart from every other, and the one a tap on its centre reaches.
void ExpectEveryButtonApartAndTappable(HUDView& view, engine::OffscreenRenderer& renderer, float width, float height,
                                       const char* shot) {
  std::vector<engine::RectTransform*> buttons;
  for (HUDRegion* region : view.gameObject()->GetComponentsInChildren<HUDRegion>(true)) {
    const std::string& name = region->gameObject()->name();
    if (!name.ends_with(" Button") && region->GetComponent<engine::Button>() == nullptr) continue;
    if (!region->IsEnabled() || !region->gameObject()->activeInHierarchy()) continue;
    buttons.push_back(region->GetComponent<engine::RectTransform>());
  }
  ASSERT_GE(buttons.size(), 20u);
  int labels = 0;
  engine::EventSystem* events = engine::EventSystem::current();
  ASSERT_NE(events, nullptr);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const std::string name = buttons[i]->gameObject()->name();
    SCOPED_TRACE(name);
    const auto a = buttons[i]->GetWorldCorners();
    EXPECT_GE(a[0].x, 0);
    EXPECT_GE(a[0].y, 0);
    EXPECT_LE(a[2].x, width);
    EXPECT_LE(a[2].y, height);
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      // A bar's own plus button lies on the bar.
      if (buttons[j]->transform()->IsChildOf(buttons[i]->transform()) ||
          buttons[i]->transform()->IsChildOf(buttons[j]->transform())) {
        continue;
      }
      const auto b = buttons[j]->GetWorldCorners();
      EXPECT_FALSE(a[0].x < b[2].x - 1 && b[0].x < a[2].x - 1 && a[0].y < b[2].y - 1 && b[0].y < a[2].y - 1)
          << "overlaps " << buttons[j]->gameObject()->name();
    }
    // Its time left and its reward, as wide as their text, lie clear of every other button.
    for (int c = 0; c < buttons[i]->transform()->childCount(); ++c) {
      engine::GameObject* part = buttons[i]->transform()->GetChild(c)->gameObject();
      if ((part->name() != "Timer" && part->name() != "Reward") || !part->activeInHierarchy()) continue;
      const auto* text = part->GetComponentInChildren<engine::Text>();
      if (text == nullptr || text->text().empty()) continue;
      ++labels;
      const auto* rect = part->GetComponent<engine::RectTransform>();
      const auto l = rect->GetWorldCorners();
      const float scale = (l[2].x - l[0].x) / rect->rect().width;
      const float half = part->name() == "Timer" ? std::min(rect->rect().width, text->preferredWidth()) * scale / 2
                                                 : (l[2].x - l[0].x) / 2;
      const float centre = part->name() == "Timer" ? (l[0].x + l[2].x) / 2 : l[0].x + half;
      for (std::size_t j = 0; j < buttons.size(); ++j) {
        if (j == i || buttons[j]->transform()->IsChildOf(buttons[i]->transform()) ||
            buttons[i]->transform()->IsChildOf(buttons[j]->transform())) {
          continue;
        }
        const auto b = buttons[j]->GetWorldCorners();
        EXPECT_FALSE(centre - half < b[2].x - 1 && b[0].x < centre + half - 1 && l[0].y < b[2].y - 1 && b[0].y < l[2].y - 1)
            << part->name() << " \"" << text->text() << "\" lies under " << buttons[j]->gameObject()->name();
      }
    }
    engine::PointerEventData data(events);
    data.position = engine::testing::Centre(buttons[i]);
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    ASSERT_FALSE(hits.empty());
    const engine::GameObject* hit = hits.front().gameObject.get();
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->transform()->IsChildOf(buttons[i]->transform())) << "reaches " << hit->name();
  }
  EXPECT_GE(labels, 5) << "the events' time left shows";
  if (const char* dir = std::getenv("ISLE_HUD_SCREENSHOT_DIR")) renderer.Screenshot(std::string(dir) + "/" + shot);
}

// An image without a picture is drawn as a plain white box.
void ExpectNothingDrawnWithoutAPicture(HUDView& view) {
  for (const engine::Image* image : view.GetComponentsInChildren<engine::Image>()) {
    if (!image->enabled() || image->color().a <= 0) continue;
    EXPECT_TRUE(static_cast<bool>(image->overrideSprite())) << image->gameObject()->name() << " under "
                                                            << image->transform()->parent()->gameObject()->name();
  }
}

// Every feature switched on and every event running, the way a town of some days looks.
void ShowEveryButton(HUDView& view, testing::FakeTrustedClock& clock) {
  view.ApplyFeatureFlags(GameFeatureFlags::All(true));
  for (HUDRegion* region : view.gameObject()->GetComponentsInChildren<HUDRegion>(true)) {
    if (region->gameObject()->name().ends_with(" Button")) region->SetEnabled(true, true);
  }
  for (int i = 0; i < 3; ++i) clock.Play(1.0 / 30);
  // The events' time left shows as soon as their events run.
  for (HUDRegion* region : view.gameObject()->GetComponentsInChildren<HUDRegion>(true)) {
    if (!region->IsEnabled()) continue;
    engine::Transform* timer = region->transform()->Find("Timer");
    if (timer == nullptr) continue;
    timer->gameObject()->SetActive(true);
    if (auto* countdown = timer->gameObject()->GetComponent<DateTimeTimerView>()) {
      countdown->StartTimer(engine::DateTime::UtcNow().AddHours(167), false);
    }
  }
  for (int i = 0; i < 3; ++i) clock.Play(1.0 / 30);
  std::vector<std::string> shown;
  for (HUDRegion* region : view.gameObject()->GetComponentsInChildren<HUDRegion>(true)) {
    if (region->IsEnabled()) shown.push_back(region->gameObject()->name());
  }
  for (const char* name : {"DailyQuests Button", "OngoingQuests Button", "WheelOfFortune Button",
                           "AdventCalendarEvent Button", "WeeklyChallengesEvent Button", "EventIslandEvent Button",
                           "CurrencyExchangeEvent Button", "LeaderboardEventIslandEvent Button", "WorldMap Button",
                           "Leaderboard Button"}) {
    EXPECT_NE(std::ranges::find(shown, std::string(name)), shown.end()) << name;
  }
}

TEST_P(HUDOffscreenEnglishTest, EveryButtonShownAtOnceStaysApartAndTappableOnAWideScreen) {
  OpenGame(true);
  ShowEveryButton(*view, clock);
  ExpectEveryButtonApartAndTappable(*view, *renderer, 1280, 720, "hud_every_button_landscape.png");
  ExpectNothingDrawnWithoutAPicture(*view);
}

TEST_P(HUDOffscreenEnglishTest, EveryButtonShownAtOnceStaysApartAndTappableOnATallScreen) {
  UseScreen(720, 1280);
  OpenGame(true);
  ShowEveryButton(*view, clock);
  ExpectEveryButtonApartAndTappable(*view, *renderer, 720, 1280, "hud_every_button_portrait.png");
  ExpectNothingDrawnWithoutAPicture(*view);
}

// A bar with what sticks out of it: the currency's icon on the left, the plus on the right.
std::array<engine::Vector2, 2> BarBounds(const engine::RectTransform* bar) {
  const auto own = bar->GetWorldCorners();
  std::array<engine::Vector2, 2> bounds{engine::Vector2{own[0].x, own[0].y}, engine::Vector2{own[2].x, own[2].y}};
  for (const char* part : {"Icon", "Plus", "Badge"}) {
    const engine::Transform* child = bar->transform()->Find(part);
    if (child == nullptr || !child->gameObject()->activeInHierarchy()) continue;
    const auto corners = child->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    bounds[0] = {std::min(bounds[0].x, corners[0].x), std::min(bounds[0].y, corners[0].y)};
    bounds[1] = {std::max(bounds[1].x, corners[2].x), std::max(bounds[1].y, corners[2].y)};
  }
  return bounds;
}

// The level, the wallet and the city bars: each whole on the screen and clear of every other.
void ExpectTopBarsWholeAndApart(const HUDView& view, float width, float height) {
  const HUDView::SceneObjects& parts = view.Objects();
  std::vector<const engine::RectTransform*> bars{parts.levelView->GetComponent<engine::RectTransform>(),
                                                 parts.cashCurrencyBar->GetComponent<engine::RectTransform>(),
                                                 parts.goldCurrencyBar->GetComponent<engine::RectTransform>(),
                                                 parts.craneBar->GetComponent<engine::RectTransform>()};
  for (const CityStatsBar* bar : parts.cityStatsBars->Bars()) bars.push_back(bar->GetComponent<engine::RectTransform>());
  for (std::size_t i = 0; i < bars.size(); ++i) {
    SCOPED_TRACE(bars[i]->gameObject()->name());
    const auto a = BarBounds(bars[i]);
    EXPECT_GE(a[0].x, 0);
    EXPECT_GE(a[0].y, 0);
    EXPECT_LE(a[1].x, width);
    EXPECT_LE(a[1].y, height);
    for (std::size_t j = i + 1; j < bars.size(); ++j) {
      const auto b = BarBounds(bars[j]);
      EXPECT_FALSE(a[0].x < b[1].x && b[0].x < a[1].x && a[0].y < b[1].y && b[0].y < a[1].y)
          << "overlaps " << bars[j]->gameObject()->name();
    }
  }
}

// A turn of the screen lays the top bar out again, and turning back restores it.
TEST_P(HUDOffscreenEnglishTest, TheTopBarsStayWholeAndApartOnAWideScreenAndAfterItTurns) {
  OpenGame(true);
  ExpectTopBarsWholeAndApart(*view, 1280, 720);
  if (const char* dir = std::getenv("ISLE_HUD_SCREENSHOT_DIR")) renderer->Screenshot(std::string(dir) + "/hud_top_bars_landscape.png");
  const engine::Vector2 wide = view->Objects().goldCurrencyBar->GetComponent<engine::RectTransform>()->anchoredPosition();
  // A new screen draws without the old one's pictures: only the places are checked.
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
    SCOPED_TRACE(width);
    UseScreen(width, height);
    Run(0.2);
    ExpectTopBarsWholeAndApart(*view, static_cast<float>(width), static_cast<float>(height));
  }
  const engine::Vector2 back = view->Objects().goldCurrencyBar->GetComponent<engine::RectTransform>()->anchoredPosition();
  EXPECT_EQ(back.x, wide.x);
  EXPECT_EQ(back.y, wide.y);
}

TEST_P(HUDOffscreenEnglishTest, TheTopBarsStayWholeAndApartOnATallScreen) {
  UseScreen(720, 1280);
  OpenGame(true);
  ExpectTopBarsWholeAndApart(*view, 720, 1280);
  if (const char* dir = std::getenv("ISLE_HUD_SCREENSHOT_DIR")) renderer->Screenshot(std::string(dir) + "/hud_top_bars_portrait.png");
}

// What this build carries: only the features with a model show their buttons.
TEST_P(HUDOffscreenEnglishTest, TheTownShowsOnlyTheButtonsOfBuiltFeatures) {
  OpenGame();
  for (GameFeature feature : GameFeatureFlags::AllFeatures) {
    SCOPED_TRACE(std::string(GameFeatureFlags::Name(feature)));
    const bool built = GameFeatureFlags::Built().IsEnabled(feature);
    EXPECT_EQ(view->FeatureButton(feature)->FeatureEnabled(), built);
    if (!built) {
      EXPECT_FALSE(view->FeatureButton(feature)->Region()->IsEnabled());
    }
  }
  // The crane offer shows only while an offer runs.
  HUDCraneOfferButton* offer = view->Objects().craneOfferButton;
  EXPECT_EQ(offer->Region()->IsEnabled(), offer->CurrentOffer() != nullptr && offer->CurrentOffer()->CanBeShown());
}

// The key deals, daily quests and achievements buttons: hidden until their feature is the next to
// open, then locked with the level it opens at, then tappable with their badges; the daily button
// counts its stars and the time left of the day.
TEST_P(HUDOffscreenEnglishTest, LevelFeatureButtonsShowTheirLockThenTheirBadgesAndStars) {
  OpenGame();
  Game& game = GetGame();
  HUDDailyQuestsButton* daily = view->Objects().dailyQuestsButton;
  HUDOngoingQuestsButton* ongoing = view->Objects().ongoingQuestsButton;
  HUDKeyDealsButton* deals = view->Objects().keyDealsButton;
  ASSERT_NE(daily, nullptr);
  ASSERT_NE(ongoing, nullptr);
  ASSERT_NE(deals, nullptr);
  const std::vector<HUDUnlockableFeatureButton*> buttons{daily, ongoing, deals};
  const auto check = [&](const char* when) {
    for (HUDUnlockableFeatureButton* button : buttons) {
      SCOPED_TRACE(std::string(when) + " " + std::string(GameFeatureFlags::Name(button->Feature())));
      const UnlockableFeatureXPLevelRequirement& requirement = *button->Requirement();
      EXPECT_EQ(button->Region()->IsEnabled(), requirement.IsUnlocked() || requirement.IsNextUnlockableFeature());
      EXPECT_EQ(button->GetLockParts().lockRoot->activeSelf(), !requirement.IsUnlocked());
      EXPECT_EQ(button->Button()->interactable(), requirement.IsUnlocked());
      if (!requirement.IsUnlocked()) {
        EXPECT_EQ(button->GetLockParts().levelText->text(), std::to_string(requirement.UnlockLevel()));
        EXPECT_FALSE(button->GetLockParts().attentionBadge->activeSelf());
      }
    }
  };
  check("at the start");
  // A press on the locked button that shows says what opens there.
  HUDUnlockableFeatureButton* shown = nullptr;
  for (HUDUnlockableFeatureButton* button : buttons) {
    if (button->Region()->IsEnabled() && !button->Requirement()->IsUnlocked()) shown = button;
  }
  ASSERT_NE(shown, nullptr);
  TooltipTitleDescription* tooltip = shown->GetLockParts().tooltip;
  ASSERT_NE(tooltip, nullptr);
  engine::testing::ScriptTap(script, engine::testing::Centre(shown->Button()));
  Run(0.5);
  EXPECT_TRUE(tooltip->displayHandler()->IsVisible());
  EXPECT_EQ(tooltip->titleText()->text(), "Achievements");
  EXPECT_EQ(tooltip->descriptionText()->text(), "Rewards for everything you do in town, level after level.");
  if (const char* dir = std::getenv("ISLE_HUD_SCREENSHOT_DIR")) renderer->Screenshot(std::string(dir) + "/hud_level_locks.png");
  engine::testing::ScriptTap(script, engine::testing::Centre(shown->Button()));
  Run(0.5);
  EXPECT_FALSE(tooltip->displayHandler()->IsVisible());
  const std::int32_t dealsLevel = deals->Requirement()->UnlockLevel();
  for (std::int32_t level = game.XPLevel().Level() + 1; level <= dealsLevel; ++level) {
    game.Balance().EarnCurrencies(Currency::XPCurrency(game.XPLevel().GetXpRequiredForLevel(level) - game.XPLevel().CurrentXP()),
                                  CurrenciesEarnedReason::Unknown);
    testing::CollectReachedLevels(game);
    game.PopupManager().CloseAllPopups(true);
    Run(0.5);
    check(("at level " + std::to_string(level)).c_str());
  }

  ASSERT_TRUE(deals->Requirement()->IsUnlocked());

  // A new selection of deals lights the badge; opening the deals sees them all and puts it out.
  EXPECT_EQ(deals->GetLockParts().attentionBadge->activeSelf(), game.KeyDealsManager().RequiresAttention());
  EXPECT_TRUE(game.KeyDealsManager().RequiresAttention());
  // Pressed, not tapped: the level-up sequence whose popups were put away still holds the input.
  deals->Button()->onClick.Fire();
  Run(0.5);
  EXPECT_TRUE(game.PopupManager().IsPopupRequested<KeyDealsPopupRequest>());
  for (const auto& deal : game.KeyDealsManager().KeyDeals()) deal->OnViewed();
  EXPECT_FALSE(deals->GetLockParts().attentionBadge->activeSelf());
  game.PopupManager().CloseAllPopups(true);
  Run(0.5);

  // One star per daily quest done; the day's time left while some are open.
  DailyQuestsManager& dailyQuests = game.QuestsManager().DailyQuestsManager();
  const std::int64_t done = dailyQuests.AllDailyQuestsQuest().Progress();
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(daily->GetParts().stars[i]->activeSelf(), done > static_cast<std::int64_t>(i)) << i;
  }
  EXPECT_EQ(daily->GetParts().timerRoot->activeSelf(),
            !dailyQuests.AreAllQuestsCompleted() && dailyQuests.EndTimestampUTC().has_value());
  EXPECT_EQ(daily->GetLockParts().attentionBadge->activeSelf(), dailyQuests.RequiresAttention());
  if (const char* dir = std::getenv("ISLE_HUD_SCREENSHOT_DIR")) renderer->Screenshot(std::string(dir) + "/hud_level_features.png");
}

// The achievements button: its cup brims over turning rays while an achievement waits to be collected,
// and the plain cup comes back once it is.
TEST_P(HUDOffscreenEnglishTest, TheAchievementsButtonShowsItsAchievedLookWhileARewardWaits) {
  OpenGame(true);
  Game& game = GetGame();
  ReachLevel(game.QuestsManager().OngoingQuestsManager().UnlockableFeatureLevelRequirement().UnlockLevel());
  HUDOngoingQuestsButton* button = view->Objects().ongoingQuestsButton;
  ASSERT_NE(button, nullptr);
  const HUDOngoingQuestsButton::Parts& parts = button->GetParts();
  ASSERT_NE(parts.icon, nullptr);
  ASSERT_TRUE(button->Requirement()->IsUnlocked());
  OngoingQuestsManager& ongoing = game.QuestsManager().OngoingQuestsManager();
  ASSERT_EQ(ongoing.OngoingQuestsAchievedCount(), 0);
  EXPECT_EQ(parts.icon->sprite().name(), "hud_buttons/OngoingQuests");
  EXPECT_FALSE(parts.shineRoot->activeSelf());

  // Enough roads for the roads achievement.
  Island& island = *game.IslandsManager().Islands().GetIsland(IslandId::IslandA);
  const RoadProperties& road = game.Properties().BuildingPropertiesList().RoadProperties();
  int placed = 0;
  for (std::int32_t u = 0; u < island.IsometricGrid().Size().u && placed < 15; ++u) {
    for (std::int32_t v = 0; v < island.IsometricGrid().Size().v && placed < 15; ++v) {
      if (island.CanPlaceGridObject(GridArea(GridIndex(u, v), road.Size()), road.SurfaceType(), false, nullptr) &&
          island.PlaceRoad(road, GridIndex(u, v), nullptr) != nullptr) {
        ++placed;
      }
    }
  }
  // The offers that queued up meanwhile would hide the display.
  for (int i = 0; i < 3; ++i) {
    game.PopupManager().CloseAllPopups(true);
    Run(1);
  }
  ASSERT_GT(ongoing.OngoingQuestsAchievedCount(), 0);
  EXPECT_TRUE(button->ShowsAchieved());
  EXPECT_EQ(parts.icon->sprite().name(), "hud_buttons/OngoingQuests_Achieved");
  EXPECT_TRUE(parts.shineRoot->activeInHierarchy());
  EXPECT_TRUE(parts.shineTweener->IsPlaying());
  EXPECT_TRUE(button->GetLockParts().attentionBadge->activeSelf());
  if (const char* dir = std::getenv("ISLE_HUD_SCREENSHOT_DIR")) renderer->Screenshot(std::string(dir) + "/hud_achievement_waits.png");

  for (const auto& quest : ongoing.OngoingQuests()) {
    if (quest->State() == QuestState::Achieved) quest->Collect();
  }
  Run(0.5);
  EXPECT_EQ(ongoing.OngoingQuestsAchievedCount(), 0);
  EXPECT_EQ(parts.icon->sprite().name(), "hud_buttons/OngoingQuests");
  EXPECT_FALSE(parts.shineRoot->activeSelf());
  EXPECT_FALSE(button->GetLockParts().attentionBadge->activeSelf());
}

// The leaderboard's button is locked until its level; then a signed-out player's tap asks for the
// sign-in, and closing that without signing in lets the wish go.
TEST_P(HUDOffscreenEnglishTest, TheLeaderboardButtonOpensAtItsLevelAndAsksTheSignedOutToSignIn) {
  OpenGame();
  Game& game = GetGame();
  HUDLeaderboardButton* button = view->Objects().leaderboardButton;
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(view->FeatureButton(GameFeature::Leaderboard), button);
  const UnlockableFeatureXPLevelRequirement& requirement = *button->Requirement();
  ASSERT_FALSE(requirement.IsUnlocked());
  EXPECT_EQ(button->GetLockParts().lockRoot->activeSelf(), true);
  EXPECT_FALSE(button->Button()->interactable());
  ReachLevel(requirement.UnlockLevel());
  ASSERT_TRUE(requirement.IsUnlocked());
  EXPECT_FALSE(button->GetLockParts().lockRoot->activeSelf());
  ASSERT_TRUE(button->Region()->IsEnabled());
  ASSERT_FALSE(game.SocialLoginManager().IsLoggedIn());

  // Pressed, not tapped: the level-up sequence whose popups were put away still holds the input.
  button->Button()->onClick.Fire();
  Run(0.5);
  EXPECT_TRUE(game.PopupManager().IsPopupRequested<LoginPopupRequest>());
  EXPECT_FALSE(game.PopupManager().IsPopupRequested<LeaderboardPopupRequest>());
  if (const char* dir = std::getenv("ISLE_HUD_SCREENSHOT_DIR")) renderer->Screenshot(std::string(dir) + "/hud_leaderboard_sign_in.png");
  game.PopupManager().CloseAllPopups(true);
  Run(0.5);
  EXPECT_FALSE(game.PopupManager().IsPopupRequested<LeaderboardPopupRequest>());
}

// A tap on the level bar opens a balloon with the experience the next level still needs, kept up to
// date as experience lands; its button asks how to earn more and closes it. At the top level it says
// so, without the button.
TEST_P(HUDOffscreenEnglishTest, ATapOnTheLevelBarTellsTheExperienceTheNextLevelNeeds) {
  OpenGame();
  Game& game = GetGame();
  XPNeededTooltip* xp = view->Objects().levelView->gameObject()->GetComponentInChildren<XPNeededTooltip>(true);
  ASSERT_NE(xp, nullptr);
  TooltipDisplayHandler* display = xp->DisplayHandler();
  ASSERT_NE(display, nullptr);
  EXPECT_FALSE(display->IsVisible());
  const auto needed = [&] {
    return Localization::Translate(
        Localization::Format(Localization::Key("xp_needed"), {Localization::Integer(game.XPLevel().GetRemainingXpUntilLevelUp())}));
  };
  ASSERT_GT(game.XPLevel().GetRemainingXpUntilLevelUp(), 1);

  engine::testing::ScriptTap(script, engine::testing::Centre(view->Objects().levelView));
  Run(0.5);
  ASSERT_TRUE(display->IsVisible());
  EXPECT_EQ(Shown(xp->Text()), needed());
  EXPECT_TRUE(xp->ButtonRoot()->activeInHierarchy());
  if (const char* dir = std::getenv("ISLE_HUD_SCREENSHOT_DIR")) renderer->Screenshot(std::string(dir) + "/hud_xp_needed.png");

  // The balloon follows the bar: the text changes when the experience lands, not before.
  const std::string before = Shown(xp->Text());
  game.Balance().EarnCurrencies(Currency::XPCurrency(1), CurrenciesEarnedReason::Unknown,
                                FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
  EXPECT_EQ(Shown(xp->Text()), before);
  Run(2);
  ASSERT_TRUE(display->IsVisible());
  EXPECT_NE(Shown(xp->Text()), before);
  EXPECT_EQ(Shown(xp->Text()), needed());

  engine::testing::ScriptTap(script, engine::testing::Centre(xp->ButtonRoot()->GetComponentInChildren<LumoButton>()));
  Run(0.5);
  EXPECT_TRUE(game.PopupManager().IsPopupRequested<NotEnoughCurrencyPopupRequest>(
      [](const NotEnoughCurrencyPopupRequest& request) { return request.Currency().ToCurrencyType() == CurrencyType::XP; }));
  EXPECT_FALSE(display->IsVisible());
  game.PopupManager().CloseAllPopups(true);
  Run(0.5);

  game.Balance().EarnCurrencies(
      Currency::XPCurrency(game.XPLevel().GetXpRequiredForLevel(game.XPLevel().MaxLevel()) - game.XPLevel().CurrentXP()),
      CurrenciesEarnedReason::Unknown);
  testing::CollectReachedLevels(game);
  game.PopupManager().CloseAllPopups(true);
  Run(0.5);
  ASSERT_TRUE(game.XPLevel().HasReachedMaxLevel());
  // Pressed, not tapped: the level-up sequence holds the display's input.
  display->OnToggleClicked();
  Run(0.5);
  ASSERT_TRUE(display->IsVisible());
  EXPECT_EQ(Shown(xp->Text()), Text("max_level_reached"));
  EXPECT_FALSE(xp->ButtonRoot()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(English, HUDOffscreenEnglishTest, ::testing::Values("en"));

// ISLE_HUD_SCREENSHOT_DIR names a folder for the happiness warning's balloon in each language
// (Filipino for a long title that wraps).
TEST_P(HUDOffscreenTest, TheHappinessWarningReadsInEveryLanguage) {
  OpenGame();
  Satisfy();
  GameState& stats = GetGame().GameState();
  const std::int32_t room = stats.Happiness() - stats.Housing() + 20;
  stats.AddGlobalHousing(room);
  stats.AddGlobalPopulation(room);
  Run(0.2);
  TapBar(0);
  ASSERT_TRUE(tooltip->IsVisible());
  EXPECT_EQ(Shown(tooltip->TitleText()), Text("need_more_happiness_title"));
  EXPECT_EQ(Shown(tooltip->DescriptionText()), Text("need_more_happiness_description"));
  Run(0.5);
  if (const char* dir = std::getenv("ISLE_HUD_SCREENSHOT_DIR")) {
    renderer->Screenshot(std::string(dir) + "/city_stats_tooltip_" + GetParam() + ".png");
  }
  // The balloon is drawn under the bars: its light body between the title and the button.
  const auto corners = tooltip->GetComponent<engine::RectTransform>()->GetWorldCorners();
  const engine::Color32 body = renderer->ReadPixel(static_cast<int>(corners[0].x) + 12,
                                                   static_cast<int>((corners[0].y + corners[1].y) / 2));
  EXPECT_GT(body.r + body.g + body.b, 600);
  // Sliced pictures keep their corners at the size they were drawn: squeezed to fit, a panel's
  // corners swell over the whole panel and its edges turn blocky.
  for (const engine::Image* image : view->GetComponentsInChildren<engine::Image>()) {
    if (image->type() != engine::Image::Type::Sliced || !image->sprite().hasBorder()) continue;
    const engine::Vector4 border = image->sprite().border();
    const engine::Rect rect = image->rectTransform()->rect();
    EXPECT_LE((border.x + border.z) / image->pixelsPerUnit(), rect.width + 0.5f) << image->name();
    EXPECT_LE((border.y + border.w) / image->pixelsPerUnit(), rect.height + 0.5f) << image->name();
  }
}

TEST_P(HUDOffscreenTest, TheCraneCountReadsAsOneFigureInEveryLanguage) {
  OpenGame();
  Run(0.5);
  engine::Transform* bar = view->Objects().craneBar->transform();
  engine::Transform* available = bar->Find("Available");
  engine::Transform* total = bar->Find("Total");
  ASSERT_NE(available, nullptr);
  ASSERT_NE(total, nullptr);
  // The count free ends where the "/total" begins, whichever way the language reads.
  EXPECT_EQ(available->gameObject()->GetComponent<LumoText>()->alignment(), engine::TextAnchor::MiddleRight);
  EXPECT_EQ(total->gameObject()->GetComponent<LumoText>()->alignment(), engine::TextAnchor::MiddleLeft);
  if (const char* dir = std::getenv("ISLE_HUD_SCREENSHOT_DIR")) {
    renderer->Screenshot(std::string(dir) + "/hud_crane_bar_" + GetParam() + ".png");
  }
}

// The video offer's reward reads as its currency, then its amount beside it, from where the language reads.
TEST_P(HUDOffscreenTest, TheVideoOffersAmountStandsBesideItsCurrencyInEveryLanguage) {
  OpenGame();
  Run(0.5);
  const bool rightToLeft = std::string_view(GetParam()) == "ar";
  engine::Transform* reward = view->Objects().videoButton->transform()->Find("Reward");
  ASSERT_NE(reward, nullptr);
  engine::Transform* currency = reward->Find("Currency");
  engine::Transform* amount = reward->Find("Amount");
  ASSERT_NE(currency, nullptr);
  ASSERT_NE(amount, nullptr);
  const auto icon = currency->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
  const auto text = amount->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
  const float iconSize = icon[2].x - icon[0].x;
  // The amount's box starts at the currency's far edge, and its text starts there too.
  if (rightToLeft) {
    EXPECT_NEAR(text[2].x, icon[0].x + 0.1f * iconSize, 1);
    EXPECT_EQ(amount->gameObject()->GetComponent<LumoText>()->alignment(), engine::TextAnchor::MiddleRight);
  } else {
    EXPECT_NEAR(text[0].x, icon[2].x - 0.1f * iconSize, 1);
    EXPECT_EQ(amount->gameObject()->GetComponent<LumoText>()->alignment(), engine::TextAnchor::MiddleLeft);
  }
  if (const char* dir = std::getenv("ISLE_HUD_SCREENSHOT_DIR")) {
    HUDVideoButtonView* button = view->Objects().videoButton;
    button->Objects().currencyView->Initialize(Currency(CurrencyType::Gold, 2));
    button->Objects().currencyView->gameObject()->SetActive(true);
    button->Objects().hudRegion->SetEnabled(true, true);
    Run(0.5);
    renderer->Screenshot(std::string(dir) + "/hud_video_offer_" + GetParam() + ".png");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, HUDOffscreenTest, ::testing::Values("en", "de", "ar", "fil"));

}  // namespace
}  // namespace isle
