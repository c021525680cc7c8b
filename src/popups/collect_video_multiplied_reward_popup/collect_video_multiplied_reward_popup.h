// The dialog that shows a reward a video can multiply: the base amount, a watch-video button beside
// a small collect button, and once the video was watched the amount counting up to the multiplied
// one with a multiplier badge and one big collect button. Collecting plays a short celebration,
// then runs the owner's collect action once and closes; the owner pays the reward.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
}

namespace isle {

class ComparisonCurrencyViews;
class TextBadge;
class Tweener;
class VideoMultipliedReward;
class WatchVideoButton;

class CollectVideoMultipliedRewardPopup : public ToggleableInteractionPopup {
 public:
  // Scene data, set by the template's builder.
  struct Parts {
    engine::GameObject* closeButton = nullptr;
    ComparisonCurrencyViews* currencyViews = nullptr;
    Tweener* collectTweener = nullptr;
    TextBadge* multiplierBadge = nullptr;
    engine::GameObject* smallCollectButton = nullptr;
    engine::GameObject* bigCollectButton = nullptr;
    engine::GameObject* watchVideoGroup = nullptr;
    WatchVideoButton* watchVideoButton = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  std::string AnalyticsScreenName() const override { return "daily_reward_collect"; }

  // Bound to both collect buttons.
  void OnCollectClicked();
  bool IsCollecting() const { return _collecting; }
  bool IsCountingUp() const { return _doubleRewardRunning; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  bool OnMultiplyClicked();
  void OnRewardMultiplied();
  void UpdateLook();
  void StartDoubleReward();
  engine::Routine DoubleRewardRoutine(std::int64_t startingValue, std::int64_t doubledValue);
  engine::Routine CollectRoutine();
  void Unsubscribe();

  Parts _parts;
  VideoMultipliedReward* _videoMultipliedReward = nullptr;
  std::function<void()> _onCollect;
  engine::Coroutine _doubleRewardAnimationRoutine;
  engine::Coroutine _collectAnimationRoutine;
  bool _doubleRewardRunning = false;
  bool _collecting = false;
  engine::EventHandle _multipliedHandle = 0;
  // Ends when the popup closes: a late press or video answer finds it let go.
  engine::Lifetime _shownLifetime;
};

}  // namespace isle
