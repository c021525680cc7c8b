// The cross-promotion popup and the settings' more-games banners as a player meets them, fed by the
// sample rules and pictures the game's server offers. The screenshots go to the screenshot folder
// as cross-promo-popup.png and more-games.png.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/base/random.h"
#include "engine/core/application.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/native/package_manager_sdk.h"
#include "src/adsanalytics/cross_promotion/cross_promo.h"
#include "src/adsanalytics/cross_promotion/cross_promo_popup_request.h"
#include "src/adsanalytics/cross_promotion/cross_promo_popup_scheduler.h"
#include "src/adsanalytics/cross_promotion/cross_promo_statistics.h"
#include "src/adsanalytics/cross_promotion/views/more_games_icon.h"
#include "src/backend/welcome_scene/welcome_scene_builder.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/popups/cross_promotion_popup/cross_promo_popup.h"
#include "src/popups/cross_promotion_popup/cross_promo_popup_builder.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/settings_popup/settings_popup.h"
#include "src/popups/settings_popup/settings_popup_builder.h"
#include "src/popups/settings_popup/settings_popup_contents.h"
#include "src/popups/settings_popup/settings_popup_request.h"
#include "src/popups/testing/offscreen_popups_fixture.h"

namespace isle {
namespace {

// Gives each test both popups, the sample promotions and a record of the store pages opened. The
// URL opener is process-wide state, so the constructor sets it and the destructor clears it.
class CrossPromoPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  CrossPromoPopupOffscreenTest() {
    // A fixed seed makes whatever draws on this generator repeat from run to run.
    engine::Random::InitState(7);
    // Addresses land in opened instead of a browser, so the tests can count and read them.
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    Build({popup_builders::CrossPromoPopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load())),
           popup_builders::SettingsPopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
    ServeSampleRules();
  }
  ~CrossPromoPopupOffscreenTest() override {
    // The settings popup's account button follows the model's account deleter, which goes first
    // in the shared fixture: the popups go before it.
    engine::Destroy(view->gameObject());
    Run(1);
    // The opener holds this fixture's address and must not outlive it.
    engine::Application::SetUrlOpener(nullptr);
  }

  CrossPromotion::CrossPromoBehaviour& Service() {
    return *model->GetForever().GetGameServer().CrossPromo().API()->Behaviour();
  }
  // What the server's answer would have brought: the sample rules, their pictures already cached.
  void ServeSampleRules() {
    const std::filesystem::path data(ISLE_DATA_DIR);
    std::filesystem::create_directories(Service().CacheDir());
    // An earlier test or run may have left the same pictures in the cache, and copy_file fails on
    // an existing file without overwrite_existing.
    for (const auto& entry : std::filesystem::directory_iterator(data / "pictures/crosspromo")) {
      std::filesystem::copy_file(entry.path(), Service().CacheDir() / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    nlohmann::json rules = nlohmann::json::parse(std::ifstream(data / "crosspromo/rules.json"));
    for (auto& [kind, ads] : rules["rules"]["ads"].items()) {
      // The prefix turns the sample's asset names into full addresses, while the pictures keep
      // their plain file names in the cache.
      for (auto& ad : ads) ad["asset"] = "https://cdn.isletown.example/promo/" + ad["asset"].get<std::string>();
    }
    Service().ProcessResponse(true, rules.dump(), false);
    // A fatal ASSERT needs a function that returns void, so it stands here and not in the
    // constructor; gtest then skips the test body if it fails.
    ASSERT_NE(Service().Ads(), nullptr);
  }

  std::vector<std::string> opened;
};

// Follows one ad from the scheduler through the popup and back: picked, shown, tapped twice and
// let go on closing.
TEST_F(CrossPromoPopupOffscreenTest, ThePopupShowsTheInterstitialCountsItsViewAndOneClickAndTellsTheSchedulerWhenClosed) {
  CrossPromoPopupScheduler& scheduler = game->CrossPromoPopupScheduler();
  std::shared_ptr<CrossPromotion::CrossPromoAd> changed;
  int changes = 0;
  const auto handle = scheduler.CrossPromoAdChangedEvent.Add([&](const auto& ad) {
    changed = ad;
    ++changes;
  });
  // Picking the ad raises the event once and closing the popup raises it again with null, which
  // makes the two changes counted at the end.
  scheduler.TryGetCrossPromoAd();
  ASSERT_NE(scheduler.CrossPromoAd(), nullptr);
  EXPECT_EQ(changed, scheduler.CrossPromoAd());
  // A new player on level 1 is below the balance data's least level.
  EXPECT_FALSE(scheduler.CanShowPopup(1e6));
  // The request goes straight to the popup manager, since the scheduler has just refused this
  // player.
  game->PopupManager().RequestSinglePopup(std::make_shared<CrossPromoPopupRequest>(
      scheduler.CrossPromoAd(), [ad = scheduler.CrossPromoAd()] { return ad->IsValid(); }));
  Run(40);
  CrossPromoPopup* popup = Shown<CrossPromoPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->AnalyticsScreenName(), "cross_promo");
  const std::uint32_t id = popup->Ad()->Id();
  EXPECT_EQ(Service().Statistics().GetAdViewsToday(id), 1u);
  // An empty sprite would also leave the frame at 750 by 500, so the size below proves something
  // only once the sprite is known to be there.
  ASSERT_TRUE(popup->Image()->sprite());
  const auto size = popup->Image()->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta();
  EXPECT_FLOAT_EQ(size.x, 750);
  EXPECT_FLOAT_EQ(size.y, 500);
  ASSERT_TRUE(renderer->Screenshot(shots / "cross-promo-popup.png"));

  // Both taps open the store page, but the ad's click is counted once, hence two addresses and one
  // click below.
  Tap(popup->Image());
  Tap(popup->Image());
  EXPECT_EQ(Service().Statistics().GetAdClicks(id), 1u);
  EXPECT_EQ(Service().Statistics().GetAdViews(id), 1u);
  ASSERT_EQ(opened.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(opened[0].rfind("https://store.isletown.example/apps/", 0), 0u);

  popup->ClosePopupRequest();
  Run(40);
  EXPECT_EQ(Shown<CrossPromoPopup>(), nullptr);
  EXPECT_EQ(scheduler.CrossPromoAd(), nullptr);
  EXPECT_EQ(changed, nullptr);
  EXPECT_EQ(changes, 2);
  // Half an hour is 1800 seconds; the bound of 1700 leaves room for the time that has run since
  // the close.
  EXPECT_GT(scheduler.TimeToNextPopup(), 1700);  // half an hour from now
  // The handler refers to this test's local variables, while the scheduler belongs to the
  // fixture's game and lives on after them.
  scheduler.CrossPromoAdChangedEvent.Remove(handle);
}

TEST(CrossPromoPopupSizeTest, PicturesShrinkToFitAndKeepTheirShapeButAreNeverEnlarged) {
  struct Row {
    engine::Vector2 picture, shown;
  };
  // Each row meets a different limit: the width (750 / 1500 = 0.5), the cap of 1, the height (500
  // / 1000 = 0.5), and the early return that gives an empty picture the whole frame.
  for (const Row& row : {Row{{1500, 500}, {750, 250}}, Row{{300, 200}, {300, 200}}, Row{{750, 1000}, {375, 500}},
                         Row{{0, 0}, {750, 500}}}) {
    const engine::Vector2 size = CrossPromoPopup::GetImageSize(row.picture);
    EXPECT_FLOAT_EQ(size.x, row.shown.x);
    EXPECT_FLOAT_EQ(size.y, row.shown.y);
  }
}

// A banner's view depends on its being wholly visible, so the test counts, scrolls to the end and
// counts again before it taps.
TEST_F(CrossPromoPopupOffscreenTest, TheMoreGamesTabListsOneBannerPerGameCountsTheVisibleOnesAndOpensTheTappedOne) {
  game->PopupManager().RequestSinglePopup(std::make_shared<SettingsPopupRequest>(SettingsTabs::MoreGames));
  Run(40);
  auto* settings = Shown<SettingsPopup>();
  ASSERT_NE(settings, nullptr);
  auto* panel = dynamic_cast<SettingsPopupMoreGamesContent*>(settings->ActiveContent());
  ASSERT_NE(panel, nullptr);
  SettingsPopupMoreGamesRecyclerLayout* list = panel->RecyclerLayout();
  // The elements are optional, so their presence is asserted before they are dereferenced.
  ASSERT_TRUE(list->Elements().has_value());
  ASSERT_EQ(list->Elements()->size(), 3u);
  EXPECT_EQ(list->Elements()->front().CrossPromoAd->Id(), 203u);  // the campaign's banner first
  Run(10);
  list->AddViewsWhenFullyVisible();
  ASSERT_TRUE(renderer->Screenshot(shots / "more-games.png"));

  // Two banners fit the viewport whole; the third counts once it is scrolled into view.
  int viewed = 0;
  for (const auto& element : *list->Elements()) viewed += element.CrossPromoAd->IsViewed() ? 1 : 0;
  EXPECT_EQ(viewed, 2);
  // Position 0 is the end of the list.
  list->SetVerticalNormalizedPosition(0);
  Run(5);
  list->AddViewsWhenFullyVisible();
  viewed = 0;
  // A banner stays viewed after it has scrolled away, so the total grows from 2 to 3.
  for (const auto& element : *list->Elements()) viewed += element.CrossPromoAd->IsViewed() ? 1 : 0;
  EXPECT_EQ(viewed, 3);

  CrossPromoBannerView* banner = nullptr;
  const MoreGamesItemElement last = list->Elements()->back();
  // The list is still at its end, so the last banner has a view that can be tapped.
  ASSERT_TRUE(list->TryGetElementView(last, banner));
  Tap(banner);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(Service().Statistics().GetAdClicks(last.CrossPromoAd->Id()), 1u);
}

// The welcome strip's tile of a promoted game: one the player has is greyed with a tick, one to get
// keeps its colours with a dot. The desktop's package manager says which are installed.
TEST_F(CrossPromoPopupOffscreenTest, AnInstalledGamesTileIsGreyWithItsTickAndAnotherKeepsItsColoursWithTheDot) {
  // The stand-alone package manager is in place just while the icon list is made. The checks
  // further down run after it is removed and still expect Orchard Valley to be installed, so the
  // ads must keep the answer they got here.
  auto packages = std::make_shared<sdk::LocalPackageManager>();
  packages->Install("com.isletown.orchardvalley");
  sdk::PackageManager::Set(packages);
  const CrossPromo::AdList icons = model->GetForever().GetGameServer().CrossPromo().Icons();
  // The package manager is set process-wide, so it is cleared before an assertion can end the test
  // early.
  sdk::PackageManager::Set(nullptr);
  ASSERT_TRUE(icons.has_value());
  ASSERT_EQ(icons->size(), 2u);
  auto* root = view->gameObject()->GetComponent<engine::RectTransform>();
  std::vector<MoreGamesIcon*> tiles;
  // The two tiles are anchored at 0.4 and 0.6 of the width, one on each side of the middle.
  float x = 0.4f;
  for (const CrossPromo::Ad& ad : *icons) {
    engine::RectTransform* slot = popup_layout::Placed("Slot", root, {x, 0.5f}, {150, 150});
    tiles.push_back(BuildMoreGamesIcon(*slot, ad));
    x += 0.2f;
  }
  Run(2);
  ASSERT_TRUE(renderer->Screenshot(shots / "more-games-icons.png"));
  for (MoreGamesIcon* tile : tiles) {
    SCOPED_TRACE(tile->Ad()->DisplayName());
    // The expected state comes from the game's name and not from IsInstalled(), so the ad's own
    // answer is tested along with the badges.
    const bool installed = tile->Ad()->DisplayName() == "Orchard Valley";
    EXPECT_EQ(tile->Ad()->IsInstalled(), installed);
    engine::Transform* icon = tile->transform();
    EXPECT_EQ(icon->Find("Installed Badge")->gameObject()->activeSelf(), installed);
    EXPECT_EQ(icon->Find("Not Installed Badge")->gameObject()->activeSelf(), !installed);
    // The grey is a tint: the image's colour is halved for an installed game and left at full
    // strength for the other.
    EXPECT_FLOAT_EQ(tile->gameObject()->GetComponent<engine::Image>()->color().r, installed ? 0.5f : 1.0f);
  }
}

}  // namespace
}  // namespace isle
