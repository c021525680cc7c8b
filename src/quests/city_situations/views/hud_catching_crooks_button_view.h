// The display's catching-crooks button: shown while a chase waits to be noticed, with the time left
// to notice it; a tap starts the chase's intro.
#pragma once

#include "engine/base/event.h"
#include "src/gui/hud/hud_buttons.h"
#include "src/quests/city_situations/base_city_situation_event.h"

namespace isle {

class CitySituationsManager;
class DateTimeTimerView;

class HUDCatchingCrooksButtonView : public HUDFeatureButton {
 public:
  // Scene data, set by the display's builder.
  void SetTimerView(DateTimeTimerView* timerView) { _timerView = timerView; }
  void Initialize(CitySituationsManager& citySituationsManager);
  void Deinitialize();
  void OnClicked();

 protected:
  bool ShouldShow() const override { return _waitingToBeNoticed; }
  void OnDestroy() override { Deinitialize(); }

 private:
  void OnStateChanged(BaseCitySituationEvent* event, BaseCitySituationEvent::EventState state);

  DateTimeTimerView* _timerView = nullptr;
  CitySituationsManager* _citySituationsManager = nullptr;
  bool _waitingToBeNoticed = false;
  engine::EventHandle _stateChangedHandle = 0;
  engine::EventHandle _clickedHandle = 0;
};

}  // namespace isle
