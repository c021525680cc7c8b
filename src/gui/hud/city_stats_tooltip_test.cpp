// The city bars' tooltip in a running town: taps cycle a bar's tooltips, a new top warning pops up
// by itself, and its button opens the shop on the building kind that helps. Pictures in English,
// German and Arabic.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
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
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/city_stats_bars.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

using testing::FindInScene;

class CityStatsTooltipTest : public ::testing::TestWithParam<const char*> {
 public:
  CityStatsTooltipTest() {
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
  ~CityStatsTooltipTest() override {
    if (model) model->Release();
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    SystemLocale::ResetForTests();
    Localization::ResetForTests();
  }

  void OpenGame() {
    clock.Start();
    model = std::make_shared<Model>(clock.clock());
    model->StartGame();
    Loader::LoadScene(std::make_shared<GameSceneRequest>(model));
    testing::StepUntilIdle(clock);
    view = FindInScene<HUDView>(GameScenes::Game);
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 200; ++i) clock.Play(1.0 / 30);
    tooltip = FindInScene<CityStatsBarTooltip>(GameScenes::Game);
    ASSERT_NE(tooltip, nullptr);
  }
  Game& GetGame() { return *model->GetGame(); }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) clock.Play(1.0 / 30);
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

using CityStatsTooltipEnglishTest = CityStatsTooltipTest;

// A bar without a warning shows what it is about, then closes; a new warning pops up by itself
// once, and a tap then walks warning, description, closed.
TEST_P(CityStatsTooltipEnglishTest, TapsCycleABarsTooltipsAndANewWarningPopsUpOnce) {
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
TEST_P(CityStatsTooltipEnglishTest, TheWarningsButtonOpensTheShopOnTheBuildingKindThatHelps) {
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

INSTANTIATE_TEST_SUITE_P(English, CityStatsTooltipEnglishTest, ::testing::Values("en"));

// ISLE_HUD_SCREENSHOT_DIR names a folder for the happiness warning's balloon in each language.
TEST_P(CityStatsTooltipTest, TheHappinessWarningReadsInEveryLanguage) {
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
}

INSTANTIATE_TEST_SUITE_P(Languages, CityStatsTooltipTest, ::testing::Values("en", "de", "ar"));

}  // namespace
}  // namespace isle
