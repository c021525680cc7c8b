/*
 * Runs a TutorialManager against scripted tutorials and checks which one begins, the order of the
 * events, the analytics recorded and what a save brings back. The fixture holds one Behaviour and
 * one properties object per type; tests change them between searches to decide what may begin.
 * Start() builds a manager on the shared save, so Save() followed by another Start() plays a
 * second session. The analytics record is static and outlives each manager, so the fixture clears
 * it per test and some tests clear it midway. The last tests also cover the input filter, the
 * intermediary and the speed-up report.
 */
#include "src/tutorials/model/tutorial_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/buildings/building/any_building_state_changed.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/input_filters/input_filters.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/grid/grid_index.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"
#include "src/tutorials/model/i_tutorial.h"
#include "src/tutorials/model/triggers/tutorial_trigger.h"
#include "src/tutorials/model/tutorial.h"
#include "src/tutorials/model/tutorial_input_filter.h"
#include "src/tutorials/model/tutorial_intermediary.h"

namespace isle {
namespace {

using ::testing::ElementsAre;
using T = TutorialType;

// The numbers matter: they are what HighestStepReached stores and what the step analytics carry.
// The gap between 2 and 5 lets a test jump over steps, and None is the state a finished or quit
// tutorial goes back to.
enum class Step : std::int32_t { None = 0, First = 1, Second = 2, Fifth = 5 };

// How a test tutorial behaves; changed between searches to let it begin or not.
struct Behaviour {
  // Answers CanBeActiveOnIsland. Tests that want a running tutorial to end turn this off and then
  // call Halt.
  bool allowed = true;
  bool skip = false;
  // When false, quitting the sequence must leave this tutorial uncompleted.
  bool quittable = true;
  bool tracked = true;
  bool repeatable = false;
};

// The real Tutorial base with its decisions read from a Behaviour, so the tests exercise the
// base's own completion, reporting and storage.
class FakeTutorial final : public Tutorial<TutorialProperties, Step, BaseIsland> {
 public:
  // Keeps a reference to the behaviour, not a copy: the caller's object must outlive the tutorial,
  // and a later change to it counts at the next question.
  FakeTutorial(const TutorialManager::GetTutorialStorage& storage, isle::TutorialType type,
               const TutorialProperties& properties, TutorialManager& manager, const TutorialDependencies& dependencies,
               const Behaviour& behaviour)
      : Tutorial(storage, type, properties, manager, dependencies), _behaviour(behaviour) {}

  bool ShouldBeSkipped() const override { return _behaviour.skip; }
  bool CanQuit() const override { return _behaviour.quittable; }
  void Begin() override {
    Tutorial::Begin();
    // Takes the first step only if the base call left the tutorial running, so a begin that did
    // not take hold neither changes state nor reports a step.
    if (IsRunning()) SetCurrentState(Step::First);
  }
  // Reach, Done and Halt let a test drive from outside what a tutorial otherwise does to itself:
  // move to a step, finish, or stop without finishing.
  void Reach(Step step) { SetCurrentState(step); }
  void Done() { Finish(); }
  void Halt() { Stop(); }

 protected:
  bool IsTracked() const override { return _behaviour.tracked; }
  bool IsRepeatable() const override { return _behaviour.repeatable; }
  // The island is ignored, so the answer does not depend on one being open.
  bool CanBeActiveOnIsland(BaseIsland* /*island*/) const override { return _behaviour.allowed; }
  void OnIslandOpened(BaseIsland& /*island*/) override {}
  void OnIslandClosed(BaseIsland& /*island*/) override {}

 private:
  const Behaviour& _behaviour;
};

// The initial sequence and two feature tutorials, in the manager's order.
const std::vector<TutorialType> kTypes = {T::Start,          T::BuildResidential, T::FinishConstruction,
                                          T::BuildRoad,      T::BuildCommercial,  T::BuildCommunity,
                                          T::Cranes,         T::CraneGift,        T::CityStatsBars,
                                          T::DragRoads,      T::UpgradeBuilding};

// Gives one line per type, such as "tutorials.Start.enabled = true". Everything starts switched
// on; a test switches a tutorial off later through its properties.
std::string BalanceText() {
  std::string text;
  for (TutorialType type : kTypes) text += "tutorials." + std::string(NameOf(type)) + ".enabled = true\n";
  return text;
}

class TutorialManagerTest : public ::testing::Test {
 protected:
  // Runs before any manager exists, so a test body can still change behaviours and properties
  // ahead of the search that the manager's constructor makes.
  TutorialManagerTest() {
    RecordedAnalytics::Clear();
    const IPropertyDictionary& section =
        static_cast<const IPropertyDictionaryRoot&>(*balance).GetPropertyDictionary("tutorials");
    for (TutorialType type : kTypes) {
      properties[type] = std::make_unique<TutorialProperties>(section.GetNestedPropertyDictionary(NameOf(type)));
    }
    // The crane gift is the one tutorial here that refuses to be quit, which the quitting and
    // speed-up tests build on.
    behaviour[T::CraneGift].quittable = false;
  }
  // Releases the manager while every fixture member is still alive. The events list is declared
  // after the manager and so is destroyed before it, yet the handlers write to that list.
  ~TutorialManagerTest() override {
    if (manager) manager->Release();
  }

  // A new game start on the same save.
  TutorialManager& Start() {
    // The old manager must be gone before the new one is made. Assigning straight over it would
    // build the second while the first still lived on the same popups, stats and filters.
    if (manager) manager->Release();
    manager.reset();
    manager = std::make_unique<TutorialManager>(
        save.GetStorageDict("TutorialManager"), dependencies,
        [this](TutorialManager& owner, const TutorialManager::GetTutorialStorage& storage,
               const TutorialDependencies& deps) {
          std::vector<std::unique_ptr<ITutorial>> tutorials;
          // The order of kTypes becomes the search priority: when several tutorials can begin, the
          // one listed first wins.
          for (TutorialType type : kTypes) {
            tutorials.push_back(
                std::make_unique<FakeTutorial>(storage, type, *properties[type], owner, deps, behaviour[type]));
          }
          return tutorials;
        });
    for (auto* event : {&manager->TutorialStartedEvent, &manager->TutorialStoppedEvent, &manager->TutorialFinishedEvent}) {
      // The event's address tells which of the three it is. The names are string literals, so the
      // handlers can keep the pointer after the loop ends.
      const char* name = event == &manager->TutorialStartedEvent   ? "started "
                         : event == &manager->TutorialStoppedEvent ? "stopped "
                                                                   : "finished ";
      event->Add([this, name](ITutorial& tutorial) { events.push_back(name + std::string(NameOf(tutorial.TutorialType()))); });
    }
    return *manager;
  }
  // Needs a built manager that carries the type, since the result of FindTutorial is dereferenced
  // directly.
  FakeTutorial& Get(TutorialType type) const { return dynamic_cast<FakeTutorial&>(*manager->FindTutorial(type)); }
  // T::None stands for no running tutorial, which lets a test compare in one step.
  TutorialType Active() const {
    return manager->ActiveTutorial() != nullptr ? manager->ActiveTutorial()->TutorialType() : T::None;
  }
  // Writes under the same key that Start() reads, which is what links two sessions.
  void Save() { save.Set("TutorialManager", manager->Serialize()); }
  // Returns the argument lists of one operation in recorded order, so a test can match order and
  // count together.
  static std::vector<std::vector<std::string>> Analytics(std::string_view operation) {
    std::vector<std::vector<std::string>> calls;
    for (const RecordedAnalyticsCall& call : RecordedAnalytics::Calls(operation)) calls.push_back(call.Arguments);
    return calls;
  }

  // Declared before the properties so that the parsed sections are destroyed after the objects
  // built from them.
  std::unique_ptr<PropertyDictionary> balance = PropertiesFileParser::ParsePropertyFileFormat(BalanceText(), nullptr);
  std::map<TutorialType, std::unique_ptr<TutorialProperties>> properties;
  // A std::map keeps its entries in place as others are added, so the references held by the
  // tutorials stay valid.
  std::map<TutorialType, Behaviour> behaviour;
  StorageDictionary save;
  testing::RecordingFacebookEvents facebook;
  testing::ManualClock utc;
  GameStats stats{StorageDictionary(), facebook, utc.Source()};
  PopupManager popups;
  InputFilters filters;
  // Holds the addresses of members declared above it; they are built before it and destroyed after
  // the manager that uses them.
  TutorialDependencies dependencies{.PopupManager = &popups, .GameStats = &stats, .InputFilters = &filters};
  std::unique_ptr<TutorialManager> manager;
  std::vector<std::string> events;
};

// The third argument follows the place in the sequence, counted from 0: "0" for Start here, "1"
// for BuildResidential in later tests. In the step report the fourth is the step's number.
TEST_F(TutorialManagerTest, AFreshSaveBeginsTheFirstTutorialWhileTheManagerIsBuilt) {
  Start();
  EXPECT_EQ(Active(), T::Start);
  EXPECT_EQ(Get(T::Start).CurrentState(), Step::First);
  EXPECT_FALSE(manager->InitialTutorialFinished());
  EXPECT_THAT(Analytics("TutorialAnalytics.TutorialStarted"),
              ElementsAre(ElementsAre("Start", "InitialSequence", "0", "1", "1")));
  EXPECT_THAT(Analytics("TutorialAnalytics.TutorialStepReached"),
              ElementsAre(ElementsAre("Start", "InitialSequence", "0", "1", "1", "1")));
}

TEST_F(TutorialManagerTest, ATutorialOfASequenceWaitsForEveryEarlierOneFinishedOrSwitchedOff) {
  // Only BuildCommercial may be active, so nothing but the order within the sequence can hold it
  // back.
  for (TutorialType type : kTypes) behaviour[type].allowed = type == T::BuildCommercial;
  Start();
  EXPECT_EQ(Active(), T::None) << "the four before it are neither finished nor switched off";
  const TutorialSequence& initial = *manager->TryGetTutorialSequence(T::BuildCommercial);
  // Start passes although its behaviour forbids it: the sequence judges only the order, and
  // whether a tutorial can be active is asked elsewhere.
  EXPECT_TRUE(initial.CanStartTutorial(T::Start));
  EXPECT_FALSE(initial.CanStartTutorial(T::BuildCommercial));
  EXPECT_FALSE(initial.CanStartTutorial(T::UpgradeBuilding)) << "not of this sequence";
  // Places count from 0: Start 0, BuildResidential 1, FinishConstruction 2, BuildRoad 3,
  // BuildCommercial 4. A type outside the sequence gives -1.
  EXPECT_EQ(initial.GetTutorialNumberInSequence(T::BuildCommercial), 4);
  EXPECT_EQ(initial.GetTutorialNumberInSequence(T::UpgradeBuilding), -1);

  for (TutorialType before : {T::Start, T::BuildResidential, T::FinishConstruction}) {
    properties[before]->Enabled().Value = false;
  }
  // Changing a property fires none of the triggers' events, so the test asks for the search
  // itself.
  manager->TryStartTutorial();
  EXPECT_EQ(Active(), T::None) << "the road tutorial is still to do";
  properties[T::BuildRoad]->Enabled().Value = false;
  manager->TryStartTutorial();
  EXPECT_EQ(Active(), T::BuildCommercial);
  EXPECT_TRUE(manager->IsTutorialFinished(T::BuildRoad)) << "switched off counts as finished";
}

// Finished comes before stopped, and the next start comes last, because the search can only
// succeed once the active tutorial has been let go.
TEST_F(TutorialManagerTest, FinishingRaisesFinishedThenStoppedAndTheNextBeginsAtOnce) {
  Start();
  events.clear();
  Get(T::Start).Done();
  EXPECT_THAT(events, ElementsAre("finished Start", "stopped Start", "started BuildResidential"));
  EXPECT_TRUE(Get(T::Start).IsCompleted());
  EXPECT_EQ(Active(), T::BuildResidential);
  EXPECT_EQ(Get(T::Start).CurrentState(), Step::None);
  EXPECT_THAT(Analytics("TutorialAnalytics.TutorialFinished"),
              ElementsAre(ElementsAre("Start", "InitialSequence", "0", "1", "1")));
}

// Any building's state change is a trigger's event, heard through the run's event for all buildings.
TEST_F(TutorialManagerTest, AnyBuildingsStateChangeStartsASearchWhileNoTutorialRuns) {
  engine::Loop loop;
  for (TutorialType type : kTypes) behaviour[type].allowed = false;
  Start();
  ASSERT_EQ(Active(), T::None);
  engine::Event<BuildingState>* states = AnyBuildingStateChangedEvent();
  ASSERT_NE(states, nullptr);
  behaviour[T::Start].allowed = true;
  states->Fire(BuildingState::Normal);
  EXPECT_EQ(Active(), T::Start);
  // The loop is local and is destroyed before the fixture's destructor runs, so the manager and
  // its triggers go first; the destructor then finds no manager to release.
  manager->Release();
  manager.reset();
}

TEST_F(TutorialManagerTest, TriggersListenOnlyWhileNoTutorialRuns) {
  behaviour[T::Start].allowed = false;
  for (TutorialType type : kTypes) behaviour[type].allowed = false;
  Start();
  ASSERT_EQ(Active(), T::None);
  ASSERT_FALSE(manager->Triggers().empty());
  for (const auto& trigger : manager->Triggers()) EXPECT_TRUE(trigger->IsEnabled()) << trigger->Name();

  // A popup opening is a trigger's event: the search it starts finds the tutorial that now may begin.
  behaviour[T::Start].allowed = true;
  popups.PopupOpenedEvent.Fire(nullptr);
  EXPECT_EQ(Active(), T::Start);
  for (const auto& trigger : manager->Triggers()) EXPECT_FALSE(trigger->IsEnabled()) << trigger->Name();

  behaviour[T::UpgradeBuilding].allowed = true;
  // Neither an explicit request nor a popup event may replace the running tutorial, even though
  // UpgradeBuilding is now allowed to begin.
  manager->TryStartTutorial(T::UpgradeBuilding);
  popups.PopupClosedEvent.Fire(nullptr, false);
  EXPECT_EQ(Active(), T::Start) << "one at a time";

  // Start has to be forbidden before the halt. It is not completed and comes first in priority, so
  // the search after the stop would pick it again.
  behaviour[T::Start].allowed = false;
  Get(T::Start).Halt();
  EXPECT_EQ(Active(), T::UpgradeBuilding) << "the stop searches again";
  EXPECT_FALSE(Get(T::Start).IsCompleted());
}

TEST_F(TutorialManagerTest, ASkippedTutorialIsRecordedFinishedWithoutEventsOrAnalytics) {
  // Start is completed by the search itself, which then goes on to BuildResidential within the
  // same construction.
  behaviour[T::Start].skip = true;
  Start();
  EXPECT_TRUE(Get(T::Start).IsCompleted());
  EXPECT_EQ(Active(), T::BuildResidential);
  EXPECT_THAT(events, ElementsAre());  // the events were subscribed after the manager was built
  for (const auto& call : RecordedAnalytics::Calls()) EXPECT_NE(call.Arguments.at(0), "Start") << call.Operation;
}

// With BuildResidential running, places 1 to 8 are given up, which makes eight finished events.
// The crane gift raises its own but is not recorded completed, and with all before it done it
// begins at once. No stopped event or stopped report comes from a quit.
TEST_F(TutorialManagerTest, QuittingTheInitialSequenceGivesUpTheRestButTheCraneGift) {
  Start();
  Get(T::Start).Done();
  ASSERT_EQ(Active(), T::BuildResidential);
  events.clear();
  manager->QuitTutorial();
  EXPECT_THAT(Analytics("TutorialAnalytics.TutorialQuit"),
              ElementsAre(ElementsAre("BuildResidential", "InitialSequence", "1", "0", "0")));
  EXPECT_THAT(events, ElementsAre("finished BuildResidential", "finished FinishConstruction", "finished BuildRoad",
                                  "finished BuildCommercial", "finished BuildCommunity", "finished Cranes",
                                  "finished CraneGift", "finished CityStatsBars", "started CraneGift"));
  for (TutorialType type : kTypes) {
    // Checks both sides of the quit: the sequence's own tutorials are completed, while DragRoads
    // and UpgradeBuilding, which belong elsewhere, stay untouched.
    const bool initial = manager->TryGetTutorialSequence(type)->SequenceType() == TutorialSequenceType::InitialSequence;
    EXPECT_EQ(Get(type).IsCompleted(), initial && type != T::CraneGift) << NameOf(type);
  }
  EXPECT_EQ(Active(), T::CraneGift) << "the gift refuses the quit and may begin at once";
  EXPECT_EQ(Get(T::BuildResidential).CurrentState(), Step::None);
  EXPECT_TRUE(Analytics("TutorialAnalytics.TutorialStopped").empty());
}

TEST_F(TutorialManagerTest, QuittingWithNoTutorialRunningStillReportsIt) {
  for (TutorialType type : kTypes) behaviour[type].allowed = false;
  Start();
  manager->QuitTutorial();
  // With nothing running there is no tutorial to describe, so both names are "None" and the
  // numbers are zero.
  EXPECT_THAT(Analytics("TutorialAnalytics.TutorialQuit"), ElementsAre(ElementsAre("None", "None", "0", "0", "0")));
}

TEST_F(TutorialManagerTest, AGameLeftMidTutorialResumesThatTutorialFromItsFirstStepNextTime) {
  Start();
  Get(T::Start).Done();
  Get(T::BuildResidential).Reach(Step::Second);
  Save();
  // Drops the first session's reports, so that the checks below see only what the resumed session
  // sends.
  RecordedAnalytics::Clear();

  Start();
  EXPECT_TRUE(Get(T::Start).IsCompleted());
  EXPECT_EQ(Active(), T::BuildResidential);
  EXPECT_EQ(Get(T::BuildResidential).CurrentState(), Step::First);
  // The current step starts over at 1 while the stored high stays at 2. Reaching Second again is
  // therefore silent, and Fifth, being 5 and above 2, is reported.
  EXPECT_EQ(Get(T::BuildResidential).HighestStepReached(), 2);
  EXPECT_THAT(Analytics("TutorialAnalytics.TutorialRestarted"),
              ElementsAre(ElementsAre("BuildResidential", "InitialSequence", "1", "1", "1")));
  EXPECT_TRUE(Analytics("TutorialAnalytics.TutorialStarted").empty());
  Get(T::BuildResidential).Reach(Step::Second);
  EXPECT_TRUE(Analytics("TutorialAnalytics.TutorialStepReached").empty()) << "steps are reported once in a life";
  Get(T::BuildResidential).Reach(Step::Fifth);
  EXPECT_THAT(Analytics("TutorialAnalytics.TutorialStepReached"),
              ElementsAre(ElementsAre("BuildResidential", "InitialSequence", "1", "5", "1", "4")));

  // Each branch is keyed by the type's number as text, "2" for BuildResidential. The defaults
  // given to Get are the opposite of the expected values, so a missing key fails the test instead
  // of passing by chance.
  const StorageDictionary stored = *manager->Serialize().TryGetStorageDict("Tutorials")->TryGetStorageDict("2");
  EXPECT_FALSE(stored.Get<bool>("IsCompleted", true));
  EXPECT_TRUE(stored.Get<bool>("HasSentBeginEvent", false));
  EXPECT_EQ(stored.Get<std::int32_t>("HighestStepReached", 0), 5);
}

TEST_F(TutorialManagerTest, SettingAStateRaisesItsEventEveryTimeAndReportsANewHighOnce) {
  Start();
  std::vector<Step> seen;
  // Subscribed after the begin, so the First set by Begin is not in the list; the three later
  // calls are, including the repeat and the step back.
  Get(T::Start).StateChangedEvent.Add([&seen](Step step) { seen.push_back(step); });
  Get(T::Start).Reach(Step::Second);
  Get(T::Start).Reach(Step::Second);
  Get(T::Start).Reach(Step::First);
  EXPECT_THAT(seen, ElementsAre(Step::Second, Step::Second, Step::First));
  EXPECT_EQ(Analytics("TutorialAnalytics.TutorialStepReached").size(), 2u);  // First at begin, then Second
}

TEST_F(TutorialManagerTest, ARepeatableOrUntrackedTutorialIsNeverCompletedOrNeverReported) {
  for (TutorialType type : kTypes) behaviour[type].allowed = type == T::UpgradeBuilding || type == T::DragRoads;
  behaviour[T::DragRoads].repeatable = true;
  behaviour[T::UpgradeBuilding].tracked = false;
  Start();
  ASSERT_EQ(Active(), T::DragRoads);
  // Finishing a repeatable tutorial leaves it uncompleted, so the search that follows can choose
  // it again at once.
  Get(T::DragRoads).Done();
  EXPECT_FALSE(Get(T::DragRoads).IsCompleted());
  EXPECT_FALSE(manager->Serialize().TryGetStorageDict("Tutorials")->TryGetStorageDict("24")->Get<bool>("IsCompleted", true));
  // It began again at once; once it may not, the untracked one runs.
  behaviour[T::DragRoads].allowed = false;
  Get(T::DragRoads).Halt();
  ASSERT_EQ(Active(), T::UpgradeBuilding);
  // Clears what DragRoads reported. The begin of UpgradeBuilding is already past, and its missing
  // report is checked below through HasSentBeginEvent.
  RecordedAnalytics::Clear();
  Get(T::UpgradeBuilding).Reach(Step::Second);
  Get(T::UpgradeBuilding).Done();
  EXPECT_TRUE(RecordedAnalytics::Calls().empty());
  // An untracked tutorial still keeps its highest step; only the reporting is left out.
  EXPECT_EQ(Get(T::UpgradeBuilding).HighestStepReached(), 2);
  EXPECT_FALSE(manager->Serialize().TryGetStorageDict("Tutorials")->TryGetStorageDict("6")->Get<bool>("HasSentBeginEvent", true));
}

TEST_F(TutorialManagerTest, ARunningTutorialsInputFilterIsRegisteredUntilItEnds) {
  Start();
  const auto roadIndex = [this] {
    return filters.IsInteractionAllowed<IRoadBuilderInputFilter>(
        [](IRoadBuilderInputFilter& filter) { return filter.CanInteractWithIndex(GridIndex(1, 1), RoadType::Road); });
  };
  const auto apply = [this] {
    return filters.IsInteractionAllowed<IRoadBuilderInputFilter>(
        [](IRoadBuilderInputFilter& filter) { return filter.CanApplyChanges(); });
  };
  const auto grid = [this] {
    return filters.IsInteractionAllowed<IBuildingInputFilter>(
        [](IBuildingInputFilter& filter) { return filter.CanInteractWithGrid(); });
  };
  // A tutorial that answers none of the questions itself refuses every drag and tap, but lets a road
  // change already drawn be applied.
  EXPECT_FALSE(roadIndex());
  EXPECT_TRUE(apply());
  EXPECT_FALSE(grid());
  // All are forbidden before the halt, or the search after it would start another tutorial and
  // register a new filter. With none registered, the questions are answered with yes.
  for (TutorialType type : kTypes) behaviour[type].allowed = false;
  Get(T::Start).Halt();
  ASSERT_EQ(Active(), T::None);
  EXPECT_TRUE(roadIndex());
  EXPECT_TRUE(grid());
}

// A tutorial that answers the road and building questions itself.
class AnsweringTutorial final : public ITutorial, public IRoadBuilderInputFilter, public IBuildingInputFilter {
 public:
  // Accepts a single tile and ignores the road type, so a test can tell this answer from a general
  // yes or no.
  bool CanInteractWithIndex(const GridIndex& gridIndex, RoadType /*roadType*/) override { return gridIndex == GridIndex(2, 3); }
  // No to applying and yes to the grid are the reverse of what a tutorial without answers gives,
  // so a filter that used its defaults would fail the test.
  bool CanApplyChanges() override { return false; }
  bool CanInteractWithGrid() override { return true; }
  bool CanInteractWithBuilding(IGridObject& /*gridObject*/) override { return true; }
  isle::TutorialType TutorialType() const override { return T::BuildRoad; }
  TutorialSequenceType SequenceType() const override { return TutorialSequenceType::InitialSequence; }
  std::int32_t TutorialNumber() const override { return 3; }
  bool IsEnabled() const override { return true; }
  bool CanBegin() const override { return true; }
  bool ShouldBeSkipped() const override { return false; }
  bool CanQuit() const override { return true; }
  bool IsCompleted() const override { return false; }
  void Release() override {}
  void Begin() override {}
  void Skip() override {}
  void Quit() override {}
};

TEST(TutorialInputFilterTest, ATutorialThatAnswersItselfDecides) {
  AnsweringTutorial tutorial;
  TutorialInputFilter filter(tutorial);
  EXPECT_TRUE(filter.CanInteractWithIndex(GridIndex(2, 3), RoadType::Path));
  // The swapped coordinates show that the index reaches the tutorial unchanged.
  EXPECT_FALSE(filter.CanInteractWithIndex(GridIndex(3, 2), RoadType::Road));
  EXPECT_FALSE(filter.CanApplyChanges());
  EXPECT_TRUE(filter.CanInteractWithGrid());
}

TEST_F(TutorialManagerTest, ATutorialOfNoSequenceCannotBeBuilt) {
  Start();
  Behaviour any;
  try {
    // Borrows Start's properties and a throwaway storage branch, so that the type T::None is the
    // only thing wrong with this tutorial.
    FakeTutorial stray([this](TutorialType) { return save.GetStorageDict("stray"); }, T::None, *properties[T::Start],
                       *manager, dependencies, any);
    // Reached only if the constructor did not throw, which must count as a failure.
    ADD_FAILURE() << "built";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Tutorial None is not part of a sequence!");
  }
}

TEST_F(TutorialManagerTest, TheIntermediaryAnswersFromTheSaveUntilTheManagerIsSet) {
  StorageDictionary cached;
  cached.Set(TutorialIntermediary::InitialTutorialFinishedCachedKey, true);
  // With no manager set, the cached flag alone decides; an empty save, as used below, gives false.
  TutorialIntermediary fromSave(cached);
  EXPECT_TRUE(fromSave.InitialTutorialFinished()) << "a player past the first session is past it at once";
  EXPECT_FALSE(fromSave.HasActiveTutorial());

  TutorialIntermediary intermediary{StorageDictionary()};
  EXPECT_FALSE(intermediary.InitialTutorialFinished());
  Start();
  std::vector<std::string> heard;
  intermediary.TutorialFinishedEvent.Add([&heard](ITutorial& t) { heard.push_back(std::string(NameOf(t.TutorialType()))); });
  intermediary.SetTutorialManager(manager.get());
  EXPECT_TRUE(intermediary.HasActiveTutorial());
  // Setting a manager replaces the cached answer with the manager's own, and a running first
  // session makes that false.
  EXPECT_FALSE(intermediary.Serialize().Get<bool>(TutorialIntermediary::InitialTutorialFinishedCachedKey, true));
  // The loop only supplies enough passes: eleven for a sequence of nine. Each finish starts the
  // next tutorial, and once DragRoads runs the remaining passes do nothing.
  for (TutorialType type : kTypes) {
    // The null check comes first because T::None belongs to no sequence, so there would be none to
    // dereference.
    if (manager->ActiveTutorial() != nullptr &&
        manager->TryGetTutorialSequence(Active())->SequenceType() == TutorialSequenceType::InitialSequence) {
      Get(Active()).Done();
    }
    (void)type;
  }
  EXPECT_TRUE(intermediary.InitialTutorialFinished());
  EXPECT_EQ(heard.size(), 9u);
  EXPECT_EQ(heard.back(), "CityStatsBars");
  EXPECT_TRUE(intermediary.Serialize().Get<bool>(TutorialIntermediary::InitialTutorialFinishedCachedKey, false));
  // The intermediary is local and dies before the fixture's manager, so it is detached while both
  // still exist.
  intermediary.SetTutorialManager(nullptr);
}

TEST_F(TutorialManagerTest, ASpeedUpBeforeTheFirstSessionEndsIsReported) {
  Start();
  stats.SpeedupExecutedEvent.Fire();
  EXPECT_EQ(RecordedAnalytics::Calls("Analytics.SpeedupDuringTutorial").size(), 1u);
  manager->QuitTutorial();
  // The quit alone does not end the first session, since the crane gift stays uncompleted and
  // running. Finishing it does, and the second speed-up leaves the count at 1.
  Get(Active()).Done();  // the crane gift
  ASSERT_TRUE(manager->InitialTutorialFinished());
  stats.SpeedupExecutedEvent.Fire();
  EXPECT_EQ(RecordedAnalytics::Calls("Analytics.SpeedupDuringTutorial").size(), 1u);
}

}  // namespace
}  // namespace isle
