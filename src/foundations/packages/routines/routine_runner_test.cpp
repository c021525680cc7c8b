/*
 * These tests step an engine loop by hand, so each expectation can be tied to a frame number or to
 * an amount of scaled or real time. The basic fixture owns the loop and one runner, and a derived
 * fixture adds a local HTTP server on its own thread for the web requests. Log captures are opened
 * just before the calls they judge. Where another thread makes requests it is joined before the
 * loop steps, whereas answers from the server are awaited by polling the loop.
 */
#include "src/foundations/packages/routines/routine_runner.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/custom_yield_instruction.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"

namespace isle::Routines {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using namespace std::chrono_literals;

// Target of the member-function actions. Two actions built from the same counter and method count
// as one action, while different counters give different ones.
struct Counter {
  void Add() { ++count; }
  int count = 0;
};

// Records the frame of each step and then yields, so Steps(frames, 3) leaves three entries and
// needs one more resume to end. The vector is held by reference and must outlive the routine.
engine::Routine Steps(std::vector<int>& frames, int steps) {
  for (int i = 0; i < steps; ++i) {
    frames.push_back(engine::Time::frameCount());
    co_yield nullptr;
  }
}

class PackageRoutineRunnerTest : public testing::Test {
 protected:
  // Ten frames at the default step make one second of loop time.
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) loop.Step(seconds);
  }

  // Declared before the runner, so it exists when CreateRuntime is called and is destroyed after
  // the runner. Without a loop CreateRuntime would give the stub.
  engine::Loop loop;
  std::unique_ptr<RoutineRunner> runner = RoutineRunner::CreateRuntime("PackageRunner");
};

TEST_F(PackageRoutineRunnerTest, RepeatedOrUnknownRequestsAreWarnedAbout) {
  struct Case {
    const char* name;
    std::function<void(RoutineRunner&, Counter&)> act;
    const char* warning;
    int runs;  // of the counter after a second
  };
  // Being static, it can be used by lambdas that capture nothing, and it outlives the routines
  // that refer to it.
  static std::vector<int> frames;
  const Case cases[] = {
      {"StartTwice",
       [](RoutineRunner& r, Counter&) {
         engine::Routine routine = Steps(frames, 3);
         r.StartRoutine(routine);
         r.StartRoutine(routine);
       },
       "Routine 'Routine' cannot be started, as it is already running.", 0},
      {"StopUnknown", [](RoutineRunner& r, Counter&) { r.StopRoutine(Steps(frames, 1)); },
       "Routine 'Routine' cannot be stopped, as it is not running.", 0},
      {"InvokeTwice",
       [](RoutineRunner& r, Counter& c) {
         // The first request is due after five frames. A final count of 1 shows that the refused
         // second request added no run of its own.
         r.Invoke(Action(c, &Counter::Add), 0.5f);
         r.Invoke(Action(c, &Counter::Add), 0.2f);  // another object for the same method is the same action
       },
       "Invoke 'Action' cannot be started, as it is already running.", 1},
      {"CancelUnknown", [](RoutineRunner& r, Counter& c) { r.CancelInvoke(Action(c, &Counter::Add)); },
       "Invoke 'Action' cannot be cancelled, as it is not running.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Counter counter;
    LogCapture log;
    c.act(*runner, counter);
    // One second also lets the 0.5 second invoke finish while the counter it points to still
    // exists.
    Frames(10);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    EXPECT_EQ(counter.count, c.runs);
  }
}

TEST_F(PackageRoutineRunnerTest, AStartedRoutineRunsOnceAndLeavesSilently) {
  std::vector<int> frames;
  engine::Routine routine = Steps(frames, 3);
  LogCapture log;
  runner->StartRoutine(routine);
  EXPECT_EQ(frames.size(), 1u);  // the first step runs inside the call
  // The repeated start must not advance the routine: the size checked below is three, not more.
  runner->StartRoutine(routine);
  // Two frames give the remaining entries and a third ends the routine, so five are enough for it
  // to be forgotten.
  Frames(5);
  EXPECT_EQ(frames.size(), 3u);
  EXPECT_FALSE(log.Any(LogLevel::Error));
  runner->StopRoutine(routine);  // ended and forgotten
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be stopped, as it is not running."));
}

// Two equal frame numbers mean that the wait cost no frame. Both references must stay valid until
// the routine ends.
engine::Routine WaitAndRecord(std::vector<int>& frames, engine::CustomYieldInstruction& wait) {
  frames.push_back(engine::Time::frameCount());
  co_yield wait;
  frames.push_back(engine::Time::frameCount());
}

TEST_F(PackageRoutineRunnerTest, AnElapsedWaitCostsNoFrame) {
  // Brings the frame count to 1, the number the expectations start from.
  Frames(1);
  std::vector<int> frames;
  engine::WaitUntil over([] { return true; });
  runner->StartRoutine(WaitAndRecord(frames, over));
  EXPECT_EQ(frames, (std::vector<int>{1, 1}));

  frames.clear();
  bool open = false;
  engine::WaitUntil later([&] { return open; });
  runner->StartRoutine(WaitAndRecord(frames, later));
  // Frame 2 still finds the condition false. It is opened after that, so the routine goes on in
  // frame 3.
  Frames(1);
  open = true;
  Frames(1);
  EXPECT_EQ(frames, (std::vector<int>{1, 3}));
}

TEST_F(PackageRoutineRunnerTest, InvokesRunAfterTheirTimeAndRepeatUntilCancelled) {
  Counter once, repeating, lambdaRuns, realTime;
  // Kept in a variable but requested once. The action built from an equal-looking lambda further
  // down is not a duplicate, so lambdaRuns reaches 2.
  Action lambda([&] { ++lambdaRuns.count; });
  runner->Invoke(Action(once, &Counter::Add), 1.0f);
  runner->InvokeRepeating(Action(repeating, &Counter::Add), 0.5f, 1.0f);
  runner->InvokeOnMainThread(lambda);
  runner->InvokeOnMainThread(Action([&] { ++lambdaRuns.count; }));  // another callable, another action
  runner->Invoke(Action(realTime, &Counter::Add), 0.5f, true);
  EXPECT_EQ(lambdaRuns.count, 0);  // never inside the call
  // With scaled time stopped, only the invoke that asked for real time and the zero waits can come
  // due.
  engine::Time::SetTimeScale(0);
  Frames(6);  // 0.6 real seconds with scaled time stopped
  EXPECT_EQ(realTime.count, 1);
  EXPECT_EQ(lambdaRuns.count, 2);  // a zero wait is over after a frame, however time is scaled
  EXPECT_EQ(once.count + repeating.count, 0);
  engine::Time::SetTimeScale(1);
  // The repeating action is first due at 0.5 and then at 1.5, the single one at 1.0. Checking at
  // 0.6 and 1.6 stays a frame clear of those times, so rounding does not decide the result.
  Frames(6);  // scaled 0.6
  EXPECT_EQ(repeating.count, 1);
  Frames(10);  // scaled 1.6
  EXPECT_EQ(once.count, 1);
  EXPECT_EQ(repeating.count, 2);
  // A newly built action cancels the earlier request, as it has the same object and method. The
  // two further seconds would otherwise have brought more runs.
  runner->CancelInvoke(Action(repeating, &Counter::Add));
  Frames(20);
  EXPECT_EQ(repeating.count, 2);
  EXPECT_EQ(once.count, 1);
}

TEST_F(PackageRoutineRunnerTest, RequestsFromAnotherThreadWaitForTheNextFrame) {
  Frames(1);
  std::vector<int> frames;
  engine::Routine routine = Steps(frames, 5);
  std::thread::id ranOn;
  // The thread is joined at once, so the vector and the id are not touched by two threads at a
  // time. The empty vector then shows that StartRoutine did not run the first step on the calling
  // thread.
  std::thread([&] {
    runner->StartRoutine(routine);
    runner->StopRoutine(routine);
    runner->InvokeOnMainThread(Action([&] { ranOn = std::this_thread::get_id(); }));
  }).join();
  EXPECT_TRUE(frames.empty());
  // Had the stop been lost, four frames would have recorded 2, 3, 4 and 5 instead of 2 alone.
  Frames(4);
  EXPECT_EQ(frames, (std::vector<int>{2}));  // started and stopped by the same pump step
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(PackageRoutineRunnerTest, AReleasedRunnerRefusesStartsAndIgnoresStops) {
  std::vector<int> queued, direct;
  // Sent from another thread so that the start is still queued when Release comes. The queued
  // routine must then never run.
  std::thread([&] { runner->StartRoutine(Steps(queued, 2)); }).join();
  runner->Release();
  LogCapture log;
  runner->StartRoutine(Steps(direct, 2));
  Counter counter;
  // The refusal is logged under InvokeInternal, not under the name of the method called here.
  runner->Invoke(Action(counter, &Counter::Add), 0);
  runner->StopRoutine(Steps(direct, 1));
  runner->CancelInvoke(Action(counter, &Counter::Add));
  // Gives anything wrongly kept a chance to run before the counts are checked.
  Frames(5);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "IRoutineRunner is already destroyed when trying to StartRoutine"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "IRoutineRunner is already destroyed when trying to InvokeInternal"));
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "StopRoutine"));
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "CancelInvoke"));
  EXPECT_TRUE(queued.empty());
  EXPECT_TRUE(direct.empty());
  EXPECT_EQ(counter.count, 0);
}

TEST_F(PackageRoutineRunnerTest, AHostTheEngineDestroyedIsNoLongerUsed) {
  engine::GameObject* object = engine::GameObject::Create("ConsentRequester_Receiver");
  std::unique_ptr<RoutineRunner> own = RoutineRunner::CreateRuntime(*object);
  engine::Destroy(object);
  // The loop is stepped before the runner is used, so the test says nothing about a start between
  // Destroy and this frame.
  Frames(1);
  LogCapture log;
  std::vector<int> frames;
  own->StartRoutine(Steps(frames, 1));
  own->Release();
  EXPECT_TRUE(frames.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "IRoutineRunner is already destroyed when trying to StartRoutine"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "This `RoutineRunnerHost` has already been destroyed!"));
}

// Uses no fixture, so no loop has been created here. StartRoutine on a real runner would run the
// first step inside the call, which makes the empty vector meaningful.
TEST(PackageRoutineRunnerStubTest, WithoutALoopTheRunnerIsAStubThatRunsNothing) {
  LogCapture log;
  std::unique_ptr<RoutineRunner> stub = RoutineRunner::CreateRuntime("ConsentRoutineRunner");
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "The RoutineRunner will be Using a stub implementation, as we're not in play mode."));
  std::vector<int> frames;
  Counter counter;
  stub->StartRoutine(Steps(frames, 1));
  stub->InvokeOnMainThread(Action(counter, &Counter::Add));
  stub->Release();
  EXPECT_TRUE(frames.empty());
  EXPECT_EQ(counter.count, 0);
}

class PackageRoutineRunnerPostTest : public PackageRoutineRunnerTest {
 protected:
  PackageRoutineRunnerPostTest() {
    // Runs on a server thread. The test reads the stored body only after the answers have come
    // back.
    server.Post("/ok", [this](const httplib::Request& request, httplib::Response& response) {
      received = request.body;
      response.set_content("fine", "text/plain");
    });
    server.Post("/fail", [](const httplib::Request&, httplib::Response& response) {
      response.status = 500;
      response.set_content("oops", "text/plain");
    });
    server.Post("/empty", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    // Binding comes before the thread starts, so the port is known to Url at once. The constructor
    // then waits until the server runs, so that neither a request nor the destructor's stop can
    // come before it.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~PackageRoutineRunnerPostTest() override {
    // Stopping makes the listening call return, which lets the join finish. The thread must be
    // joined before its member is destroyed, or the program would terminate.
    server.stop();
    thread.join();
  }
  std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Takes the flag by reference so that it sees the callback's write. Each turn steps the loop and
  // sleeps briefly in real time, because the answer needs both. After ten real seconds the test
  // fails instead of hanging.
  void AwaitCall(const bool& called) {
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!called && std::chrono::steady_clock::now() < deadline) {
      loop.Step(0.005);
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(called);
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::string received;
};

TEST_F(PackageRoutineRunnerPostTest, PostingToALoopbackServerCallsBackWithTheTextOrTheError) {
  struct Case {
    std::string url;
    bool success;
    std::string text;
  };
  // A failure's text is the status line, followed by a colon and the body when there is one; the
  // 404 has no body and so ends after its reason.
  const Case cases[] = {
      {Url("/ok"), true, "fine"},
      {Url("/fail"), false, "HTTP/1.1 500 Internal Server Error: oops"},
      {Url("/empty"), false, "HTTP/1.1 404 Not Found"},
      {"http://127.0.0.1:1/", false, "Cannot connect to destination host"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    engine::WebForm form;
    form.AddField("consent", "yes");
    // Starts as the opposite of the expected result, so only a real write by the callback can
    // satisfy the check.
    bool called = false, success = !c.success;
    std::string text;
    LogCapture log;
    runner->Post(c.url, form, [&](bool ok, const std::string& answer) {
      called = true;
      success = ok;
      text = answer;
    });
    AwaitCall(called);
    EXPECT_EQ(success, c.success);
    EXPECT_EQ(text, c.text);
    // A failure is logged with the same text that the callback receives, and a success logs no
    // such warning.
    EXPECT_EQ(log.Contains(LogLevel::Warning, c.text), !c.success);
  }
  EXPECT_EQ(received, "consent=yes");
}

TEST_F(PackageRoutineRunnerPostTest, ASentRequestToALoopbackServerIsHandedBackDone) {
  bool called = false;
  // The expectations inside the callback count only if it runs, which AwaitCall makes sure of.
  runner->SendWebRequest(engine::WebRequest::Post(Url("/ok"), {}), [&](engine::WebRequest& request) {
    called = true;
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.text(), "fine");
  });
  AwaitCall(called);
}

}  // namespace
}  // namespace isle::Routines
