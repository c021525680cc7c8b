// The event island in the game's scene, driven by taps: the event's button on the town's display
// flies the player to the island, whose own display stands in for the town's; a building bought
// there pays the event's cash, never the town's; the display's home button flies back.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/wallet/balance.h"
#include "src/eventislands/event_island_event_manager.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/island/event_island_building.h"
#include "src/eventislands/testing/sample_event_island.h"
#include "src/eventislands/views/event_island_event_view.h"
#include "src/eventislands/views/event_island_hud_view.h"
#include "src/eventislands/views/event_island_view.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/event_island_opener.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

using testing::FindInScene;

class EventIslandSceneTest : public ::testing::Test {
 protected:
  EventIslandSceneTest() {
    engine::Random::InitState(5);
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    GameScenes::Register();
    currencyViews->Initialize();
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
  }
  ~EventIslandSceneTest() override {
    if (model) model->Release();
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    SystemLocale::ResetForTests();
    Localization::ResetForTests();
  }

  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) clock.Play(1.0 / 30);
  }
  void Tap(const engine::Component* component) {
    engine::testing::ScriptTap(script, engine::testing::Centre(component));
    Run(0.3);
  }
  // Frames until the island of the kind asked stands and the cover has lifted.
  template <class TView>
  TView* RunUntilShown() {
    for (int i = 0; i < 600; ++i) {
      clock.Play(1.0 / 30);
      auto* islands = FindInScene<IslandsManagerView>(GameScenes::Game);
      auto* overworld = FindInScene<OverworldManagerView>(GameScenes::Game);
      auto* view = islands != nullptr ? dynamic_cast<TView*>(islands->CurrentIslandView()) : nullptr;
      if (view != nullptr && !islands->IsLoading() && overworld != nullptr && !overworld->IsLoading()) {
        Run(0.5);
        return view;
      }
    }
    return nullptr;
  }
  Game& GetGame() { return *model->GetGame(); }
  static std::string Shown(const LumoText* text) {
    return text != nullptr && text->gameObject()->activeInHierarchy() ? text->text() : std::string();
  }

  testing::KitStyles styles;
  std::unique_ptr<CurrencyViewSettings> currencyViews = CurrencyViewSettings::Load();
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  engine::testing::ScreenshotFolder shots;
  std::shared_ptr<Model> model;
};

TEST_F(EventIslandSceneTest, TheEventsButtonFliesToTheIslandWhoseDisplayShowsItsCashAndTheHomeButtonFliesBack) {
  model = testing::LoadNewGameScene(clock, [this](Game& game) {
    ASSERT_TRUE(testing::SampleEventIsland().AddTo(game, clock.clock(), 72));
  }, true);
  Run(1);
  Game& game = GetGame();
  EventIslandEvent* event = game.EventIslandEventManager().CurrentEventIslandEvent();
  ASSERT_NE(event, nullptr);
  auto* hud = FindInScene<HUDView>(GameScenes::Game);
  auto* eventView = FindInScene<EventIslandEventView>(GameScenes::Game);
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(eventView, nullptr);
  ASSERT_NE(eventView->EventButton(), nullptr);
  // The first visit's introduction holds the display for a while.
  for (int i = 0; i < 120 && !eventView->EventButton()->gameObject()->activeInHierarchy(); ++i) Run(0.5);
  ASSERT_TRUE(eventView->EventButton()->gameObject()->activeInHierarchy()) << "the event shows its button at home";
  EventIslandHUDView* eventHud = eventView->HUDInstance();
  ASSERT_NE(eventHud, nullptr);
  EXPECT_FALSE(eventHud->gameObject()->activeSelf());
  const std::int64_t townCash = game.Balance().GetValue(CurrencyType::Cash);
  Run(1);
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-button-at-home.png"));

  Tap(eventView->EventButton());
  auto* islandView = RunUntilShown<EventIslandView>();
  ASSERT_NE(islandView, nullptr) << "the player flew to the event's island";
  EXPECT_EQ(islandView->EventIsland(), EventIslandOpener::IslandOf(*event));
  EXPECT_FALSE(hud->gameObject()->activeSelf()) << "the town's display stands back";
  ASSERT_TRUE(eventHud->gameObject()->activeSelf());
  EXPECT_EQ(Shown(eventHud->Objects().titleLabel), Localization::Translate(Localization::Key("event_island_spring_title")));
  EXPECT_NE(Shown(eventHud->Objects().titleLabel), "");
  CurrencyBarView* cash = eventHud->Objects().cashBar->BarView();
  EXPECT_EQ(cash->CurrencyType(), CurrencyType::EventIsland_Currency1);
  const std::int64_t start = game.Balance().GetValue(CurrencyType::EventIsland_Currency1);
  EXPECT_EQ(start, 300) << "the start reward was paid";
  EXPECT_EQ(cash->EndValue(), engine::Decimal(start));
  EXPECT_TRUE(eventHud->Objects().warehouseBadge->activeSelf()) << "the start building waits in the warehouse";
  EXPECT_EQ(Shown(eventHud->Objects().warehouseCount), "1");
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-hud.png"));

  // A cottage bought on the island: its price, then its reward, in the event's cash.
  EventIsland& island = *islandView->EventIsland();
  const auto* cottage = event->EventProperties().BuildingPropertiesList().GetBuildingProperties("springCottage");
  ASSERT_NE(cottage, nullptr);
  std::optional<GridArea> area;
  for (int x = 0; x < 56 && !area; ++x) {
    for (int y = 0; y < 48 && !area; ++y) {
      const GridArea at({x, y}, cottage->Size());
      if (island.CanPlaceBuilding(*cottage, at, cottage->SurfaceType(), nullptr)) area = at;
    }
  }
  ASSERT_TRUE(area.has_value()) << "the island has room";
  IIslandBuilding* bought = nullptr;
  island.BuyBuilding(*cottage, *area, {.Cost = cottage->BaseConstructionCost(), .Instant = true},
                     [&bought](IIslandBuilding* building) { bought = building; });
  Run(1);
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::EventIsland_Currency1), start - 80);
  auto* building = dynamic_cast<EventIslandBuilding*>(bought);
  ASSERT_NE(building, nullptr);
  building->OnPressed();
  Run(3);
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::EventIsland_Currency1), start - 80 + 20)
      << "the cottage's construction reward is the event's cash";
  EXPECT_EQ(cash->EndValue(), engine::Decimal(start - 60)) << "the bar follows the wallet";
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Cash), townCash) << "the town's cash is untouched";
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-built.png"));

  Tap(eventHud->Objects().worldMapButton);
  ASSERT_NE(RunUntilShown<IslandView>(), nullptr) << "the home button flew back";
  EXPECT_EQ(game.IslandsManager().CurrentIsland()->IslandId(), IslandId::IslandA);
  EXPECT_TRUE(hud->gameObject()->activeSelf());
  EXPECT_FALSE(eventHud->gameObject()->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-back-home.png"));
}

}  // namespace
}  // namespace isle
