/*
 * Drives scene loading and unloading through a Loop, one Step per frame, and checks which
 * lifecycle calls and scene events happen and in what order. Builders, recorders and event
 * handlers all write into one journal. Take returns its entries and empties it, so each
 * expectation covers only what happened since the previous Take. Refused requests are checked
 * through the operation and the captured log.
 */
#include "engine/core/scene_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_registry.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/recorder.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::LogCapture;
using testing::Recorder;

// Set by the builder, read in Awake: a builder's fields must be in place before the object wakes.
class Timed : public Component {
 public:
  explicit Timed(Journal& journal) : _journal(journal) {}
  float _delay = 0;

 protected:
  // The cast to int makes 3 print as "3" and not "3.000000". A wake before the builder set the
  // field would print 0.
  void Awake() override { _journal.Add("Timed.Awake delay=" + std::to_string(static_cast<int>(_delay))); }

 private:
  Journal& _journal;
};

// Registered builders live in a static map and outlast each fixture. They reach the journal
// through this pointer, set anew in SetUp, because a captured reference would dangle in the next
// test.
Journal* g_journal = nullptr;

// Each test starts with one loaded scene, "Untitled", holding the object "Old", and with an empty
// journal.
class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_journal = &journal;
    // Registering again in each SetUp just replaces the entry. The scene has one root with two
    // components and one child, enough to show the order across components and down the hierarchy.
    SceneRegistry::Register("Level", [](Scene& scene) {
      GameObject* root = scene.CreateGameObject("Level");
      root->AddComponent<Recorder>(*g_journal);
      // The field is set after AddComponent has returned, so the expected "delay=3" proves that
      // Awake does not run inside AddComponent during a build.
      root->AddComponent<Timed>(*g_journal)->_delay = 3;
      GameObject::Create("Child", root->transform())->AddComponent<Recorder>(*g_journal);
    });
    SceneRegistry::Register("Menu", [](Scene& scene) { scene.CreateGameObject("Menu")->AddComponent<Recorder>(*g_journal); });
    SceneRegistry::Register("Broken", [](Scene& scene) {
      // An object is made before the throw, so the test can tell whether a half-built scene leaves
      // anything behind.
      scene.CreateGameObject("Half")->AddComponent<Recorder>(*g_journal);
      throw std::runtime_error("missing picture");
    });
    SceneManager::sceneLoaded().Add([](Scene s, LoadSceneMode m) {
      g_journal->Add("loaded " + s.name() + (m == LoadSceneMode::Single ? " single" : " additive"));
    });
    SceneManager::sceneUnloaded().Add([](Scene s) { g_journal->Add("unloaded " + s.name()); });
    SceneManager::activeSceneChanged().Add([](Scene from, Scene to) {
      g_journal->Add("active " + from.name() + " -> " + to.name());
    });
    GameObject::Create("Old")->AddComponent<Recorder>(journal);
    // Drops what creating "Old" wrote, so that tests see only their own entries.
    journal.Take();
  }

  // Declared before the loop and so destroyed after it: whatever the loop's teardown records still
  // finds a living journal.
  Journal journal;
  Loop loop;
};

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
  auto operation = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
  // Has to come before the first Step that could activate the scene.
  operation->SetAllowSceneActivation(false);
  int completions = 0;
  operation->completed.Add([&](AsyncOperation& op) {
    ++completions;
    EXPECT_TRUE(op.isDone());
  });

  EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
  // Three frames are more than the load needs, so a progress still at 0.9 shows that it is held
  // and not merely slow.
  for (int i = 0; i < 3; ++i) loop.Step(0.1);
  EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
  EXPECT_FALSE(operation->isDone());
  // Until activation the scene cannot be found by name, and none of its objects has written to the
  // journal.
  EXPECT_FALSE(SceneManager::GetSceneByName("Level").IsValid());
  EXPECT_THAT(journal.Take(), ::testing::Each(::testing::StartsWith("Old.")));

  operation->SetAllowSceneActivation(true);
  loop.Step(0.1);
  EXPECT_TRUE(operation->isDone());
  EXPECT_FALSE(operation->failed());
  EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
  EXPECT_EQ(completions, 1);
  // Activation comes after the frame's Update and LateUpdate. Each component gets Awake and then
  // OnEnable before the next one wakes, parent before child, and sceneLoaded fires last.
  EXPECT_THAT(journal.Take(), ElementsAre("Old.Update", "Old.LateUpdate", "Level.Awake", "Level.OnEnable",
                                          "Timed.Awake delay=3", "Child.Awake", "Child.OnEnable", "loaded Level additive"));
  Scene level = SceneManager::GetSceneByName("Level");
  EXPECT_TRUE(level.isLoaded());
  EXPECT_EQ(level.rootCount(), 1);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");  // additive loads leave it

  // Start waits for the frame after activation and runs for all the new objects before any Update.
  loop.Step(0.1);
  EXPECT_THAT(journal.Take(), ElementsAre("Level.Start", "Child.Start", "Old.Update", "Level.Update", "Child.Update",
                                          "Old.LateUpdate", "Level.LateUpdate", "Child.LateUpdate"));
}

TEST_F(SceneManagerTest, SingleLoadReplacesTheOtherScenes) {
  SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
  loop.Step(0.1);
  journal.Take();
  // Index 0 is the scene loaded first. The handle is kept to check what it reports once the scene
  // is gone.
  Scene untitled = SceneManager::GetSceneAt(0);

  auto operation = SceneManager::LoadSceneAsync("Level");
  loop.Step(0.1);
  EXPECT_FALSE(operation->isDone());  // a load takes a frame before it activates
  // This also drops Menu.Start, which falls in this frame; the count of four below depends on
  // that.
  journal.Take();
  loop.Step(0.1);
  EXPECT_TRUE(operation->isDone());
  std::vector<std::string> entries = journal.Take();
  // Two recorders, Old and Menu, with two calls each make 2 x 2 = 4 entries.
  entries.erase(entries.begin(), entries.begin() + 4);  // the frame's Update and LateUpdate
  // The old scenes go one at a time in load order, each followed by its own unloaded event, before
  // anything new wakes. The active scene changes before the loaded event, so a loaded handler
  // already sees the new one as active.
  EXPECT_THAT(entries, ElementsAre("Old.OnDisable", "Old.OnDestroy", "unloaded Untitled", "Menu.OnDisable",
                                   "Menu.OnDestroy", "unloaded Menu", "Level.Awake", "Level.OnEnable",
                                   "Timed.Awake delay=3", "Child.Awake", "Child.OnEnable", "active Untitled -> Level",
                                   "loaded Level single"));
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
  EXPECT_FALSE(untitled.IsValid());
  EXPECT_EQ(untitled.name(), "Untitled");  // an old handle still names its scene
}

TEST_F(SceneManagerTest, UnknownSceneFailsClearlyInTheNextFrame) {
  LogCapture log;
  auto operation = SceneManager::LoadSceneAsync("Nowhere");
  bool called = false;
  // The error is logged during the request, but completion waits for the next frame, which leaves
  // the caller time to add this handler.
  operation->completed.Add([&](AsyncOperation&) { called = true; });
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' cannot be loaded: no scene of that name is registered."));
  EXPECT_FALSE(operation->isDone());
  loop.Step(0.1);
  EXPECT_TRUE(called);
  EXPECT_TRUE(operation->failed());
  EXPECT_THAT(operation->error(), ::testing::HasSubstr("'Nowhere'"));
  SceneManager::LoadScene("Nowhere");  // the plain form logs too and changes nothing
  loop.Step(0.1);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// This is a single load, which would normally remove "Untitled". That it stays loaded and active
// shows that a builder's exception is caught before the old scenes are given up.
TEST_F(SceneManagerTest, BrokenBuilderLeavesTheLoadedScenesAsTheyWere) {
  LogCapture log;
  auto operation = SceneManager::LoadSceneAsync("Broken");
  loop.Step(0.1);
  loop.Step(0.1);
  EXPECT_TRUE(operation->failed());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Broken' could not be built: missing picture"));
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
  EXPECT_THAT(journal.Take(), ::testing::Each(::testing::StartsWith("Old.")));  // nothing of it woke
}

// The request is a function because parameter values are made when the suite is set up, before the
// fixture's Loop exists; the test body calls it later.
struct UnloadCase {
  const char* name;
  std::function<std::shared_ptr<AsyncOperation>()> request;
  const char* error;
};

class UnloadRefusalTest : public SceneManagerTest, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(UnloadRefusalTest, FailsWithoutChangingAnything) {
  LogCapture log;
  auto operation = GetParam().request();
  loop.Step(0.1);
  EXPECT_TRUE(operation->failed());
  // Contains looks for a part of the line, so a case may give just the stable piece of the
  // message, as InvalidHandle does.
  EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().error)) << operation->error();
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnloadRefusalTest,
    ::testing::Values(
        UnloadCase{"LastScene", [] { return SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene()); },
                   "Scene 'Untitled' cannot be unloaded: it is the last loaded scene."},
        UnloadCase{"UnknownName", [] { return SceneManager::UnloadSceneAsync("Menu"); },
                   "Scene 'Menu' cannot be unloaded: it is not loaded."},
        UnloadCase{"InvalidHandle", [] { return SceneManager::UnloadSceneAsync(Scene()); }, "cannot be unloaded"},
        UnloadCase{"SurvivingScene",
                   [] {
                     // A scene handle taken from a kept object is how the test reaches the
                     // surviving scene. That scene is not counted, so sceneCount stays 1 in this
                     // case too.
                     GameObject* kept = GameObject::Create("Kept");
                     DontDestroyOnLoad(kept);
                     return SceneManager::UnloadSceneAsync(kept->scene());
                   },
                   "Scene 'DontDestroyOnLoad' cannot be unloaded."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneManagerTest, ActiveSceneMovesWhenItIsUnloaded) {
  SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
  loop.Step(0.1);
  Scene menu = SceneManager::GetSceneByName("Menu");
  EXPECT_TRUE(SceneManager::SetActiveScene(menu));
  GameObject* made = GameObject::Create("Made");  // new roots go to the active scene
  EXPECT_EQ(made->scene(), menu);
  journal.Take();

  auto operation = SceneManager::UnloadSceneAsync(menu);
  loop.Step(0.1);
  EXPECT_TRUE(operation->isDone());
  EXPECT_FALSE(operation->failed());
  std::vector<std::string> entries = journal.Take();
  // Only the last two entries matter here; the frame's updates and the teardown calls come before
  // them. The replacement becomes active before the unloaded event fires.
  EXPECT_THAT(std::vector<std::string>(entries.end() - 2, entries.end()),
              ElementsAre("active Menu -> Untitled", "unloaded Menu"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");

  LogCapture log;
  EXPECT_FALSE(SceneManager::SetActiveScene(menu));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Menu' cannot be made active: it is not loaded."));
  EXPECT_FALSE(SceneManager::GetSceneAt(5).IsValid());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene index 5 is out of range"));
}

// The shape of the game's loading routine: load beside the old scenes with activation held back, follow
// the progress, allow activation, make the new scene active and drop the old one.
class Loader : public Component {
 public:
  std::vector<float> progress;
  bool finished = false;

  Routine Load() {
    // Taken before the load, because the active scene is changed further down and the old one
    // could then no longer be asked for this way.
    Scene old = SceneManager::GetActiveScene();
    co_yield SceneManager::UnloadUnusedAssets();
    auto operation = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    operation->SetAllowSceneActivation(false);
    // Records the progress and yields until the load is ready. Progress stops at 0.9 while
    // activation is held, so waiting for 1 here would never end.
    while (operation->progress() < 0.9f) {
      progress.push_back(operation->progress());
      co_yield nullptr;
    }
    // Must come before the wait on the operation, which cannot complete while activation is
    // forbidden.
    operation->SetAllowSceneActivation(true);
    co_yield operation;
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Level"));
    // The old scene can go only now: the last loaded scene is refused, so "Level" has to be in
    // place first.
    co_yield SceneManager::UnloadSceneAsync(old);
    finished = true;
  }
};

TEST_F(SceneManagerTest, LoadingRoutineRunsThrough) {
  GameObject* holder = GameObject::Create("Loader");
  // The routine unloads the scene its holder was created in. Without this the holder would be
  // destroyed with it, before finished is set.
  DontDestroyOnLoad(holder);
  auto* loader = holder->AddComponent<Loader>();
  loader->StartCoroutine(loader->Load());
  // The limit of ten steps makes a stuck routine fail the test and not hang it.
  for (int i = 0; i < 10 && !loader->finished; ++i) loop.Step(0.1);
  EXPECT_TRUE(loader->finished);
  // One reading below 0.9 means the load was ready after a single frame.
  EXPECT_THAT(loader->progress, ElementsAre(0.0f));
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
  EXPECT_LE(Time::frameCount(), 6);
}

}  // namespace
}  // namespace engine
