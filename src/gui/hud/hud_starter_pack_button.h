// The display's starter-pack button: shown with the pack's time left while a pack runs that the
// store sells; a tap shows the offer again.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/gui/hud/hud_buttons.h"

namespace isle {

class DateTimeTimerView;
class StarterPack;
class StarterPackManager;

class HUDStarterPackButton : public HUDFeatureButton {
 public:
  void SetTimerView(DateTimeTimerView* timerView) { _timerView = timerView; }
  void Initialize(StarterPackManager& starterPackManager);
  void Deinitialize();
  const std::shared_ptr<StarterPack>& ShownPack() const { return _pack; }

 protected:
  bool ShouldShow() const override;
  void OnDestroy() override { Deinitialize(); }

 private:
  void OnPackChanged(const std::shared_ptr<StarterPack>& pack);

  DateTimeTimerView* _timerView = nullptr;
  StarterPackManager* _manager = nullptr;
  engine::LifeGuard _managerGuard;
  std::shared_ptr<StarterPack> _pack;
  engine::EventHandle _changedHandle = 0;
  engine::EventHandle _clickedHandle = 0;
};

}  // namespace isle
