/*
 * Exercises Event mostly by changing it from inside one of its own running handlers. Handlers
 * append to a string or vector that the test body reads, so one comparison checks both who ran and
 * in which order. Two rules recur: a removal counts at once, even for a firing already under way,
 * while a handler added during a firing waits for the next one. The later tests destroy, move or
 * throw out of the event in mid-firing.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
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
  // Zero never names a handler here, so it can stand for a handle not yet assigned, as in the
  // tests below.
  EXPECT_FALSE(event.Remove(0));
  event.Fire(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
}

// Three handlers 'a', 'b', 'c'; 'a' changes the event while it fires.
struct ChangeDuringFire {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture; all they touch comes in
  // through the parameters.
  void (*change)(Event<>& event, std::vector<EventHandle>& handles, std::string& calls);
  std::string first;   // calls in the firing that changed the event
  std::string second;  // calls in the next firing
  std::size_t countAfter;
};

TEST(EventTest, ChangesDuringFire) {
  const ChangeDuringFire cases[] = {
      {"removes itself", [](Event<>& e, std::vector<EventHandle>& h, std::string&) { e.Remove(h[0]); }, "abc", "bc", 2},
      {"removes a later handler", [](Event<>& e, std::vector<EventHandle>& h, std::string&) { e.Remove(h[2]); },
       "ab", "ab", 2},
      {"removes the later handlers and adds them again",
       [](Event<>& e, std::vector<EventHandle>& h, std::string& calls) {
         // The new handler lands right behind 'a', where 'b' stood. A firing that went on by
         // position alone would call it and give "aB" the first time.
         e.Remove(h[1]);
         e.Remove(h[2]);
         e.Add([&calls] { calls += 'B'; });
       },
       "a", "aB", 2},
      {"adds a handler", [](Event<>& e, std::vector<EventHandle>&, std::string& calls) { e.Add([&calls] { calls += 'd'; }); },
       "abc", "abcd", 4},
      {"clears", [](Event<>& e, std::vector<EventHandle>&, std::string&) { e.Clear(); }, "a", "", 0},
      {"clears and adds", [](Event<>& e, std::vector<EventHandle>&, std::string& calls) {
         e.Clear();
         e.Add([&calls] { calls += 'd'; });
       },
       "a", "d", 1},
  };
  for (const ChangeDuringFire& c : cases) {
    SCOPED_TRACE(c.name);
    Event<> event;
    std::string calls;
    std::vector<EventHandle> handles;
    bool changed = false;
    // The flag lets 'a' change the event in the first firing only. Otherwise "adds a handler"
    // would add another in the second firing and end with 5 handlers instead of 4.
    handles.push_back(event.Add([&] {
      calls += 'a';
      if (changed) return;
      changed = true;
      c.change(event, handles, calls);
    }));
    handles.push_back(event.Add([&] { calls += 'b'; }));
    handles.push_back(event.Add([&] { calls += 'c'; }));
    event.Fire();
    EXPECT_EQ(calls, c.first);
    calls.clear();
    event.Fire();
    EXPECT_EQ(calls, c.second);
    EXPECT_EQ(event.Count(), c.countAfter);
  }
}

TEST(EventTest, NestedFireSeesChangesMadeBeforeItAndRemovalsReachTheOuterFiring) {
  Event<int> event;
  std::string calls;
  EventHandle later = 0;
  event.Add([&](int depth) {
    calls += "a" + std::to_string(depth);
    // Ends the recursion: the nested call at depth 1 returns before it can add or fire again.
    if (depth > 0) return;
    event.Add([&](int d) { calls += "n" + std::to_string(d); });
    event.Fire(1);
  });
  event.Add([&](int depth) {
    calls += "b" + std::to_string(depth);
    // Captured by reference, because the handle gets its value only after this handler has been
    // added.
    if (depth == 1) event.Remove(later);
  });
  later = event.Add([&](int depth) { calls += "c" + std::to_string(depth); });
  event.Fire(0);
  // The nested firing calls the handler added before it began; the handler it removed is not
  // called by the outer firing either, and the added one waits for the outer's next firing.
  EXPECT_EQ(calls, "a0a1b1n1b0");
  // Left are the two first handlers and the one added at depth 0.
  EXPECT_EQ(event.Count(), 3u);
}

TEST(EventTest, RemovedHandlerStaysAliveUntilItReturns) {
  Event<> event;
  auto token = std::make_shared<int>(7);
  std::weak_ptr<int> watch = token;
  int seen = 0;
  EventHandle self = 0;
  self = event.Add([&, token] {
    event.Remove(self);
    event.Add([] {});  // may move the list under the running handler
    seen = *token;     // the handler's captures are still there
  });
  // The closure's copy is now the sole owner, so watch expires exactly when the handler itself is
  // destroyed.
  token.reset();
  event.Fire();
  EXPECT_EQ(seen, 7);
  EXPECT_TRUE(watch.expired());  // freed once the firing ended
  EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, EventDestroyedByItsOwnHandler) {
  auto event = std::make_unique<Event<>>();
  auto token = std::make_shared<int>(3);
  std::weak_ptr<int> watch = token;
  std::string calls;
  event->Add([&, token] {
    calls += 'a';
    // Destroys the event while its Fire is still on the stack. The next line reads a capture, so
    // the running handler must outlive the event, and 'b' must not be called.
    event.reset();
    calls += std::to_string(*token);
  });
  event->Add([&] { calls += 'b'; });
  token.reset();
  event->Fire();
  EXPECT_EQ(calls, "a3");
  EXPECT_TRUE(watch.expired());
}

TEST(EventTest, MoveTakesTheHandlersAlongEvenWhileFiring) {
  Event<> source;
  std::optional<Event<>> target;
  std::string calls;
  const EventHandle a = source.Add([&] {
    calls += 'a';
    // Moves once only: when the target fires this same handler later, target already holds an
    // event and the handler just logs.
    if (!target) target.emplace(std::move(source));
  });
  source.Add([&] { calls += 'b'; });
  source.Fire();  // moved out from under its own firing: the rest of it is not called
  EXPECT_EQ(calls, "a");
  EXPECT_TRUE(source.Empty());
  calls.clear();
  target->Fire();
  EXPECT_EQ(calls, "ab");
  // A handle given out by the source stays good in the event that took over its handlers.
  EXPECT_TRUE(target->Remove(a));
  Event<> again(std::move(*target));
  calls.clear();
  again.Fire();
  EXPECT_EQ(calls, "b");
}

TEST(EventTest, HandlerThatThrowsLeavesTheEventUsable) {
  Event<> event;
  int count = 0;
  EventHandle thrower = 0;
  thrower = event.Add([&] {
    // The removal is pending when the exception leaves Fire. It must still be carried out, and the
    // next firing must run as usual: the counter was skipped the first time, so it ends at 1.
    event.Remove(thrower);
    throw std::runtime_error("boom");
  });
  event.Add([&] { ++count; });
  EXPECT_THROW(event.Fire(), std::runtime_error);
  event.Fire();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
}  // namespace engine
