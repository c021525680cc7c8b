/*
 * Runs coroutines for components from a table of reusable slots, with a separate flat array
 * recording what each one waits for. Starting a routine runs its first step at once; each step
 * ends in a wait, a nested routine that is stepped immediately, or an end that hands control back
 * to the parent. Two passes per frame scan the waits and step those that are ready. Steps, wait
 * tests and destructors may call back in and grow or change the arrays, so code here indexes
 * afresh after them. Removed waits stay as holes until Compact runs between passes.
 */
#include "engine/core/routine_scheduler.h"

#include <cmath>
#include <exception>

#include "engine/core/component.h"
#include "engine/core/custom_yield_instruction.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::detail {

namespace {

double SanitizedSeconds(double seconds) {
  // The deadline is then the current time, so -3 or NaN waits just one frame. Infinity passes
  // through and never comes due.
  if (std::isnan(seconds) || seconds < 0) return 0;
  return seconds;
}

std::uint32_t FrameStamp() { return static_cast<std::uint32_t>(Time::frameCount()); }

}  // namespace

// Every owner has stopped its routines by now; what may be left is dropped without touching owners.
Scheduler::~Scheduler() {
  // Moved to a local so the routines are destroyed while the table is already empty: a destructor
  // that stops a routine by its handle finds no such slot and returns.
  std::vector<Entry> entries = std::move(_entries);
  _entries.clear();
  _waiters.clear();
}

// A routine stopped during its own step keeps its slot in use until the step returns, but must
// already count as gone.
bool Scheduler::IsCurrent(std::uint32_t slot) const {
  return slot < _entries.size() && _entries[slot].inUse && !_entries[slot].stopped;
}

Coroutine Scheduler::Start(Component* owner, Routine routine) {
  if (routine.IsEmpty()) {
    Log::Error(Format("StartCoroutine on '{0}' was given an empty routine.", owner->name()));
    return {};
  }
  // The flag lives in the shared coroutine state, so a copy of a running routine is caught too.
  if (routine.IsScheduled()) {
    Log::Error(Format("StartCoroutine on '{0}': the routine is already running.", owner->name()));
    return {};
  }
  if (routine.IsDone()) return {};
  std::uint32_t slot = NewEntry(owner, std::move(routine), kNone);
  // Taken before the first step, which may end the routine and free the slot. The handle then
  // still looks valid, but its generation matches nothing: say it holds 1 while the slot has moved
  // on to 2.
  Coroutine handle(slot, _entries[slot].generation);
  Advance(slot);
  return handle;
}

void Scheduler::Stop(Component* owner, const Coroutine& coroutine) {
  if (!coroutine.IsValid() || !IsCurrent(coroutine._slot)) return;
  const Entry& entry = _entries[coroutine._slot];
  // The slot may have been reused since, and a component can stop only its own routines.
  if (entry.generation != coroutine._generation || entry.owner != owner) return;
  StopEntry(coroutine._slot);
}

void Scheduler::Stop(Component* owner, const Routine& routine) {
  if (routine.IsEmpty()) return;
  // Nested routines are in the owner's list as well, so one can be stopped without its parent.
  // Start refuses duplicates, so the search ends at the first match.
  for (std::uint32_t slot = owner->_firstRoutine; slot != kNone; slot = _entries[slot].nextOfOwner) {
    if (_entries[slot].routine == routine) {
      StopEntry(slot);
      return;
    }
  }
}

// Stops the newest first, since NewEntry links at the head. Clean-up may itself stop others, so
// the list can run out before the count does.
void Scheduler::StopAll(Component* owner) {
  // Bounded by what was running when asked, so a routine whose clean-up starts another cannot loop.
  std::size_t count = 0;
  for (std::uint32_t slot = owner->_firstRoutine; slot != kNone; slot = _entries[slot].nextOfOwner) ++count;
  while (count-- > 0 && owner->_firstRoutine != kNone) StopEntry(owner->_firstRoutine);
}

// Growing the table invalidates references to entries, so callers must index again afterwards. The
// generation is left as Free set it, which keeps old handles to a reused slot from matching.
std::uint32_t Scheduler::NewEntry(Component* owner, Routine routine, std::uint32_t parent) {
  std::uint32_t slot;
  if (!_free.empty()) {
    slot = _free.back();
    _free.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(_entries.size());
    _entries.emplace_back();
  }
  Entry& entry = _entries[slot];
  entry.routine = std::move(routine);
  entry.routine.SetScheduled(true);
  entry.owner = owner;
  entry.inUse = true;
  entry.running = false;
  entry.stopped = false;
  entry.parent = parent;
  entry.child = kNone;
  entry.previousOfOwner = kNone;
  entry.nextOfOwner = owner->_firstRoutine;
  if (owner->_firstRoutine != kNone) _entries[owner->_firstRoutine].previousOfOwner = slot;
  owner->_firstRoutine = slot;
  // Appended at the end even when the slot is reused, so passes go in start order and a pass under
  // way does not reach it.
  entry.waiter = static_cast<std::uint32_t>(_waiters.size());
  _waiters.push_back(Waiter{slot, Wait::None, 0, 0, nullptr});
  return slot;
}

// Steps a routine until something has to wait, going down into nested routines and back up to
// parents in a loop instead of by recursion. kNone does nothing, so the result of Finish can be
// passed straight in.
void Scheduler::Advance(std::uint32_t slot) {
  while (slot != kNone) {
    // Tells StopEntry to leave the coroutine alone during its step; the slot is freed below
    // instead.
    _entries[slot].running = true;
    bool alive = false;
    try {
      // MoveNext keeps only locals across the step, so the entry may move while it runs.
      alive = _entries[slot].routine.MoveNext();
    } catch (const std::exception& e) {
      LogFailure(slot, e.what());
    } catch (...) {
      LogFailure(slot, "unknown exception");
    }
    Entry& entry = _entries[slot];
    entry.running = false;
    if (entry.stopped) {  // stopped from inside its own step
      Free(slot);
      return;
    }
    // A routine that threw also arrives here, so its parent goes on just as after a normal end.
    if (!alive) {
      slot = Finish(slot);
      continue;
    }
    const YieldValue& value = entry.routine.Current();
    if (value.kind() != YieldValue::Kind::Nested) {
      SetWait(slot, value);
      return;
    }
    Routine nested = value.nested();
    if (nested.IsEmpty() || nested.IsDone()) {
      SetWaitKind(slot, Wait::NextFrame);
      return;
    }
    // Another entry already steps this routine, so it is only watched, not adopted; a second entry
    // would step it twice.
    if (nested.IsScheduled()) {
      entry.awaited = std::move(nested);
      SetWaitKind(slot, Wait::Awaited);
      return;
    }
    SetWaitKind(slot, Wait::Nested);
    std::uint32_t child = NewEntry(entry.owner, std::move(nested), slot);
    // NewEntry may have moved the table, so the reference held above is no longer usable.
    _entries[slot].child = child;
    slot = child;  // the nested routine's first step runs at once
  }
}

// Every change of wait kind goes through here, or the count that lets ResumeEndOfFrame skip its
// scan would drift.
void Scheduler::SetWaiterKind(Waiter& waiter, Wait wait) {
  if (waiter.wait == Wait::EndOfFrame) --_endOfFrameWaiters;
  if (wait == Wait::EndOfFrame) ++_endOfFrameWaiters;
  waiter.wait = wait;
}

void Scheduler::SetWaitKind(std::uint32_t slot, Wait wait) {
  Waiter& waiter = _waiters[_entries[slot].waiter];
  SetWaiterKind(waiter, wait);
  // End-of-frame waits count passes, the others frames. With 6 passes done, a wait begun in Update
  // gets stamp 6 and resumes in pass 7 of the same frame; one begun during pass 7 waits for pass
  // 8.
  waiter.stamp = wait == Wait::EndOfFrame ? _endOfFramePass : FrameStamp();
  waiter.target = nullptr;
}

// SetWaitKind resets the target, so the deadline or target is filled in after it.
void Scheduler::SetWait(std::uint32_t slot, const YieldValue& value) {
  switch (value.kind()) {
    case YieldValue::Kind::NextFrame:
    case YieldValue::Kind::Nested:
      SetWaitKind(slot, Wait::NextFrame);
      return;
    case YieldValue::Kind::Seconds:
      SetWaitKind(slot, Wait::Seconds);
      _waiters[_entries[slot].waiter].until = Time::timeAsDouble() + SanitizedSeconds(value.seconds());
      return;
    case YieldValue::Kind::SecondsRealtime:
      SetWaitKind(slot, Wait::Realtime);
      _waiters[_entries[slot].waiter].until = Time::frameRealtime() + SanitizedSeconds(value.seconds());
      return;
    case YieldValue::Kind::EndOfFrame:
      SetWaitKind(slot, Wait::EndOfFrame);
      return;
    case YieldValue::Kind::Custom:
      SetWaitKind(slot, Wait::Custom);
      _waiters[_entries[slot].waiter].target = value.custom();
      return;
    case YieldValue::Kind::Operation:
      SetWaitKind(slot, Wait::Operation);
      _waiters[_entries[slot].waiter].target = value.operation();
      // Empty if no shared_ptr owns the operation; then whoever made it must keep it alive until
      // the wait ends.
      _entries[slot].operation = value.operation()->weak_from_this().lock();
      return;
  }
}

// Must run once per entry, while the owner is still alive, because it edits the owner's list. The
// wait becomes a hole instead of being erased, as a pass may be walking the array by index.
void Scheduler::Unlink(std::uint32_t slot) {
  Entry& entry = _entries[slot];
  entry.stopped = true;
  // Lets the routine be started again, and releases any routine that awaits it.
  entry.routine.SetScheduled(false);
  if (entry.previousOfOwner != kNone) {
    _entries[entry.previousOfOwner].nextOfOwner = entry.nextOfOwner;
  } else {
    entry.owner->_firstRoutine = entry.nextOfOwner;
  }
  if (entry.nextOfOwner != kNone) _entries[entry.nextOfOwner].previousOfOwner = entry.previousOfOwner;
  entry.previousOfOwner = entry.nextOfOwner = kNone;
  Waiter& waiter = _waiters[entry.waiter];
  SetWaiterKind(waiter, Wait::None);
  waiter.slot = kNone;
  waiter.target = nullptr;
  entry.waiter = kNone;
  ++_holes;
}

void Scheduler::Free(std::uint32_t slot) {
  Entry& entry = _entries[slot];
  // Dropped last: destroying the routine runs its locals' destructors, which may call back in here.
  Routine dying = std::move(entry.routine);
  Routine awaited = std::move(entry.awaited);
  std::shared_ptr<AsyncOperation> operation = std::move(entry.operation);
  entry.inUse = false;
  entry.owner = nullptr;
  entry.parent = entry.child = kNone;
  // Zero marks an invalid handle, so a wrap from 0xffffffff goes on to 1.
  if (++entry.generation == 0) entry.generation = 1;
  _free.push_back(slot);
}

std::uint32_t Scheduler::Finish(std::uint32_t slot) {
  // Read before Free, which clears the links.
  std::uint32_t parent = _entries[slot].parent;
  bool resumeParent = parent != kNone && IsCurrent(parent) && _entries[parent].child == slot;
  if (resumeParent) _entries[parent].child = kNone;
  Unlink(slot);
  Free(slot);
  return resumeParent ? parent : kNone;
}

void Scheduler::StopEntry(std::uint32_t slot) {
  if (!IsCurrent(slot)) return;
  std::uint32_t child = std::exchange(_entries[slot].child, kNone);
  if (child != kNone && IsCurrent(child)) {
    // Cut first, so stopping the child does not set its parent waiting for the next frame.
    _entries[child].parent = kNone;
    StopEntry(child);
  }
  // Destroying the child's locals may have stopped this entry too.
  if (!IsCurrent(slot)) return;
  ResumeParentOf(slot);
  Unlink(slot);
  if (!_entries[slot].running) Free(slot);
}

// A nested routine stopped on its own: its parent goes on in the next frame rather than hang.
void Scheduler::ResumeParentOf(std::uint32_t slot) {
  std::uint32_t parent = std::exchange(_entries[slot].parent, kNone);
  if (parent == kNone || !IsCurrent(parent) || _entries[parent].child != slot) return;
  _entries[parent].child = kNone;
  // The new stamp is the current frame, so the parent cannot resume before the next one.
  SetWaitKind(parent, Wait::NextFrame);
}

// Call it before Finish, which clears the owner and with it the name to report.
void Scheduler::LogFailure(std::uint32_t slot, std::string_view what) {
  Component* owner = _entries[slot].owner;
  Log::Error(Format("Exception in a routine of '{0}': {1}", owner ? owner->name() : std::string(), what));
}

void Scheduler::ResumeAfterUpdate() {
  const std::uint32_t frame = FrameStamp();
  const double now = Time::timeAsDouble();
  const double realtime = Time::frameRealtime();
  // Fixed before the loop, so routines started during the pass are not visited. The raised pass
  // count keeps Compact from shifting indices meanwhile.
  const std::size_t count = _waiters.size();
  ++_passes;
  for (std::size_t i = 0; i < count; ++i) {
    const Waiter waiter = _waiters[i];  // a copy: resuming may grow the array
    if (waiter.stamp >= frame && waiter.wait != Wait::EndOfFrame) continue;
    bool ready = false;
    switch (waiter.wait) {
      case Wait::None:
      case Wait::Nested:
      case Wait::EndOfFrame:
        continue;
      case Wait::NextFrame:
        ready = true;
        break;
      case Wait::Seconds:
        ready = now >= waiter.until;
        break;
      case Wait::Realtime:
        ready = realtime >= waiter.until;
        break;
      case Wait::Operation:
        ready = static_cast<AsyncOperation*>(waiter.target)->isDone();
        break;
      case Wait::Awaited: {
        const Routine& awaited = _entries[waiter.slot].awaited;
        // A stopped routine never becomes done, so losing its schedule must also end the wait.
        ready = awaited.IsDone() || !awaited.IsScheduled();
        break;
      }
      case Wait::Custom:
        try {
          ready = !static_cast<CustomYieldInstruction*>(waiter.target)->keepWaiting();
        } catch (const std::exception& e) {
          // The test may have stopped its own routine before throwing; the waiter is then a hole
          // and there is nothing left to finish.
          if (_waiters[i].slot != waiter.slot) continue;
          LogFailure(waiter.slot, e.what());
          Advance(Finish(waiter.slot));
          continue;
        } catch (...) {
          if (_waiters[i].slot != waiter.slot) continue;
          LogFailure(waiter.slot, "unknown exception");
          Advance(Finish(waiter.slot));
          continue;
        }
        // The test may have stopped its own routine.
        if (_waiters[i].slot != waiter.slot || _waiters[i].wait != Wait::Custom) continue;
        break;
    }
    if (!ready) continue;
    SetWaiterKind(_waiters[i], Wait::None);
    // Released before the step, which may fill the same fields for its next wait.
    _entries[waiter.slot].awaited = Routine();
    _entries[waiter.slot].operation.reset();
    Advance(waiter.slot);
  }
  --_passes;
}

void Scheduler::ResumeEndOfFrame() {
  const std::uint32_t pass = ++_endOfFramePass;
  if (_endOfFrameWaiters == 0) return;
  const std::size_t count = _waiters.size();
  ++_passes;
  for (std::size_t i = 0; i < count; ++i) {
    const Waiter waiter = _waiters[i];
    // A routine that yields for the end of frame again during this pass carries this pass's number
    // and is left for the next.
    if (waiter.wait != Wait::EndOfFrame || waiter.stamp >= pass) continue;
    SetWaiterKind(_waiters[i], Wait::None);
    Advance(waiter.slot);
  }
  --_passes;
}

// Closes the holes in place and keeps the start order: slots 3, hole, 5 become 3, 5, and the entry
// in slot 5 now points to waiter 1 instead of 2.
void Scheduler::Compact() {
  if (_passes > 0 || _holes == 0) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < _waiters.size(); ++i) {
    if (_waiters[i].slot == kNone) continue;
    _waiters[out] = _waiters[i];
    _entries[_waiters[out].slot].waiter = static_cast<std::uint32_t>(out);
    ++out;
  }
  _waiters.resize(out);
  _holes = 0;
}

}  // namespace engine::detail
