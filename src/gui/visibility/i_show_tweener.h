// What a visibility state machine needs of its show animation: the animation's end is the shown look,
// played forward to show and in reverse to hide. The in-house tweener provides it.
#pragma once

#include "engine/base/event.h"

namespace isle {

class IShowTweener {
 public:
  virtual ~IShowTweener() = default;
  virtual void Stop() = 0;
  // To the hidden look.
  virtual void ResetToStart() = 0;
  // To the shown look.
  virtual void ResetToEnd() = 0;
  virtual void PlayForward() = 0;
  virtual void PlayReverse() = 0;
  // Raised when a play reaches its end, with whether it played in reverse.
  virtual engine::Event<bool>& FinishedPlayingEvent() = 0;
};

}  // namespace isle
