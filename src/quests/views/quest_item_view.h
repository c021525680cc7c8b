// One quest as a row of the quest popups: its goal, how far it is, its reward, and the button that
// fits its state (go to where it is worked on, collect, or done). Handed its quest by Initialize.
#pragma once

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/base/event.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace isle {

class LumoButton;
class LumoText;
class ProgressBar;
class Quest;

class QuestItemView : public engine::Component {
 public:
  struct Parts {
    LumoText* description = nullptr;
    LumoText* progressText = nullptr;
    ProgressBar* progressBar = nullptr;
    engine::Image* rewardIcon = nullptr;
    LumoText* rewardText = nullptr;
    LumoButton* goToButton = nullptr;
    LumoButton* collectButton = nullptr;
    engine::GameObject* completedMark = nullptr;
    // Off where the go-to would lead back to the popup the row is in.
    bool showsGoTo = true;
  };
  // Scene data, set by the template's builder.
  void SetParts(const Parts& parts) { _parts = parts; }

  // The quest outlives the view or is handed over again before it goes.
  void Initialize(Quest& quest);
  void Deinitialize();
  Quest* CurrentQuest() const { return _quest; }
  LumoButton* GoToButton() const { return _parts.goToButton; }
  LumoButton* CollectButton() const { return _parts.collectButton; }

  // Bound to the buttons.
  void OnCollectClicked();
  void OnGoToClicked();

  // Raised after the reward was collected.
  engine::Event<> CollectedEvent;

 protected:
  void OnDestroy() override;

 private:
  void Refresh();

  Parts _parts;
  Quest* _quest = nullptr;
  // The game, and its quests, may go before the popup that shows them.
  engine::LifeGuard _questAlive;
  engine::EventHandle _stateHandle = 0;
  engine::EventHandle _progressHandle = 0;
};

}  // namespace isle
