// The balloon over the trader's building while an offer stands: a countdown to the offer's end and
// a badge while the offer has not been seen. A tap is the building's press.
#pragma once

#include <functional>

#include "engine/base/date_time.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"

namespace engine {
class GameObject;
}

namespace isle {

class DateTimeTimerView;

class CurrenciesTraderBalloon : public ButtonGridTileIcon {
 public:
  void Configure(DateTimeTimerView* timerView, engine::GameObject* badge) {
    _timerView = timerView;
    _badge = badge;
  }
  using ButtonGridTileIcon::Initialize;
  void Initialize(std::function<void()> onPressed, engine::DateTime endTime, bool showBadge);
  bool IsBadgeShown() const;
  DateTimeTimerView* TimerView() const { return _timerView; }

 private:
  DateTimeTimerView* _timerView = nullptr;
  engine::GameObject* _badge = nullptr;
};

}  // namespace isle
