// TutorialManager: owns every tutorial, groups them into fixed sequences, runs at most one at a time
// and keeps their progress under the game root's "TutorialManager". Triggers ask it to look for a
// tutorial that can begin whenever something happens that may let one start; it never polls.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/tutorials/model/tutorial_dependencies.h"
#include "src/tutorials/model/tutorial_sequence.h"
#include "src/tutorials/tutorial_type.h"

namespace isle {

class ITutorial;
class TutorialTrigger;

class TutorialManager final : public IStorable {
 public:
  static constexpr std::string_view TutorialsKey = "Tutorials";

  // A tutorial's own branch under "Tutorials", made on first ask.
  using GetTutorialStorage = std::function<StorageDictionary(TutorialType)>;
  // Builds the tutorials in their priority order; the first that can begin is the one started.
  using TutorialFactory = std::function<std::vector<std::unique_ptr<ITutorial>>(
      TutorialManager&, const GetTutorialStorage&, const TutorialDependencies&)>;

  // May start a tutorial before returning, when one can begin at once.
  TutorialManager(StorageDictionary storage, const TutorialDependencies& dependencies, const TutorialFactory& factory);
  ~TutorialManager() override;
  TutorialManager(const TutorialManager&) = delete;
  TutorialManager& operator=(const TutorialManager&) = delete;

  // Marks every tutorial of a sequence completed in a manager's branch before the manager reads it:
  // a town saved before the tutorials existed is past its first session.
  static void RecordSequenceCompleted(StorageDictionary branch, TutorialSequenceType sequenceType);

  ITutorial* ActiveTutorial() const { return _activeTutorial; }
  bool HasActiveTutorial() const { return _activeTutorial != nullptr; }
  bool InitialTutorialFinished() const { return IsSequenceFinished(TutorialSequenceType::InitialSequence); }

  void TryStartTutorial();
  // Never skips; only the typed trigger form asks for it.
  void TryStartTutorial(TutorialType type);
  // Called by the tutorials themselves.
  void StopTutorial();
  void FinishTutorial(ITutorial& tutorial);
  // The player gave up: the rest of the running tutorial's sequence is recorded done, each tutorial
  // that allows it.
  void QuitTutorial();

  // A tutorial switched off by the balance data counts as finished, and so does a type no tutorial
  // of this build carries, so that neither holds its sequence back.
  bool IsTutorialFinished(TutorialType type) const;
  const TutorialSequence* TryGetTutorialSequence(TutorialType type) const;
  const std::vector<std::unique_ptr<ITutorial>>& Tutorials() const { return _tutorials; }
  ITutorial* FindTutorial(TutorialType type) const;
  // Whether the first tutorial of the type runs once per event and was last shown for this one; false
  // for any other kind of tutorial.
  bool WasTutorialLastShownForEvent(TutorialType type, std::string_view eventIdentifier) const;
  const std::vector<std::unique_ptr<TutorialTrigger>>& Triggers() const { return _triggers; }

  StorageDictionary Serialize() const override;
  void Release();
  // Ends when the manager goes; its views check it before they touch a tutorial.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

  engine::Event<ITutorial&> TutorialStartedEvent;
  engine::Event<ITutorial&> TutorialStoppedEvent;
  engine::Event<ITutorial&> TutorialFinishedEvent;

 private:
  static std::vector<TutorialSequence> BuildSequences(const TutorialManager& manager);
  void BuildTriggers();
  void StartTutorial(ITutorial& tutorial);
  void ToggleTriggers(bool active);
  bool IsSequenceFinished(TutorialSequenceType sequenceType) const;

  StorageDictionary _storage;
  StorageDictionary _tutorialsStorage;
  TutorialDependencies _dependencies;
  std::vector<TutorialSequence> _tutorialSequences;
  std::vector<std::unique_ptr<ITutorial>> _tutorials;
  std::vector<std::unique_ptr<TutorialTrigger>> _triggers;
  ITutorial* _activeTutorial = nullptr;
  engine::EventHandle _speedupHandle = 0;
  bool _released = false;
  engine::Lifetime _lifetime;
};

}  // namespace isle
