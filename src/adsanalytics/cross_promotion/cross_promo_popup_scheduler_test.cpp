/*
 * Runs the scheduler against a real CrossPromo and PopupManager, with a clock that moves only when
 * the test moves it. The town's callbacks read the fixture's fields, so changing a field changes
 * the town. The test breaks one condition at a time, then shows and closes a popup, and finally
 * checks the wait across a save and reload.
 */
#include "src/adsanalytics/cross_promotion/cross_promo_popup_scheduler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/testing/temp_folder.h"
#include "src/adsanalytics/cross_promotion/cross_promo.h"
#include "src/adsanalytics/cross_promotion/cross_promo_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

class CrossPromoPopupSchedulerTest : public ::testing::Test {
 protected:
  CrossPromoPopupSchedulerTest() {
    CrossPromotion::CrossPromoDependencies dependencies;
    dependencies.cacheDir = folder.path() / "promocache";
    // Reads the field at each call, so moving now later also moves the time CrossPromo sees.
    dependencies.utcNow = [this] { return now; };
    dependencies.startTicking = false;
    crossPromo = std::make_unique<CrossPromo>(dependencies);
    properties.InterstitialAdsEnabled = true;
    properties.TimeBetweenPopupSeconds = 1800;
    properties.TimeSinceLevelLoadSeconds = 120;
    properties.MinimumLevel = 4;
  }

  // The sample rules as the server sends them, their pictures cached.
  void ServeSampleRules() {
    const std::filesystem::path data(ISLE_DATA_DIR);
    std::filesystem::create_directories(folder.path() / "promocache");
    // copy_file throws when the target already exists, so the rules can be served only once per
    // fixture.
    for (const auto& entry : std::filesystem::directory_iterator(data / "pictures/crosspromo")) {
      std::filesystem::copy_file(entry.path(), folder.path() / "promocache" / entry.path().filename());
    }
    nlohmann::json rules = nlohmann::json::parse(std::ifstream(data / "crosspromo/rules.json"));
    // Each ad's asset gets an address prefix and the other fields stay as the sample has them.
    for (auto& [kind, ads] : rules["rules"]["ads"].items()) {
      for (auto& ad : ads) ad["asset"] = "https://cdn.isletown.example/promo/" + ad["asset"].get<std::string>();
    }
    crossPromo->API()->Behaviour()->ProcessResponse(true, rules.dump(), false);
  }
  // The scheduler copies the properties here, while the town's callbacks go on reading the
  // fixture. A property must therefore be changed before Make, but level or tutorial may change
  // afterwards.
  std::unique_ptr<CrossPromoPopupScheduler> Make(StorageDictionary stored = {}) {
    CrossPromoPopupScheduler::Town town;
    town.playerLevel = [this] { return level; };
    town.worldMapVisible = [this] { return worldMap; };
    town.onOwnRegularIsland = [this] { return ownIsland; };
    town.hasActiveTutorial = [this] { return tutorial; };
    return std::make_unique<CrossPromoPopupScheduler>(stored, popupManager, *crossPromo, properties, town,
                                                      [this] { return now; });
  }

  // Declared ahead of crossPromo, the folder and the clock are destroyed after it, so its cache
  // path and its time callback stay usable for its whole life.
  engine::testing::TempFolder folder;
  engine::DateTime now = engine::DateTime(2026, 6, 1, 10, 0, 0, engine::DateTimeKind::Utc);
  std::unique_ptr<CrossPromo> crossPromo;
  CrossPromoProperties properties;
  PopupManager popupManager;
  std::int32_t level = 5;
  bool worldMap = false;
  bool ownIsland = true;
  bool tutorial = false;
};

TEST_F(CrossPromoPopupSchedulerTest, APopupWaitsForEveryConditionAndTheNextComesHalfAnHourAfterTheLastClosed) {
  auto scheduler = Make();
  EXPECT_LE(scheduler->TimeToNextPopup(), 0);  // a new player may see one at once
  scheduler->TryGetCrossPromoAd();
  EXPECT_EQ(scheduler->CrossPromoAd(), nullptr);  // no rules yet
  ServeSampleRules();
  scheduler->TryGetCrossPromoAd();
  ASSERT_NE(scheduler->CrossPromoAd(), nullptr);
  // Exactly the least time since loading is enough, since only a smaller value is refused; the row
  // with 119 below covers the other side.
  EXPECT_TRUE(scheduler->CanShowPopup(120));

  struct Row {
    const char* name;
    std::function<void()> change;
    std::function<void()> undo;
    double sinceLoad;
  };
  // Each row breaks a single condition. The rows that aren't about loading time use 500 seconds,
  // well past the 120 needed, so that check can't be the one that refuses.
  const std::vector<Row> rows = {
      {"below the least level", [this] { level = 3; }, [this] { level = 5; }, 500},
      {"on the world map", [this] { worldMap = true; }, [this] { worldMap = false; }, 500},
      {"on an event island or visiting", [this] { ownIsland = false; }, [this] { ownIsland = true; }, 500},
      {"during a tutorial", [this] { tutorial = true; }, [this] { tutorial = false; }, 500},
      {"too soon after the town loaded", [] {}, [] {}, 119},
      {"switched off", [this] { properties.InterstitialAdsEnabled = false; },
       [this] { properties.InterstitialAdsEnabled = true; }, 500},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.change();
    // A new scheduler per row is what lets the "switched off" row work: the first one keeps the
    // properties it was built with.
    auto probe = Make();
    probe->TryGetCrossPromoAd();
    ASSERT_NE(probe->CrossPromoAd(), nullptr);  // it still fetches and holds an ad
    EXPECT_FALSE(probe->CanShowPopup(row.sinceLoad));
    // ShowCrossPromo has to check the conditions itself, so calling it regardless must leave the
    // popup manager empty.
    probe->ShowCrossPromo(row.sinceLoad);
    EXPECT_EQ(popupManager.TopPopupRequest(), nullptr);
    // Restores the field so that the next row, and the real popup after the loop, start from a
    // town where everything is allowed.
    row.undo();
  }

  scheduler->ShowCrossPromo(500);
  auto request = std::dynamic_pointer_cast<CrossPromoPopupRequest>(popupManager.TopPopupRequest());
  ASSERT_NE(request, nullptr);
  EXPECT_TRUE(request->IsValid());
  popupManager.ClosePopup(request, true);
  // The scheduler isn't told of the closing by the popup manager here, so the test reports it;
  // this call starts the half hour.
  scheduler->ShowedPromo();
  EXPECT_FALSE(request->IsValid());  // its picture went with the popup
  EXPECT_EQ(scheduler->CrossPromoAd(), nullptr);

  // Saved and loaded again, the half hour still runs on the trusted clock.
  auto restarted = Make(scheduler->Serialize());
  // 1799 of the 1800 seconds have passed, leaving 1. One more second brings the wait to 0, which
  // already allows the popup.
  now = now.AddSeconds(1799);
  restarted->TryGetCrossPromoAd();
  ASSERT_NE(restarted->CrossPromoAd(), nullptr);
  EXPECT_FALSE(restarted->CanShowPopup(500));
  EXPECT_NEAR(restarted->TimeToNextPopup(), 1, 0.01);
  now = now.AddSeconds(1);
  EXPECT_TRUE(restarted->CanShowPopup(500));
}

}  // namespace
}  // namespace isle
