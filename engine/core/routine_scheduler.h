// Internal: the routines of every component, stepped by the loop. A routine resumes at most once per
// pass and never in the frame it yielded in (end-of-frame waits excepted), in the order routines were
// started. Waiting routines sit in one flat array that a pass scans without allocating.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine {
class Component;
}

namespace engine::detail {

class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  Coroutine Start(Component* owner, Routine routine);
  void Stop(Component* owner, const Coroutine& coroutine);
  void Stop(Component* owner, const Routine& routine);
  void StopAll(Component* owner);

  // After Update: next-frame, timed, custom, operation and awaited-routine waits.
  void ResumeAfterUpdate();
  // After rendering: end-of-frame waits.
  void ResumeEndOfFrame();
  // Drops the holes left by ended routines; between passes only.
  void Compact();

  std::size_t runningCount() const { return _entries.size() - _free.size(); }

 private:
  static constexpr std::uint32_t kNone = 0xffffffffu;

  enum class Wait : std::uint8_t { None, NextFrame, Seconds, Realtime, EndOfFrame, Custom, Operation, Nested, Awaited };

  struct Waiter {
    std::uint32_t slot = kNone;
    Wait wait = Wait::None;
    std::uint32_t stamp = 0;  // frame (or end-of-frame pass) in which the wait began
    double until = 0;
    void* target = nullptr;
  };

  struct Entry {
    Routine routine;
    Component* owner = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t waiter = kNone;
    std::uint32_t previousOfOwner = kNone;
    std::uint32_t nextOfOwner = kNone;
    std::uint32_t parent = kNone;  // the routine that yielded this one and waits for its end
    std::uint32_t child = kNone;
    bool inUse = false;
    bool running = false;
    bool stopped = false;
    std::shared_ptr<AsyncOperation> operation;  // kept alive while waited for
    Routine awaited;                            // a routine run elsewhere that this one waits for
  };

  std::uint32_t NewEntry(Component* owner, Routine routine, std::uint32_t parent);
  void Advance(std::uint32_t slot);
  void SetWait(std::uint32_t slot, const YieldValue& value);
  void SetWaitKind(std::uint32_t slot, Wait wait);
  void SetWaiterKind(Waiter& waiter, Wait wait);
  // Unlinks an entry: it is never stepped again. Its routine is dropped by Free once it is not running.
  void Unlink(std::uint32_t slot);
  void Free(std::uint32_t slot);
  // Ends a routine that finished or failed; returns its waiting parent, to resume at once.
  std::uint32_t Finish(std::uint32_t slot);
  void StopEntry(std::uint32_t slot);
  void ResumeParentOf(std::uint32_t slot);
  void LogFailure(std::uint32_t slot, std::string_view what);
  bool IsCurrent(std::uint32_t slot) const;

  std::vector<Entry> _entries;
  std::vector<std::uint32_t> _free;
  std::vector<Waiter> _waiters;
  std::size_t _holes = 0;
  std::size_t _endOfFrameWaiters = 0;
  std::uint32_t _endOfFramePass = 0;
  int _passes = 0;
};

}  // namespace engine::detail
