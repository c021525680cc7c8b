// What routines yield to wait on the game's clocks, the trusted clock, dates, frames, tasks and
// callbacks. Each fixes its end when it is built; the routine goes on in the first frame its
// keep-waiting test is false (never in the frame it yielded).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/date_time.h"
#include "engine/core/custom_yield_instruction.h"
#include "src/foundations/timing/delta_time_type.h"

namespace isle {

class AntiCheatDateTime;
class Timing;

// Until the chosen clock of timing has advanced by seconds. The timing must outlive the wait.
class WaitForTimingSeconds : public engine::CustomYieldInstruction {
 public:
  WaitForTimingSeconds(const Timing& timing, double seconds, DeltaTimeType type);
  bool keepWaiting() override;

 private:
  const Timing& _timing;
  DeltaTimeType _type;
  double _endTime;
};

class WaitForGameTimeSeconds : public WaitForTimingSeconds {
 public:
  WaitForGameTimeSeconds(const Timing& timing, double seconds)
      : WaitForTimingSeconds(timing, seconds, DeltaTimeType::Game) {}
};

class WaitForAnimationTimeSeconds : public engine::CustomYieldInstruction {
 public:
  WaitForAnimationTimeSeconds(const Timing& timing, double seconds);
  bool keepWaiting() override;

 private:
  const Timing& _timing;
  double _endTime;
};

// Seconds of the trusted clock, whatever any time scale says. The clock must outlive the wait.
class WaitForUnscaledTimeSeconds : public engine::CustomYieldInstruction {
 public:
  WaitForUnscaledTimeSeconds(const AntiCheatDateTime& clock, double seconds);
  bool keepWaiting() override;

 private:
  double UtcNow() const;

  const AntiCheatDateTime& _clock;
  double _endTime;
};

// Until the engine's frame counter has advanced by frames; 0 does not wait.
class WaitForFrames : public engine::CustomYieldInstruction {
 public:
  explicit WaitForFrames(int frames);
  bool keepWaiting() override;

 private:
  std::int64_t _frame;
};

// Until the trusted clock reaches the date, compared by ticks whatever its kind; a local date logs
// an error and is used as it is.
class WaitUntilUTCDateTime : public engine::CustomYieldInstruction {
 public:
  WaitUntilUTCDateTime(const AntiCheatDateTime& clock, engine::DateTime endDateTime);
  bool keepWaiting() override;

 private:
  const AntiCheatDateTime& _clock;
  engine::DateTime _endDateTime;
};

// As WaitUntilUTCDateTime on the trusted clock's local time; a UTC date logs an error.
class WaitUntilLocalDateTime : public engine::CustomYieldInstruction {
 public:
  WaitUntilLocalDateTime(const AntiCheatDateTime& clock, engine::DateTime endDateTime);
  bool keepWaiting() override;

 private:
  const AntiCheatDateTime& _clock;
  engine::DateTime _endDateTime;
};

// Until the task has completed, with a value, an exception or a broken promise.
template <class T>
class WaitForAsyncTaskGeneric : public engine::CustomYieldInstruction {
 public:
  explicit WaitForAsyncTaskGeneric(std::shared_future<T> task) : _task(std::move(task)) {}
  bool keepWaiting() override {
    return _task.valid() && _task.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  }

 private:
  std::shared_future<T> _task;
};

class WaitForAsyncTask : public WaitForAsyncTaskGeneric<void> {
 public:
  using WaitForAsyncTaskGeneric<void>::WaitForAsyncTaskGeneric;
};

// Hands action a callback and waits until it is called; the value it was given is Value then. A
// callback made inside action ends the wait before its first test. The callback may outlive the
// wait: a late call changes nothing.
template <class T>
class WaitUntilCallbackValue : public engine::CustomYieldInstruction {
 public:
  using Callback = std::function<void(T)>;

  explicit WaitUntilCallbackValue(const std::function<void(Callback)>& action) : _shared(std::make_shared<Shared>()) {
    std::weak_ptr<Shared> shared = _shared;
    action([shared](T value) {
      if (auto alive = shared.lock()) OnCallback(*alive, std::move(value));
    });
  }

  bool keepWaiting() override { return _shared->keepWaiting; }
  // Empty until the callback came.
  const std::optional<T>& Value() const { return _shared->value; }

 private:
  struct Shared {
    bool keepWaiting = true;
    std::optional<T> value;
  };
  static void OnCallback(Shared& shared, T value) {
    shared.value = std::move(value);
    shared.keepWaiting = false;
  }

  std::shared_ptr<Shared> _shared;
};

}  // namespace isle
