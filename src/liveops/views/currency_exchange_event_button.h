// The display's button of a running currency-exchange event, with the time the event has left; a
// tap opens the event's exchange.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/gui/hud/hud_view.h"

namespace isle {

class CurrencyExchangeLiveOpsEvent;
class DateTimeTimerView;
class HUDRegion;
class LiveOpsEventQuery;
class PopupManager;

class CurrencyExchangeEventButton : public HUDButton {
 public:
  // Scene data, set by the display's builder.
  void Configure(HUDRegion* hudRegion, DateTimeTimerView* timerView) {
    _hudRegion = hudRegion;
    _timerView = timerView;
  }
  void Initialize(LiveOpsEventQuery& query, PopupManager& popupManager);
  void Deinitialize();
  // The running exchange the button shows, or none.
  const std::shared_ptr<const CurrencyExchangeLiveOpsEvent>& ShownEvent() const { return _event; }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void Refresh();
  void OnClicked();

  HUDRegion* _hudRegion = nullptr;
  DateTimeTimerView* _timerView = nullptr;
  LiveOpsEventQuery* _query = nullptr;
  engine::LifeGuard _queryGuard;
  PopupManager* _popupManager = nullptr;
  std::shared_ptr<const CurrencyExchangeLiveOpsEvent> _event;
  engine::EventHandle _changedHandle = 0;
  engine::EventHandle _clickedHandle = 0;
};

}  // namespace isle
