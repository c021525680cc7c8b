// One quest as a row of the quest popups: its goal, how far it is, its reward, and the button that
// fits its state (go to where it is worked on, collect, or done). Handed its quest by Initialize.
// Collecting a reward that a video can still double offers the video first; the row of all the
// day's quests shows its progress as three stars that the other rows' stars fly to.
#pragma once

#include <array>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "engine/render/color.h"
#include "src/quests/model/quest_type.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace isle {

class FrameGradient;
class ILiveOpsEventQueryManager;
class LumoButton;
class LumoText;
class PopupManager;
class PopupRequest;
class ProgressBar;
class Quest;
class QuestFrameStyleTable;
class QuestIconView;
class TextBadge;
struct QuestFrameStyleSettings;
class Tweener;
class VideoMultipliedReward;

class QuestItemView : public engine::Component {
 public:
  struct Parts {
    LumoText* description = nullptr;
    LumoText* progressText = nullptr;
    ProgressBar* progressBar = nullptr;
    engine::Image* rewardIcon = nullptr;
    LumoText* rewardText = nullptr;
    // Where the collect burst is made.
    engine::Transform* rewardRoot = nullptr;
    // Shown while an event multiplies the experience the quest pays.
    TextBadge* extraXpBadge = nullptr;
    LumoButton* goToButton = nullptr;
    LumoButton* collectButton = nullptr;
    engine::GameObject* completedMark = nullptr;
    QuestIconView* questIcon = nullptr;
    // Where the collect animation ends: a star of the day flies from here.
    engine::Transform* collectAnimTransform = nullptr;
    // Optional; the collect waits for it.
    Tweener* collectTweener = nullptr;
    // Off where the go-to would lead back to the popup the row is in.
    bool showsGoTo = true;
    // The looks by state: behind the goal, behind the reward, behind the kind's picture.
    std::shared_ptr<const QuestFrameStyleTable> frameStyles;
    engine::Image* descriptionBackground = nullptr;
    FrameGradient* descriptionGradient = nullptr;
    engine::Image* rewardBackground = nullptr;
    FrameGradient* rewardGradient = nullptr;
    FrameGradient* iconBackgroundGradient = nullptr;
    // What the quest tutorial lights up on a row to collect: its reward and button.
    engine::RectTransform* tutorialMask = nullptr;
  };
  // Scene data, set by the template's builder.
  void SetParts(const Parts& parts) { _parts = parts; }

  // The quest outlives the view or is handed over again before it goes. Without a popup manager a
  // claim collects the reward as it stands; without live events no extra experience is shown.
  virtual void Initialize(Quest& quest, PopupManager* popupManager, const ILiveOpsEventQueryManager* liveOps = nullptr);
  virtual void Deinitialize();
  Quest* CurrentQuest() const { return _quest; }
  LumoButton* GoToButton() const { return _parts.goToButton; }
  LumoButton* CollectButton() const { return _parts.collectButton; }
  engine::RectTransform* TutorialMask() const { return _parts.tutorialMask; }
  const Parts& GetParts() const { return _parts; }
  bool IsCollecting() const { return _collecting; }

  // Bound to the buttons.
  void OnClaimRewardClicked();
  void OnGoToClicked();

  // Raised once the collect animation is over, with the world point it ended at.
  engine::Event<engine::Vector3> CollectAnimationFinishedEvent;

 protected:
  void OnDestroy() override;
  void OnDisable() override;
  // Brings the whole row up to date; nothing while a collect animation runs, which ends with it.
  virtual void UpdateLook();
  virtual void UpdateProgress();
  virtual void ApplyQuestFrameStyle(const QuestFrameStyleSettings& style);
  virtual void OnStateChanged(QuestState previous, QuestState current);
  bool HasQuest() const { return _quest != nullptr && _questAlive; }
  const engine::Lifetime& ViewLifetime() const { return _lifetime; }

 private:
  void SubscribeReward(VideoMultipliedReward& reward);
  void UnsubscribeReward();
  void OnCollectQuest(Quest& quest, const engine::LifeGuard& questAlive);
  engine::Routine CollectRoutine();
  void PlayCollectBurst();
  void ShowExtraXp(const ILiveOpsEventQueryManager* liveOps);

  Parts _parts;
  Quest* _quest = nullptr;
  // The game, and its quests, may go before the popup that shows them.
  engine::LifeGuard _questAlive;
  PopupManager* _popupManager = nullptr;
  VideoMultipliedReward* _subscribedReward = nullptr;
  engine::LifeGuard _subscribedRewardAlive;
  engine::EventHandle _multipliedHandle = 0;
  std::shared_ptr<PopupRequest> _collectRequest;
  engine::Coroutine _collectRoutine;
  bool _collecting = false;
  engine::EventHandle _stateHandle = 0;
  engine::EventHandle _progressHandle = 0;
  engine::Lifetime _lifetime;
};

// One of the three stars of the day's row: empty, or filled with a short pop and a sound.
class QuestItemStar : public engine::Component {
 public:
  struct Parts {
    engine::Image* icon = nullptr;
    engine::Color emptyColor{1, 1, 1, 0.35f};
    Tweener* fillTweener = nullptr;
    // Shown while filled.
    engine::GameObject* shineRoot = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  // Without animation.
  void Initialize(bool filled);
  // A change to filled plays the fill.
  void UpdateLook(bool fill);
  bool Filled() const { return _filled; }
  Tweener* FillTweener() const { return _parts.fillTweener; }

 private:
  void UpdateVisuals();

  Parts _parts;
  bool _filled = false;
};

// The row of the quest for doing all of the day's quests. Its stars fill as the other rows' stars
// land, not as the quest's progress moves, and its collect button waits for the last star.
class AllDailyQuestsQuestItemView : public QuestItemView {
 public:
  void SetStars(std::array<QuestItemStar*, 3> stars) { _stars = stars; }
  const std::array<QuestItemStar*, 3>& Stars() const { return _stars; }

  void Initialize(Quest& quest, PopupManager* popupManager, const ILiveOpsEventQueryManager* liveOps = nullptr) override;
  void Deinitialize() override;
  // The star the next flying star lands on; each call aims at the one after.
  engine::Transform* GetNextTarget();
  void OnFlyingQuestObjectCompleted();
  std::int64_t ShowingProgress() const { return _showingProgress; }

 protected:
  void UpdateProgress() override;
  void OnStateChanged(QuestState previous, QuestState current) override;

 private:
  void UnsubscribeFill();

  std::array<QuestItemStar*, 3> _stars{};
  std::int64_t _targetIndex = 1;
  std::int64_t _showingProgress = 0;
  engine::EventHandle _fillHandle = 0;
};

}  // namespace isle
