/*
 * Drives RestartableRoutine and MainThreadDispatcher with an engine loop that is stepped by hand.
 * The routines and actions write entries stamped with the frame count, so the expected lists show
 * both what ran and when.
 */
#include "src/foundations/scheduling/restartable_routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "src/foundations/scheduling/main_thread_dispatcher.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Host : public engine::Component {};

// An entry reads as run, step and frame: "run2.1@1" is step 1 of the second routine, in frame 1.
struct Runs {
  int built = 0;
  std::vector<std::string> entries;

  engine::Routine Make() {
    // Counted in the coroutine's body, so a routine that never takes its first step does not raise
    // built.
    int run = ++built;
    for (int step = 0; step < 2; ++step) {
      entries.push_back("run" + std::to_string(run) + "." + std::to_string(step) + "@" +
                        std::to_string(engine::Time::frameCount()));
      co_yield nullptr;
    }
  }
};

class RestartableRoutineTest : public ::testing::Test {
 public:
  engine::Loop loop;
  Runs runs;
};

TEST_F(RestartableRoutineTest, RestartBuildsANewRoutineUnlessToldToKeepTheRunningOne) {
  RoutineRunner runner("GameRoutineRunner");
  RestartableRoutine routine(runner, [this] { return runs.Make(); });
  routine.StartRoutine();
  routine.StartRoutine(false);
  EXPECT_TRUE(routine.IsPlaying());
  EXPECT_EQ(runs.built, 1);
  routine.StartRoutine(true);
  for (int i = 0; i < 4; ++i) loop.Step(0.1);
  // Run 1 is cut off after its first step. Run 2 takes its first step inside StartRoutine, still
  // in frame 0, and its second in frame 1.
  EXPECT_THAT(runs.entries, ElementsAre("run1.0@0", "run2.0@0", "run2.1@1"));
  EXPECT_FALSE(routine.IsPlaying());
}

TEST_F(RestartableRoutineTest, StopEndsTheRunAtOnce) {
  Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  RestartableRoutine routine(*host, [this] { return runs.Make(); });
  routine.StartRoutine();
  routine.StopRoutine();
  for (int i = 0; i < 3; ++i) loop.Step(0.1);
  EXPECT_THAT(runs.entries, ElementsAre("run1.0@0"));
  EXPECT_FALSE(routine.IsPlaying());
}

TEST_F(RestartableRoutineTest, OnAnInactiveComponentItReportsPlayingThoughNothingRuns) {
  engine::GameObject* object = engine::GameObject::Create("Host");
  Host* host = object->AddComponent<Host>();
  object->SetActive(false);
  RestartableRoutine routine(*host, [this] { return runs.Make(); });
  routine.StartRoutine();
  loop.Step(0.1);
  // The adapter dropped the run, but the handle still holds it, and only the run's end or
  // StopRoutine would clear it.
  EXPECT_TRUE(routine.IsPlaying());
  EXPECT_THAT(runs.entries, IsEmpty());
}

TEST(MainThreadDispatcherTest, RunsTheActionLaterOnTheMainThread) {
  engine::Loop loop;
  std::vector<std::string> ran;
  MainThreadDispatcher::Initialize();
  const std::thread::id main = std::this_thread::get_id();
  MainThreadDispatcher::InvokeOnMainThread([&] { ran.push_back("main@" + std::to_string(engine::Time::frameCount())); });
  EXPECT_THAT(ran, IsEmpty());
  // Joined before the loop steps, so the request is already queued when frame 1 begins.
  std::thread([&] {
    MainThreadDispatcher::InvokeOnMainThread([&] {
      ran.push_back(std::string(std::this_thread::get_id() == main ? "other on main" : "other off main") + "@" +
                    std::to_string(engine::Time::frameCount()));
    });
  }).join();
  for (int i = 0; i < 3; ++i) loop.Step(0.1);
  // The first action's zero wait starts in frame 0 and ends in frame 1. The second is taken from
  // the queue in frame 1, starts its zero wait there and runs in frame 2.
  EXPECT_THAT(ran, ElementsAre("main@1", "other on main@2"));
}

}  // namespace
}  // namespace isle
