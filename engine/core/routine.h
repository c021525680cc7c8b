// Routines: C++20 coroutines that do some work, yield what to wait for, and go on in a later frame.
//
//   engine::Routine Blink(Lamp& lamp) {
//     for (;;) {
//       lamp.Toggle();
//       co_yield engine::WaitForSeconds(0.5);
//     }
//   }
//
// A routine yields: {} or nullptr (the next frame), WaitForSeconds (scaled time),
// WaitForSecondsRealtime, WaitForEndOfFrame, a CustomYieldInstruction (tested every frame), an
// AsyncOperation (until done), or another Routine (run to its end first). Component::StartCoroutine runs
// it. A Routine is a shared handle: copies step the same routine, and compare equal.
//
// A temporary yielded (co_yield WaitUntil(...)) lives until the routine resumes, so the scheduler may
// keep its address while it waits.
#pragma once

#include <atomic>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/async_operation.h"

namespace engine {

class CustomYieldInstruction;
class YieldValue;
namespace detail {
class Scheduler;
}

class Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(const Routine& other);
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Routine();

  // Runs the routine to its next yield. False once it has ended (or holds nothing). An exception
  // thrown by the body ends the routine and leaves through here.
  bool MoveNext();
  // What the last step yielded.
  const YieldValue& Current() const;
  bool IsDone() const;
  bool IsEmpty() const { return !_handle; }

  friend bool operator==(const Routine& a, const Routine& b) { return a._handle == b._handle; }

 private:
  friend class detail::Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
  bool IsScheduled() const;
  void SetScheduled(bool scheduled) const;

  std::coroutine_handle<promise_type> _handle;
};

struct WaitForSeconds {
  explicit WaitForSeconds(double seconds_) : seconds(seconds_) {}
  double seconds;
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(double seconds_) : seconds(seconds_) {}
  double seconds;
};

struct WaitForEndOfFrame {};

class YieldValue {
 public:
  enum class Kind : std::uint8_t { NextFrame, Seconds, SecondsRealtime, EndOfFrame, Custom, Operation, Nested };

  // Implicit, so that a routine body can `co_yield` each kind directly.
  YieldValue() = default;
  YieldValue(std::nullptr_t) {}
  YieldValue(WaitForSeconds wait) : _kind(Kind::Seconds), _seconds(wait.seconds) {}
  YieldValue(WaitForSecondsRealtime wait) : _kind(Kind::SecondsRealtime), _seconds(wait.seconds) {}
  YieldValue(WaitForEndOfFrame) : _kind(Kind::EndOfFrame) {}
  YieldValue(CustomYieldInstruction& wait) : _kind(Kind::Custom), _custom(&wait) {}
  YieldValue(CustomYieldInstruction&& wait) : _kind(Kind::Custom), _custom(&wait) {}
  YieldValue(CustomYieldInstruction* wait) : _kind(wait ? Kind::Custom : Kind::NextFrame), _custom(wait) {}
  YieldValue(AsyncOperation* operation)
      : _kind(operation ? Kind::Operation : Kind::NextFrame), _operation(operation) {}
  template <class T>
    requires std::is_convertible_v<T*, AsyncOperation*>
  YieldValue(const std::shared_ptr<T>& operation) : YieldValue(static_cast<AsyncOperation*>(operation.get())) {}
  YieldValue(Routine nested) : _kind(Kind::Nested), _nested(std::move(nested)) {}

  Kind kind() const { return _kind; }
  double seconds() const { return _seconds; }
  CustomYieldInstruction* custom() const { return _custom; }
  AsyncOperation* operation() const { return _operation; }
  const Routine& nested() const { return _nested; }

 private:
  Kind _kind = Kind::NextFrame;
  double _seconds = 0;
  CustomYieldInstruction* _custom = nullptr;
  AsyncOperation* _operation = nullptr;
  Routine _nested;
};

struct Routine::promise_type {
  YieldValue current;
  std::exception_ptr error;
  std::atomic<int> references{1};  // copies may be made and dropped on other threads
  bool running = false;
  bool orphaned = false;  // the last handle went away during a step; MoveNext frees it afterwards
  bool scheduled = false;

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  std::suspend_always yield_value(YieldValue value) {
    current = std::move(value);
    return {};
  }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

inline Routine::Routine(const Routine& other) : _handle(other._handle) {
  if (_handle) _handle.promise().references.fetch_add(1, std::memory_order_relaxed);
}

inline Routine::~Routine() {
  if (!_handle || _handle.promise().references.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  if (_handle.promise().running) {
    _handle.promise().orphaned = true;
  } else {
    _handle.destroy();
  }
}

inline const YieldValue& Routine::Current() const {
  static const YieldValue none;
  return _handle ? _handle.promise().current : none;
}

inline bool Routine::IsDone() const { return !_handle || _handle.done(); }
inline bool Routine::IsScheduled() const { return _handle && _handle.promise().scheduled; }
inline void Routine::SetScheduled(bool scheduled) const {
  if (_handle) _handle.promise().scheduled = scheduled;
}

// Names a routine started on a component, to stop it later. Stays harmless after the routine ended.
class Coroutine {
 public:
  Coroutine() = default;
  bool IsValid() const { return _generation != 0; }

 private:
  friend class detail::Scheduler;
  Coroutine(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}
  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

}  // namespace engine
