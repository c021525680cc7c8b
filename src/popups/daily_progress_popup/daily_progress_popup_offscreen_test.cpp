// The daily-progress strip as a player meets it: the first day with its reward to collect and no
// way out but collecting, the dialog that doubles it, and a later day on which the next reward is
// still ahead and the strip says how many days are left. Screenshots go to the screenshot folder as
// daily-progress-*.png.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/ui/testing/taps.h"
#include "src/backend/world_map/cinematic_effect.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/daily_progress/daily_progress_manager.h"
#include "src/economy/daily_progress/daily_progress_properties.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup.h"
#include "src/popups/daily_progress_popup/daily_progress_popup.h"
#include "src/popups/daily_progress_popup/daily_progress_popup_builder.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/testing/offscreen_popups_fixture.h"

namespace isle {
namespace {

class DailyProgressPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  explicit DailyProgressPopupOffscreenTest(int width = kWidth, int height = kHeight) {
    if (width != kWidth || height != kHeight) UseScreen(width, height);
    auto style = std::make_shared<const PopupStyle>(PopupStyle::Load());
    std::vector<PopupManagerView::PopupTemplate> templates = popup_builders::RewardPopupTemplates(style);
    templates.push_back(popup_builders::DailyProgressPopupTemplate(style));
    Build(std::move(templates));
  }

  DailyProgressManager& Daily() { return game->DailyProgressManager(); }
  // Up to the feature's level, collecting every level on the way: the first counted day begins.
  void Unlock() {
    const std::int32_t level = Daily().LevelRequirement().UnlockLevel();
    game->Balance().EarnCurrencies(Currency(CurrencyType::XP, game->XPLevel().GetXpRequiredForLevel(level)),
                                   CurrenciesEarnedReason::Unknown);
    for (int l = game->XPLevel().LastRewardedLevel() + 1; l <= level; ++l) {
      game->XPLevel().EarnLevelUpReward(l, {});
      // A level may first offer its video bonus; the player declines it.
      for (int i = 0; i < 20 && game->XPLevel().LastRewardedLevel() < l; ++i) {
        if (view->TopPopup() != nullptr) game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
        Run(5);
      }
    }
  }
  DailyProgressPopup* Popup() const { return Shown<DailyProgressPopup>(); }
  // The popups the level-ups queued are closed until the strip is on top.
  DailyProgressPopup* WaitForStrip() {
    for (int i = 0; i < 30 && Popup() == nullptr; ++i) {
      if (view->TopPopup() != nullptr) game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
      Run(10);
    }
    // The window opens, then the bar of the first reward to collect fills.
    Run(150);
    return Popup();
  }
};

TEST_F(DailyProgressPopupOffscreenTest, TheFirstDayOffersItsRewardAndOnlyCollectingLeaves) {
  ASSERT_EQ(Daily().CurrentDay(), 0);
  Unlock();
  Run(2);
  ASSERT_EQ(Daily().CurrentDay(), 1);
  DailyProgressPopup* popup = WaitForStrip();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->AnalyticsScreenName(), "daily_progress");
  const auto& cards = popup->RewardViews();
  ASSERT_EQ(cards.size(), 5u);
  // The first card's bar has filled to today and its collect button shows; the others wait.
  const DailyProgressRewardView::Parts& first = cards[0]->GetParts();
  EXPECT_FLOAT_EQ(first.progressBarView->LeftProgressBar()->CurrentPercentage(), 1.0f);
  EXPECT_TRUE(first.collectButton->gameObject()->activeSelf());
  EXPECT_FALSE(cards[1]->GetParts().collectButton->gameObject()->activeSelf());
  EXPECT_EQ(first.dayText->text(), "Day 1");
  // The strip is shifted so the first card stands in the middle, and the player cannot leave.
  EXPECT_FLOAT_EQ(popup->GetParts().rewardViewParent->anchoredPosition().x, -0.5f * popup->GetParts().cardWidth);
  EXPECT_FALSE(popup->GetParts().closeButtonRoot->activeSelf());
  EXPECT_EQ(game->PopupManager().TopPopupRequest()->Dismissable(), PopupDismissableType::None);
  ASSERT_TRUE(renderer->Screenshot(shots / "daily-progress-day1.png"));

  const std::int64_t cash = game->Balance().GetValue("Cash");
  const Currency paid = Daily().Rewards()[0]->Reward().DividedCurrency();
  Tap(first.collectButton);
  Run(40);
  auto* dialog = Shown<CollectVideoMultipliedRewardPopup>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "daily-progress-collect.png"));
  dialog->OnCollectClicked();
  Run(90);
  EXPECT_EQ(game->Balance().GetValue(paid.Name()), (paid.Name() == "Cash" ? cash : 0) + paid.Value());
  EXPECT_EQ(Daily().Rewards()[0]->State(), DailyRewardState::Collected);
  // Collecting closed the strip.
  EXPECT_EQ(Popup(), nullptr);

  // Opened again, the collected card is ticked and the button counts the days to the next reward.
  Daily().TryOpenPopup();
  popup = WaitForStrip();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->RewardViews()[0]->GetParts().collectedRoot->activeSelf());
  EXPECT_FLOAT_EQ(popup->GetParts().rewardViewParent->anchoredPosition().x, -1.5f * popup->GetParts().cardWidth);
  ASSERT_TRUE(popup->GetParts().closeButtonRoot->activeSelf());
  EXPECT_EQ(popup->GetParts().closeButtonText->text(), "1 day to go");
  ASSERT_TRUE(renderer->Screenshot(shots / "daily-progress-waiting.png"));
  Tap(popup->GetParts().closeButtonRoot->GetComponent<LumoButton>());
  Run(60);
  EXPECT_EQ(Popup(), nullptr);
}

// The strip's window is wider than a 4:3 screen: there the popup is shrunk until the window stands on
// the screen with a margin, and its collect button takes the player's tap; at 16:9 it keeps its size.
struct StripScreen {
  int width;
  int height;
  const char* name;
};

void PrintTo(const StripScreen& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }

class DailyProgressScreenTest : public DailyProgressPopupOffscreenTest,
                                public ::testing::WithParamInterface<StripScreen> {
 protected:
  DailyProgressScreenTest() : DailyProgressPopupOffscreenTest(GetParam().width, GetParam().height) {}
};

TEST_P(DailyProgressScreenTest, TheWindowStandsOnTheScreenAndItsCollectButtonTakesATap) {
  const StripScreen& screen = GetParam();
  Unlock();
  Run(2);
  DailyProgressPopup* popup = WaitForStrip();
  ASSERT_NE(popup, nullptr);
  const engine::GameObject* shown = popup->transform()->root()->gameObject();
  auto* window = popup->gameObject()->GetComponentInChildren<PopupWindow>(true);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(engine::testing::DrawnWithin(window->gameObject(), shown));
  const float scale = popup->transform()->localScale().x;
  if (screen.width * 9 == screen.height * 16) {
    EXPECT_FLOAT_EQ(scale, 1) << "the layout's own size";
  } else {
    EXPECT_LT(scale, 1);
    // Shrunk no further than the margin asks.
    const float margin = window->GetComponent<engine::RectTransform>()->GetWorldCorners()[0].x -
                         shown->GetComponent<engine::RectTransform>()->GetWorldCorners()[0].x;
    EXPECT_GT(margin, 10);
    EXPECT_LT(margin, 40);
  }
  const LumoButton* collect = popup->RewardViews()[0]->GetParts().collectButton;
  ASSERT_TRUE(collect->gameObject()->activeInHierarchy());
  ASSERT_TRUE(renderer->Screenshot(shots / (std::string("daily-progress-screen-") + screen.name + ".png")));
  Tap(collect);
  Run(40);
  auto* dialog = Shown<CollectVideoMultipliedRewardPopup>();
  ASSERT_NE(dialog, nullptr);
  dialog->OnCollectClicked();
  Run(90);
}

INSTANTIATE_TEST_SUITE_P(Screens, DailyProgressScreenTest,
                         ::testing::Values(StripScreen{1280, 720, "16x9"}, StripScreen{1024, 768, "4x3"}),
                         [](const auto& info) { return std::string("Screen") + info.param.name; });

TEST_F(DailyProgressPopupOffscreenTest, TheBarWaitsForTheTransitionCoverToGo) {
  engine::GameObject* cover = engine::GameObject::Create("Cinematic Effect");
  auto* camera = cover->AddComponent<engine::Camera>();
  auto* effect = cover->AddComponent<CinematicEffect>();
  CinematicEffect::SceneObjects objects;
  objects.camera = camera;
  effect->SetSceneObjects(std::move(objects));
  camera->SetEnabled(true);
  ASSERT_TRUE(effect->IsShowing());
  Unlock();
  DailyProgressPopup* popup = WaitForStrip();
  ASSERT_NE(popup, nullptr);
  const DailyProgressRewardView::Parts& first = popup->RewardViews()[0]->GetParts();
  EXPECT_FLOAT_EQ(first.progressBarView->LeftProgressBar()->CurrentPercentage(), 0.0f);
  camera->SetEnabled(false);
  Run(150);
  EXPECT_FLOAT_EQ(first.progressBarView->LeftProgressBar()->CurrentPercentage(), 1.0f);
  EXPECT_TRUE(first.collectButton->gameObject()->activeSelf());
  engine::Destroy(cover);
}

}  // namespace
}  // namespace isle
