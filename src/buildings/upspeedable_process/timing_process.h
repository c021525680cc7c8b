// The one timer on which construction, upgrades, demolition, island unlocking, profit, conversions
// and temporary cranes stand: a start and an end on the clock of one time group, which keeps running
// while the game is closed. It can be paused, cancelled, given a new duration, saved and read back,
// and a routine can wait on it: `co_yield process;` resumes in the frame after it stopped keeping
// the routine waiting.
#pragma once

#include <string_view>

#include "engine/core/custom_yield_instruction.h"
#include "src/buildings/upspeedable_process/i_timing_process.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class TimingProcess : public ITimingProcess, public IStorable, public engine::CustomYieldInstruction {
 public:
  static constexpr std::string_view StartTimeKey = "StartTime";
  static constexpr std::string_view EndTimeKey = "EndTime";
  static constexpr std::string_view PauseTimeKey = "PauseTime";
  static constexpr std::string_view PausedKey = "Paused";
  static constexpr std::string_view CancelledKey = "Cancelled";
  static constexpr std::string_view DeltaTimeTypeKey = "DeltaTimeType";

  // Starts now on the group's clock. timing outlives the process.
  TimingProcess(const isle::Timing& timing, double durationSeconds, isle::DeltaTimeType deltaTimeType);
  // Reads every field from storage, which stays the process's branch; absent keys take the defaults
  // of a process that has ended at 0 on the game clock.
  TimingProcess(StorageDictionary storage, const isle::Timing& timing);
  TimingProcess(const TimingProcess&) = delete;
  TimingProcess& operator=(const TimingProcess&) = delete;

  const isle::Timing& Timing() const override { return *_timing; }
  isle::DeltaTimeType DeltaTimeType() const override { return _deltaTimeType; }
  double StartTime() const { return _startTime; }
  void SetStartTime(double startTime) { _startTime = startTime; }
  double EndTime() const override { return _endTime; }
  void SetEndTime(double endTime) { _endTime = endTime; }
  double TimeLeft() const override { return _endTime - CurrentTime(); }
  double Duration() const override { return _endTime - _startTime; }
  float CompletionPercentage() const override;
  bool Paused() const override { return _paused; }
  bool Cancelled() const override { return _cancelled; }
  bool IsFinished() const override { return _cancelled || TimeLeft() <= 0; }

  // A paused process is frozen at the reading it was paused at; resuming moves its span by the
  // paused time, so the time left is what it was.
  void Pause() override;
  void Resume() override;
  // Raises nothing; only a speed-up clears it again.
  void Cancel() override;
  // The new span starts at the current reading, the frozen one while paused.
  void OverrideDuration(double durationSeconds);

  bool keepWaiting() override { return !_cancelled && TimeLeft() > 0; }

  // Writes into the process's own branch and returns it.
  StorageDictionary Serialize() const final;

 protected:
  // The frozen reading while paused, otherwise the group's clock.
  double CurrentTime() const;
  void SetCancelled(bool cancelled) { _cancelled = cancelled; }
  const StorageDictionary& Storage() const { return _storage; }
  // Subclasses add their keys after calling this.
  virtual void Serialize(StorageDictionary& storage) const;

 private:
  StorageDictionary _storage;
  double _pauseTime = 0;
  const isle::Timing* _timing;
  double _endTime = 0;
  double _startTime = 0;
  bool _paused = false;
  bool _cancelled = false;
  isle::DeltaTimeType _deltaTimeType = isle::DeltaTimeType::Game;
};

}  // namespace isle
