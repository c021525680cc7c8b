// The advent calendar as a player meets it: the presents of every day, one dropped into the claim
// popup and opened by a tap with confetti, its reward paid once the lid is off, and the calendar
// waiting for the next day; a present after the twenty-fifth is a bonus gift. Screenshots go to the
// screenshot folder as advent-calendar.png, advent-calendar-claim.png, advent-calendar-confetti.png,
// advent-calendar-claimed.png, advent-calendar-opened.png, advent-calendar-bonus.png, advent-calendar-ar.png
// and advent-calendar-last-day.png.
#include <gtest/gtest.h>

#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/wallet/balance.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "engine/ui/image.h"
#include "src/liveops/views/live_ops_event_timer_view.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/liveops/advent_calendar_event/advent_calendar_event_manager.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/popups/advent_calendar_popup/advent_calendar_popups.h"
#include "src/popups/advent_calendar_popup/advent_calendar_popups_builder.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"

namespace isle {
namespace {

// Each test starts from a fresh game whose only hand-added event is one winter calendar, with no
// popup left open. The constructor takes the event's length because the number of presents follows
// from it, and the subclasses below change just that number.
class AdventCalendarPopupsOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  std::unique_ptr<ParticlesAssetCollection> particles = ParticlesAssetCollection::Load();
  // The calendar began two days ago and runs for the days ahead after today.
  explicit AdventCalendarPopupsOffscreenTest(int daysAhead = 10) {
    // The collection is a member, so it lives as long as the fixture does and is initialized
    // before the game restarts below.
    particles->Initialize();
    // Live events wait for the first session; this town is past it.
    model->StopGame();
    // The mark is written to storage between StopGame and StartGame, so the game that starts next
    // finds it there. StartGame hands back the game that everything below works on, so game has to
    // be set again here.
    testing::MarkFirstSessionGuided(model->GetStorageController().GameRoot());
    game = &model->StartGame();
    Build(popup_builders::AdventCalendarPopupTemplates(std::make_shared<const PopupStyle>(PopupStyle::Load())));
    LiveOpsEventCommon common;
    common.Id = 7;
    common.Start = trusted.UtcNow().AddDays(-2);
    // Start keeps the time of day while End is cut to midnight, and the day of End gets no
    // present. Opened on the 15th at 14:30 with daysAhead 10, the event runs from the 13th at
    // 14:30 to the 25th at 00:00, which gives the twelve days 13 to 24 and the twelve presents
    // counted below.
    common.End = engine::DateTime::SpecifyKind(trusted.UtcNow().Date(), engine::DateTimeKind::Utc).AddDays(daysAhead);
    game->LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(
        std::make_shared<AdventCalendarLiveOpsEvent>(common, game->LiveOps().LiveOpsEventsManager().Dependencies(),
                                                     "adventcalendar_winter",
                                                     std::vector<std::string>{"adventCalendarEvent.needatleastone = property"}),
        false);
    // The game needs to run a little before the new event is current and has asked for its help
    // popup.
    Run(4);
    // The how-to-play popup comes first; the player closes it.
    if (auto help = std::dynamic_pointer_cast<InfoPanelsPopupRequest>(game->PopupManager().TopPopupRequest())) {
      help->Closed();
      game->PopupManager().ClosePopup(help, true);
    }
    // Tests look for the calendar with Shown and close the top request, so anything else still
    // open would get in their way.
    game->PopupManager().CloseAllPopups(true);
    Run(4);
  }
  // Null while no calendar event is current, which is why the tests assert on it before they use
  // it.
  AdventCalendarEvent* Calendar() const { return game->AdventCalendarEventManager().CurrentEvent(); }
  // Picks the present and opens it, as the player does, and goes back to the calendar.
  void ClaimPresent(AdventCalendarEventPopup& calendar, std::size_t index) {
    calendar.Items()[index].button->onClick.Fire();
    Run(80);
    auto* claim = Shown<AdventCalendarEventClaimRewardPopup>();
    ASSERT_NE(claim, nullptr);
    claim->GetParts().openButton->onClick.Fire();
    // The reward is claimed at the end of the opening, so closing has to wait for it. The long
    // test below finds the claim made 56 after the tap, which 60 covers.
    Run(60);
    game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
    Run(40);
  }
};

TEST_F(AdventCalendarPopupsOffscreenTest, ShowsTheEventsArtItsCountdownAndItsHelp) {
  ASSERT_NE(Calendar(), nullptr);
  Calendar()->OpenEventPopup();
  Run(40);
  auto* calendar = Shown<AdventCalendarEventPopup>();
  ASSERT_NE(calendar, nullptr);
  const AdventCalendarEventPopup::Parts& parts = calendar->GetParts();
  EXPECT_EQ(parts.headerImage->sprite().name(), "ui/windows/Rounded_Event");
  EXPECT_EQ(parts.footerImage->sprite().name(), "ui/panels/cream");
  // Compares addresses: the timer must hold the very event the manager runs, not an equal copy.
  EXPECT_EQ(parts.eventTimer->Event().get(), Calendar()->SharedBaseLiveOpsEvent().get());
  EXPECT_TRUE(parts.eventTimer->gameObject()->activeInHierarchy());
  const std::string countdown = parts.eventTimer->GetComponent<LumoText>()->text();
  // Only the beginning is compared, since the time left depends on the hour at which the test
  // runs.
  EXPECT_EQ(countdown.rfind("Ends in ", 0), 0u) << countdown;
  ASSERT_NE(RequestedBy<InfoPanelsPopupRequest>([&] { Tap(parts.infoButton); }), nullptr);
  if (auto help = std::dynamic_pointer_cast<InfoPanelsPopupRequest>(game->PopupManager().TopPopupRequest())) {
    game->PopupManager().ClosePopup(help, true);
  }
  Run(20);
  EXPECT_EQ(Shown<AdventCalendarEventPopup>(), calendar) << "the help was over the calendar";
  game->PopupManager().CloseAllPopups(true);
  Run(20);
  // parts refers into the popup view, so this line also relies on the view outliving its closing.
  EXPECT_EQ(parts.eventTimer->Event(), nullptr) << "a closed calendar lets the event go";
}

TEST_F(AdventCalendarPopupsOffscreenTest, ReadsRightToLeftInArabic) {
  ASSERT_NE(Calendar(), nullptr);
  // The culture is shared by the whole process, so it is set before the popup opens and fills its
  // texts, and put back at the end: other tests expect English, such as "Ends in ".
  Localization::SetCulture(LanguageType::Arabic);
  Calendar()->OpenEventPopup();
  Run(40);
  auto* calendar = Shown<AdventCalendarEventPopup>();
  ASSERT_NE(calendar, nullptr);
  // Both sides are looked up in the current culture, so no Arabic text is written here. The
  // reading direction itself is left to the screenshot.
  EXPECT_EQ(calendar->GetParts().body->text(), Localization::Translate(Localization::Key("advent_calendar_body")));
  ASSERT_TRUE(renderer->Screenshot(shots / "advent-calendar-ar.png"));
  game->PopupManager().CloseAllPopups(true);
  Run(10);
  Localization::ResetForTests();
}

// Follows one present through Drop, Open and Reset. The Run counts matter: each stops at a chosen
// moment of the animation, so a change to the animation's timing may call for new counts here.
TEST_F(AdventCalendarPopupsOffscreenTest, APresentOpensOncePaysItsRewardAndTheCalendarWaitsForTheNextDay) {
  ASSERT_NE(Calendar(), nullptr);
  ASSERT_EQ(Calendar()->CurrentState(), GameplayEventState::Enabled);
  Calendar()->OpenEventPopup();
  Run(40);
  auto* calendar = Shown<AdventCalendarEventPopup>();
  ASSERT_NE(calendar, nullptr);
  ASSERT_EQ(calendar->Items().size(), 12u);
  EXPECT_TRUE(calendar->GetParts().readyContainer->activeSelf());
  EXPECT_FALSE(calendar->GetParts().waitingContainer->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "advent-calendar.png"));

  // Index 3 is the fourth present although today is the calendar's third day: the player may pick
  // a box other than the one of the day.
  calendar->Items()[3].button->onClick.Fire();
  Run(80);
  auto* claim = Shown<AdventCalendarEventClaimRewardPopup>();
  ASSERT_NE(claim, nullptr);
  const AdventCalendarEventClaimRewardPopup::Parts& parts = claim->GetParts();
  EXPECT_EQ(claim->AnimationState(), AdventCalendarEventClaimRewardPopup::AnimState::Drop);
  EXPECT_FALSE(parts.buttonGroup->activeSelf()) << "only the present can be tapped at first";
  EXPECT_EQ(parts.rewardGroup->alpha(), 0) << "the reward waits inside the box";
  EXPECT_FALSE(parts.surpriseText->activeSelf()) << "the fourth day is no bonus gift";
  EXPECT_NEAR(parts.boxBottom->transform()->localPosition().y, 0, 0.5f) << "the box has landed";
  ASSERT_TRUE(renderer->Screenshot(shots / "advent-calendar-claim.png"));

  // Adds up three currencies, so the test need not know which of them the present pays.
  auto total = [&] {
    return game->Balance().GetValue(CurrencyType::Cash) + game->Balance().GetValue(CurrencyType::Gold) +
           game->Balance().GetValue(CurrencyType::SilverKey);
  };
  const std::int64_t before = total();
  parts.openButton->onClick.Fire();
  // 6 is short enough to catch the lid still rising; the 20 that follow reach the confetti but
  // stop before the claim.
  Run(6);
  EXPECT_EQ(claim->AnimationState(), AdventCalendarEventClaimRewardPopup::AnimState::Open);
  EXPECT_EQ(parts.confettiParent->transform()->childCount(), 0) << "the confetti waits for the lid";
  EXPECT_EQ(total(), before) << "nothing is paid while the lid comes off";
  EXPECT_GT(parts.boxTop->transform()->localPosition().y, 10) << "the lid lifts";
  Run(20);
  EXPECT_GT(parts.confettiParent->transform()->childCount(), 0);
  EXPECT_TRUE(Calendar()->CanClaimReward()) << "the claim comes at the end of the opening";
  ASSERT_TRUE(renderer->Screenshot(shots / "advent-calendar-confetti.png"));
  // A tap in the middle of the opening must not disturb it: the reward still appears and is
  // claimed.
  parts.openButton->onClick.Fire();
  Run(30);
  EXPECT_TRUE(parts.buttonGroup->activeSelf());
  EXPECT_EQ(parts.rewardGroup->alpha(), 1);
  EXPECT_FALSE(Calendar()->CanClaimReward());
  EXPECT_NE(total(), before);
  const std::int64_t paid = total();
  parts.openButton->onClick.Fire();
  Run(60);
  EXPECT_EQ(total(), paid) << "a second tap pays nothing";
  ASSERT_TRUE(renderer->Screenshot(shots / "advent-calendar-claimed.png"));
  game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
  Run(40);
  // The view is kept after closing and has to be back in its starting state for the next present.
  EXPECT_EQ(claim->AnimationState(), AdventCalendarEventClaimRewardPopup::AnimState::Reset);

  calendar = Shown<AdventCalendarEventPopup>();
  ASSERT_NE(calendar, nullptr);
  EXPECT_TRUE(calendar->Items()[3].opened);
  EXPECT_TRUE(calendar->GetParts().waitingContainer->activeSelf());
  // One claim a day locks the whole calendar, the unopened presents included.
  for (const AdventCalendarPresentItem& item : calendar->Items()) EXPECT_FALSE(item.button->interactable());
  // Fires the click event itself, past the disabled button, so the calendar's own handler has to
  // refuse the pick.
  calendar->Items()[4].button->onClick.Fire();
  Run(10);
  EXPECT_EQ(Shown<AdventCalendarEventClaimRewardPopup>(), nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "advent-calendar-opened.png"));
}

class AdventCalendarBonusGiftTest : public AdventCalendarPopupsOffscreenTest {
 protected:
  // Two days behind and 24 ahead make 26 presents, so index 25 is the twenty-sixth, the first one
  // past the twenty-fifth.
  AdventCalendarBonusGiftTest() : AdventCalendarPopupsOffscreenTest(24) {}
};

TEST_F(AdventCalendarBonusGiftTest, APresentAfterTheTwentyFifthIsABonusGiftWhoseSurpriseLineGoesAsItOpens) {
  ASSERT_NE(Calendar(), nullptr);
  Calendar()->OpenEventPopup();
  Run(40);
  auto* calendar = Shown<AdventCalendarEventPopup>();
  ASSERT_NE(calendar, nullptr);
  ASSERT_EQ(calendar->Items().size(), 26u);
  calendar->Items()[25].button->onClick.Fire();
  Run(80);
  auto* claim = Shown<AdventCalendarEventClaimRewardPopup>();
  ASSERT_NE(claim, nullptr);
  EXPECT_TRUE(claim->GetParts().surpriseText->activeSelf());
  EXPECT_TRUE(claim->GetParts().surpriseBodyText->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "advent-calendar-bonus.png"));
  claim->GetParts().openButton->onClick.Fire();
  Run(30);
  // Only the body line goes as the box opens; the surprise title stays.
  EXPECT_TRUE(claim->GetParts().surpriseText->activeSelf());
  EXPECT_FALSE(claim->GetParts().surpriseBodyText->activeSelf()) << "the surprise is out";
  Run(40);
  // The claim is looked up by the zero-based index, the same one that picks from Items, and gives
  // null for an unclaimed present.
  EXPECT_TRUE(Calendar()->HasIndexBeenClaimed(25) != nullptr);
}

class AdventCalendarLastDayTest : public AdventCalendarPopupsOffscreenTest {
 protected:
  // With 1 the event ends at the coming midnight, which makes today its last day.
  AdventCalendarLastDayTest() : AdventCalendarPopupsOffscreenTest(1) {}
};

TEST_F(AdventCalendarLastDayTest, OnceTheLastPresentIsOpenTheFooterAndTheCountdownGo) {
  ASSERT_NE(Calendar(), nullptr);
  Calendar()->OpenEventPopup();
  Run(40);
  auto* calendar = Shown<AdventCalendarEventPopup>();
  ASSERT_NE(calendar, nullptr);
  EXPECT_TRUE(calendar->GetParts().footer->activeSelf());
  EXPECT_TRUE(calendar->GetParts().eventTimer->gameObject()->activeSelf());
  ClaimPresent(*calendar, 0);
  ASSERT_EQ(Shown<AdventCalendarEventPopup>(), calendar);
  // One claim is enough here although the calendar began two days ago: with no further day to
  // claim on, it counts as finished.
  ASSERT_TRUE(Calendar()->HaveAllRewardsBeenClaimed());
  EXPECT_FALSE(calendar->GetParts().footer->activeSelf());
  EXPECT_FALSE(calendar->GetParts().eventTimer->gameObject()->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "advent-calendar-last-day.png"));
}

}  // namespace
}  // namespace isle
