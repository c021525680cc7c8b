// The SDKs' screens answer the device's own input, as a phone's system dialogs do: clicks and keys
// pushed into SDL's queue, read by the engine's SDL input source, with no event system of the game's
// (the splash and loading scenes have none), and nothing of the game beneath reacting.
#include "sdk/overlay/system_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/sdl_screen_fixture.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "sdk/consent/ad_consent_sdk.h"
#include "sdk/consent/consent_dialog.h"
#include "sdk/consent/terms_consent_plugin.h"
#include "sdk/consent/tracking_transparency_sdk.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "sdk/purchasing/store_purchase_sheet.h"
#include "sdk/purchasing/testing/recording_store_listener.h"

namespace sdk {
namespace {

// What the game's own code would see of the frame: a press, a key or a finger.
class InputProbe : public engine::Component {
 public:
  // Frames in which the game saw input; a frame with both a press and a key counts once.
  int seen = 0;

 protected:
  void Update() override {
    // Asks through the calls game code uses, not the device state that SystemScreen reads, so a
    // screen that holds the input should leave the count unchanged.
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
        engine::Input::touchCount() > 0) {
      ++seen;
    }
  }
};

engine::Button* ButtonNamed(const engine::GameObject* screen, const std::string& name) {
  // Accepts null, so the result of a screen that has gone can be passed straight in. The first
  // button with the name wins.
  if (screen == nullptr) return nullptr;
  for (engine::Button* button : screen->GetComponentsInChildren<engine::Button>()) {
    if (button->name() == name) return button;
  }
  return nullptr;
}

// Each opener below creates its SDK, makes the call that brings up the screen and returns a way to
// look the screen up. The consent, tracking and video callbacks write their outcome into one
// string, while the store reports through its listener, so Answer picks the source by opener.
class SystemScreenTest : public engine::testing::SdlScreenFixture {
 public:
  static constexpr const char* kGold = "com.isletown.gold.pack1";

  // One of the SDKs' screens, brought up by the call a game makes.
  struct Screen {
    // A function and not a pointer, because the screen goes once it is answered: asking the SDK
    // again then gives null where a kept pointer would dangle.
    std::function<engine::GameObject*()> shown;  // the screen while it is up, else null
  };

 protected:
  void SetUp() override {
    SdlScreenFixture::SetUp();
    // Set before any SDK is created, so what they store under the data path lands in the temporary
    // folder.
    engine::Application::SetPersistentDataPath(folder.path());
    probe = engine::GameObject::Create("Game")->AddComponent<InputProbe>();
  }
  void TearDown() override {
    // The store and the video SDK are released while the engine fixture is still up, before the
    // base class tears it down.
    store.reset();
    videos.reset();
    engine::Application::SetPersistentDataPath({});
    SdlScreenFixture::TearDown();
  }


 public:
  Screen Terms() {
    terms = std::make_unique<LocalTermsConsentPlugin>();
    // An opener that does nothing keeps the test from leaving for a browser.
    terms->SetTermsOpener([](std::string_view) {});
    terms->ShowConsentDialog({"Important", "By choosing Accept you agree.", "Terms of Service", "Accept"},
                             [this](std::string answer) { answered = "terms " + answer; });
    return {[this] { return terms->Dialog() != nullptr ? terms->Dialog()->gameObject() : nullptr; }};
  }
  Screen Tracking() {
    tracking = std::make_unique<LocalTrackingTransparencySdk>();
    tracking->RequestTrackingAuthorization([this](TrackingStatus status) {
      // Any status other than Authorized reads as denied.
      answered = status == TrackingStatus::Authorized ? "tracking allowed" : "tracking denied";
    });
    return {[this] { return tracking->Prompt() != nullptr ? tracking->Prompt()->gameObject() : nullptr; }};
  }
  Screen AdConsent() {
    ads = std::make_unique<LocalAdConsentSdk>();
    ads->RequestConsentInfoUpdate(false, nullptr);
    ads->LoadAndShowConsentFormIfRequired([this](std::optional<FormError> error) {
      // The callback's error only tells whether the form worked; what the player chose is read
      // from CanRequestAds.
      answered = error ? "ad consent failed" : (ads->CanRequestAds() ? "ads consented" : "ads refused");
    });
    return {[this] { return ads->Form() != nullptr ? ads->Form()->gameObject() : nullptr; }};
  }
  Screen StoreSheet() {
    LocalStoreSettings settings;
    settings.answerDelaySeconds = 0;
    // With the sheet on, the purchase waits for a click or the back key, which is what these tests
    // provide.
    settings.confirmationSheet = true;
    store = std::make_shared<LocalPurchasingSdk>(settings);
    store->Initialize(listener, {{kGold, StoreProductType::Consumable}});
    // Gives the store time to finish initialising before the purchase is started.
    Run(2);
    store->InitiatePurchase(kGold);
    return {[this] { return store->Sheet() != nullptr ? store->Sheet()->gameObject() : nullptr; }};
  }
  Screen Video() {
    LocalVideoSettings settings;
    settings.overlay = true;
    // Far longer than the few steps a test runs, so the video cannot end by itself and closing it
    // counts as skipping.
    settings.durationSeconds = 30;
    settings.loadSeconds = 0;
    videos = std::make_shared<LocalRewardedVideoSdk>(settings);
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(videos->Show("placement", [this](bool watched) { answered = watched ? "video watched" : "video skipped"; }));
    return {[this] { return videos->Overlay(); }};
  }

 protected:
  using Show = Screen (SystemScreenTest::*)();
  // A screen brought up afresh, nothing answered or remembered yet.
  Screen Open(Show show) {
    // An answer stored by an earlier case could keep the next screen from appearing, so the stored
    // state and the last answer are both cleared. The listener is not, so a test should open the
    // store sheet once.
    std::filesystem::remove_all(folder.path() / "platform");
    answered.clear();
    Screen screen = (this->*show)();
    Run(3);
    return screen;
  }
  // What the screen's SDK has answered; for the store, what became of the purchase.
  std::string Answer(Show show) const { return show == &SystemScreenTest::StoreSheet ? Purchase() : answered; }
  std::string Purchase() const {
    // A delivered purchase takes precedence over a failure; an empty result means that neither has
    // happened yet.
    if (!listener.delivered.empty()) return "bought";
    if (!listener.failed.empty()) return listener.failed.back().second == PurchaseFailureReason::UserCancelled ? "cancelled" : "failed";
    return "";
  }

  engine::testing::TempFolder folder;
  InputProbe* probe = nullptr;
  std::string answered;
  std::unique_ptr<LocalTermsConsentPlugin> terms;
  std::unique_ptr<LocalTrackingTransparencySdk> tracking;
  std::unique_ptr<LocalAdConsentSdk> ads;
  testing::RecordingStoreListener listener;
  std::shared_ptr<LocalPurchasingSdk> store;
  std::shared_ptr<LocalRewardedVideoSdk> videos;
};

TEST_F(SystemScreenTest, EveryScreenAnswersAClickWithNoEventSystemOfTheGames) {
  struct Case {
    const char* name;
    // A pointer to an opener lets the table name the screen while the loop opens it on the running
    // fixture.
    Screen (SystemScreenTest::*show)();
    const char* button;
    const char* answer;  // the SDK's answer, or the store's purchase
  };
  const Case cases[] = {
      {"terms", &SystemScreenTest::Terms, "Button 1", "terms true"},
      {"tracking", &SystemScreenTest::Tracking, "Button 1", "tracking allowed"},
      {"ad consent", &SystemScreenTest::AdConsent, "Button 1", "ads consented"},
      {"store sheet", &SystemScreenTest::StoreSheet, "Buy", "bought"},
      {"video", &SystemScreenTest::Video, "Close", "video skipped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Screen screen = Open(c.show);
    // Ends the whole test and not just this case, since the click below needs a screen.
    ASSERT_NE(screen.shown(), nullptr);
    EXPECT_TRUE(engine::Input::systemScreenUp());
    Click(ButtonNamed(screen.shown(), c.button));
    Run(3);
    // The lookup goes back to the SDK, so null here means that it has let go of its screen.
    EXPECT_EQ(screen.shown(), nullptr) << "the screen is answered and goes";
    EXPECT_EQ(Answer(c.show), c.answer);
    // Each case must give the input back, otherwise the next one would start with it still held.
    EXPECT_FALSE(engine::Input::systemScreenUp());
    // The count is not reset between cases, so a leak in one also fails those after it; the first
    // failing trace names the culprit.
    EXPECT_EQ(probe->seen, 0) << "the game saw the screen's input";
  }
}

TEST_F(SystemScreenTest, TheBackKeyClosesAScreenThatHasACloseAndOnlyThat) {
  struct Case {
    const char* name;
    Screen (SystemScreenTest::*show)();
    // The one value serves two checks: "cancelled" expects that answer and a closed screen, while
    // an empty text expects no answer and a screen still up.
    const char* answer;  // empty: the screen has no close and stays
  };
  const Case cases[] = {
      {"terms", &SystemScreenTest::Terms, "terms false"},
      {"first ad consent", &SystemScreenTest::AdConsent, ""},
      {"store sheet", &SystemScreenTest::StoreSheet, "cancelled"},
      {"video", &SystemScreenTest::Video, "video skipped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Screen screen = Open(c.show);
    ASSERT_NE(screen.shown(), nullptr);
    PressKey(SDLK_ESCAPE);
    Run(2);
    EXPECT_EQ(Answer(c.show), c.answer);
    EXPECT_EQ(screen.shown() == nullptr, *c.answer != '\0');
    EXPECT_EQ(probe->seen, 0) << "the game heard the back key";
    // A screen without a close is still up here and is answered by its button, so that it does not
    // lie over the next case.
    if (screen.shown() != nullptr) Click(ButtonNamed(screen.shown(), "Button 0"));
  }
}

TEST_F(SystemScreenTest, TheGameBeneathGetsNothingWhileAScreenIsUpAndItsInputBackAfter) {
  // A game scene of its own: an event system and a button where the dialog's backdrop will lie.
  engine::GameObject* system = engine::GameObject::Create("EventSystem");
  // Unlike the screens' own, this input module is not told to read the device, so it depends on
  // what the engine lets the game see.
  system->AddComponent<engine::EventSystem>();
  system->AddComponent<engine::PointerInputModule>();
  engine::RectTransform* canvas = engine::RectTransform::Create("Game Canvas");
  canvas->gameObject()->AddComponent<engine::Canvas>();
  canvas->gameObject()->AddComponent<engine::GraphicRaycaster>();
  engine::RectTransform* rect = engine::RectTransform::Create("Game Button", canvas);
  // Anchored by its lower left corner, the button covers 20 to 220 across and 20 to 140 up, well
  // inside the area the backdrop will fill.
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({200, 120});
  rect->SetAnchoredPosition({20, 20});
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetRaycastTarget(true);
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  int clicks = 0;
  button->onClick.Add([&clicks] { ++clicks; });
  Run(2);
  Click(button);
  ASSERT_EQ(clicks, 1) << "the game's button answers before any screen";
  // The click above was meant to reach the game and was counted, so the count starts afresh before
  // the screen opens.
  probe->seen = 0;

  const Screen screen = Terms();
  Run(3);
  ASSERT_NE(screen.shown(), nullptr);
  // Aims at the game's button, but the backdrop now lies over it and takes the click.
  Click(button);
  PressKey(SDLK_TAB);
  EXPECT_EQ(clicks, 1) << "a click on the backdrop reached the game";
  EXPECT_EQ(probe->seen, 0);
  Click(ButtonNamed(screen.shown(), "Button 1"));
  // Lets the screen go and release the input before the game's button is tried again.
  Run(2);
  EXPECT_EQ(answered, "terms true");

  Click(button);
  // Exactly one more than before: the click made under the screen is lost, not delivered late.
  EXPECT_EQ(clicks, 2) << "the game has its input back";
  EXPECT_GT(probe->seen, 0);
}

}  // namespace
}  // namespace sdk
