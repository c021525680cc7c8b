/*
 * Checks when deferred objects are freed, by comparing a journal that both the component callbacks
 * and the destructor of Tracked write into. One test hands objects over in the middle of a frame;
 * the other covers the end of the loop, a call without a loop and an empty pointer.
 */
#include "engine/core/deferred_destruction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::Recorder;

// Writes its end into the journal; may hand another one over as it ends.
struct Tracked {
  Tracked(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
  ~Tracked() {
    journal.Add(name + " freed");
    // Hands over a new object while the queue is being freed, to check that it is still freed in
    // the same frame.
    if (next) DestroyAtEndOfFrame(std::move(next));
  }
  Journal& journal;
  std::string name;
  std::unique_ptr<Tracked> next;
};

TEST(DeferredDestructionTest, AnObjectHandedOverDuringAFrameLivesUntilTheSceneObjectsOfThatFrameAreGone) {
  Journal journal;
  Loop loop;
  GameObject* doomed = GameObject::Create("D");
  doomed->AddComponent<Recorder>(journal);
  GameObject* a = GameObject::Create("A");
  auto* recorder = a->AddComponent<Recorder>(journal);
  loop.Step(0.1);
  // Drops what the first frame wrote, so the next comparison holds the second frame alone.
  journal.Take();
  recorder->action = [&](const std::string& callback) {
    if (callback != "Update") return;
    Destroy(doomed);
    auto first = std::make_unique<Tracked>(journal, "first");
    first->next = std::make_unique<Tracked>(journal, "handed over by first");
    DestroyAtEndOfFrame(std::move(first));
    DestroyAtEndOfFrame(std::make_unique<Tracked>(journal, "second"));
    journal.Add("handed over");
    recorder->action = {};
  };
  loop.Step(0.1);
  // D still gets its LateUpdate because Destroy waits for the end of the frame. The object held by
  // "first" comes after "second", since it joins the queue only when "first" is freed.
  EXPECT_THAT(journal.Take(), ElementsAre("D.Update", "A.Update", "handed over", "D.LateUpdate", "A.LateUpdate",
                                          "D.OnDisable", "D.OnDestroy", "first freed", "second freed",
                                          "handed over by first freed"));
  loop.Step(0.1);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Update", "A.LateUpdate"));
}

TEST(DeferredDestructionTest, WhatStillWaitsEndsWithTheLoopAndWithoutALoopAnObjectIsFreedAtOnce) {
  Journal journal;
  {
    Loop loop;
    DestroyAtEndOfFrame(std::make_unique<Tracked>(journal, "waiting"));
    EXPECT_THAT(journal.Take(), IsEmpty());
  }
  EXPECT_THAT(journal.Take(), ElementsAre("waiting freed"));
  DestroyAtEndOfFrame(std::make_unique<Tracked>(journal, "loopless"));
  EXPECT_THAT(journal.Take(), ElementsAre("loopless freed"));
  // The template returns early on an empty pointer, so nothing is queued or freed.
  DestroyAtEndOfFrame(std::unique_ptr<Tracked>());
  EXPECT_THAT(journal.Take(), IsEmpty());
}

}  // namespace
}  // namespace engine
