/*
 * Feeds hand-built ads to CrossPromoStatistics under the fixture's clock and checks the daily
 * counts, the totals and the report text. A restart is played by passing one object's Serialize
 * result to Load, which builds a second object on the same clock. The last test exercises
 * ReportGenerator alone.
 */
#include "src/adsanalytics/cross_promotion/cross_promo_statistics.h"

#include <gtest/gtest.h>

#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/adsanalytics/cross_promotion/cross_promo_ads.h"
#include "src/adsanalytics/cross_promotion/report_generator.h"
#include "src/adsanalytics/cross_promotion/testing/cross_promo_fixture.h"

namespace isle::CrossPromotion {
namespace {

class CrossPromoStatisticsTest : public ::testing::Test {
 protected:
  CrossPromoStatisticsTest() {
    interstitial.Id = 7;
    interstitial.Type = AdType::Interstitial;
    // Both ads promote the same game, so a count of 1 for game 40 after one view of each shows
    // that the banner was ignored.
    interstitial.Game = game;
    banner.Id = 8;
    banner.Type = AdType::Banner;
    banner.Game = game;
    campaign.Id = 3;
    // The recorded calls are shared by the tests, so leftovers from an earlier one would spoil the
    // count of AdViewed calls.
    RecordedAnalytics::Clear();
  }
  // The callback reads the clock at each call, so changing localNow also moves the day for objects
  // already loaded.
  std::unique_ptr<CrossPromoStatistics> Load(const SaveObject& stored) {
    return std::make_unique<CrossPromoStatistics>(stored, [this] { return clock.Today(); });
  }

  testing::Clock clock;
  std::shared_ptr<AdGame> game = [] {
    auto made = std::make_shared<AdGame>();
    made->Id = 40;
    return made;
  }();
  Ad interstitial;
  Ad banner;
  AdCampaign campaign;
};

// The daily counts survive a restart on the same day and roll over at the next local midnight of
// the clock they are given, while the totals wait for the server.
TEST_F(CrossPromoStatisticsTest, TodaysCountsSurviveARestartAndRollOverAtMidnightWhileTotalsStay) {
  auto statistics = Load(SaveObject());
  statistics->AddAdView(interstitial, &campaign);
  statistics->AddAdView(banner, &campaign);
  EXPECT_EQ(statistics->GetAdViewsToday(7), 1u);
  EXPECT_EQ(statistics->GetCampaignViewsToday(3), 2u);
  EXPECT_EQ(statistics->GetGameViewsToday(40), 1u);  // only the interstitial counts for its game

  // One minute before midnight is still the date the views were made on, so loading must keep the
  // daily counts.
  clock.localNow = engine::DateTime(2026, 3, 10, 23, 59, 0, engine::DateTimeKind::Local);
  auto restarted = Load(statistics->Serialize());
  EXPECT_EQ(restarted->GetAdViewsToday(7), 1u);
  EXPECT_EQ(restarted->GetCampaignViewsToday(3), 2u);
  EXPECT_EQ(restarted->GetGameViewsToday(40), 1u);

  // A state file written yesterday: the first read of a today-count empties all three.
  const SaveObject writtenYesterday = restarted->Serialize();
  clock.localNow = engine::DateTime(2026, 3, 11, 0, 1, 0, engine::DateTimeKind::Local);
  // The constructor runs CheckDay with the new date, so the daily counts are already empty when
  // the reads below begin, while the totals come through.
  auto nextDay = Load(writtenYesterday);
  EXPECT_EQ(nextDay->GetGameViewsToday(40), 0u);
  EXPECT_EQ(nextDay->GetAdViewsToday(7), 0u);
  EXPECT_EQ(nextDay->GetCampaignViewsToday(3), 0u);
  EXPECT_EQ(nextDay->GetAdViews(7), 1u);
  EXPECT_EQ(nextDay->GetCampaignViews(3), 2u);
  EXPECT_TRUE(nextDay->AnythingToReport());

  // The same rollover without a restart: the new day's view is the day's first.
  restarted->AddAdView(interstitial, nullptr);
  // This object was last used on 10 March with one view. AddAdView clears that daily count before
  // adding, giving 1 rather than 2, while the total reaches 2.
  EXPECT_EQ(restarted->GetAdViewsToday(7), 1u);
  EXPECT_EQ(restarted->GetCampaignViewsToday(3), 0u);
  EXPECT_EQ(restarted->GetAdViews(7), 2u);
}

TEST_F(CrossPromoStatisticsTest, TheReportListsOnlyCountedIdsAndItsSumAndAnAcceptedReportClearsTheTotals) {
  auto statistics = Load(SaveObject());
  statistics->AddAdView(interstitial, nullptr);
  statistics->AddAdView(interstitial, nullptr);
  // Called directly, without an ad click, so the campaign's entry has clicks but no views and the
  // ads list gains no clicks.
  statistics->CampaignClick(3);
  ReportGenerator report;
  statistics->GenerateReport(report, true);
  // Counts of zero are omitted from the entries, and the sum is 2 views plus 1 click.
  EXPECT_EQ(report.GenerateReport(),
            R"({"ads": [{"id": "7","views": "2"}],"campaigns": [{"id": "3","clicks": "1"}],"sum": "3"})");
  ReportGenerator shortReport;
  // A report that isn't extended returns before adding anything, even the sum.
  statistics->GenerateReport(shortReport, false);
  EXPECT_EQ(shortReport.GenerateReport(), "{}");

  EXPECT_EQ(RecordedAnalytics::Calls("CrossPromoAnalytics.AdViewed").size(), 2u);
  EXPECT_EQ(RecordedAnalytics::Calls("CrossPromoAnalytics.AdViewed")[0].Arguments,
            (std::vector<std::string>{"7", "Interstitial"}));

  statistics->ServerAcceptedReport();
  EXPECT_FALSE(statistics->AnythingToReport());
  // Accepting a report clears only the totals; if today's views went too, an ad could be shown
  // beyond its daily cap.
  EXPECT_EQ(statistics->GetAdViewsToday(7), 2u);  // the caps still hold
  statistics->CampaignClick(3);
  EXPECT_FALSE(statistics->AnythingToReport());  // campaign clicks alone are not worth a report
}

TEST_F(CrossPromoStatisticsTest, KeysThatAreNoNumbersAndBranchesOfTheWrongKindAreNeverReported) {
  SaveObject stored;
  // "abc" parses to id 0, so its 4 views are missing from the list and from the sum, which is 1
  // and not 5.
  stored.Set(CrossPromoStatistics::AdViewsKey, OrderedMap<std::string, std::uint32_t>{{"abc", 4u}, {"9", 1u}});
  // Text where a dictionary is expected makes the read throw; ReadCounts turns that into empty
  // counts, and the report has no campaigns section.
  stored.Set(CrossPromoStatistics::CampaignViewsKey, "not a dictionary");
  auto statistics = Load(stored);
  ReportGenerator report;
  statistics->GenerateReport(report, true);
  EXPECT_EQ(report.GenerateReport(), R"({"ads": [{"id": "9","views": "1"}],"sum": "1"})");
  EXPECT_EQ(CrossPromoStatistics::GetId("12x"), 0u);
  // One more than the largest 32-bit value, so it's rejected instead of wrapping to another id.
  EXPECT_EQ(CrossPromoStatistics::GetId("4294967296"), 0u);
}

TEST(CrossPromoReportGeneratorTest, TextsAreQuotedSoThatAStrayQuoteCannotBreakTheDocument) {
  ReportGenerator report;
  report.AddValue("rules_uuid", "a\"b\\c");
  // The first value given for a key stays; this second one must leave no trace in the output.
  report.AddValue("rules_uuid", "second");
  // A value that was never set is written as an empty text, which keeps the document well formed.
  report.AddValue("empty", ReportGenerator::Object{{"missing", ReportGenerator::Value{}}});
  EXPECT_EQ(report.GenerateReport(), R"({"rules_uuid": "a\"b\\c","empty": {"missing": ""}})");
}

}  // namespace
}  // namespace isle::CrossPromotion
