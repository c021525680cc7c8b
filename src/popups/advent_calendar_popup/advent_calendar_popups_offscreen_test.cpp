// The advent calendar as a player meets it: the presents of every day, one opened by a tap, its reward
// paid once, and the calendar waiting for the next day. Screenshots go to the screenshot folder as
// advent-calendar.png, advent-calendar-claim.png and advent-calendar-opened.png.
#include <gtest/gtest.h>

#include "engine/core/testing/screenshot_folder.h"
#include "src/core/game/game.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/wallet/balance.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/advent_calendar_event/advent_calendar_event_manager.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/popups/advent_calendar_popup/advent_calendar_popups.h"
#include "src/popups/advent_calendar_popup/advent_calendar_popups_builder.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"

namespace isle {
namespace {

class AdventCalendarPopupsOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  AdventCalendarPopupsOffscreenTest() {
    // Live events wait for the first session; this town is past it.
    model->StopGame();
    testing::MarkFirstSessionGuided(model->GetStorageController().GameRoot());
    game = &model->StartGame();
    Build(popup_builders::AdventCalendarPopupTemplates(std::make_shared<const PopupStyle>(PopupStyle::Load())));
    LiveOpsEventCommon common;
    common.Id = 7;
    common.Start = trusted.UtcNow().AddDays(-2);
    common.End = engine::DateTime::SpecifyKind(trusted.UtcNow().Date(), engine::DateTimeKind::Utc).AddDays(10);
    game->LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(
        std::make_shared<AdventCalendarLiveOpsEvent>(common, game->LiveOps().LiveOpsEventsManager().Dependencies(),
                                                     "adventcalendar_winter",
                                                     std::vector<std::string>{"adventCalendarEvent.needatleastone = property"}),
        false);
    Run(4);
    // The how-to-play popup comes first; the player closes it.
    if (auto help = std::dynamic_pointer_cast<InfoPanelsPopupRequest>(game->PopupManager().TopPopupRequest())) {
      help->Closed();
      game->PopupManager().ClosePopup(help, true);
    }
    game->PopupManager().CloseAllPopups(true);
    Run(4);
  }
  AdventCalendarEvent* Calendar() const { return game->AdventCalendarEventManager().CurrentEvent(); }
};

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

  const std::int64_t cash = game->Balance().GetValue(CurrencyType::Cash);
  const std::int64_t gold = game->Balance().GetValue(CurrencyType::Gold);
  calendar->Items()[3].button->onClick.Fire();
  Run(40);
  auto* claim = Shown<AdventCalendarEventClaimRewardPopup>();
  ASSERT_NE(claim, nullptr);
  EXPECT_FALSE(claim->GetParts().buttonGroup->activeSelf()) << "only the present can be tapped at first";
  ASSERT_TRUE(renderer->Screenshot(shots / "advent-calendar-claim.png"));
  claim->GetParts().openButton->onClick.Fire();
  Run(60);
  EXPECT_TRUE(claim->GetParts().buttonGroup->activeSelf());
  EXPECT_NE(game->Balance().GetValue(CurrencyType::Cash) + game->Balance().GetValue(CurrencyType::Gold) +
                game->Balance().GetValue(CurrencyType::SilverKey),
            cash + gold);
  const std::int64_t paid = game->Balance().GetValue(CurrencyType::Cash) + game->Balance().GetValue(CurrencyType::Gold);
  claim->GetParts().openButton->onClick.Fire();
  Run(10);
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::Cash) + game->Balance().GetValue(CurrencyType::Gold), paid)
      << "a second tap pays nothing";
  game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
  Run(40);

  calendar = Shown<AdventCalendarEventPopup>();
  ASSERT_NE(calendar, nullptr);
  EXPECT_TRUE(calendar->Items()[3].opened);
  EXPECT_TRUE(calendar->GetParts().waitingContainer->activeSelf());
  for (const AdventCalendarPresentItem& item : calendar->Items()) EXPECT_FALSE(item.button->interactable());
  calendar->Items()[4].button->onClick.Fire();
  Run(10);
  EXPECT_EQ(Shown<AdventCalendarEventClaimRewardPopup>(), nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "advent-calendar-opened.png"));
}

}  // namespace
}  // namespace isle
