// A panel that is shown only while its query has a running event (a sale banner on a currency bar),
// optionally counting down to the event's end. It follows the query only while it is shown; when
// shown again it shows whatever runs then.
#pragma once

#include "engine/base/event.h"
#include "src/gui/visibility/activatable_behaviour.h"

namespace engine {
class GameObject;
}

namespace isle {

class DateTimeTimerView;
class ILiveOpsEvent;
class LiveOpsEventQuery;

class LiveOpsEventUIElement : public ActivatableBehaviour {
 public:
  // The root must be a child, so hiding it keeps this component running.
  void SetRoot(engine::GameObject* root) { _root = root; }

  // The query must outlive the element, or the element must be deinitialised first.
  void Initialize(LiveOpsEventQuery& liveOpsEventQuery);
  void Deinitialize();

  engine::GameObject* Root() const { return _root; }

 protected:
  void ShowInternal() override;
  void HideInternal() override;
  void OnDestroy() override;
  virtual void ShowEvent(const ILiveOpsEvent* liveOpsEvent);

 private:
  void StopListening();

  engine::GameObject* _root = nullptr;
  LiveOpsEventQuery* _liveOpsEventQuery = nullptr;
  engine::EventHandle _changedHandle = 0;
};

class LiveOpsEventUIElementWithTimer : public LiveOpsEventUIElement {
 public:
  void SetTimerView(DateTimeTimerView* timerView) { _timerView = timerView; }

 protected:
  void ShowEvent(const ILiveOpsEvent* liveOpsEvent) override;

 private:
  DateTimeTimerView* _timerView = nullptr;
};

}  // namespace isle
