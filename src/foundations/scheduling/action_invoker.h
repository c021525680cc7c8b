// Delayed, next-frame and repeated calls of an action on the routine scheduler of a component, and
// the table through which they are asked about and cancelled. One table serves every component, so
// a cancel made through any component reaches the call. Main thread only.
#pragma once

#include "src/foundations/scheduling/action.h"

namespace engine {
class Component;
}

namespace isle {

class ActionInvoker {
 public:
  // Seconds are scaled frame time, or real time when realtime is true.
  static void Invoke(engine::Component& component, const Action& action, float time, bool realtime = false);
  static void InvokeNextFrame(engine::Component& component, const Action& action);
  static void InvokeRepeating(engine::Component& component, const Action& action, float time, float repeatRate,
                              bool realtime = false);
  static bool IsInvoking(engine::Component& component, const Action& action);
  static void CancelInvoke(engine::Component& component, const Action& action);

  // Forgets every pending call, for tests that start a fresh loop.
  static void ResetForTests();
};

}  // namespace isle
