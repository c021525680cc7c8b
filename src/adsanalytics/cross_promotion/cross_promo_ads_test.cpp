/*
 * Builds small rules documents as JSON, has CrossPromoAds turn them into rules and checks which
 * ads may be shown, in what share and at what cost to the daily caps. The fixture's host stands in
 * for the picture cache, the installed games and the browser, while its clock decides which day a
 * view falls on. Rules, ads and tests share one statistics object, so a view or click made through
 * an ad can be read back from it. Pictures have to be in the cache before a pick, because an ad
 * without one is left out of the global choice.
 */
#include "src/adsanalytics/cross_promotion/cross_promo_ads.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

#include "engine/base/random.h"
#include "engine/core/log.h"
#include "engine/core/testing/log_capture.h"
#include "src/adsanalytics/cross_promotion/cross_promo_statistics.h"
#include "src/adsanalytics/cross_promotion/report_generator.h"
#include "src/adsanalytics/cross_promotion/testing/cross_promo_fixture.h"
#include "src/foundations/testing/scripted_random_provider.h"

namespace isle::CrossPromotion {
namespace {

using nlohmann::ordered_json;
using testing::Clock;
using testing::FakeHost;

// A cap of 0 sets no daily limit. The app id also goes into the store address and the url scheme,
// so two games with different ids differ in all three.
ordered_json Game(int id, const std::string& appId, int cap = 0) {
  return {{"id", id}, {"cap", cap}, {"name", "Game " + std::to_string(id)}, {"app_id", appId},
          {"download_url", "https://store.example.org/app?id=" + appId}, {"url_scheme", appId + "://"}};
}
// The asset's file name follows from the id: ad 11 gets ad11.png, the name a test must hand to
// PutPicture to make the ad showable.
ordered_json AdJson(int id, int game, int weight, int cap = 0) {
  return {{"id", id}, {"weight", weight}, {"cap", cap}, {"game", game},
          {"asset", "https://cdn.example.org/promo/ad" + std::to_string(id) + ".png"}};
}
// Icons are always an empty list here; banners and campaigns are empty unless given.
ordered_json Document(ordered_json games, ordered_json interstitials, ordered_json banners = ordered_json::array(),
                      ordered_json campaigns = ordered_json::array()) {
  // Both versions matter: without the outer one, or with another inner one than 0.2, the document
  // is refused.
  return {{"version", "7"},
          {"rules",
           {{"version", "0.2"}, {"lifetime", 3600}, {"uuid", "rules-1"}, {"games", std::move(games)},
            {"ads", {{"interstitial", std::move(interstitials)}, {"banner", std::move(banners)}, {"icon", ordered_json::array()}}},
            {"campaigns", std::move(campaigns)}}}};
}

class CrossPromoAdsTest : public ::testing::Test {
 protected:
  // The lambda reads the clock at the time of the call, so moving clock.localNow forward starts a
  // new day for statistics that already exist.
  std::shared_ptr<CrossPromoStatistics> statistics =
      std::make_shared<CrossPromoStatistics>(SaveObject(), [this] { return clock.Today(); });
  FakeHost host;
  Clock clock;

  // Returns null when the document yields no rules, which is why the tests assert on the result
  // before using it. Without a random provider the draws come from the engine's seeded generator.
  std::unique_ptr<CrossPromoAds> Parse(const ordered_json& document, IRandomProvider* random = nullptr) {
    auto rules = CrossPromoAds::ProcessRules(SaveObject(), document.dump(),
                                             testing::MakeContext(host, clock, statistics, random), clock.localNow.ToUniversalTime(),
                                             false);
    return rules;
  }
  // Every ad's picture is in the cache.
  void CacheAll(const CrossPromoAds& rules) {
    // Goes through the parsed ads rather than the JSON, so an ad dropped during parsing gets no
    // picture.
    for (AdType type : {AdType::Interstitial, AdType::Banner, AdType::Icon}) {
      for (const auto& ad : rules.GlobalBucket(type).Ads()) host.PutPicture(ad->AssetFile.filename().string());
    }
  }
};

// The weighted, capped choice, drawn many times from the seeded generator: each row gives the ads'
// weights and daily caps and the share each should get of the picks.
TEST_F(CrossPromoAdsTest, InterstitialsAreChosenByWeightWithinTheirDailyCaps) {
  struct Row {
    const char* name;
    std::vector<std::pair<int, int>> weightsAndCaps;
    bool viewEachPick;  // counts a view of every pick, so caps bite
    int picks;
    std::vector<int> expectedPicks;  // per ad; -1: about weight / total of the picks
  };
  // In the first row the weights 1 and 3 add up to 4, so 4000 picks should split into about 1000
  // and 3000. The other rows leave nothing to chance and state exact counts.
  const std::vector<Row> rows = {
      {"one to three", {{1, 0}, {3, 0}}, false, 4000, {-1, -1}},
      {"a zero weight is never drawn beside another", {{0, 0}, {5, 0}}, false, 500, {0, 500}},
      {"all weights zero pick the first", {{0, 0}, {0, 0}}, false, 50, {50, 0}},
      {"a single ad of weight zero is chosen", {{0, 0}}, false, 20, {20}},
      {"a capped ad stops after its cap", {{1, 2}, {1, 0}}, true, 40, {2, 38}},
      {"every ad capped leaves nothing", {{1, 1}, {1, 2}}, true, 10, {1, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Seeding again in each row keeps its draws independent of how many the rows before it used.
    engine::Random::InitState(12345);
    // Ad ids start at 1 again in each row, so views left from an earlier row would count toward
    // the new ads' caps. This has to come before Parse, which passes the statistics on to the
    // rules.
    statistics = std::make_shared<CrossPromoStatistics>(SaveObject(), [this] { return clock.Today(); });
    ordered_json games = ordered_json::array();
    ordered_json ads = ordered_json::array();
    int totalWeight = 0;
    for (std::size_t i = 0; i < row.weightsAndCaps.size(); ++i) {
      const int id = static_cast<int>(i) + 1;
      // One game per ad, so that a game's own cap does not join in.
      games.push_back(Game(id, "com.other.game" + std::to_string(id)));
      ads.push_back(AdJson(id, id, row.weightsAndCaps[i].first, row.weightsAndCaps[i].second));
      totalWeight += row.weightsAndCaps[i].first;
    }
    auto rules = Parse(Document(games, ads));
    ASSERT_NE(rules, nullptr);
    CacheAll(*rules);
    std::map<std::uint32_t, int> counts;
    for (int pick = 0; pick < row.picks; ++pick) {
      // Null once every ad has reached its cap: in the last row the caps 1 and 2 allow three
      // picks, and the other seven add nothing.
      std::shared_ptr<CrossPromoAd> ad = rules->GetInterstitial();
      if (ad == nullptr) continue;
      ++counts[ad->Id()];
      if (row.viewEachPick) ad->AddView();
    }
    for (std::size_t i = 0; i < row.expectedPicks.size(); ++i) {
      // The index operator yields 0 for an ad that was never picked, which the zero weight row
      // relies on.
      const int got = counts[static_cast<std::uint32_t>(i + 1)];
      if (row.expectedPicks[i] >= 0) {
        EXPECT_EQ(got, row.expectedPicks[i]) << "ad " << i + 1;
      } else {
        // For the weight of 3 this is 4000 * 3 / 4 = 3000, and the tolerance is 3% of the picks,
        // 120 either way. That is over four standard deviations (about 27 picks), so the bound
        // holds for nearly any seed.
        const double expected = row.picks * row.weightsAndCaps[i].first / static_cast<double>(totalWeight);
        EXPECT_NEAR(got, expected, row.picks * 0.03) << "ad " << i + 1;
      }
    }
  }
}

TEST_F(CrossPromoAdsTest, ADrawOnABoundaryPicksTheEarlierAdAndTheGamesCapBlocksItsOtherInterstitials) {
  // Declared before the rules, which use it through a pointer, so that it is destroyed after them.
  isle::testing::ScriptedRandomProvider random;
  auto rules = Parse(Document({Game(1, "com.other.one", 1), Game(2, "com.other.two")},
                              {AdJson(10, 1, 1), AdJson(11, 1, 1), AdJson(20, 2, 2)}),
                     &random);
  ASSERT_NE(rules, nullptr);
  CacheAll(*rules);
  random.floats = {0.25f};  // 0.25 * 4 = 1: exactly the first ad's weight
  std::shared_ptr<CrossPromoAd> first = rules->GetInterstitial();
  ASSERT_NE(first, nullptr);
  // The weights 1, 1 and 2 put the ends of the ads' ranges at 1, 2 and 4. A draw of exactly 1
  // still belongs to ad 10, not to ad 11.
  EXPECT_EQ(first->Id(), 10u);
  first->AddView();
  // Game 1 allows one interstitial view a day: only game 2's ad is left, and one ad needs no draw.
  std::shared_ptr<CrossPromoAd> second = rules->GetInterstitial();
  ASSERT_NE(second, nullptr);
  // Ad 11 has no view of its own, yet it is blocked along with ad 10 because both promote game 1.
  EXPECT_EQ(second->Id(), 20u);
  // The first pick took the only scripted number, and the second took none.
  EXPECT_TRUE(random.floats.empty());
  // The next local day lifts the cap.
  clock.localNow = clock.localNow.AddDays(1);
  // With the cap lifted several ads compete again, so the pick needs a number.
  random.floats = {0.0f};
  ASSERT_NE(rules->GetInterstitial(), nullptr);
}

TEST_F(CrossPromoAdsTest, InstalledGamesAndMissingPicturesStayOutOfTheGlobalChoiceButACampaignMayShowThem) {
  // The campaign refers to ad 12 by id. Its dates come in two forms, a bare day and a day with a
  // time, and both have to be read.
  ordered_json campaign = {{"id", 5}, {"cap", 1}, {"start", "2026-03-01"}, {"end", "2026-04-01T00:00:00"},
                           {"ads", {{"interstitial", {12}}}}};
  auto rules = Parse(Document({Game(1, "com.other.one"), Game(2, "com.other.two")},
                              {AdJson(11, 1, 1), AdJson(12, 2, 1), AdJson(13, 1, 1)}, ordered_json::array(),
                              ordered_json::array({campaign})));
  ASSERT_NE(rules, nullptr);
  // Set only after the rules were built, so the checks below hold only if the host is asked later
  // than at parsing.
  host.installed = {"com.other.two"};
  host.PutPicture("ad11.png");
  host.PutPicture("ad12.png");  // ad 13 has no picture yet
  std::shared_ptr<CrossPromoAd> viaCampaign = rules->GetInterstitial();
  ASSERT_NE(viaCampaign, nullptr);
  EXPECT_EQ(viaCampaign->Id(), 12u);
  EXPECT_TRUE(viaCampaign->IsInstalled());
  viaCampaign->AddView();  // the campaign's one view today
  EXPECT_EQ(statistics->GetCampaignViewsToday(5), 1u);
  // The campaign has used its cap of 1, so the global choice takes over: ad 12 is out because its
  // game is installed, ad 13 because it has no picture. Ad 11 is left each time.
  for (int i = 0; i < 5; ++i) {
    std::shared_ptr<CrossPromoAd> global = rules->GetInterstitial();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->Id(), 11u);
  }
}

TEST_F(CrossPromoAdsTest, BannerListsHoldOneAdPerGameWithCampaignPicksFirst) {
  ordered_json campaigns = ordered_json::array();
  for (int id : {1, 2, 3}) {
    // The ad ids are text here, "31" for campaign 1, where the campaign in the test above gave a
    // number; both forms are accepted.
    campaigns.push_back({{"id", id}, {"cap", 5}, {"start", "2026-01-01"}, {"end", "2027-01-01"},
                         {"ads", {{"banner", {std::to_string(30 + id)}}}}});
  }
  // Ads 31 to 33 all promote game 1; ad 40 promotes game 2.
  auto rules = Parse(Document({Game(1, "com.other.one"), Game(2, "com.other.two")}, ordered_json::array(),
                              {AdJson(31, 1, 1), AdJson(32, 1, 1), AdJson(33, 1, 1), AdJson(40, 2, 1)}, campaigns));
  ASSERT_NE(rules, nullptr);
  CacheAll(*rules);
  std::vector<std::shared_ptr<CrossPromoAd>> banners = rules->GetListOfType(AdType::Banner);
  // Three campaigns offer an ad for game 1 but the list takes one per game, so ad 31 of the first
  // campaign gets in and ads 32 and 33 do not. Ad 40 has no campaign and comes after it.
  ASSERT_EQ(banners.size(), 2u);
  EXPECT_EQ(banners[0]->Id(), 31u);
  EXPECT_EQ(banners[1]->Id(), 40u);
  banners[0]->AddView();
  // Ad 31 came into the list through campaign 1, so its view counts there.
  EXPECT_EQ(statistics->GetCampaignViewsToday(1), 1u);
  EXPECT_EQ(statistics->GetGameViewsToday(1), 0u);  // banners do not count toward a game's cap
}

TEST_F(CrossPromoAdsTest, AClickCountsOnceOpensTheStoreLinkEveryTimeAndOnlyHttpsStoresArePromoted) {
  ordered_json plain = Game(2, "com.other.plain");
  plain["download_url"] = "http://store.example.org/app";
  ordered_json withoutQuery = Game(3, "com.other.three");
  withoutQuery["download_url"] = "https://store.example.org/three";
  auto rules = Parse(Document({Game(1, "com.other.one"), plain, withoutQuery}, {AdJson(1, 1, 1), AdJson(2, 2, 1)},
                              {AdJson(3, 3, 1)}));
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->GlobalBucket(AdType::Interstitial).Ads().size(), 1u);  // the http store is not promoted
  CacheAll(*rules);
  std::shared_ptr<CrossPromoAd> ad = rules->GetInterstitial();
  ASSERT_NE(ad, nullptr);
  ad->Click();
  ad->Click();
  // The second click opens the link again but is not counted. AddView is not called here, yet one
  // view is expected beside the one click.
  EXPECT_EQ(statistics->GetAdClicks(1), 1u);
  EXPECT_EQ(statistics->GetAdViews(1), 1u);
  ASSERT_EQ(host.opened.size(), 2u);
  // The address already has a query, so the referrer is joined with "&". Its own "=" and "&" are
  // written as %3D and %26; left plain, they would split it into several parameters of the store
  // address.
  EXPECT_EQ(host.opened[0],
            "https://store.example.org/app?id=com.other.one&referrer=utm_source%3Dcom.isletown.game"
            "%26utm_campaign%3Dad1%26utm_medium%3Dcrosspromo");
  std::vector<std::shared_ptr<CrossPromoAd>> banners = rules->GetListOfType(AdType::Banner);
  ASSERT_EQ(banners.size(), 1u);
  // Without a query the referrer starts one with "?". Searching backwards from position 0 can
  // match only at the start, so this is a prefix check.
  EXPECT_EQ(banners[0]->StoreLink().rfind("https://store.example.org/three?referrer=", 0), 0u);
  // A host that is gone opens nothing.
  host.lifetime.Cancel();
  ad->Click();
  EXPECT_EQ(host.opened.size(), 2u);
}

TEST_F(CrossPromoAdsTest, AMalformedDocumentIsRefusedWithOneWarningAndOtherVersionsSilently) {
  struct Row {
    const char* name;
    // Changes one thing in a valid document, so a refusal can only come from that change.
    std::function<void(ordered_json&)> edit;
    bool warns;
  };
  const std::vector<Row> rows = {
      {"another rules version", [](ordered_json& d) { d["rules"]["version"] = "0.3"; }, false},
      {"no version", [](ordered_json& d) { d.erase("version"); }, false},
      {"a negative weight", [](ordered_json& d) { d["rules"]["ads"]["interstitial"][0]["weight"] = -1; }, true},
      {"games that are no list", [](ordered_json& d) { d["rules"]["games"] = "many"; }, true},
      {"an ad that is no object", [](ordered_json& d) { d["rules"]["ads"]["interstitial"][0] = 7; }, true},
      {"an id of the wrong kind", [](ordered_json& d) { d["rules"]["games"][0]["id"] = ordered_json::array(); }, true},
      {"a negative lifetime", [](ordered_json& d) { d["rules"]["lifetime"] = -5; }, true},
      {"a campaign without dates",
       [](ordered_json& d) { d["rules"]["campaigns"] = {{{"id", 1}, {"ads", {{"banner", {1}}}}}}; }, true},
      {"a name too long", [](ordered_json& d) { d["rules"]["games"][0]["name"] = std::string(5000, 'x'); }, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Built anew for each row, as the edits would otherwise pile up.
    ordered_json document = Document({Game(1, "com.other.one")}, {AdJson(1, 1, 1)});
    row.edit(document);
    // Lives for one row, so a warning from an earlier row cannot satisfy this one.
    engine::testing::LogCapture log;
    EXPECT_EQ(CrossPromoAds::TryProcessRules(document.dump(), testing::MakeContext(host, clock, statistics)), nullptr);
    // Checks both ways: the warning must appear for malformed content and must be missing for a
    // version mismatch.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "[CrossPromoSDK] An error occurred: "), row.warns);
  }
  EXPECT_EQ(CrossPromoAds::TryProcessRules("{not json", testing::MakeContext(host, clock, statistics)), nullptr);
}

TEST_F(CrossPromoAdsTest, PicturesAreKeptOnlyUnderPlainNamesAndUnusedOnesAreCleanedAway) {
  ordered_json sneaky = AdJson(2, 1, 1);
  // %2F is an encoded slash: once decoded, this name would lead two folders above the cache.
  sneaky["asset"] = "https://cdn.example.org/..%2F..%2Fpromo";
  ordered_json query = AdJson(3, 1, 1);
  // The file name must end before the query: banner3.jpg, not banner3.jpg?v=2.
  query["asset"] = "https://cdn.example.org/p/banner3.jpg?v=2";
  host.PutPicture("old.png");
  // The state file lies under this name in the same folder as the pictures, so the cleaning has to
  // pass it over.
  std::ofstream(host.CacheDir() / "promo") << "state";
  host.answerDownloads = true;
  // Called directly because Parse passes false as the last argument, while this test needs the
  // pictures fetched and the cache cleaned.
  auto rules = CrossPromoAds::ProcessRules(SaveObject(), Document({Game(1, "com.other.one")}, {AdJson(1, 1, 1), sneaky, query}).dump(),
                                           testing::MakeContext(host, clock, statistics), clock.localNow, true);
  ASSERT_NE(rules, nullptr);
  EXPECT_FALSE(std::filesystem::exists(host.CacheDir() / "old.png"));
  EXPECT_TRUE(std::filesystem::exists(host.CacheDir() / "promo"));
  EXPECT_EQ(host.downloads.size(), 2u);  // the sneaky address names no picture file
  EXPECT_TRUE(std::filesystem::exists(host.CacheDir() / "ad1.png"));
  EXPECT_TRUE(std::filesystem::exists(host.CacheDir() / "banner3.jpg"));
}

}  // namespace
}  // namespace isle::CrossPromotion
