// Drives the cross-promotion popup in the game scene: without an interstitial it asks the package
// again every minute of game time; with one it waits (at least 5 seconds of real time between
// checks) until the scheduler allows a popup, the scene has run for a minute and no island
// cinematic plays, and then asks for the popup.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"

namespace isle {

namespace CrossPromotion {
class CrossPromoAd;
}
class CrossPromoPopupScheduler;
class IslandsManagerView;

class CrossPromoPopupSchedulerView : public engine::Component {
 public:
  static constexpr double TimeLevelNeedsToBeLoaded = 60;
  static constexpr double RetrySeconds = 60;
  static constexpr double MinimumWaitSeconds = 5;

  void Initialize(CrossPromoPopupScheduler& scheduler, IslandsManagerView* islandsManagerView);
  bool CanShowPopup() const;
  double SecondsSinceLevelLoad() const;

 protected:
  void OnDestroy() override;

 private:
  void OnCrossPromoAdChanged(const std::shared_ptr<CrossPromotion::CrossPromoAd>& ad);
  engine::Routine RetryGetCrossPromoAdRoutine(engine::LifeGuard alive);
  engine::Routine ShowCrossPromoAdRoutine(engine::LifeGuard alive);
  void StopCurrentRoutine();

  CrossPromoPopupScheduler* _crossPromoPopupScheduler = nullptr;
  engine::LifeGuard _schedulerGuard;
  engine::ObjectRef<IslandsManagerView> _islandsManagerView;
  std::optional<engine::Coroutine> _currentRoutine;
  engine::EventHandle _changedHandle = 0;
  double _loadedAt = 0;
  engine::Lifetime _lifetime;
};

}  // namespace isle
