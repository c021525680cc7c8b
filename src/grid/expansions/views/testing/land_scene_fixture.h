// A new game's "Game" scene, offscreen, with scripted taps: what the land dialogs' and the expansion
// views' tests share. The kit's styles and the currency looks are registered as the first scene
// registers them for a run.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/new_game_scene.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/testing/kit_styles.h"
#include "src/popups/popup_views/popup.h"
#include "src/popups/popup_views/popup_manager_view.h"

namespace isle::testing {

// Drives the real game scene with a scripted pointer and a clock that moves only when a test plays
// frames. The constructor sets up the global state that the scene needs, namely layers, scenes,
// input source and styles. OpenNewGame then has to run before the tap and popup helpers, because
// it fills the pointers they use. The tap helpers all end in TapAt, which writes a press and a
// release into the script and plays the frames that deliver them.
class LandSceneFixture : public ::testing::Test {
 public:
  LandSceneFixture() {
    engine::SortingLayer::SetLayers({"Ground", "Default", "Buildings", "Overlay"});
    GameScenes::Register();
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    // Polls the input from the clock's loop, so scripted presses advance along with the frames
    // played.
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
    currencyLooks->Initialize();
    frameStyles->Initialize();
    gradients->Initialize();
  }
  ~LandSceneFixture() override {
    // script is a member and goes away after this body, so the global input has to let go of its
    // address first.
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    engine::SortingLayer::SetLayers({"Default"});
  }

  void OpenNewGame() {
    model = LoadNewGameScene(clock, {}, true);
    // Past the first visit's introduction.
    Frames(150);
    // Looked up only after the introduction has played. The island comes from a cast that can give
    // null, so tests assert on it before use.
    view = FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
    island = dynamic_cast<Island*>(model->GetGame()->IslandsManager().CurrentIsland());
    popups = FindInScene<PopupManagerView>(GameScenes::Game);
  }

  // One frame is a thirtieth of a second, so the 150 frames above are five seconds.
  void Frame() { clock.Play(1.0 / 30); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // A tap on the screen point, then a few frames for what it starts.
  void TapAt(engine::Vector2 point) {
    // With the script at frame 10, the press falls on 11 and the release on 12. The four frames
    // played run to 14, which leaves two for the scene to react.
    const int frame = script.frame() + 1;
    script.Press(frame, point).Release(frame + 1, point);
    Frames(4);
  }
  void TapWorld(engine::Vector3 world) {
    // Uses the camera as it stands now, so finish any camera move first.
    const engine::Vector3 screen = view->CameraOperatorView()->CameraToOperate()->WorldToScreenPoint(world);
    TapAt({screen.x, screen.y});
  }
  void TapUI(const engine::Component& component) {
    // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 40) and (300,
    // 80) give (200, 60).
    const auto corners = component.gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  }

  // The open popup of the class; null without one.
  template <class TPopup>
  TPopup* OpenPopup() const {
    for (const auto& request : popups->ShownPopupRequests()) {
      // A request whose popup is null or of another class fails the cast and is passed over.
      if (auto* popup = dynamic_cast<TPopup*>(popups->GetPopup(*request))) return popup;
    }
    return nullptr;
  }

  // Written when the variable names a prefix.
  void Screenshot(engine::FrameRenderer& frames, const char* variable, const std::string& suffix) {
    if (const char* prefix = std::getenv(variable)) {
      frames.RequestScreenshot(std::string(prefix) + suffix + ".png");
      // Plays one more frame so that the requested picture gets drawn. Without the variable no
      // frame is added.
      Frame();
    }
  }

  RecordedServices services;
  KitStyles kit;
  std::unique_ptr<CurrencyViewSettings> currencyLooks = CurrencyViewSettings::Load();
  std::unique_ptr<FrameStyleSettingsAssetCollection> frameStyles = FrameStyleSettingsAssetCollection::Load();
  std::unique_ptr<FrameGradientAssetCollection> gradients = FrameGradientAssetCollection::Load();
  FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  // Declared after the services, the clock and the script, so it is dropped before them.
  std::shared_ptr<Model> model;
  // This and the two pointers below own nothing and stay null until OpenNewGame.
  BaseIslandView* view = nullptr;
  Island* island = nullptr;
  PopupManagerView* popups = nullptr;
};

}  // namespace isle::testing
