/*
 * Drives ActionInvoker with a loop stepped by hand and checks when calls arrive, how pending ones
 * are replaced or cancelled, and what happens once their host is destroyed. Button records the
 * unscaled time of each call, so expected values are sums of step lengths. Token actions capture a
 * shared pointer; its expiry shows that neither the call table nor a routine still keeps the
 * action.
 */
#include "src/foundations/scheduling/action_invoker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/time.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class Button : public engine::Component {
 public:
  std::vector<double> calls;  // unscaled time of each call
  std::function<void()> onCall;

  void OnLongPress() {
    calls.push_back(engine::Time::unscaledTimeAsDouble());
    if (onCall) onCall();
  }
  // Builds a new action at each call, so tests that ask or cancel with it depend on equality by
  // object and method rather than on a kept copy.
  Action LongPress() { return Action::Bind<&Button::OnLongPress>(*this); }
};

class ActionInvokerTest : public ::testing::Test {
 public:
  ActionInvokerTest() { ActionInvoker::ResetForTests(); }
  ~ActionInvokerTest() override {
    // Timing cases stop or double the time scale, so it is put back for the next test.
    engine::Time::SetTimeScale(1);
    ActionInvoker::ResetForTests();
  }

  void StepSeconds(double seconds, double delta) {
    // The margin absorbs rounding in the summed t, which could otherwise end just below the limit
    // and add a step. Two seconds in steps of 0.05 are 40 steps.
    for (double t = 0; t < seconds - 1e-9; t += delta) loop.Step(delta);
  }

  // Declared before button, whose initialiser creates a game object and needs the loop to exist.
  engine::Loop loop;
  Button* button = engine::GameObject::Create("Button")->AddComponent<Button>();
};

TEST(ActionTest, ActionsOfOneMethodOnOneObjectAreEqual) {
  // Plain locals without a loop are enough here, since equality looks only at addresses.
  Button a;
  Button b;
  EXPECT_EQ(a.LongPress(), a.LongPress());
  EXPECT_NE(a.LongPress(), b.LongPress());
  Action lambda([] {});
  Action copy = lambda;
  EXPECT_EQ(lambda, copy);
  // Each action built from a lambda gets an address of its own, so even identical bodies differ.
  EXPECT_NE(lambda, Action([] {}));
  EXPECT_EQ(a.LongPress().MethodName(), "Button::OnLongPress");
}

struct TimingCase {
  const char* name;
  float timeScale;
  std::function<void(engine::Component&, const Action&)> start;
  std::vector<double> expectedCalls;  // unscaled seconds, with steps of 0.25 for 13 seconds
};

class InvokeTimingTest : public ActionInvokerTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(InvokeTimingTest, CallsAtTheFramesTheClockGives) {
  const TimingCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  // Nothing has been stepped yet, so the recorded times count from zero and can be compared with
  // the delays directly.
  c.start(*button, button->LongPress());
  StepSeconds(13, 0.25);
  EXPECT_THAT(button->calls, ElementsAreArray(c.expectedCalls));
}

// At scale 2 a step of 0.25 moves scaled time by 0.5, so a wait of one second ends on the second
// step, at 0.5 unscaled. At scale 0 scaled waits do not end, while real-time waits run on.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InvokeTimingTest,
    ::testing::Values(
        TimingCase{"OnceAfterASecond", 1,
                   [](engine::Component& c, const Action& a) { ActionInvoker::Invoke(c, a, 1.0f); }, {1.0}},
        TimingCase{"OnceAtDoubleSpeed", 2,
                   [](engine::Component& c, const Action& a) { ActionInvoker::Invoke(c, a, 1.0f); }, {0.5}},
        TimingCase{"OnceInRealTimeWhileStopped", 0,
                   [](engine::Component& c, const Action& a) { ActionInvoker::Invoke(c, a, 1.0f, true); }, {1.0}},
        TimingCase{"NextFrame", 1,
                   [](engine::Component& c, const Action& a) { ActionInvoker::InvokeNextFrame(c, a); }, {0.25}},
        TimingCase{"RepeatingInRealTime", 0,
                   [](engine::Component& c, const Action& a) {
                     // The first call comes after 2 seconds and the others 5 apart: 2, 7 and 12.
                     // The next would be at 17, beyond the 13 seconds stepped.
                     ActionInvoker::InvokeRepeating(c, a, 2.0f, 5.0f, true);
                   },
                   {2.0, 7.0, 12.0}},
        TimingCase{"RepeatingScaledStopsWithTime", 0,
                   [](engine::Component& c, const Action& a) { ActionInvoker::InvokeRepeating(c, a, 2.0f, 5.0f); },
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionInvokerTest, PressAndHoldCallsOnceAndIsNoLongerPending) {
  ActionInvoker::Invoke(*button, button->LongPress(), 0.35f);
  EXPECT_TRUE(ActionInvoker::IsInvoking(*button, button->LongPress()));
  StepSeconds(2, 0.05);
  // The time is a sum of seven steps of 0.05, hence the tolerance. 0.35f lies slightly below 0.35,
  // so the seventh step reaches it.
  EXPECT_THAT(button->calls, ElementsAre(::testing::DoubleNear(0.35, 1e-9)));
  EXPECT_FALSE(ActionInvoker::IsInvoking(*button, button->LongPress()));
}

TEST_F(ActionInvokerTest, ReleaseBeforeTheDelayCancelsWithAFreshAction) {
  ActionInvoker::Invoke(*button, button->LongPress(), 0.35f);
  // Four steps end at 0.2, short of the 0.35 delay.
  StepSeconds(0.2, 0.05);
  ActionInvoker::CancelInvoke(*button, button->LongPress());
  StepSeconds(2, 0.05);
  EXPECT_THAT(button->calls, IsEmpty());
  EXPECT_FALSE(ActionInvoker::IsInvoking(*button, button->LongPress()));
}

TEST_F(ActionInvokerTest, RegisteringAPendingActionAgainWarnsAndCallsOnce) {
  LogCapture log;
  ActionInvoker::Invoke(*button, button->LongPress(), 1.0f);
  // Takes over the table entry but leaves the first routine running. The call at 0.5 removes the
  // entry, so the first routine finds nothing to call when it wakes at 1.0.
  ActionInvoker::Invoke(*button, button->LongPress(), 0.5f);
  StepSeconds(3, 0.25);
  EXPECT_THAT(button->calls, ElementsAre(0.5));
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "[ActionInvoker] Overriding enumerator for action 'Button::OnLongPress'."));
}

TEST_F(ActionInvokerTest, CancellingWhatIsNotPendingDoesNothing) {
  LogCapture log;
  ActionInvoker::CancelInvoke(*button, button->LongPress());
  EXPECT_FALSE(log.Any(LogLevel::Warning));
  EXPECT_FALSE(log.Any(LogLevel::Error));
}

TEST_F(ActionInvokerTest, RepeatingCallsGoOnUntilCancelledThroughAnyComponent) {
  Button* other = engine::GameObject::Create("Other")->AddComponent<Button>();
  ActionInvoker::InvokeRepeating(*button, button->LongPress(), 0.5f, 1.0f);
  StepSeconds(2, 0.25);
  // Cancelled at 2.0, after the calls at 0.5 and 1.5 and before the one due at 2.5.
  ActionInvoker::CancelInvoke(*other, button->LongPress());
  StepSeconds(3, 0.25);
  EXPECT_THAT(button->calls, ElementsAre(0.5, 1.5));
}

TEST_F(ActionInvokerTest, AnActionMayRegisterItselfAgainFromItsOwnCall) {
  button->onCall = [this] {
    // The entry is removed before the action runs, so this registers a new call instead of
    // overriding one. Each wait starts at the call before it, and the size check ends the chain
    // after the third.
    if (button->calls.size() < 3) ActionInvoker::Invoke(*button, button->LongPress(), 1.0f);
  };
  ActionInvoker::Invoke(*button, button->LongPress(), 1.0f);
  StepSeconds(6, 0.25);
  EXPECT_THAT(button->calls, ElementsAre(1.0, 2.0, 3.0));
}

TEST_F(ActionInvokerTest, AStoppedHostLeavesTheActionPending) {
  ActionInvoker::Invoke(*button, button->LongPress(), 1.0f);
  // Deactivating stops the routine but leaves the component alive, so its table entry still counts
  // as pending although no routine is left to make the call.
  button->gameObject()->SetActive(false);
  StepSeconds(2, 0.25);
  EXPECT_THAT(button->calls, IsEmpty());
  EXPECT_TRUE(ActionInvoker::IsInvoking(*button, button->LongPress()));
}

// An action whose call holds a token, so a test can tell whether anything still keeps the action.
Action TokenAction(const void* target, const void* key, const std::shared_ptr<int>& token, int& calls) {
  // The counter is captured by reference and must outlive the action. A null token will do for
  // asking, as only target and key are compared.
  return Action::Keyed(target, key, [token, &calls] { ++calls; }, "token");
}

// Only the address serves as the key; the value is not read.
constexpr char kTokenKey = 0;

struct DestroyedHostCase {
  const char* name;
  std::function<void(engine::Component&, const Action&)> start;
};

class DestroyedHostTest : public ActionInvokerTest, public ::testing::WithParamInterface<DestroyedHostCase> {};

TEST_P(DestroyedHostTest, ForgetsThePendingCallAndNeverMakesIt) {
  Button* host = engine::GameObject::Create("Host")->AddComponent<Button>();
  auto token = std::make_shared<int>(0);
  const std::weak_ptr<int> held = token;
  int calls = 0;
  GetParam().start(*host, TokenAction(button, &kTokenKey, token, calls));
  // From here on, only copies of the action hold the token.
  token.reset();
  engine::Destroy(host->gameObject());
  StepSeconds(3, 0.25);
  EXPECT_EQ(calls, 0);
  // Must come before the expiry check: asking is what drops the entry of a destroyed host, and
  // with it the action stored as the table's key.
  EXPECT_FALSE(ActionInvoker::IsInvoking(*button, TokenAction(button, &kTokenKey, nullptr, calls)));
  EXPECT_TRUE(held.expired());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DestroyedHostTest,
    ::testing::Values(
        DestroyedHostCase{"Once", [](engine::Component& c, const Action& a) { ActionInvoker::Invoke(c, a, 1.0f); }},
        DestroyedHostCase{"OnceInRealTime",
                          [](engine::Component& c, const Action& a) { ActionInvoker::Invoke(c, a, 1.0f, true); }},
        DestroyedHostCase{"Repeating",
                          [](engine::Component& c, const Action& a) {
                            ActionInvoker::InvokeRepeating(c, a, 1.0f, 0.5f);
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

// The first host's routine outlives the takeover; were it to make the call, an action bound to the
// destroyed host would reach a deleted object.
TEST_F(ActionInvokerTest, AHostThatTookOverACallTakesItAlongWhenDestroyed) {
  Button* host = engine::GameObject::Create("Host")->AddComponent<Button>();
  int calls = 0;
  ActionInvoker::Invoke(*button, TokenAction(host, &kTokenKey, nullptr, calls), 1.0f);
  // The same target and key make this the same action, so the entry now belongs to host. The
  // routine on button wakes at 1.0, finds that host gone and drops the entry without calling.
  ActionInvoker::Invoke(*host, TokenAction(host, &kTokenKey, nullptr, calls), 2.0f);
  engine::Destroy(host->gameObject());
  StepSeconds(3, 0.25);
  EXPECT_EQ(calls, 0);
}

TEST_F(ActionInvokerTest, CallsOfDestroyedHostsDoNotPileUpUnasked) {
  constexpr std::size_t kHosts = 40;
  std::array<std::weak_ptr<int>, kHosts> held;
  int calls = 0;
  for (std::size_t i = 0; i < kHosts; ++i) {
    Button* host = engine::GameObject::Create("Host")->AddComponent<Button>();
    auto token = std::make_shared<int>(0);
    held[i] = token;
    // The delay of 10 seconds outlasts the test, so an entry cannot go away by being called.
    ActionInvoker::Invoke(*host, TokenAction(host, &kTokenKey, token, calls), 10.0f);
    engine::Destroy(host->gameObject());
  }
  StepSeconds(1, 0.25);
  // As many live registrations again, and none of the destroyed hosts asked about.
  std::array<char, kHosts> keys{};
  // Each key's address makes a separate action. If all 40 hosts lived until the step, the sweep
  // threshold went from 16 to 32 to 64; their entries and 24 live ones reach it, and the next
  // registration sweeps the dead ones out. IsInvoking is not used, since asking would itself drop
  // an entry.
  for (const char& key : keys) ActionInvoker::Invoke(*button, TokenAction(button, &key, nullptr, calls), 10.0f);
  for (const std::weak_ptr<int>& token : held) EXPECT_TRUE(token.expired());
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace isle
