// A new player's first session, played through the real scenes, the shipped data and the save the
// game writes: offscreen at 1280x720, scripted taps and drags, and the game's clock advanced as a
// player would wait. Each step checks the model and what is on screen. ISLE_FIRST_SESSION_SCREENSHOTS
// names a folder for a picture of every step; without it no pixel is drawn.
#include <gtest/gtest.h>

#include "src/core/scene_loading/scenes/testing/first_session_play.h"

namespace isle {
namespace {

class FirstSessionTest : public testing::first_session::FirstSessionPlay {
 protected:
  FirstSessionTest() : FirstSessionPlay("ISLE_FIRST_SESSION_SCREENSHOTS") { houseAwayWhileItsConstructionEnds = true; }
};

TEST_F(FirstSessionTest, ANewPlayersFirstSessionAndTheTownAsItWasLeft) {
  AFirstStartOpensTheTown();
  if (HasFatalFailure()) return;
  TheAdvisorWelcomesTheNewPlayer();
  if (HasFatalFailure()) return;
  TheFirstHouseIsBoughtInTheShopAndPlaced();
  if (HasFatalFailure()) return;
  TheFirstConstructionIsOpenedWithATap();
  if (HasFatalFailure()) return;
  AQuitMidTutorialResumesAtTheSameStep();
  if (HasFatalFailure()) return;
  TheFirstRoadIsLaidTileByTile();
  if (HasFatalFailure()) return;
  ABusinessAndACommunityBuildingFollow();
  if (HasFatalFailure()) return;
  TheAdvisorExplainsTheCranesAndTheCityBars();
  if (HasFatalFailure()) return;
  ThePlayerZoomsOutOverTheTown();
  if (HasFatalFailure()) return;
  DrawingARoadLaysItOnApply();
  if (HasFatalFailure()) return;
  TheFirstHouseFillsWithResidents();
  if (HasFatalFailure()) return;
  TheFirstBusinessEarnsAndItsProfitIsCollected();
  if (HasFatalFailure()) return;
  AFountainFromTheShopLevelsUp();
  if (HasFatalFailure()) return;
  TheHouseIsUpgradedFromItsPopup();
  if (HasFatalFailure()) return;
  TheFountainIsStoredAndPlacedAgain();
  if (HasFatalFailure()) return;
  BuyingALandBlockOpensIt();
  if (HasFatalFailure()) return;
  ChangingTheLanguageReloadsTheTownInIt();
  if (HasFatalFailure()) return;
  left = TownShown();
  SecondStartShowsTheTownAsItWasLeft();
}

}  // namespace
}  // namespace isle
