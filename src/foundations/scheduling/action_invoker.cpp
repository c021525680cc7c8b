#include "src/foundations/scheduling/action_invoker.h"

#include <unordered_map>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/routine.h"

namespace isle {

namespace {

// Kept for the run by the loop: the pending routines go with the loop that runs them.
struct InvokeTable {
  std::unordered_map<Action, engine::Routine> table;
};

// Components, and so their calls, exist only within a loop.
std::unordered_map<Action, engine::Routine>& InvokeMethods() {
  return engine::Loop::Current()->RunState<InvokeTable>().table;
}

engine::YieldValue Wait(float seconds, bool realtime) {
  if (realtime) return engine::WaitForSecondsRealtime(seconds);
  return engine::WaitForSeconds(seconds);
}

// Removing the entry before the call lets the action register itself again from inside it.
void CallIfPending(const Action& action) {
  auto& table = InvokeMethods();
  auto entry = table.find(action);
  if (entry == table.end()) return;
  table.erase(entry);
  action();
}

engine::Routine SingleCall(Action action, float time, bool realtime) {
  co_yield Wait(time, realtime);
  CallIfPending(action);
}

engine::Routine NextFrameCall(Action action) {
  co_yield nullptr;
  CallIfPending(action);
}

engine::Routine RepeatingCall(Action action, float time, float repeatRate, bool realtime) {
  co_yield Wait(time, realtime);
  for (;;) {
    if (!InvokeMethods().contains(action)) co_return;
    action();
    co_yield Wait(repeatRate, realtime);
  }
}

// The replaced routine is left running: it finds the entry gone or taken over and calls at most once.
void Register(engine::Component& component, const Action& action, engine::Routine routine) {
  auto& table = InvokeMethods();
  auto entry = table.find(action);
  if (entry != table.end()) {
    engine::Log::WarningFormat("[ActionInvoker] Overriding enumerator for action '{0}'.", action.MethodName());
    entry->second = routine;
  } else {
    table.emplace(action, routine);
  }
  component.StartCoroutine(std::move(routine));
}

}  // namespace

void ActionInvoker::Invoke(engine::Component& component, const Action& action, float time, bool realtime) {
  Register(component, action, SingleCall(action, time, realtime));
}

void ActionInvoker::InvokeNextFrame(engine::Component& component, const Action& action) {
  Register(component, action, NextFrameCall(action));
}

void ActionInvoker::InvokeRepeating(engine::Component& component, const Action& action, float time,
                                    float repeatRate, bool realtime) {
  Register(component, action, RepeatingCall(action, time, repeatRate, realtime));
}

bool ActionInvoker::IsInvoking(engine::Component& /*component*/, const Action& action) {
  return InvokeMethods().contains(action);
}

void ActionInvoker::CancelInvoke(engine::Component& component, const Action& action) {
  auto& table = InvokeMethods();
  auto entry = table.find(action);
  if (entry == table.end()) return;
  engine::Routine routine = std::move(entry->second);
  table.erase(entry);
  component.StopCoroutine(routine);
}

void ActionInvoker::ResetForTests() {
  if (engine::Loop::Current() != nullptr) InvokeMethods().clear();
}

}  // namespace isle
