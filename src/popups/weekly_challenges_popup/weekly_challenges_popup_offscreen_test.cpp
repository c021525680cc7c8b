// The weekly challenges' popup as a player meets it: the week's points and three challenges; a skip
// pays its points, a discard leaves its slot waiting; the bar fills from where the player last saw
// it, and once the week's reward waits the popup steps aside when the points have landed.
// Screenshots go to the screenshot folder as weekly-challenges.png, weekly-challenges-after.png,
// weekly-challenges-filling.png, weekly-challenges-reward.png, weekly-challenges-extra-xp.png and
// weekly-challenges-ar.png.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "src/core/game/game.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "engine/ui/image.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/economy/currencies/reward/video_multiplied_reward.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/quests/views/quest_icon_view.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/flying_object_data.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/events/building_live_ops_events.h"
#include "src/liveops/views/live_ops_event_timer_view.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/liveops/testing/weekly_challenges_lines.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_event.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/popups/weekly_challenges_popup/weekly_challenges_popup.h"
#include "src/popups/weekly_challenges_popup/weekly_challenges_popup_builder.h"

namespace isle {
namespace {

// gtest builds a new fixture for each test, so every test starts from its own freshly started game
// with one weekly challenges event added and the popups closed. Tests may therefore earn, skip and
// collect without affecting one another.
class WeeklyChallengesPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  WeeklyChallengesPopupOffscreenTest() {
    // The order matters: the game is stopped, its stored root is marked as having finished the
    // first session, and only then is a game started on that storage. The game pointer is taken
    // from StartGame, since one read before the restart would refer to the stopped game.
    model->StopGame();
    testing::MarkFirstSessionGuided(model->GetStorageController().GameRoot());
    game = &model->StartGame();
    game->Balance().EarnCurrencies(Currency::GoldCurrency(100), CurrenciesEarnedReason::Unknown, {});
    auto style = std::make_shared<const PopupStyle>(PopupStyle::Load());
    // Both kinds of template are needed: the second test ends with the reward popup on screen
    // after the weekly popup has closed.
    std::vector<PopupManagerView::PopupTemplate> templates = popup_builders::RewardPopupTemplates(style);
    templates.push_back(popup_builders::WeeklyChallengesPopupTemplate(style));
    Build(std::move(templates));
    // The collecting challenge pays experience, which a live event can multiply.
    std::vector<std::string> lines = testing::WeeklyChallengesLines();
    for (std::string& line : lines) {
      // The whole line has to match, spaces included. If the shared lines change their wording,
      // nothing is swapped here, and the extra experience test then fails at its anyExperience
      // check unless another challenge pays XP.
      if (line == "challengeCollect.randomRewards = [Cash,100]") line = "challengeCollect.randomRewards = [XP,100]";
    }
    LiveOpsEventCommon common;
    common.Id = 901;
    // Starting an hour in the past makes the event already running when it is added, which the
    // tests rely on when they read CurrentEvent straight away.
    common.Start = trusted.UtcNow().AddHours(-1);
    common.End = trusted.UtcNow().AddDays(6);
    game->LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(
        std::make_shared<WeeklyChallengesLiveOpsEvent>(common, game->LiveOps().LiveOpsEventsManager().Dependencies(),
                                                       "weeklychallenges_spring", lines),
        false);
    Run(4);
    // The cast gives null when nothing is on top or the top request is of another kind, so the
    // branch runs only for a help popup. That request is told it was closed before everything is
    // cleared.
    if (auto help = std::dynamic_pointer_cast<InfoPanelsPopupRequest>(game->PopupManager().TopPopupRequest())) {
      help->Closed();
    }
    game->PopupManager().CloseAllPopups(true);
    Run(4);
  }
};

// The checks that only read come first. The skip and the discard come last because they change the
// slots that the loop compares with the event's challenges.
TEST_F(WeeklyChallengesPopupOffscreenTest, ShowsThePointsAndTheChallengesAndFollowsASkipAndADiscard) {
  WeeklyChallengesEvent* event = game->WeeklyChallengesEventManager().CurrentEvent();
  ASSERT_NE(event, nullptr);
  ASSERT_EQ(event->CurrentState(), GameplayEventState::Enabled);
  event->RequestPopup();
  // RequestPopup only asks for the popup; it takes some running before Shown can find it and its
  // opening has settled.
  Run(40);
  auto* popup = Shown<WeeklyChallengesEventPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(event->RequiresAttention()) << "opening the popup clears the badge";
  // Each card shows its kind of task, what collecting it pays and what skipping it costs.
  const std::shared_ptr<const QuestIconTable> icons = QuestIconTable::Load();
  // These two lambdas read what the view displays, its text and its sprite, rather than the
  // currency it was given. A view that was never filled in therefore fails the comparison.
  auto amount = [](const CurrencyView* view) { return view->GetComponentInChildren<LumoText>()->text(); };
  auto icon = [](const CurrencyView* view) {
    return view->GetCurrencyComponent<CurrencyIconView>()->Icon()->sprite().name();
  };
  // The popup's slots and the event's slots share an index, so card i must show challenge i. The
  // event needs at least as many slots as the popup has cards.
  for (std::size_t i = 0; i < popup->GetParts().slots.size(); ++i) {
    const WeeklyChallengeSlotParts& slot = popup->GetParts().slots[i];
    EXPECT_TRUE(slot.challengeRoot->activeSelf());
    const WeeklyChallenge* challenge = event->ChallengeSlots()[i]->CurrentChallenge();
    ASSERT_NE(challenge, nullptr);
    const QuestIconSettings* kind = icons->Find(challenge->Type());
    ASSERT_NE(kind, nullptr) << i;
    EXPECT_EQ(slot.questIcon->MainImage()->sprite().name(), kind->mainSprite) << i;
    // Pairs each of a card's three currency views with the amount the model says it should show,
    // so that one loop checks the text and the icon of all three.
    const struct {
      const CurrencyView* view;
      Currency shows;
    } currencies[] = {{.view = slot.reward, .shows = challenge->Reward().Currency()},
                      {.view = slot.points, .shows = challenge->EventReward()},
                      {.view = slot.skipPrice, .shows = challenge->SkipPrice()}};
    for (const auto& [view, shows] : currencies) {
      // std::to_string adds no grouping, so a view that wrote 1000 as 1,000 would fail here.
      // Amounts in the test data should stay small enough to be shown as plain digits.
      EXPECT_EQ(amount(view), std::to_string(shows.Value())) << i << " " << shows.Name();
      EXPECT_EQ(icon(view), CurrencySpriteAssetCollection::GetCurrencySprite(shows, CurrencySpriteType::Default).name())
          << i << " " << shows.Name();
    }
  }
  ASSERT_TRUE(renderer->Screenshot(shots / "weekly-challenges.png"));

  // The top corner's buttons and the points bar's icon stand apart.
  auto* window = popup->GetParts().window->GetComponent<engine::RectTransform>();
  const engine::Transform* share = window->transform()->Find("Share Button");
  ASSERT_NE(share, nullptr);
  const std::vector<std::pair<const char*, const engine::RectTransform*>> corner = {
      {"share", share->gameObject()->GetComponent<engine::RectTransform>()},
      {"info", popup->GetParts().infoButton->GetComponent<engine::RectTransform>()},
      {"score icon", popup->GetParts().scoreTarget->GetComponent<engine::RectTransform>()},
      {"close", popup->GetParts().window->transform()->Find("Close Button")->gameObject()->GetComponent<engine::RectTransform>()}};
  // Starting j at i + 1 compares each pair once and nothing with itself: four rectangles make six
  // pairs.
  for (std::size_t i = 0; i < corner.size(); ++i) {
    for (std::size_t j = i + 1; j < corner.size(); ++j) {
      const auto a = corner[i].second->GetWorldCorners();
      const auto b = corner[j].second->GetWorldCorners();
      // Corner 0 serves as the lower left and corner 2 as the upper right. Two rectangles overlap
      // only if their spans cross on both axes. The comparisons are strict, so touching edges
      // pass: spans 0 to 10 and 10 to 20 give 10 < 10, which is false.
      EXPECT_FALSE(a[0].x < b[2].x && b[0].x < a[2].x && a[0].y < b[2].y && b[0].y < a[2].y)
          << corner[i].first << " covers " << corner[j].first;
    }
  }

  // The week's reward building tells about itself next (this scene has no template for it).
  const auto info = RequestedBy<InfoBuildingPopupRequest>(
      [&] { Tap(popup->GetParts().weeklyRewardTutorialMaskArea); });
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Context(), GameContext::ChallengesEvent);
  // The same popup must still be the one shown, as the steps below go on using its pointer.
  ASSERT_EQ(Shown<WeeklyChallengesEventPopup>(), popup);

  // Both clicks are fired before any running, so the popup has to cope with two slots changing
  // together.
  popup->GetParts().slots[0].skip->onClick.Fire();
  popup->GetParts().slots[1].discard->onClick.Fire();
  Run(20);
  // The 15 comes from the skipped slot alone: progress starts at 0, the skip adds its 15 points
  // and the discard adds none.
  EXPECT_EQ(event->Progress(), 15);
  EXPECT_TRUE(popup->GetParts().slots[0].challengeRoot->activeSelf()) << "a new challenge takes the skipped one's place";
  EXPECT_TRUE(popup->GetParts().slots[1].waitingRoot->activeSelf());
  EXPECT_FALSE(popup->GetParts().slots[1].challengeRoot->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "weekly-challenges-after.png"));
}

// Follows two numbers that move apart: the points earned and the points the bar has shown. Earned
// goes 15, 30, 60, while shown stays 0 on the first opening, climbs to 30, is still 30 after
// reopening and then climbs to 60.
TEST_F(WeeklyChallengesPopupOffscreenTest, TheBarFillsFromWhereItWasSeenAndThePopupStepsAsideForTheWeeksReward) {
  WeeklyChallengesEvent* event = game->WeeklyChallengesEventManager().CurrentEvent();
  ASSERT_NE(event, nullptr);
  // Points go through the game's balance, not straight to the event, so the test also covers the
  // event following its score currency.
  auto earn = [&](std::int64_t points) {
    game->Balance().EarnCurrencies(Currency(CurrencyType::WeeklyChallengeEventScore, points),
                                   CurrenciesEarnedReason::WeeklyChallengesEventChallenge, {});
  };
  // Plays the part of the flying points by telling the score target that a flight has ended. The
  // amount of 1 need not match what was earned: the bar's value comes from the event's progress,
  // and this call only marks the landing.
  auto land = [&](WeeklyChallengesEventPopup& popup) {
    popup.GetParts().scoreTarget->FlyingCurrencyFinishedPlaying(
        FlyingCurrencyData(Currency(CurrencyType::WeeklyChallengeEventScore, 1), engine::Decimal::One, 0, nullptr));
    Run(40);
  };
  // Points earned while the popup is closed wait for the next change.
  earn(15);
  event->RequestPopup();
  Run(40);
  auto* popup = Shown<WeeklyChallengesEventPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ShownProgress(), 0);
  earn(15);
  // A short run that stops in the middle of the fill. The strict bounds of 0 and 30 depend on it,
  // so a faster or delayed fill animation needs another count here.
  Run(12);
  EXPECT_GT(popup->ShownProgress(), 0);
  EXPECT_LT(popup->ShownProgress(), 30) << "the bar fills over time";
  ASSERT_TRUE(renderer->Screenshot(shots / "weekly-challenges-filling.png"));
  Run(40);
  EXPECT_EQ(popup->ShownProgress(), 30);
  // The event keeps the last shown value, which lets a popup opened later start from 30 instead of
  // 0.
  EXPECT_EQ(event->LastShownProgress(), 30);
  // The counterpart of the landing at the end: at 30 points no reward is pending, so a landing
  // alone must not close the popup.
  land(*popup);
  EXPECT_TRUE(popup->IsOpen()) << "no reward waits yet";

  game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
  Run(20);
  event->RequestPopup();
  Run(40);
  // Looked up again because the earlier pointer belongs to the popup that was just closed.
  popup = Shown<WeeklyChallengesEventPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ShownProgress(), 30) << "reopened where it was left";
  // 30 + 30 brings the progress to 60, where a reward becomes pending. Closing needs both
  // conditions, the pending reward and the landing, so the popup is checked as open before land
  // and closed after it.
  earn(30);
  Run(60);
  EXPECT_EQ(popup->ShownProgress(), 60);
  EXPECT_TRUE(event->HasPendingReward());
  EXPECT_TRUE(popup->IsOpen()) << "it waits for the points to land";
  land(*popup);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_NE(std::dynamic_pointer_cast<ReceiveRewardPopupRequest>(game->PopupManager().TopPopupRequest()), nullptr)
      << "the week's reward shows";
  ASSERT_TRUE(renderer->Screenshot(shots / "weekly-challenges-reward.png"));
  // Collected before the town goes, which the reward popup would otherwise do as it is destroyed.
  game->PopupManager().CloseAllPopups(true);
  Run(10);
}

TEST_F(WeeklyChallengesPopupOffscreenTest, NamesTheEventCountsDownHelpsLeadsToTheTaskAndShowsExtraExperience) {
  WeeklyChallengesEvent* event = game->WeeklyChallengesEventManager().CurrentEvent();
  ASSERT_NE(event, nullptr);
  LiveOpsEventCommon common;
  common.Id = 902;
  common.Start = trusted.UtcNow().AddHours(-1);
  common.End = trusted.UtcNow().AddDays(1);
  // The second event has its own Id and ends after one day instead of six, so the timer check
  // below can tell the two apart. It multiplies experience by 2.
  game->LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(
      std::make_shared<ExtraXPEvent>(common, game->LiveOps().LiveOpsEventsManager().Dependencies(), engine::Decimal(2)),
      false);
  Run(4);
  // Clears whatever the new event may have put in front, so the weekly popup is the one that
  // shows.
  game->PopupManager().CloseAllPopups(true);
  Run(4);
  event->RequestPopup();
  Run(40);
  auto* popup = Shown<WeeklyChallengesEventPopup>();
  ASSERT_NE(popup, nullptr);
  const WeeklyChallengesEventPopup::Parts& parts = popup->GetParts();
  EXPECT_EQ(popup->AnalyticsScreenName(), "weekly_challenges_event");
  // Asserted, not just expected, because the next check dereferences the optional.
  ASSERT_TRUE(event->LocalizedTitle().has_value());
  EXPECT_EQ(parts.window->TitleText()->text(),
            Localization::Translate(*event->LocalizedTitle()) + "!");
  // Compares the pointers, so the timer must count down this very event and not the experience
  // event running beside it.
  EXPECT_EQ(parts.timer->Event().get(), event->SharedBaseLiveOpsEvent().get());
  const std::string countdown = parts.timer->GetComponent<LumoText>()->text();
  // rfind with position 0 can only match at the very start, which makes this a prefix check. The
  // time after the prefix is left out.
  EXPECT_EQ(countdown.rfind("Ends in ", 0), 0u) << countdown;

  // The extra experience shows on the experience reward only.
  bool anyExperience = false;
  for (std::size_t i = 0; i < parts.slots.size(); ++i) {
    const WeeklyChallenge* challenge = event->ChallengeSlots()[i]->CurrentChallenge();
    ASSERT_NE(challenge, nullptr);
    const bool experience = challenge->Reward().Currency().ToCurrencyType() == CurrencyType::XP;
    // Without this flag the loop would also pass if no challenge paid experience and no badge ever
    // showed.
    anyExperience = anyExperience || experience;
    EXPECT_EQ(parts.slots[i].extraXpBadge->gameObject()->activeSelf(), experience) << i;
    // activeInHierarchy also requires every parent to be active, so a button inside a hidden card
    // would fail.
    EXPECT_TRUE(parts.slots[i].goTo->gameObject()->activeInHierarchy()) << i;
  }
  EXPECT_TRUE(anyExperience);
  ASSERT_TRUE(renderer->Screenshot(shots / "weekly-challenges-extra-xp.png"));

  // The help opens over the popup.
  ASSERT_NE(RequestedBy<InfoPanelsPopupRequest>([&] { Tap(parts.infoButton); }), nullptr);
  if (auto help = std::dynamic_pointer_cast<InfoPanelsPopupRequest>(game->PopupManager().TopPopupRequest())) {
    game->PopupManager().ClosePopup(help, true);
  }
  Run(20);
  ASSERT_EQ(Shown<WeeklyChallengesEventPopup>(), popup);

  // Going to the task closes the popups.
  Tap(parts.slots[0].goTo);
  Run(40);
  EXPECT_FALSE(popup->IsOpen());
}

TEST_F(WeeklyChallengesPopupOffscreenTest, ReadsRightToLeftInArabic) {
  WeeklyChallengesEvent* event = game->WeeklyChallengesEventManager().CurrentEvent();
  ASSERT_NE(event, nullptr);
  // The language is set before the popup is requested, so the popup is filled and laid out in
  // Arabic from the start.
  Localization::SetCulture(LanguageType::Arabic);
  event->RequestPopup();
  Run(40);
  auto* popup = Shown<WeeklyChallengesEventPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetParts().slots[0].goTo->mainText()->text(), Localization::Translate(Localization::Key("show_me")));
  // The challenges read from the right: the first stands rightmost.
  const auto x = [&popup](std::size_t slot) {
    return popup->GetParts().slots[slot].challengeRoot->GetComponent<engine::RectTransform>()->GetWorldCorners()[0].x;
  };
  EXPECT_GT(x(0), x(1));
  EXPECT_GT(x(1), x(2));
  ASSERT_TRUE(renderer->Screenshot(shots / "weekly-challenges-ar.png"));
  game->PopupManager().CloseAllPopups(true);
  Run(10);
  // The language is static state that outlives the fixture, so it is put back for the tests that
  // follow. The popups are closed first, while Arabic is still set.
  Localization::ResetForTests();
}

}  // namespace
}  // namespace isle
