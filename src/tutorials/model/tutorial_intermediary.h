// What the managers built before the tutorial manager hold instead of it. Until the manager is set
// it answers from the value the last save cached, so a player past the first session is past it
// from the first manager on.
#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/tutorials/i_tutorial_intermediary.h"

namespace isle {

class ITutorial;
class TutorialManager;

class TutorialIntermediary final : public ITutorialIntermediary, public IStorable {
 public:
  static constexpr std::string_view InitialTutorialFinishedCachedKey = "InitialTutorialFinishedCached";

  explicit TutorialIntermediary(StorageDictionary storage);
  ~TutorialIntermediary() override;
  TutorialIntermediary(const TutorialIntermediary&) = delete;
  TutorialIntermediary& operator=(const TutorialIntermediary&) = delete;

  bool InitialTutorialFinished() const override;
  bool HasActiveTutorial() const override;
  // The manager must outlive the intermediary, or be replaced (or set to null) before it goes.
  void SetTutorialManager(TutorialManager* tutorialManager);

  StorageDictionary Serialize() const override;

  engine::Event<ITutorial&> TutorialStartedEvent;
  engine::Event<ITutorial&> TutorialStoppedEvent;
  engine::Event<ITutorial&> TutorialFinishedEvent;

 private:
  void Unsubscribe();

  StorageDictionary _storage;
  TutorialManager* _tutorialManager = nullptr;
  engine::LifeGuard _managerAlive;
  bool _initialTutorialFinishedCached;
  engine::EventHandle _startedHandle = 0;
  engine::EventHandle _stoppedHandle = 0;
  engine::EventHandle _finishedHandle = 0;
};

}  // namespace isle
