#include "src/foundations/scheduling/action_invoker.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"

namespace isle {

namespace {

// A destroyed host has stopped the routine for good, so its entry is dropped rather than left pending.
struct PendingCall {
  engine::Routine routine;
  engine::ObjectRef<engine::Component> host;
};

using CallTable = std::unordered_map<Action, PendingCall>;

// Kept for the run by the loop: the pending routines go with the loop that runs them.
struct InvokeTable {
  static constexpr std::size_t kFirstSweep = 16;
  CallTable table;
  std::size_t sweepAt = kFirstSweep;  // size at which entries of destroyed hosts are swept out
};

// Components, and so their calls, exist only within a loop.
InvokeTable& Invokes() { return engine::Loop::Current()->RunState<InvokeTable>(); }
CallTable& InvokeMethods() { return Invokes().table; }

// The entry of a call that can still happen; one whose host is gone is forgotten on the way.
CallTable::iterator FindPending(const Action& action) {
  CallTable& table = InvokeMethods();
  auto entry = table.find(action);
  if (entry == table.end() || entry->second.host) return entry;
  {
    // The routine's frame goes last, once the table no longer holds it.
    const PendingCall gone = std::move(entry->second);
    table.erase(entry);
  }
  return table.end();
}

bool IsPending(const Action& action) { return FindPending(action) != InvokeMethods().end(); }

// Hosts destroyed with a call pending are never asked about again, so they are swept out as the
// table grows, at a cost spread over the registrations.
void SweepDestroyedHosts(InvokeTable& invokes) {
  if (invokes.table.size() < invokes.sweepAt) return;
  std::vector<PendingCall> gone;  // dropped once the table is done with them
  for (auto entry = invokes.table.begin(); entry != invokes.table.end();) {
    if (entry->second.host) {
      ++entry;
    } else {
      gone.push_back(std::move(entry->second));
      entry = invokes.table.erase(entry);
    }
  }
  invokes.sweepAt = std::max(InvokeTable::kFirstSweep, 2 * invokes.table.size());
}

engine::YieldValue Wait(float seconds, bool realtime) {
  if (realtime) return engine::WaitForSecondsRealtime(seconds);
  return engine::WaitForSeconds(seconds);
}

// Removing the entry before the call lets the action register itself again from inside it.
void CallIfPending(const Action& action) {
  auto entry = FindPending(action);
  if (entry == InvokeMethods().end()) return;
  InvokeMethods().erase(entry);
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
    if (!IsPending(action)) co_return;
    action();
    co_yield Wait(repeatRate, realtime);
  }
}

// The replaced routine is left running: it finds the entry gone or taken over and calls at most once.
void Register(engine::Component& component, const Action& action, engine::Routine routine) {
  InvokeTable& invokes = Invokes();
  SweepDestroyedHosts(invokes);
  PendingCall call{.routine = routine, .host = &component};
  auto entry = FindPending(action);
  if (entry != invokes.table.end()) {
    engine::Log::WarningFormat("[ActionInvoker] Overriding enumerator for action '{0}'.", action.MethodName());
    entry->second = std::move(call);
  } else {
    invokes.table.emplace(action, std::move(call));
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

bool ActionInvoker::IsInvoking(engine::Component& /*component*/, const Action& action) { return IsPending(action); }

void ActionInvoker::CancelInvoke(engine::Component& component, const Action& action) {
  auto entry = FindPending(action);
  if (entry == InvokeMethods().end()) return;
  PendingCall call = std::move(entry->second);
  InvokeMethods().erase(entry);
  component.StopCoroutine(call.routine);
}

void ActionInvoker::ResetForTests() {
  if (engine::Loop::Current() != nullptr) InvokeMethods().clear();
}

}  // namespace isle
