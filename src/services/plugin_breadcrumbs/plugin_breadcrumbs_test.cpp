/*
 * Checks the queue limit, the single completion stamp and that a dropped breadcrumb stays usable,
 * all against the process-wide queue, which is cleared before and after.
 */
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

#include <gtest/gtest.h>

#include <string>

namespace isle {
namespace {

TEST(PluginBreadcrumbs, KeepsTheTenNewestAndCompletesOnce) {
  PluginBreadcrumbs::ClearForTests();
  auto first = PluginBreadcrumbs::AddBreadcrumb("call_0");
  // With call_0 this makes eleven, one over the limit, so call_0 is dropped and call_1 becomes the
  // oldest.
  for (int i = 1; i <= 10; ++i) PluginBreadcrumbs::AddBreadcrumb("call_" + std::to_string(i));

  auto records = PluginBreadcrumbs::GetBreadcrumbs();
  ASSERT_EQ(records.size(), 10u);
  EXPECT_EQ(records.front().name, "call_1");
  EXPECT_EQ(records.back().name, "call_10");
  EXPECT_EQ(records.back().completionTime, -1);

  // A dropped breadcrumb held by its caller still works.
  first->Complete();
  first->AddMetadata("reason", "late");
  EXPECT_GE(first->Snapshot().completionTime, first->Snapshot().startTime);
  EXPECT_EQ(first->Snapshot().metadata.at("reason"), "late");

  auto last = PluginBreadcrumbs::AddBreadcrumb("call_11");
  last->Complete();
  const double stamped = last->Snapshot().completionTime;
  last->Complete();
  // Listed records come from the same object the caller completed.
  EXPECT_EQ(PluginBreadcrumbs::GetBreadcrumbs().back().completionTime, stamped);
  PluginBreadcrumbs::ClearForTests();
}

}  // namespace
}  // namespace isle
