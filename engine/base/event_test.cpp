#include "engine/base/event.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(EventTest, FiresHandlersInOrderAndRemovesByHandle) {
  Event<int> event;
  std::vector<int> calls;
  EventHandle a = event.Add([&](int v) { calls.push_back(v); });
  event.Add([&](int v) { calls.push_back(v * 10); });
  event.Fire(1);
  EXPECT_TRUE(event.Remove(a));
  EXPECT_FALSE(event.Remove(a));
  event.Fire(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
}

TEST(EventTest, ChangesDuringFireTakeEffectFromTheNextFire) {
  Event<> event;
  std::vector<char> calls;
  EventHandle second = 0;
  EventHandle first = event.Add([&] {
    calls.push_back('a');
    event.Remove(second);  // still called this time
    event.Add([&] { calls.push_back('c'); });
  });
  second = event.Add([&] { calls.push_back('b'); });
  event.Fire();
  EXPECT_EQ(calls, (std::vector<char>{'a', 'b'}));
  event.Remove(first);
  calls.clear();
  event.Fire();
  EXPECT_EQ(calls, (std::vector<char>{'c'}));
}

TEST(EventTest, HandlerMayRemoveItselfWhileRunning) {
  Event<> event;
  int count = 0;
  EventHandle self = 0;
  self = event.Add([&] {
    ++count;
    event.Remove(self);
  });
  event.Fire();
  event.Fire();
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace engine
