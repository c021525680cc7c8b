// A countdown to a live event's end on the trusted clock; it follows the end when a later pull moves
// it. The event is held until the view is deinitialised or destroyed.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class DateTimeFormatTimerView;
class DateTimeTimerView;
class LiveOpsEvent;

class LiveOpsEventTimerView : public engine::Component {
 public:
  void SetTimerView(DateTimeTimerView* timerView) { _timerView = timerView; }
  // A countdown worded by a format ("Ends in {0}").
  void SetTimerView(DateTimeFormatTimerView* timerView, LocalizedString format) {
    _formatTimerView = timerView;
    _format = std::move(format);
  }
  void Initialize(std::shared_ptr<LiveOpsEvent> liveOpsEvent);
  // The countdown keeps its last target.
  void Deinitialize();
  const std::shared_ptr<LiveOpsEvent>& Event() const { return _liveOpsEvent; }

 protected:
  void OnDestroy() override;

 private:
  void StartCountdown();

  DateTimeTimerView* _timerView = nullptr;
  DateTimeFormatTimerView* _formatTimerView = nullptr;
  std::optional<LocalizedString> _format;
  std::shared_ptr<LiveOpsEvent> _liveOpsEvent;
  engine::EventHandle _timingHandle = 0;
};

}  // namespace isle
