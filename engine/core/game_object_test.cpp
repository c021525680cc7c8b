/*
 * Runs small groups of game objects through whole frames and checks which lifecycle callbacks
 * come, and in what order. Recorder components add entries such as "A.Update" to the fixture's
 * Journal, and journal.Take returns what has gathered since the previous Take, so an expectation
 * covers one stretch of a test. A Recorder's action, where set, gets the bare callback name after
 * the entry is written, which lets a test spawn, destroy or throw in the middle of a frame. The
 * later tests cover component lookup, sibling order, parenting and scene loads.
 */
#include "engine/core/game_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_registry.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::LogCapture;
using testing::Recorder;

constexpr double kFrame = 1.0 / 60;

// GoogleTest makes a new fixture for each test, so each begins with its own loop and an empty
// scene. Members are destroyed in reverse order of declaration, so the journal has to stay
// declared above the loop.
class GameObjectTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the loop, whose teardown still writes to it
  Loop loop;
};

// Awake and OnEnable run inside AddComponent when the object is active. Start waits for the next
// frame and comes once, ahead of the first Update.
TEST_F(GameObjectTest, LifecycleRunsInOrderAndEndsOnce) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Recorder>(journal);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Awake", "A.OnEnable"));

  loop.Step(kFrame);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Start", "A.Update", "A.LateUpdate"));
  loop.Step(kFrame);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Update", "A.LateUpdate"));

  Destroy(a);
  // A second request in the same frame must not lead to a second OnDisable or OnDestroy.
  Destroy(a);
  EXPECT_THAT(journal.Take(), IsEmpty());  // not before the end of the frame
  // Destroys are carried out after LateUpdate, so the marked object still gets both of this
  // frame's updates.
  loop.Step(kFrame);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"));
  loop.Step(kFrame);
  EXPECT_THAT(journal.Take(), IsEmpty());
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(GameObjectTest, ObjectsCreatedDuringAFrameStartInTheNext) {
  GameObject* a = GameObject::Create("A");
  auto* recorder = a->AddComponent<Recorder>(journal);
  GameObject* spawned = nullptr;
  recorder->action = [&](const std::string& callback) {
    // The name is tested first for a reason: the fixture tears the loop down after this body's
    // locals are gone, and OnDisable and OnDestroy still reach the lambda then. It has to return
    // before it reads spawned, which also limits the spawning to one Update.
    if (callback != "Update" || spawned) return;
    spawned = GameObject::Create("B");
    spawned->AddComponent<Recorder>(journal);
    GameObject* c = GameObject::Create("C");  // made and destroyed in the same frame
    c->AddComponent<Recorder>(journal);
    Destroy(c);
  };
  journal.Take();

  loop.Step(kFrame);
  // B and C wake at once, inside A's Update, but do not join the frame already running: they get
  // no Start, Update or LateUpdate in it. C is gone by the end of the frame without ever having
  // started.
  EXPECT_THAT(journal.Take(), ElementsAre("A.Start", "A.Update", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable",
                                          "A.LateUpdate", "C.OnDisable", "C.OnDestroy"));
  loop.Step(kFrame);
  // Starts are a pass of their own ahead of the updates, so B starts before A updates.
  EXPECT_THAT(journal.Take(), ElementsAre("B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

// Components that do only part of the frame's work, and one that does none.
class OnlyUpdate : public Component {
 public:
  explicit OnlyUpdate(Journal& journal) : _journal(journal) {}

 protected:
  void Update() override { _journal.Add(name() + ".Update"); }

 private:
  Journal& _journal;
};

class OnlyLateUpdate : public Component {
 public:
  explicit OnlyLateUpdate(Journal& journal) : _journal(journal) {}

 protected:
  void LateUpdate() override { _journal.Add(name() + ".LateUpdate"); }

 private:
  Journal& _journal;
};

// Overrides no callback, so neither update pass has anything to call on it, yet it can still be
// enabled, disabled and destroyed like the others.
class Idle : public Component {};

// Within a pass, components run in the order in which they were last enabled, and each takes part
// only in the passes it overrides. The steps below toggle components and objects and check that no
// one is lost, doubled or left in its old place.
TEST_F(GameObjectTest, UpdatesKeepTheEnableOrderWhileIdleComponentsLeaveTheFrame) {
  GameObject* a = GameObject::Create("A");
  auto* recorder = a->AddComponent<Recorder>(journal);
  GameObject* b = GameObject::Create("B");
  auto* idle = b->AddComponent<Idle>();
  auto* late = b->AddComponent<OnlyLateUpdate>(journal);
  GameObject* c = GameObject::Create("C");
  auto* update = c->AddComponent<OnlyUpdate>(journal);
  journal.Take();

  loop.Step(kFrame);
  // The whole Update pass ends before LateUpdate begins, so C.Update comes ahead of A.LateUpdate
  // although A was created first.
  EXPECT_THAT(journal.Take(), ElementsAre("A.Start", "A.Update", "C.Update", "A.LateUpdate", "B.LateUpdate"));
  loop.Step(kFrame);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Update", "C.Update", "A.LateUpdate", "B.LateUpdate"));

  // Enabled again, a component goes after those enabled before it, as always.
  recorder->SetEnabled(false);
  recorder->SetEnabled(true);
  idle->SetEnabled(false);
  idle->SetEnabled(true);
  late->SetEnabled(false);
  // Drops the OnDisable and OnEnable entries the recorder wrote while it was toggled.
  journal.Take();
  loop.Step(kFrame);
  // A was enabled again after C, so it now updates behind C. B.LateUpdate is missing because late
  // is still disabled.
  EXPECT_THAT(journal.Take(), ElementsAre("C.Update", "A.Update", "A.LateUpdate"));

  late->SetEnabled(true);
  update->SetEnabled(false);
  loop.Step(kFrame);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Update", "A.LateUpdate", "B.LateUpdate"));
  update->SetEnabled(true);
  // Toggling the object takes its components out and puts them back, just after update itself was
  // put back. C.Update must still come once in the frame, not twice.
  c->SetActive(false);
  c->SetActive(true);
  loop.Step(kFrame);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Update", "C.Update", "A.LateUpdate", "B.LateUpdate"));

  // Destroyed while out of the lists or in them, nothing is called on it again.
  Destroy(b);
  Destroy(update);
  loop.Step(kFrame);
  // Both were asked for before this frame, yet they still run in it, as destroys come at its end.
  // Only the next frame is without them.
  EXPECT_THAT(journal.Take(), ElementsAre("A.Update", "C.Update", "A.LateUpdate", "B.LateUpdate"));
  loop.Step(kFrame);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Update", "A.LateUpdate"));
}

// Whether a component is awake and enabled depends on the whole chain of parents, not just on its
// own object's flag.
TEST_F(GameObjectTest, ActivationWakesOnceAndFollowsTheParent) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("C", parent->transform());
  child->AddComponent<Recorder>(journal);
  // The child's own flag stays set while the parent's is clear, so it is inactive in the hierarchy
  // only. Its recorder has not even had Awake.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  loop.Step(kFrame);
  EXPECT_THAT(journal.Take(), IsEmpty());

  parent->SetActive(true);
  EXPECT_THAT(journal.Take(), ElementsAre("C.Awake", "C.OnEnable"));
  parent->SetActive(false);
  parent->SetActive(true);
  // The second activation brings OnEnable without another Awake. No frame has run yet, so Start is
  // still owed and comes in the step below.
  EXPECT_THAT(journal.Take(), ElementsAre("C.OnDisable", "C.OnEnable"));
  loop.Step(kFrame);
  EXPECT_THAT(journal.Take(), ElementsAre("C.Start", "C.Update", "C.LateUpdate"));

  // Moving under an inactive parent is a deactivation too.
  GameObject* hidden = GameObject::Create("H");
  hidden->SetActive(false);
  child->transform()->SetParent(hidden->transform());
  EXPECT_THAT(journal.Take(), ElementsAre("C.OnDisable"));
  // Without a parent the child is a root again, and its own flag, which was never cleared, makes
  // it active at once.
  child->transform()->SetParent(nullptr);
  EXPECT_THAT(journal.Take(), ElementsAre("C.OnEnable"));
}

// DontDestroyOnLoad moves the object to another scene while its activation is still under way.
// OnEnable must wait until Awake has returned, and must come once, not again on account of the
// move.
TEST_F(GameObjectTest, AwakeThatMovesItsObjectEndsBeforeOnEnable) {
  GameObject* a = GameObject::Create("A");
  a->SetActive(false);
  auto* recorder = a->AddComponent<Recorder>(journal);
  recorder->action = [&](const std::string& callback) {
    if (callback != "Awake") return;
    DontDestroyOnLoad(recorder->gameObject());
    journal.Add("Awake returns");
  };
  a->SetActive(true);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Awake", "Awake returns", "A.OnEnable"));
}

// Awake depends on the object being active, OnEnable and Start on the component being enabled as
// well.
TEST_F(GameObjectTest, DisabledComponentAwakesButDoesNotStartUntilEnabled) {
  GameObject* a = GameObject::Create("A");
  // The object is inactive first because AddComponent on an active one would run OnEnable before
  // the component could be disabled.
  a->SetActive(false);
  auto* recorder = a->AddComponent<Recorder>(journal);
  recorder->SetEnabled(false);
  a->SetActive(true);
  loop.Step(kFrame);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Awake"));
  EXPECT_FALSE(recorder->isActiveAndEnabled());

  recorder->SetEnabled(true);
  EXPECT_THAT(journal.Take(), ElementsAre("A.OnEnable"));
  loop.Step(kFrame);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Start", "A.Update", "A.LateUpdate"));
}

// Requests for a tree, a branch of it and a component in that branch overlap here, and every awake
// recorder must still be taken down exactly once.
TEST_F(GameObjectTest, DestroyingATreeDisablesThenDestroysEveryObjectOnce) {
  GameObject* parent = GameObject::Create("P");
  parent->AddComponent<Recorder>(journal);
  GameObject* child = GameObject::Create("C", parent->transform());
  child->AddComponent<Recorder>(journal);
  GameObject* sleeping = GameObject::Create("S", child->transform());
  sleeping->SetActive(false);
  sleeping->AddComponent<Recorder>(journal);  // never awake, so never destroyed either
  loop.Step(kFrame);
  journal.Take();

  Destroy(child);  // also asked for with its parent, in either order
  Destroy(parent);
  Destroy(child->GetComponent<Recorder>());
  // A frame of zero seconds still runs every pass, the destroys included.
  loop.Step(0);
  std::vector<std::string> entries = journal.Take();
  // Two awake recorders with two callbacks each make the four entries; S adds none, being
  // inactive.
  entries.erase(entries.begin(), entries.begin() + 4);  // the frame's Update and LateUpdate
  EXPECT_THAT(entries, ElementsAre("C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"));
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

// Destroying an object later in the same pass does not cut it short: B still gets its Update and
// LateUpdate after A asked for its end.
TEST_F(GameObjectTest, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
  GameObject* a = GameObject::Create("A");
  auto* killer = a->AddComponent<Recorder>(journal);
  GameObject* b = GameObject::Create("B");
  b->AddComponent<Recorder>(journal);
  killer->action = [&](const std::string& callback) {
    if (callback == "Update") {
      Destroy(b);
      // This removes the component alone. Object A stays, which is why one root is left at the end
      // and GetComponent on it returns null.
      Destroy(killer);
    }
  };
  loop.Step(kFrame);
  EXPECT_THAT(journal.Take(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start",
                                          "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "B.OnDisable",
                                          "B.OnDestroy", "A.OnDisable", "A.OnDestroy"));
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
}

// Holds the callback name as Recorder passes it to the action, without the object's name.
struct ThrowCase {
  const char* callback;
};

class CallbackExceptionTest : public GameObjectTest, public ::testing::WithParamInterface<ThrowCase> {};

// An exception from a callback must be logged with the callback and object named, such as
// "Exception in Start of 'A': boom", and must not keep other objects from running or A from being
// destroyed.
TEST_P(CallbackExceptionTest, IsLoggedAndTheFrameGoesOn) {
  LogCapture log;
  const std::string where = GetParam().callback;
  GameObject* a = GameObject::Create("A");
  // Kept inactive until the action is set, or Awake and OnEnable would run inside AddComponent
  // with nothing to throw.
  a->SetActive(false);
  auto* thrower = a->AddComponent<Recorder>(journal);
  thrower->action = [&](const std::string& callback) {
    if (callback == where) throw std::runtime_error("boom");
  };
  GameObject* b = GameObject::Create("B");
  b->AddComponent<Recorder>(journal);
  a->SetActive(true);
  loop.Step(kFrame);
  loop.Step(kFrame);
  // By now A has been through Awake to LateUpdate. The last step adds OnDisable and OnDestroy, so
  // every parameter has had its turn to throw.
  Destroy(a);
  loop.Step(kFrame);

  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in " + where + " of 'A': boom"));
  std::vector<std::string> entries = journal.Take();
  // One Update for each of the three steps shows that no frame was broken off.
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "B.Update"), 3);
  // The entry is written before the action throws, so it is there even when OnDestroy is the
  // callback that fails.
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "A.OnDestroy"), 1);
}

// The lambda names each case after its callback. GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryCallback, CallbackExceptionTest,
                         ::testing::Values(ThrowCase{"Awake"}, ThrowCase{"OnEnable"}, ThrowCase{"Start"},
                                           ThrowCase{"Update"}, ThrowCase{"LateUpdate"}, ThrowCase{"OnDisable"},
                                           ThrowCase{"OnDestroy"}),
                         [](const auto& info) { return std::string(info.param.callback); });

// The id tells instances of the same type apart in the lookups below; AddComponent passes its
// arguments on to the constructor.
class Marker : public Component {
 public:
  explicit Marker(int id_ = 0) : id(id_) {}
  int id;
};

class OtherMarker : public Component {};

// The marker on Leaf is deeper than the one on Right but lies in an earlier branch. Depth first
// gives 1, 2, where a search level by level would give 2, 1.
TEST_F(GameObjectTest, FindsComponentsInChildrenDepthFirst) {
  GameObject* root = GameObject::Create("Root");
  GameObject* left = GameObject::Create("Left", root->transform());
  GameObject* leftLeaf = GameObject::Create("Leaf", left->transform());
  GameObject* right = GameObject::Create("Right", root->transform());
  leftLeaf->AddComponent<Marker>(1);
  right->AddComponent<Marker>(2);
  left->AddComponent<OtherMarker>();

  EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 1);
  std::vector<int> ids;
  for (Marker* m : root->GetComponentsInChildren<Marker>()) ids.push_back(m->id);
  EXPECT_THAT(ids, ElementsAre(1, 2));

  // Leaf is now inactive through its parent, so lookups pass over its marker unless they are given
  // true to include inactive objects.
  left->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 2);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
  // The search begins with the component's own object: Right has no children, yet its marker is
  // found.
  EXPECT_NE(right->GetComponent<Marker>()->GetComponentInChildren<Marker>(), nullptr);

  EXPECT_EQ(root->transform()->Find("Left/Leaf"), leftLeaf->transform());
  EXPECT_EQ(root->transform()->Find("Right"), right->transform());
  EXPECT_EQ(root->transform()->Find("Leaf"), nullptr);  // only among the children
  EXPECT_EQ(root->transform()->Find("Left/Nope"), nullptr);
}

TEST_F(GameObjectTest, ComponentsOfOneObjectComeInTheOrderAddedAndTheirVersionFollowsChanges) {
  GameObject* object = GameObject::Create("Object");
  const std::uint32_t empty = object->componentsVersion();
  object->AddComponent<Marker>(1);
  object->AddComponent<OtherMarker>();
  Marker* second = object->AddComponent<Marker>(2);
  std::vector<int> ids;
  for (Marker* m : object->GetComponents<Marker>()) ids.push_back(m->id);
  EXPECT_THAT(ids, ElementsAre(1, 2));
  // Asking for the base class matches every component, here two Markers and one OtherMarker.
  EXPECT_EQ(object->GetComponents<Component>().size(), 3u);
  const std::uint32_t full = object->componentsVersion();
  EXPECT_NE(full, empty);
  Destroy(second);
  // The component leaves its object only when the frame handles destroys, so the version and the
  // count are checked after a step.
  loop.Step(0.01);
  EXPECT_NE(object->componentsVersion(), full);
  EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
}

TEST_F(GameObjectTest, ComponentKnowsItsObjectAlreadyInItsConstructor) {
  struct Curious : Component {
    // This initializer runs while AddComponent is still constructing the component, so the owner
    // has to be known before that, not set on the finished object.
    Curious() : seen(gameObject()) {}
    GameObject* seen;
  };
  GameObject* a = GameObject::Create("A");
  EXPECT_EQ(a->AddComponent<Curious>()->seen, a);
}

// An index is a place among the children after the move: from "BCA", moving A to 1 gives "BAC". A
// negative index such as -5 counts as 0.
TEST_F(GameObjectTest, SiblingOrderCanBeChanged) {
  GameObject* root = GameObject::Create("Root");
  for (const char* name : {"A", "B", "C"}) GameObject::Create(name, root->transform());
  auto order = [&] {
    std::string names;
    for (int i = 0; i < root->transform()->childCount(); ++i) names += root->transform()->GetChild(i)->gameObject()->name();
    return names;
  };
  Transform* a = root->transform()->GetChild(0);
  a->SetAsLastSibling();
  EXPECT_EQ(order(), "BCA");
  a->SetSiblingIndex(1);
  EXPECT_EQ(order(), "BAC");
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  a->SetSiblingIndex(-5);
  EXPECT_EQ(order(), "ABC");

  LogCapture log;
  // Three children have indices 0 to 2, so 3 is the first one out of range; it gives null and a
  // logged error.
  EXPECT_EQ(root->transform()->GetChild(3), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));
}

// Both the loop through a child and an object as its own parent are refused, and the existing
// links stay as they were.
TEST_F(GameObjectTest, ParentCycleIsRefused) {
  LogCapture log;
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root->transform());
  root->transform()->SetParent(child->transform());
  root->transform()->SetParent(root->transform());
  EXPECT_EQ(root->transform()->parent(), nullptr);
  EXPECT_EQ(child->transform()->parent(), root->transform());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "its own ancestor"));
}

TEST_F(GameObjectTest, DontDestroyOnLoadSurvivesASingleLoad) {
  SceneRegistry::Register("Empty", [](Scene&) {});
  GameObject* kept = GameObject::Create("Kept");
  kept->AddComponent<Recorder>(journal);
  GameObject* lost = GameObject::Create("Lost");
  lost->AddComponent<Recorder>(journal);
  DontDestroyOnLoad(kept);

  LogCapture log;
  // The child is not a root, so the call logs a warning.
  DontDestroyOnLoad(GameObject::Create("Child", lost->transform()));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "only works for root objects"));

  journal.Take();
  SceneManager::LoadScene("Empty");
  loop.Step(kFrame);
  std::vector<std::string> entries = journal.Take();
  // The entries also hold this frame's own callbacks, so only the presence of one and the absence
  // of the other are checked.
  EXPECT_THAT(entries, ::testing::Contains("Lost.OnDestroy"));
  EXPECT_THAT(entries, ::testing::Not(::testing::Contains("Kept.OnDestroy")));
  EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
  // The scene that holds the kept object is not counted.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Empty");
  loop.Step(kFrame);
  EXPECT_THAT(journal.Take(), ElementsAre("Kept.Update", "Kept.LateUpdate"));
}

// A plain TEST, because the fixture would make a loop.
TEST(GameObjectWithoutLoop, CreatingAnObjectNeedsALoop) {
  EXPECT_THROW(GameObject::Create("A"), std::logic_error);
  // The cast picks the overload for game objects, as Destroy takes components too.
  Destroy(static_cast<GameObject*>(nullptr));  // harmless
}

}  // namespace
}  // namespace engine
