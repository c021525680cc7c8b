/*
 * Runs an EventQueue against a fake collector, with a loop that each test pumps by hand so that
 * intervals and back-offs pass in game time. The tests log events, pump until a condition holds,
 * then compare what the collector accepted with what the queue still counts. They cover the two
 * triggers for a send, retries after failures, the smallest batch, a restart from stored events
 * and logging from several threads.
 */
#include "src/adsanalytics/analytics/quenby/event_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/time.h"
#include "src/adsanalytics/analytics/quenby/testing/fake_collector.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle::quenby {
namespace {

using testing::FakeCollector;
using testing::PumpUntil;

class EventQueueTest : public ::testing::Test {
 protected:
  // The queue gets raw pointers to the fixture's members and callbacks that capture the fixture,
  // so a test keeps it in a local, which dies before them. Overrides set on the properties
  // beforehand are in force from the first event.
  std::unique_ptr<EventQueue> MakeQueue(const SaveObject& storage = SaveObject()) {
    EventQueue::Dependencies dependencies;
    dependencies.runner = &runner;
    dependencies.userProperties = &store;
    dependencies.properties = &properties;
    dependencies.endPoint = EndPoint{collector.Base()};
    dependencies.nowMicroseconds = [this] { return ++now; };
    dependencies.persist = [this] { ++persisted; };
    return std::make_unique<EventQueue>(storage, std::move(dependencies));
  }
  // The number runs on across calls, so the names e0, e1, e2 give the order of logging.
  void Log(EventQueue& queue, int count) {
    for (int i = 0; i < count; ++i) queue.LogEvent("e" + std::to_string(logged++), {});
  }

  // Members are built in this order and destroyed in reverse, so the loop exists for the runner's
  // whole life.
  engine::Loop loop;
  RoutineRunner runner{"test"};
  FakeCollector collector;
  UserPropertyStore store;
  EventQueueHandlerProperties properties{"isletown"};
  std::int64_t now = 1000;
  int logged = 0;
  int persisted = 0;
};

TEST_F(EventQueueTest, AFullQueueIsSentAtOnceInChunksAndTheRestWaitsForTheInterval) {
  auto queue = MakeQueue();
  Log(*queue, 1101);
  // 1000 queued start a send of 101; after it the queue is at 1000 again, so a second follows.
  ASSERT_TRUE(PumpUntil(loop, [&] { return collector.BatchCount() == 2 && !queue->IsSendingData(); }));
  // Less than the default interval of ten seconds has passed, so it was the queue's length that
  // set off both sends.
  EXPECT_LT(engine::Time::realtimeSinceStartupAsDouble(), 10);
  EXPECT_EQ(collector.batches[0].qvanalyticsevents_size(), 101);
  EXPECT_EQ(collector.batches[1].qvanalyticsevents_size(), 101);
  // 1101 less two batches of 101 leaves 899, below the limit of 1000, so the rest must wait. In
  // chunks of 101 that is eight full batches and one of 91.
  EXPECT_EQ(queue->Count(), 899u);
  EXPECT_EQ(collector.contentTypes[0], "application/octet-stream");
  EXPECT_EQ(collector.batches[0].table_prefix(), "isletown");

  // The rest goes out about ten seconds after the last send began, still in chunks of 101.
  ASSERT_TRUE(PumpUntil(loop, [&] { return queue->Count() == 0; }, 0.05));
  EXPECT_GE(engine::Time::realtimeSinceStartupAsDouble(), 10);
  const std::vector<std::string> names = collector.AcceptedNames();
  ASSERT_EQ(names.size(), 1101u);
  for (int i = 0; i < 1101; ++i) ASSERT_EQ(names[i], "e" + std::to_string(i));
}

TEST_F(EventQueueTest, OneEventWaitsForTheIntervalSinceTheLastSendBegan) {
  auto queue = MakeQueue();
  Log(*queue, 1);
  // The last send time starts at 0, so the first interval counts from there and 9.9 falls just
  // short of the default 10.
  loop.Step(9.9);
  EXPECT_EQ(collector.BatchCount(), 0u);
  ASSERT_TRUE(PumpUntil(loop, [&] { return queue->Count() == 0; }));
  EXPECT_EQ(collector.AcceptedNames(), std::vector<std::string>{"e0"});
  // Before and after the batch: a kill in between neither loses nor repeats it.
  EXPECT_EQ(persisted, 2);
}

TEST_F(EventQueueTest, FailedPostsBackOffTwoFourEightAndKeepTheEventsUntilTaken) {
  properties.MaxQueueLength.ApplyOverride(1);  // every queued event is due at once
  collector.script = {500, 500, 500};
  engine::testing::LogCapture log;
  auto queue = MakeQueue();
  Log(*queue, 1);
  const std::string failure = "[QuenbyAnalytics] POST request failed with status code 500.";
  std::vector<double> sendTimes;
  std::vector<float> backOffs;
  // Only the back-off costs game time, so a loaded machine's slow loopback cannot stretch the gaps; each
  // back-off is read as its post leaves, before a success can reset it.
  for (std::size_t posts = 1; posts <= 4; ++posts) {
    // The first post has no earlier send time to compare with, so the collector's count shows it;
    // later ones show as a change of LastSendTime.
    if (posts == 1) {
      ASSERT_TRUE(PumpUntil(loop, [&] { return collector.BatchCount() == 1; }, 0));
    } else {
      ASSERT_TRUE(PumpUntil(loop, [&] { return queue->LastSendTime() > sendTimes.back(); }, 0.05));
    }
    sendTimes.push_back(queue->LastSendTime());
    backOffs.push_back(queue->BackOffSeconds());
    ASSERT_TRUE(PumpUntil(loop, [&] { return collector.BatchCount() == posts; }, 0));
    if (posts < 4) {
      // Waits without letting game time pass until the queue has logged this failure, so the
      // back-off is not used up while the answer is still on its way.
      ASSERT_TRUE(PumpUntil(loop, [&] { return log.Count(engine::LogLevel::Warning, failure) == posts; }, 0));
    }
  }
  ASSERT_TRUE(PumpUntil(loop, [&] { return queue->Count() == 0; }, 0.05));
  backOffs.push_back(queue->BackOffSeconds());
  // The first four values are read as posts one to four leave, the fifth after the success has
  // reset the back-off. The gap after a failed post is the value read when it left: 2, 4, then 8.
  EXPECT_EQ(backOffs, (std::vector<float>{2, 4, 8, 16, 2}));
  EXPECT_GE(sendTimes[1] - sendTimes[0], 2);
  EXPECT_GE(sendTimes[2] - sendTimes[1], 4);
  EXPECT_GE(sendTimes[3] - sendTimes[2], 8);
  // The upper bound leaves ten pump steps of 0.05 above the 8 seconds, enough for step rounding
  // but not for a longer back-off.
  EXPECT_LT(sendTimes[3] - sendTimes[2], 8.5);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, failure));
  EXPECT_EQ(collector.AcceptedNames(), std::vector<std::string>{"e0"});
  EXPECT_EQ(queue->Count(), 0u);
}

TEST_F(EventQueueTest, AChunkSizeOfZeroSendsOneEventABatch) {
  // A document that leaves out "chunkSize" also yields 0, so the queue must still drain with it.
  // One event a batch fits the 101 seen with the default of 100.
  properties.ChunkSize.ApplyOverride(0);
  properties.MaxQueueLength.ApplyOverride(1);
  auto queue = MakeQueue();
  Log(*queue, 3);
  ASSERT_TRUE(PumpUntil(loop, [&] { return queue->Count() == 0; }, 0.05));
  ASSERT_EQ(collector.BatchCount(), 3u);
  for (const auto& batch : collector.batches) EXPECT_EQ(batch.qvanalyticsevents_size(), 1);
  EXPECT_EQ(collector.AcceptedNames(), (std::vector<std::string>{"e0", "e1", "e2"}));
}

TEST_F(EventQueueTest, StoredEventsAreSentAfterARestartInTheirOrder) {
  SaveObject stored;
  {
    EventQueueHandlerProperties offline("isletown");
    EventQueue::Dependencies dependencies;
    dependencies.userProperties = &store;
    dependencies.properties = &offline;
    dependencies.nowMicroseconds = [] { return 5; };
    // Declared after the properties it points to, so it is destroyed before them.
    EventQueue first(SaveObject(), std::move(dependencies));  // no runner: nothing leaves
    first.LogEvent("a", {{"n", std::int64_t{1}}});
    first.LogEvent("b", {});
    stored = first.Serialize();
  }
  auto queue = MakeQueue(stored);
  EXPECT_EQ(queue->Count(), 2u);
  ASSERT_TRUE(PumpUntil(loop, [&] { return queue->Count() == 0; }, 0.05));
  EXPECT_EQ(collector.AcceptedNames(), (std::vector<std::string>{"a", "b"}));
  // The parameter went through Serialize and the loading constructor, so this checks that a stored
  // event keeps its values as well as its name.
  EXPECT_EQ(collector.batches[0].qvanalyticsevents(0).event_params(0).int_value(), 1);
}

TEST_F(EventQueueTest, EventsLoggedFromOtherThreadsAllArriveOnce) {
  properties.MaxQueueLength.ApplyOverride(50);
  auto queue = MakeQueue();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&queue, t] {
      for (int i = 0; i < 50; ++i) queue->LogEvent("t" + std::to_string(t), {});
    });
  }
  // All 200 events (4 threads of 50) are logged before the loop is pumped. Fewer accepted names
  // would mean a lost event, more would mean one sent twice.
  for (auto& thread : threads) thread.join();
  ASSERT_TRUE(PumpUntil(loop, [&] { return queue->Count() == 0; }, 0.05));
  EXPECT_EQ(collector.AcceptedNames().size(), 200u);
}

}  // namespace
}  // namespace isle::quenby
