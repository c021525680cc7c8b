/*
 * Fires the three building events and checks the argument strings recorded for them, in call
 * order.
 */
#include "src/buildings/dependencies/building_analytics_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/adsanalytics/analytics/recorded_analytics.h"

namespace isle {
namespace {

TEST(BuildingAnalyticsEvents, EventsAndTheirParameters) {
  // The record is reached through static functions, so calls left over from another test would
  // shift the indexes used below.
  RecordedAnalytics::Clear();
  BuildingAnalyticsEvents::BuildingDemolished("sprigCottage");
  BuildingAnalyticsEvents::BuildingMovedToWarehouse("mossyBench", 2, BuildingObtainSource::ShopCash);
  BuildingAnalyticsEvents::BuildingMovedFromWarehouse("mossyBench", 2, BuildingObtainSource::Chest);
  const std::vector<RecordedAnalyticsCall> calls = RecordedAnalytics::Calls("Analytics.LogEvent");
  // A wrong count ends the test here, before calls[0] to calls[2] are read.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].Arguments, (std::vector<std::string>{"demolish_building", "building_name=sprigCottage", "True",
                                                          "True"}));
  EXPECT_EQ(calls[1].Arguments,
            (std::vector<std::string>{"building_to_warehouse", "building_name=mossyBench", "level=2",
                                      "warehouse_source=ShopCash", "True", "True"}));
  // Index 0 holds the event name and index 3 the source, after the building name at 1 and the
  // level at 2.
  EXPECT_EQ(calls[2].Arguments[0], "building_from_warehouse");
  EXPECT_EQ(calls[2].Arguments[3], "warehouse_source=Chest");
  RecordedAnalytics::Clear();
}

}  // namespace
}  // namespace isle
