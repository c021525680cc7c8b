// The state machine every tutorial follows. TutorialBase does what all tutorials share: it finds its
// sequence and storage, decides whether it may begin, registers its input filter and its popup and
// island listeners while it runs, follows one island at a time, reports each new step once over the
// tutorial's whole life, and stops, finishes, skips, quits and stores its progress. A concrete
// tutorial derives from Tutorial<TProperties, TState, TIsland> and supplies its steps.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/event.h"
#include "src/grid/island/base_island.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/tutorials/model/i_tutorial.h"
#include "src/tutorials/model/tutorial_dependencies.h"
#include "src/tutorials/model/tutorial_manager.h"
#include "src/tutorials/model/tutorial_properties.h"

namespace isle {

class TutorialInputFilter;

class TutorialBase : public ITutorial, public IStorable {
 public:
  static constexpr std::string_view IsCompletedKey = "IsCompleted";
  static constexpr std::string_view HasSentBeginEventKey = "HasSentBeginEvent";
  static constexpr std::string_view HighestStepReachedKey = "HighestStepReached";

  ~TutorialBase() override;
  TutorialBase(const TutorialBase&) = delete;
  TutorialBase& operator=(const TutorialBase&) = delete;

  isle::TutorialType TutorialType() const final { return _tutorialType; }
  TutorialSequenceType SequenceType() const final { return _tutorialSequence->SequenceType(); }
  std::int32_t TutorialNumber() const final { return _tutorialNumber; }
  bool IsEnabled() const final { return _tutorialProperties.Enabled().Value; }
  bool CanBegin() const final { return HasMetHardStartRequirements() && HasMetSoftStartRequirements(); }
  bool ShouldBeSkipped() const override { return false; }
  bool CanQuit() const override { return true; }
  bool IsCompleted() const final { return _isCompleted && !IsRepeatable(); }
  void Release() override { Deinitialize(); }
  void Begin() override;
  void Skip() final;
  void Quit() final;

  StorageDictionary Serialize() const final;

  std::int32_t CurrentStep() const { return _currentStep; }
  std::int32_t HighestStepReached() const { return _highestAnalyticsStepSent; }
  bool IsRunning() const { return _running; }

 protected:
  TutorialBase(const TutorialManager::GetTutorialStorage& storage, isle::TutorialType type,
               const TutorialProperties& properties, TutorialManager& tutorialManager,
               const TutorialDependencies& dependencies);

  virtual bool HasMetHardStartRequirements() const { return CanBeActiveOnBaseIsland(CurrentBaseIsland()); }
  virtual bool HasMetSoftStartRequirements() const;
  virtual bool IsTracked() const { return true; }
  virtual bool IsRepeatable() const { return false; }
  virtual void Deinitialize();
  virtual void OnFinished() {}
  virtual void OnPopupOpened(const PopupManager::RequestPtr& /*request*/) {}
  virtual void OnPopupClosed(const PopupManager::RequestPtr& /*request*/, bool /*instant*/) {}
  virtual void Serialize(StorageDictionary& storage) const;

  // The tutorial's island kind: the island itself when it is one, else null.
  virtual BaseIsland* AsTutorialIsland(BaseIsland* island) const = 0;
  virtual bool CanBeActiveOnBaseIsland(BaseIsland* island) const = 0;
  virtual void OnBaseIslandOpened(BaseIsland& island) = 0;
  virtual void OnBaseIslandClosed(BaseIsland& island) = 0;

  // The overworld's current island when it is of the tutorial's kind.
  BaseIsland* CurrentBaseIsland() const;
  BaseIsland* HeldIsland() const { return _currentIsland; }
  // Raises the state event with the step and reports a step higher than any reported before.
  void SetStep(std::int32_t step);
  virtual void FireStateChanged(std::int32_t step) = 0;
  void Finish();
  void Stop();

  TutorialManager& Manager() const { return _tutorialManager; }
  const TutorialDependencies& Dependencies() const { return _dependencies; }

 private:
  void SetFinished();
  void StopInternal();
  void OnIslandChanged(BaseIsland* island);

  StorageDictionary _storage;
  const TutorialProperties& _tutorialProperties;
  TutorialManager& _tutorialManager;
  TutorialDependencies _dependencies;
  const TutorialSequence* _tutorialSequence;
  std::unique_ptr<TutorialInputFilter> _tutorialInputFilter;
  isle::TutorialType _tutorialType;
  std::int32_t _tutorialNumber;
  bool _isCompleted = false;
  bool _hasSentBeginEvent = false;
  std::int32_t _highestAnalyticsStepSent = 0;
  std::int32_t _currentStep = 0;
  BaseIsland* _currentIsland = nullptr;
  bool _running = false;
  engine::EventHandle _popupOpenedHandle = 0;
  engine::EventHandle _popupClosedHandle = 0;
  engine::EventHandle _islandChangedHandle = 0;
};

template <class TProperties, class TState, class TIsland>
class Tutorial : public TutorialBase, public IStateTutorial<TState> {
 public:
  TState CurrentState() const final { return static_cast<TState>(CurrentStep()); }

 protected:
  Tutorial(const TutorialManager::GetTutorialStorage& storage, isle::TutorialType type, const TProperties& properties,
           TutorialManager& tutorialManager, const TutorialDependencies& dependencies)
      : TutorialBase(storage, type, properties, tutorialManager, dependencies), _properties(properties) {}

  const TProperties& Properties() const { return _properties; }
  TIsland* CurrentIsland() const { return static_cast<TIsland*>(CurrentBaseIsland()); }
  TIsland* HeldTutorialIsland() const { return static_cast<TIsland*>(HeldIsland()); }
  void SetCurrentState(TState state) { SetStep(static_cast<std::int32_t>(state)); }
  void FireStateChangedEvent(TState state) { this->StateChangedEvent.Fire(state); }

  virtual bool CanBeActiveOnIsland(TIsland* island) const { return island != nullptr; }
  virtual void OnIslandOpened(TIsland& island) = 0;
  virtual void OnIslandClosed(TIsland& island) = 0;

 private:
  BaseIsland* AsTutorialIsland(BaseIsland* island) const final { return dynamic_cast<TIsland*>(island); }
  bool CanBeActiveOnBaseIsland(BaseIsland* island) const final { return CanBeActiveOnIsland(static_cast<TIsland*>(island)); }
  void OnBaseIslandOpened(BaseIsland& island) final { OnIslandOpened(static_cast<TIsland&>(island)); }
  void OnBaseIslandClosed(BaseIsland& island) final { OnIslandClosed(static_cast<TIsland&>(island)); }
  void FireStateChanged(std::int32_t step) final { FireStateChangedEvent(static_cast<TState>(step)); }

  const TProperties& _properties;
};

}  // namespace isle
