// The older server's sale answer into a multi-currency sale: which packs, how long, and when none.
#include "src/liveops/triggers/tavik_server_iap_sale_event_trigger.h"

#include <gtest/gtest.h>

#include "engine/core/testing/log_capture.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/events/iap_sale_events.h"
#include "src/liveops/testing/live_ops_world.h"

namespace isle {
namespace {

class TavikServerSaleTriggerTest : public ::testing::Test, protected testing::LiveOpsWorld {};

TEST_F(TavikServerSaleTriggerTest, TheSaleTypeAndSecondsGiveOneSaleOfId0) {
  using Type = MultiCurrencyIAPSaleEvent::IAPType;
  // The type is compared just for cases that expect a sale. A null warning means that the log is
  // not checked, not that it must be empty.
  const struct {
    const char* name;
    std::map<std::string, std::string> answer;
    SaleSource allowed;
    bool sale;
    Type type;
    const char* warning;
  } cases[] = {
      {"cash and gold", {{"saletype", "cash,gold"}, {"saleseconds", "3600"}}, SaleSource::Any, true, Type::Gold, nullptr},
      {"cash with an unknown piece", {{"saletype", "cash,gems"}, {"saleseconds", "3600"}}, SaleSource::Any, true,
       Type::Cash, "Unknown sale type: gems"},
      {"no seconds", {{"saletype", "gold"}}, SaleSource::Any, false, Type::Gold, nullptr},
      {"zero seconds", {{"saletype", "gold"}, {"saleseconds", "0"}}, SaleSource::Any, false, Type::Gold, nullptr},
      {"seconds not a number", {{"saletype", "gold"}, {"saleseconds", "soon"}}, SaleSource::Any, false, Type::Gold,
       nullptr},
      {"only live events may run sales", {{"saletype", "gold"}, {"saleseconds", "60"}}, SaleSource::LiveOps, false,
       Type::Gold, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives as long as the trigger of this case, since the dependencies carry a plain pointer to
    // it. With SaleSource::LiveOps the trigger returns before reading the answer, so that case's
    // valid 60 seconds give no sale.
    MultiCurrencyIAPSaleEventTriggerProperties settings(c.allowed);
    LiveOpsEventDependencies dependencies = Dependencies();
    dependencies.MultiCurrencyIAPSaleEventTriggerProperties = &settings;
    LiveOps liveOps(StorageDictionary(), {}, dependencies, LiveOpsSettings{});
    TavikServerIAPSaleEventTrigger trigger(
        liveOps.LiveOpsEventsManager(),
        liveOps.LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::MultiCurrencyIAP), dependencies);
    // Set up before the call, as the warning about an unknown piece is logged while the answer is
    // being read.
    engine::testing::LogCapture log;
    trigger.OnPullRequestCompleted(c.answer);
    const auto events = liveOps.LiveOpsEventsManager().Timeline().LiveOpsEvents();
    // An ASSERT, so that a missing sale ends the test before front() is called on an empty list.
    ASSERT_EQ(events.size(), c.sale ? 1u : 0u);
    if (c.sale) {
      // The cast relies on the timeline holding just what this trigger added.
      const auto& sale = static_cast<const MultiCurrencyIAPSaleEvent&>(*events.front());
      EXPECT_EQ(sale.Id(), ReservedLiveOpsEventIds::TavikServerSaleEventId);
      EXPECT_EQ(sale.ActiveIAPType(), c.type);
      // Both cases with a sale ask for 3600 seconds. The second of tolerance covers the time
      // between the trigger's reading of the clock and this one.
      EXPECT_NEAR((sale.EndTime() - Now()).TotalSeconds(), 3600, 1);
    }
    if (c.warning != nullptr) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
    }
  }
}

}  // namespace
}  // namespace isle
