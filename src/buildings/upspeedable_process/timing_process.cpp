/*
 * Keeps a process as a start and an end on the clock of its time group, so time passes without any
 * update call. CurrentTime freezes while the process is paused, and Resume shifts both ends by the
 * span missed.
 */
#include "src/buildings/upspeedable_process/timing_process.h"

#include <algorithm>
#include <utility>

#include "src/foundations/timing/timing.h"

namespace isle {

TimingProcess::TimingProcess(const isle::Timing& timing, double durationSeconds, isle::DeltaTimeType deltaTimeType)
    : _timing(&timing), _deltaTimeType(deltaTimeType) {
  const double now = CurrentTime();
  _startTime = now;
  _endTime = now + durationSeconds;
}

TimingProcess::TimingProcess(StorageDictionary storage, const isle::Timing& timing)
    : _storage(std::move(storage)),
      _pauseTime(_storage.Get<double>(PauseTimeKey, 0)),
      _timing(&timing),
      _endTime(_storage.Get<double>(EndTimeKey, 0)),
      _startTime(_storage.Get<double>(StartTimeKey, 0)),
      _paused(_storage.Get<bool>(PausedKey, false)),
      _cancelled(_storage.Get<bool>(CancelledKey, false)),
      _deltaTimeType(_storage.GetEnum(DeltaTimeTypeKey, isle::DeltaTimeType::Game)) {}

double TimingProcess::CurrentTime() const { return _paused ? _pauseTime : _timing->GetTime(_deltaTimeType); }

float TimingProcess::CompletionPercentage() const {
  // Also keeps the division below from dividing by zero.
  if (Duration() <= 0) return 1;
  const auto left = static_cast<float>((_endTime - CurrentTime()) / (_endTime - _startTime));
  // From 100 to 200 at 150, left is 0.5 and the result 0.5. A clock before the start gives left
  // above 1, which is capped so the result stays at 0.
  return left < 0 ? 1.0F : 1.0F - std::min(left, 1.0F);
}

void TimingProcess::Pause() {
  if (_paused) return;
  // Read before the flag is set, since CurrentTime would then return the old pause time.
  _pauseTime = CurrentTime();
  _paused = true;
  TimingChangedEvent.Fire();
}

void TimingProcess::Resume() {
  if (!_paused) return;
  // Cleared before the clock is read, or the span would come out as 0. Paused at 130 and resumed
  // at 170, a process from 100 to 200 moves to 140 to 240 and still has 70 left.
  _paused = false;
  const double pausedSpan = CurrentTime() - _pauseTime;
  _startTime += pausedSpan;
  _endTime += pausedSpan;
  TimingChangedEvent.Fire();
}

// Leaves the times alone and does not raise TimingChangedEvent.
void TimingProcess::Cancel() { _cancelled = true; }

void TimingProcess::OverrideDuration(double durationSeconds) {
  // While paused this is the pause time, so the new span starts there and Resume shifts it like
  // the old one.
  const double now = CurrentTime();
  _startTime = now;
  _endTime = now + durationSeconds;
  TimingChangedEvent.Fire();
}

StorageDictionary TimingProcess::Serialize() const {
  // Starts from the dictionary the process was loaded with, so entries that are not overwritten
  // are kept. The virtual overload then lets derived classes add theirs.
  StorageDictionary storage = _storage;
  Serialize(storage);
  return storage;
}

void TimingProcess::Serialize(StorageDictionary& storage) const {
  storage.Set(StartTimeKey, _startTime);
  storage.Set(EndTimeKey, _endTime);
  storage.Set(PauseTimeKey, _pauseTime);
  storage.Set(PausedKey, _paused);
  storage.Set(CancelledKey, _cancelled);
  storage.SetEnum(DeltaTimeTypeKey, _deltaTimeType);
}

}  // namespace isle
