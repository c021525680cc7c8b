// The game's scene with the sample's event island, for tests that fly there: the offscreen frames,
// scripted taps, the event's help and its play button, and the player's arrival on the island. The
// island's introduction is quit on arrival unless a test keeps it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/taps.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/eventislands/event_island_event_manager.h"
#include "src/eventislands/testing/sample_event_island.h"
#include "src/eventislands/views/event_island_event_view.h"
#include "src/eventislands/views/event_island_view.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/testing/kit_styles.h"
#include "src/popups/info_panels_popup/info_panels_popup.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"
#include "src/tutorials/model/features/event_island_classic_profit_tutorial.h"
#include "src/tutorials/model/tutorial_manager.h"

namespace isle::testing {

class EventIslandSceneFixture : public ::testing::Test {
 protected:
  EventIslandSceneFixture() {
    engine::Random::InitState(5);
    // The game's drawing layers, as the application declares them.
    engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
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
  ~EventIslandSceneFixture() override {
    if (model) model->Release();
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    SystemLocale::ResetForTests();
    Localization::ResetForTests();
    engine::SortingLayer::SetLayers({"Default"});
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
        // The event's introduction begins on arrival; most tests play the island without it.
        if (!keepIntroduction && dynamic_cast<EventIslandEventClassicProfitTutorial*>(GetGame().TutorialManager().ActiveTutorial())) {
          GetGame().TutorialManager().QuitTutorial();
          Run(0.5);
        }
        return view;
      }
    }
    return nullptr;
  }
  Game& GetGame() { return *model->GetGame(); }
  template <class T>
  T* ShownPopup() {
    auto* view = FindInScene<PopupManagerView>(GameScenes::Game);
    return view != nullptr ? dynamic_cast<T*>(view->TopPopup()) : nullptr;
  }
  // The event's help, which shows by itself once the first visit's introduction let go, or else
  // on the event's button; null when neither came.
  InfoPanelsPopup* WaitForTheHelp(EventIslandEventView& eventView) {
    const auto buttonShown = [&eventView] { return eventView.EventButton()->gameObject()->activeInHierarchy(); };
    for (int i = 0; i < 120 && ShownPopup<InfoPanelsPopup>() == nullptr && !buttonShown(); ++i) Run(0.5);
    if (ShownPopup<InfoPanelsPopup>() == nullptr && buttonShown()) {
      Tap(eventView.EventButton());
      Run(1);
    }
    return ShownPopup<InfoPanelsPopup>();
  }
  // The help's play button flies the player to the event's island.
  EventIslandView* FlyToTheEventsIsland(EventIslandEventView& eventView) {
    InfoPanelsPopup* help = WaitForTheHelp(eventView);
    if (help == nullptr) return nullptr;
    Tap(help->GetParts().button);
    return RunUntilShown<EventIslandView>();
  }
  // A new game with the sample's event island, the player flown there; null when it did not go so.
  EventIslandView* StartOnTheEventsIsland(const testing::SampleEventIsland& sample) {
    model = testing::LoadNewGameScene(clock, [this, &sample](Game& game) {
      ASSERT_TRUE(sample.AddTo(game, clock.clock(), 72));
    }, true);
    Run(1);
    auto* eventView = FindInScene<EventIslandEventView>(GameScenes::Game);
    if (GetGame().EventIslandEventManager().CurrentEventIslandEvent() == nullptr || eventView == nullptr) return nullptr;
    return FlyToTheEventsIsland(*eventView);
  }
  // The island's introduction stays for the test to play.
  bool keepIntroduction = false;

  isle::testing::KitStyles styles;
  std::unique_ptr<CurrencyViewSettings> currencyViews = CurrencyViewSettings::Load();
  isle::testing::RecordedServices services;
  isle::testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  engine::testing::ScreenshotFolder shots;
  std::shared_ptr<Model> model;
};

}  // namespace isle::testing
