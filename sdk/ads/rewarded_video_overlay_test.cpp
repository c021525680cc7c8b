// The desktop network's video overlay, driven by scripted taps on a 1280x720 offscreen screen.
// ISLE_SDK_SCREENSHOT names a prefix for the frame of a video playing.
#include "sdk/ads/rewarded_video_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/ui/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/text.h"
#include "engine/ui/testing/screen_fixture.h"
#include "engine/ui/testing/taps.h"
#include "sdk/ads/rewarded_video_sdk.h"

namespace sdk {
namespace {

// The fixture supplies the screen. Tests advance frames with Run and press with Tap, so here a
// video ends by its own countdown, its failure or its close button, not through FinishShowing.
class RewardedVideoOverlayTest : public engine::testing::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Taps reach the overlay's close button through these two components, so they must exist
    // before a test taps.
    engine::GameObject* system = engine::GameObject::Create("EventSystem");
    system->AddComponent<engine::EventSystem>();
    system->AddComponent<engine::PointerInputModule>();
  }

  // A draw fails a video only when it is below the chance, so the default of 0 fails none. The
  // fixed seed gives the network its own generator instead of the shared one.
  static LocalVideoSettings Settings(double failureChance = 0) {
    LocalVideoSettings settings;
    settings.overlay = true;
    settings.durationSeconds = 5;
    settings.loadSeconds = 2;
    settings.failureChance = failureChance;
    settings.seed = 11;
    return settings;
  }

  // Counts 60 frames to the second. The added half rounds to the nearest frame, so 1.7 - 1.5
  // seconds gives 12 frames even if the product comes out just under 12.
  void Seconds(double seconds) { Run(static_cast<int>(seconds * 60 + 0.5)); }

  // The loop returns on its first pass: the first button under the overlay is taken as the close
  // button. Null when no overlay is up.
  const engine::Component* CloseButton(LocalRewardedVideoSdk& videos) {
    engine::GameObject* overlay = videos.Overlay();
    if (overlay == nullptr) return nullptr;
    for (engine::Button* button : overlay->GetComponentsInChildren<engine::Button>()) return button;
    return nullptr;
  }

  // Holds one entry for each completion call, so its size shows a double answer and its values
  // show the outcome.
  std::vector<bool> answers;
  LocalRewardedVideoSdk::Completion Record() {
    return [this](bool watched) { answers.push_back(watched); };
  }
};

TEST_F(RewardedVideoOverlayTest, AVideoEndsInOneAnswerAndTheNextLoadsAfterIt) {
  struct Case {
    const char* name;
    double failureChance;
    double closeAfter;  // negative: never closed
    double answeredBy;  // seconds of play by which the answer has come
    bool watched;
  };
  // With 5 seconds of play, the first case needs the whole countdown. The failing one reports
  // after min(1, 5) = 1 second, so 1.1 is enough.
  const Case cases[] = {
      {"watched to the end", 0, -1, 5.1, true},
      {"closed early is skipped", 0, 1.5, 1.7, false},
      {"a failing video", 1, -1, 1.1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    // A new network for each case, so the load wait after the previous video does not carry over.
    auto videos = std::make_shared<LocalRewardedVideoSdk>(Settings(c.failureChance));
    ASSERT_TRUE(videos->IsReady());
    ASSERT_TRUE(videos->Show("placement", Record()));
    EXPECT_FALSE(videos->IsReady());
    // The refused call must not keep its completion; the final count of one answer checks that
    // too.
    EXPECT_FALSE(videos->Show("second", Record()));
    ASSERT_NE(videos->Overlay(), nullptr);
    if (c.closeAfter >= 0) {
      Seconds(c.closeAfter);
      EXPECT_TRUE(answers.empty());
      Tap(CloseButton(*videos));
    }
    // A closeAfter of -1 counts as 0 here, so that case runs the full 5.1 seconds, while the
    // closed one runs only the 0.2 left after the tap.
    Seconds(c.answeredBy - std::max(0.0, c.closeAfter));
    EXPECT_EQ(answers, std::vector<bool>{c.watched});
    Seconds(0.1);
    EXPECT_EQ(videos->Overlay(), nullptr);
    EXPECT_FALSE(videos->IsShowing());
    // Nothing answers twice, and a late FinishShowing has nothing to close.
    Seconds(1);
    EXPECT_FALSE(videos->FinishShowing());
    EXPECT_EQ(answers.size(), 1u);
  }
}

TEST_F(RewardedVideoOverlayTest, TheNextVideoIsReadyOnlyOnceLoaded) {
  auto videos = std::make_shared<LocalRewardedVideoSdk>(Settings());
  ASSERT_TRUE(videos->Show("first", Record()));
  Seconds(0.2);
  Tap(CloseButton(*videos));
  ASSERT_EQ(answers, std::vector<bool>{false});
  // The 2 second load is counted from the close, not from the start of the video, so the 2.1
  // seconds below are enough.
  EXPECT_FALSE(videos->IsReady());
  EXPECT_FALSE(videos->Show("too soon", Record()));
  Seconds(2.1);
  EXPECT_TRUE(videos->IsReady());
  EXPECT_TRUE(videos->Show("second", Record()));
}

TEST_F(RewardedVideoOverlayTest, OneSeedFailsTheSameVideos) {
  // Each call builds a network whose generator starts again from the seed, so equal seeds must
  // give equal answers. A failure comes at min(1, 1) = 1 second, so either outcome is in before
  // the 1.2 seconds pass, and with no load time the next Show succeeds.
  auto outcomes = [this](std::int32_t seed) {
    LocalVideoSettings settings = Settings(0.5);
    settings.durationSeconds = 1;
    settings.loadSeconds = 0;
    settings.seed = seed;
    auto videos = std::make_shared<LocalRewardedVideoSdk>(settings);
    answers.clear();
    for (int i = 0; i < 8; ++i) {
      EXPECT_TRUE(videos->Show("placement", Record()));
      Seconds(1.2);
    }
    return answers;
  };
  const std::vector<bool> first = outcomes(3);
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(outcomes(3), first);
  // Both outcomes must occur among the eight, or two equal runs would say nothing about the
  // failure draw.
  EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
}

TEST_F(RewardedVideoOverlayTest, ShowsTheCountdownOverTheGame) {
  auto videos = std::make_shared<LocalRewardedVideoSdk>(Settings());
  ASSERT_TRUE(videos->Show("placement", Record()));
  Seconds(2.2);
  std::optional<std::string> countdown;
  // Keeps the last text found, so the countdown has to be the last Text under the overlay. After
  // 2.2 of 5 seconds, 2.8 remain and it reads 3.
  for (engine::Text* text : videos->Overlay()->GetComponentsInChildren<engine::Text>()) countdown = text->text();
  EXPECT_EQ(countdown, "3");
  // The backdrop darkens the whole screen.
  const engine::Color32 edge = renderer->ReadPixel(2, 360);
  EXPECT_LT(edge.r + edge.g + edge.b, 60);
  if (const char* prefix = std::getenv("ISLE_SDK_SCREENSHOT")) {
    frames->RequestScreenshot(std::string(prefix) + "-video.png");
    Run(1);
  }
}

TEST_F(RewardedVideoOverlayTest, ANetworkGoneMidVideoLeavesNoOverlayAndNoAnswer) {
  auto videos = std::make_shared<LocalRewardedVideoSdk>(Settings());
  ASSERT_TRUE(videos->Show("placement", Record()));
  Seconds(1);
  // A reference rather than a raw pointer, so it can be asked after the object is destroyed.
  const engine::ObjectRef<engine::GameObject> overlay = videos->Overlay();
  // Drops the only owner mid-video. The destructor detaches and destroys the overlay and never
  // calls the completion.
  videos.reset();
  Seconds(2);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(overlay.get(), nullptr);
}

}  // namespace
}  // namespace sdk
