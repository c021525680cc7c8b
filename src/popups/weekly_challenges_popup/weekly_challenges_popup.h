// The weekly challenges: the points towards the week's goal and the three slots, each with its
// challenge (skip for its price, discard, collect once done) or the wait for the next one, which a
// video can end. A collected challenge's points fly to the bar's icon, the bar fills from where the
// player last saw it, and the popup steps aside once the week's reward waits.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class BuildingImage;
class CurrencyAnimationTarget;
class CurrencyAnimatorTargetFinder;
class CurrencyView;
class DateTimeTimerView;
class Tweener;
class LiveOpsEventTimerView;
class LumoButton;
class LumoText;
class PopupWindow;
class ProgressBar;
class QuestIconView;
class TextBadge;
class WeeklyChallengeSlot;
class WeeklyChallengesEvent;

struct WeeklyChallengeSlotParts {
  engine::GameObject* challengeRoot = nullptr;
  // The kind of task, beside what it asks.
  QuestIconView* questIcon = nullptr;
  LumoText* description = nullptr;
  ProgressBar* progressBar = nullptr;
  LumoText* progress = nullptr;
  // What collecting pays: the challenge's own reward, and the points towards the week's goal.
  CurrencyView* reward = nullptr;
  CurrencyView* points = nullptr;
  // The extra experience of a live event, on an experience reward.
  TextBadge* extraXpBadge = nullptr;
  // Leads the player to the task.
  LumoButton* goTo = nullptr;
  LumoButton* skip = nullptr;
  CurrencyView* skipPrice = nullptr;
  LumoButton* discard = nullptr;
  LumoButton* collect = nullptr;
  engine::GameObject* waitingRoot = nullptr;
  DateTimeTimerView* timer = nullptr;
  LumoButton* video = nullptr;
  engine::GameObject* doneRoot = nullptr;
};

class WeeklyChallengesEventPopup : public Popup {
 public:
  struct Parts {
    PopupWindow* window = nullptr;
    // The countdown to the event's end, and the event's help.
    LiveOpsEventTimerView* timer = nullptr;
    LumoButton* infoButton = nullptr;
    LumoText* progress = nullptr;
    engine::RectTransform* progressFill = nullptr;
    float progressWidth = 0;
    // The week's reward: the building the points bar leads to.
    BuildingImage* rewardPicture = nullptr;
    // The points land on the bar's icon, which pops when they arrive.
    CurrencyAnimatorTargetFinder* targetFinder = nullptr;
    CurrencyAnimationTarget* scoreTarget = nullptr;
    Tweener* scaleTweener = nullptr;
    std::array<WeeklyChallengeSlotParts, 3> slots{};
    // What the tutorial points at: the reward, the row of tasks and the points bar.
    engine::RectTransform* weeklyRewardTutorialMaskArea = nullptr;
    engine::RectTransform* tasksTutorialMaskArea = nullptr;
    engine::RectTransform* progressTutorialMaskArea = nullptr;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }
  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "weekly_challenges_event"; }
  engine::RectTransform* WeeklyRewardTutorialMaskArea() const { return _parts.weeklyRewardTutorialMaskArea; }
  engine::RectTransform* TasksTutorialMaskArea() const { return _parts.tasksTutorialMaskArea; }
  engine::RectTransform* ProgressTutorialMaskArea() const { return _parts.progressTutorialMaskArea; }
  // The first slot's discard button, or none.
  engine::RectTransform* GetSkipTasksTutorialMaskArea() const;
  // The points the bar shows, on their way to the event's.
  std::int64_t ShownProgress() const { return _shownProgress; }
  // Seconds the bar takes to fill to a new score.
  static constexpr double BarFillSeconds = 0.6;
  // The buttons of a slot.
  void OnSkipClicked(std::size_t slot);
  void OnDiscardClicked(std::size_t slot);
  void OnCollectClicked(std::size_t slot);
  void OnVideoClicked(std::size_t slot);
  void OnGoToClicked(std::size_t slot);
  // The event's help panels, over this popup.
  void OnInfoClicked();
  // The tap on the week's reward building: its information comes next.
  void OnRewardInfoClicked();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void RefreshSlot(std::size_t index);
  void ShowProgress(std::int64_t shown);
  void OnScoreChanged();
  engine::Routine FillBar(std::int64_t from, std::int64_t to);
  void OnScoreArrived();
  WeeklyChallengeSlot* Slot(std::size_t index) const;
  void Unsubscribe();

  Parts _parts;
  Model* _model = nullptr;
  WeeklyChallengesEvent* _event = nullptr;
  engine::LifeGuard _eventGuard;
  engine::EventHandle _scoreHandle = 0;
  engine::EventHandle _arrivedHandle = 0;
  engine::EventHandle _poppedHandle = 0;
  std::int64_t _shownProgress = 0;
  engine::Routine _fillRoutine;
  std::vector<std::pair<WeeklyChallengeSlot*, engine::EventHandle>> _slotHandles;
};

}  // namespace isle
