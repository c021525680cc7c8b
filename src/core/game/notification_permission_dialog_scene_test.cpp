// The notification permission dialog in the game scene of a new game, drawn offscreen at 1280x720:
// the first daily reward asks, in the player's language, and a tap on yes starts the device's prompt.
// The dialog's picture in each language goes to the test's screenshot folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "sdk/notifications/notification_scheduler_sdk.h"
#include "src/citylife/audio/audio_scene.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup.h"
#include "src/popups/generic_popup/generic_popup_button.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/system_locale.h"
#include "src/core/game/notifications/local_notification_permission_requester.h"

namespace isle {
namespace {

// The offscreen renderer is created at this size, so the saved screenshots are 1280 by 720 pixels.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Owns the whole stage: the recorded services, a clock the test drives by hand, scripted input and
// the requester under test. The constructor sets process-wide state (locale, sorting layers, input
// source), and the destructor puts it back so that later tests start from defaults.
class NotificationPermissionDialogSceneTest : public ::testing::Test {
 public:
  NotificationPermissionDialogSceneTest() {
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
    GameScenes::Register();
    engine::Input::Reset();
    // Input keeps a pointer to the script member, so the destructor has to clear the source before
    // that member goes away.
    engine::Input::SetSource(&script);
    // Input is read only when the clock's loop raises PollEvent, so a scripted tap has no effect
    // until Play runs.
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
  }
  ~NotificationPermissionDialogSceneTest() override {
    // The requester holds references to managers that belong to the model's game, so it goes
    // before the model is released.
    requester.reset();
    if (model != nullptr) model->Release();
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    engine::SortingLayer::SetLayers({"Default"});
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
  }

  // Advances the game in frames of at most a thirtieth of a second: Play(0.05) runs one full frame
  // and one of about 0.017. The 1e-9 limit keeps the rounding left by repeated subtraction from
  // adding an extra, almost empty frame. Zero or less plays nothing.
  void Play(double seconds) {
    for (double left = seconds; left > 1e-9; left -= 1.0 / 30) clock.Play(std::min(left, 1.0 / 30));
  }

  engine::testing::ScreenshotFolder shots;
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  std::shared_ptr<Model> model;
  std::unique_ptr<LocalNotificationPermissionRequester> requester;
  // Stands in for the game's own daily reward event, so the test decides when the trigger fires.
  engine::Event<> dailyReward;
};

TEST_F(NotificationPermissionDialogSceneTest, TheFirstDailyRewardAsksInThePlayersLanguageAndOnlyYesStartsThePrompt) {
  auto renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  engine::Scene active = engine::SceneManager::GetActiveScene();
  AudioScene::Build(active);
  model = testing::LoadNewGameScene(clock, [](Game& game) { testing::CollectReachedLevels(game); });
  Game& game = *model->GetGame();
  Play(6);
  // Closing one startup popup can let the next one open, so popups are closed in rounds with a
  // second between them. The limit of 20 keeps the test from hanging if they never run out.
  for (int i = 0; i < 20 && game.PopupManager().IsShowingPopup(); ++i) {
    game.PopupManager().CloseAllPopups(true);
    Play(1);
  }
  auto* view = testing::FindInScene<PopupManagerView>(GameScenes::Game);
  ASSERT_NE(view, nullptr);

  // A new player each time, so that no cooldown holds the dialog back; the last one says yes.
  const std::vector<LanguageType> languages = {LanguageType::German, LanguageType::Arabic, LanguageType::English};
  // English has to stay last, because languages.back() picks the yes answer. Once permission is
  // allowed the requester ignores its triggers, so a language after it would get no dialog.
  for (LanguageType language : languages) {
    SCOPED_TRACE(static_cast<int>(language));
    // The expected texts are translated under the same culture further down, so it is set before
    // the dialog is built and stays until the next round.
    Localization::SetCulture(language);
    // With empty storage the cooldown defaults to the current moment, which no longer counts as
    // being on cooldown, so the very first event may ask.
    requester = std::make_unique<LocalNotificationPermissionRequester>(
        StorageDictionary(), game.LocalNotificationManager(), game.PopupManager(),
        LocalNotificationPermissionRequester::Sources{.dailyProgressRewardCollected = &dailyReward},
        game.IslandsManager(), clock.clock());
    dailyReward.Fire();
    Play(2);
    auto* dialog = dynamic_cast<GenericPopup*>(view->TopPopup());
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> texts;
    for (const LumoText* text : dialog->gameObject()->GetComponentsInChildren<LumoText>()) texts.push_back(text->text());
    // True only when some label's whole text equals the translation; a label that merely contains
    // it does not match.
    const auto shows = [&texts](const char* key) {
      return std::find(texts.begin(), texts.end(), Localization::Translate(Localization::Key(key))) != texts.end();
    };
    EXPECT_TRUE(shows("settings_notifications"));
    EXPECT_TRUE(shows("notification_permission_request_daily_reward"));
    const std::string name = "notification-permission-" + Localization::CurrentCulture().Identifier() + ".png";
    ASSERT_TRUE(renderer->Screenshot(shots / name));
    const std::vector<GenericPopupButton*> buttons = dialog->gameObject()->GetComponentsInChildren<GenericPopupButton>();
    ASSERT_EQ(buttons.size(), 2u);
    // The first button is yes and the second no, so German and Arabic decline and English accepts.
    GenericPopupButton* answer = language == languages.back() ? buttons[0] : buttons[1];
    ASSERT_NE(answer->ShownButton(), nullptr);
    engine::testing::ScriptTap(script, engine::testing::Centre(answer->ShownButton()));
    Play(2);
    // The scheduler's count runs on across the loop: 0 after German, 0 after Arabic, 1 after
    // English.
    EXPECT_EQ(services.notificationScheduler->PermissionRequests(), language == languages.back() ? 1 : 0);
  }
  EXPECT_EQ(services.notificationScheduler->PermissionState(), sdk::NotificationPermissionState::Allowed);
}

}  // namespace
}  // namespace isle
