// The speed-up popup as a player meets it over a whole game: what it shows for a building's
// construction, paying gold to finish at once, the wait and stop buttons, the video offers, and a
// process that finishes while the popup waits or shows. Screenshots go to the screenshot folder as speedup-*.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "src/core/ads/ads.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/buildings/cranes/crane_process.h"
#include "src/buildings/upspeedable_process/crane_upspeedable_process.h"
#include "src/buildings/upspeedable_process/views/currency_upspeedable_process_view.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/core/properties_root/properties.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/grid/island/i_building.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/popups/generic_popup/generic_popup_button.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/speedup_popup/speedup_popup.h"
#include "src/popups/speedup_popup/speedup_popup_builder.h"
#include "src/popups/speedup_popup/speedup_popup_request.h"
#include "src/popups/testing/offscreen_popups_fixture.h"

namespace isle {
namespace {

// Implements IBuilding without being an IGridObject, so CreateForCraneProcess takes its fallbacks:
// the Default context, an empty title and the crane picture.
class NamelessBuilding final : public IBuilding {
 public:
  void UpdateBoostPercentage() override {}
};

// An exact half goes to the even second, so 89.5 and 90.5 both give 90 while 58.5 gives 58. Time
// already overrun, such as -3, counts as zero.
TEST(RoundedTimeLeftTest, HalvesGoToTheEvenNeighbour) {
  const struct {
    double seconds;
    double shown;
  } cases[] = {{89.5, 90}, {90.5, 90}, {59.5, 60}, {58.5, 58}, {0.4, 0}, {-3, 0}, {3725.2, 3725}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(RoundedTimeLeft(c.seconds), engine::TimeSpan::FromSeconds(c.shown));
  }
}

// Sets up a game with gold to spend and the popup's template. Track starts crane processes that
// share one building and one set of settings, and the tests then request the popup for them and
// tap its buttons.
class SpeedupPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  SpeedupPopupOffscreenTest() {
    // The tests start with at least this gold, so that the price of finishing can be paid from the
    // balance.
    game->Balance().EarnCurrencies(Currency(CurrencyType::Gold, 500), CurrenciesEarnedReason::Unknown);
    settings.GoldCostBuckets = &game->Properties().GoldCostBucketsProperties().BuildingConstructionBuckets();
    settings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_BuildingConstruction;
    // The settings keep a pointer, so a test switches the halving offer on by changing the
    // fixture's property. It is off unless a test does so.
    settings.CanHalfTimeWithVideo = &halving;
    Build({popup_builders::SpeedupPopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
  }
  // The processes were started with this fixture's building and settings. A destructor's body runs
  // before the members are destroyed, so tracking ends while both still exist.
  ~SpeedupPopupOffscreenTest() override {
    for (const auto& process : tracked) game->CraneManager().StopTracking(*process);
  }

  // Starts a process of the given length on the game's clock and hands it to the crane manager.
  // The returned crane process is also kept in the list, which is what the destructor goes
  // through.
  std::shared_ptr<const CraneProcess> Track(double seconds, BuildingProcessType type) {
    auto process = std::make_shared<CraneUpspeedableProcess>(game->Timing(), seconds, DeltaTimeType::Game,
                                                             game->Ads().VideoAds2Manager(), game->Balance(), settings,
                                                             CraneType::Permanent);
    tracked.push_back(game->CraneManager().StartTracking(building, process, type, CraneType::Permanent, 0));
    return tracked.back();
  }
  SpeedupPopup* Popup() const { return Shown<SpeedupPopup>(); }
  // Needs a shown popup: Popup() is null otherwise, so the tests assert on it before they come
  // here.
  CurrencyUpspeedableProcessView* Panel() const { return Popup()->GetParts().currencyUpspeedableProcessView; }

  NamelessBuilding building;
  PersistentProperty<bool> halving{false};
  CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings settings;
  std::vector<std::shared_ptr<const CraneProcess>> tracked;
};

// 3 * 3600 + 125 seconds are 3h 2m 5s, and the panel shows the two largest units, "3h 2m". The
// test then lets a minute pass and pays for the rest.
TEST_F(SpeedupPopupOffscreenTest, AConstructionShowsItsTimeAndPriceAndGoldFinishesItAtOnce) {
  auto process = Track(3 * 3600 + 125, BuildingProcessType::Construction);
  game->PopupManager().RequestSinglePopup(SpeedupPopupRequest::CreateForCraneProcess(*process));
  Run(40);
  SpeedupPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsOpened());
  // The context part reads Default because the building is not a grid object.
  EXPECT_EQ(popup->AnalyticsScreenName(), "speedup_Default_building_construction");
  const CurrencyUpspeedableProcessView::Parts& panel = Panel()->GetParts();
  // Without a video offer the wait button stands beside the price, the time left above it.
  EXPECT_EQ(Panel()->GetVideoButtonType(), CurrencyUpspeedableProcessView::VideoButtonType::None);
  EXPECT_FALSE(panel.watchVideoButtonRoot->activeSelf());
  EXPECT_TRUE(panel.cancelButtonRoot->activeSelf());
  EXPECT_EQ(panel.cancelUpperText->text(), "3h 2m");
  ASSERT_NE(popup->GetParts().cancelButton->ShownButton(), nullptr);
  EXPECT_EQ(popup->GetParts().cancelButton->ShownButton()->mainText()->text(), "Wait");
  EXPECT_EQ(popup->GetParts().subtitleText->text(), Localization::Translate(Localization::Key("constructing_verb")));
  // The expected price is read from the process instead of being written down, so the test does
  // not depend on the configured costs. It has to be above zero for an offer to make sense.
  const std::int64_t price = process->UpspeedableProcess->UpspeedCost().Value();
  ASSERT_GT(price, 0);
  // Looks for the digits alone, since the sentence around them is localized.
  EXPECT_NE(popup->GetParts().bodyText->text().find(std::to_string(price)), std::string::npos);
  ASSERT_TRUE(renderer->Screenshot(shots / "speedup-construction.png"));

  // A minute later the texts follow the process's own clock.
  PassSeconds(60);
  // 10925 - 60 = 10865 seconds, which is 3h 1m 5s.
  EXPECT_EQ(panel.cancelUpperText->text(), "3h 1m");

  const std::int64_t gold = game->Balance().GetValue(CurrencyType::Gold);
  // Read again right before the tap, because the cost may have changed with the time left. The
  // gold spent has to match this value and not the earlier one.
  const std::int64_t due = process->UpspeedableProcess->UpspeedCost().Value();
  Tap(panel.speedupButton);
  Run(40);
  EXPECT_TRUE(process->UpspeedableProcess->IsFinished());
  EXPECT_TRUE(process->UpspeedableProcess->SpedUp());
  EXPECT_EQ(gold - game->Balance().GetValue(CurrencyType::Gold), due);
  // The popup is gone without a press on cancel: the finished process makes it close itself.
  EXPECT_FALSE(game->PopupManager().IsShowingPopup());
}

// The same button is exercised with and without an action. For a construction the request leaves
// the action empty, and for a demolition the action cancels the process.
TEST_F(SpeedupPopupOffscreenTest, WaitOnlyClosesAndStopEndsTheDemolition) {
  auto construction = Track(600, BuildingProcessType::Construction);
  game->PopupManager().RequestSinglePopup(SpeedupPopupRequest::CreateForCraneProcess(*construction));
  Run(40);
  ASSERT_NE(Popup(), nullptr);
  Tap(Popup()->GetParts().cancelButton->ShownButton());
  Run(40);
  EXPECT_FALSE(game->PopupManager().IsShowingPopup());
  // Waiting must leave the process running, so closing the popup alone may not finish it.
  EXPECT_FALSE(construction->UpspeedableProcess->IsFinished());

  auto demolition = Track(600, BuildingProcessType::Demolish);
  game->PopupManager().RequestSinglePopup(SpeedupPopupRequest::CreateForCraneProcess(*demolition));
  Run(40);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->AnalyticsScreenName(), "speedup_Default_building_demolish");
  LumoButton* stop = Popup()->GetParts().cancelButton->ShownButton();
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(stop->mainText()->text(), "Stop");
  Tap(stop);
  Run(40);
  EXPECT_FALSE(game->PopupManager().IsShowingPopup());
  // The popup closes first and then runs the stop action, so both effects are checked after the
  // same tap.
  EXPECT_TRUE(demolition->UpspeedableProcess->Cancelled());
}

// Starts at 61 seconds, just above the minute below which halving is no longer offered, so that a
// short wait crosses the limit while the popup is open.
TEST_F(SpeedupPopupOffscreenTest, TheHalvingOfferHidesTheCancelButtonUntilItIsUsedUp) {
  halving.Value = true;
  auto process = Track(61, BuildingProcessType::Upgrade);
  game->PopupManager().RequestSinglePopup(SpeedupPopupRequest::CreateForCraneProcess(*process));
  // Two steps are enough for the panel to be filled; the longer run further down lets the popup
  // settle for the screenshot.
  Run(2);
  ASSERT_NE(Popup(), nullptr);
  const CurrencyUpspeedableProcessView::Parts& panel = Panel()->GetParts();
  EXPECT_EQ(Panel()->GetVideoButtonType(), CurrencyUpspeedableProcessView::VideoButtonType::HalfTime);
  // The video button and the cancel button take turns: one is active here and the other after the
  // offer ends.
  EXPECT_TRUE(panel.watchVideoButtonRoot->activeSelf());
  EXPECT_FALSE(panel.cancelButtonRoot->activeSelf());
  EXPECT_EQ(panel.watchVideoText->text(), Localization::Translate(Localization::Key("cut_time_in_half")));
  Run(40);
  ASSERT_TRUE(renderer->Screenshot(shots / "speedup-halving.png"));
  // With a minute or less left nothing can be halved: the next refresh offers waiting instead.
  PassSeconds(2);
  // 61 - 2 leaves at most 59 seconds, below the limit, although the halving property is still
  // true.
  EXPECT_FALSE(process->UpspeedableProcess->CanHalfTimeWithVideo());
  EXPECT_FALSE(panel.watchVideoButtonRoot->activeSelf());
  EXPECT_TRUE(panel.cancelButtonRoot->activeSelf());
}

// Covers both ways a finished process ends the offer: a refresh closes the open popup, and IsValid
// keeps a later request from being shown.
TEST_F(SpeedupPopupOffscreenTest, AProcessThatFinishesClosesThePopupAndOneFinishedBeforeItsTurnNeverOpens) {
  auto process = Track(2, BuildingProcessType::Construction);
  game->PopupManager().RequestSinglePopup(SpeedupPopupRequest::CreateForCraneProcess(*process));
  Run(40);
  ASSERT_NE(Popup(), nullptr);
  // Three seconds go past the end of the two-second process; the run after it gives the popup time
  // to close.
  PassSeconds(3);
  Run(40);
  EXPECT_TRUE(process->UpspeedableProcess->IsFinished());
  EXPECT_FALSE(game->PopupManager().IsShowingPopup());

  // The process is already finished when this request is made, so IsValid is false from the start.
  auto request = SpeedupPopupRequest::CreateForCraneProcess(*process);
  game->PopupManager().RequestSinglePopup(request);
  Run(40);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(game->PopupManager().IsShowingPopup());
}

}  // namespace
}  // namespace isle
