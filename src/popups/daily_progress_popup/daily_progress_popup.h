// The daily-progress strip: a card per reward joined by progress bars, shifted so the first reward
// not yet collected stands in the middle. Its bar fills from yesterday's progress to today's, then a
// reward due today shows its collect button. While a reward waits the player can only collect it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class CurrencyView;
class DailyProgressManager;
class DailyProgressReward;
class LumoButton;
class LumoText;
class ProgressBar;

class DailyProgressBarView : public engine::Component {
 public:
  struct Parts {
    engine::RectTransform* progressBalloonRoot = nullptr;
    LumoText* progressBalloonText = nullptr;
    engine::GameObject* milestoneLocked = nullptr;
    engine::GameObject* milestoneUnlocked = nullptr;
    engine::GameObject* startRoot = nullptr;
    ProgressBar* startProgressBar = nullptr;
    engine::GameObject* centerRoot = nullptr;
    ProgressBar* centerProgressBar = nullptr;
    engine::GameObject* endRoot = nullptr;
    ProgressBar* endProgressBar = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(const DailyProgressReward& reward, std::int32_t currentDay, bool isFirst, bool isLast);
  // The share of this reward's span reached on the current day plus the offset, 0 to 1.
  float GetProgress(std::int32_t dayOffset) const;
  void SetBalloonPosition(float progress);
  void PlayAnimation(std::function<void()> finished);
  ProgressBar* LeftProgressBar() const { return _leftProgressBar; }

 private:
  void SetMilestoneUnlocked(bool unlocked);

  Parts _parts;
  const DailyProgressReward* _reward = nullptr;
  std::int32_t _currentDay = 0;
  ProgressBar* _leftProgressBar = nullptr;
};

class DailyProgressRewardView : public engine::Component {
 public:
  struct Parts {
    engine::Image* backgroundImage = nullptr;
    engine::GameObject* pageRoot = nullptr;
    LumoText* titleText = nullptr;
    LumoText* dayText = nullptr;
    engine::GameObject* rewardRoot = nullptr;
    CurrencyView* currencyView = nullptr;
    engine::GameObject* collectedRoot = nullptr;
    LumoButton* collectButton = nullptr;
    DailyProgressBarView* progressBarView = nullptr;
    float width = 0;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(DailyProgressReward& reward, std::int32_t currentDay, bool isFirst, bool isLast);
  float Width() const { return _parts.width; }
  DailyProgressReward* Reward() const { return _reward; }
  void PlayAnimation();
  void OnCollectClicked();

 private:
  Parts _parts;
  DailyProgressReward* _reward = nullptr;
};

class DailyProgressPopup : public Popup {
 public:
  using CardTemplate = std::function<DailyProgressRewardView*(engine::RectTransform& parent)>;
  struct Parts {
    engine::RectTransform* rewardViewParent = nullptr;
    CardTemplate rewardViewTemplate;
    float cardWidth = 0;
    engine::GameObject* closeButtonRoot = nullptr;
    LumoText* closeButtonText = nullptr;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "daily_progress"; }
  const std::vector<DailyProgressRewardView*>& RewardViews() const { return _rewardViewInstances; }
  void OnCloseButtonClicked() { ClosePopupRequest(false); }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupOpened() override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  // A popup asked for at start or on a new day may open behind the island's transition cover.
  engine::Routine WaitToStartAnimationRoutine();
  void PlayAnimation();
  void OnRewardCollected();
  void Unsubscribe();

  Parts _parts;
  DailyProgressManager* _dailyProgressManager = nullptr;
  std::vector<DailyProgressRewardView*> _rewardViewInstances;
  engine::EventHandle _collectedHandle = 0;
  engine::LifeGuard _managerGuard;
};

}  // namespace isle
