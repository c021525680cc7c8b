/*
 * Checks adding and removing handlers during a firing and from other threads, reading the outcome
 * from what the handlers recorded.
 */
#include "src/foundations/acdt/locked_event.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace isle {
namespace {

TEST(LockedEventTest, AHandlerRemovedWhileItFiresIsNotCalledAndOneAddedWaits) {
  LockedEvent<int> event;
  std::string calls;
  // Captured by reference, since the first handler is added before this handle is known.
  engine::EventHandle later = 0;
  event.Add([&](int value) {
    calls += "a" + std::to_string(value);
    event.Remove(later);
    event.Add([&](int v) { calls += "n" + std::to_string(v); });
  });
  later = event.Add([&](int value) { calls += "b" + std::to_string(value); });
  event.Fire(1);
  EXPECT_EQ(calls, "a1");
  calls.clear();
  event.Clear();
  event.Fire(2);
  EXPECT_EQ(calls, "");
}

TEST(LockedEventTest, HandlersComeAndGoFromAnotherThread) {
  LockedEvent<> event;
  int calls = 0;
  engine::EventHandle handle = 0;
  // Joining at once orders the threads, so the plain handle and counter need no lock.
  std::thread([&] { handle = event.Add([&] { ++calls; }); }).join();
  event.Fire();
  std::thread([&] { EXPECT_TRUE(event.Remove(handle)); }).join();
  event.Fire();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace isle
