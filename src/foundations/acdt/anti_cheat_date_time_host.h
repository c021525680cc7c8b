// The trusted clock's scene component: it counts play time frame by frame and reports focus changes.
// The first frame after focus returns is not counted, since its delta covers the time away.
#pragma once

#include "engine/core/component.h"
#include "src/foundations/acdt/locked_event.h"

namespace isle {

class AntiCheatDateTime;

class AntiCheatDateTimeHost : public engine::Component {
 public:
  AntiCheatDateTimeHost();

  // Seconds of play since the process began.
  double CurrentPlayTime() const;

  // With whether the application has focus now.
  LockedEvent<bool> FocusChangedEvent;

 protected:
  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void OnDestroy() override;

 private:
  friend class AntiCheatDateTime;
  AntiCheatDateTime* _clock = nullptr;  // set by the clock that made it, cleared when that clock stops
  bool _skipDelta = false;
  double _lastUnscaledTime;
};

}  // namespace isle
