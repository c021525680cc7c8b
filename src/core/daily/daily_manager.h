// The base of every feature that renews once a day. It keeps the moment the current day ends, lapses
// the day once that moment has passed (once, however many days were missed), and finds the next end.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/time_span.h"
#include "engine/core/routine.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class RoutineRunner;

class DailyManager : public IStorable {
 public:
  static constexpr std::string_view EndTimestampKey = "EndTimeStamp";

  // The clock must outlive the manager.
  DailyManager(StorageDictionary storage, RoutineRunner& routineRunner, const AntiCheatDateTime& clock,
               double newDayRefreshTimeOffsetMinutes);
  ~DailyManager() override;
  DailyManager(const DailyManager&) = delete;
  DailyManager& operator=(const DailyManager&) = delete;

  const std::optional<engine::DateTime>& EndTimestampUTC() const { return _endTimestampUTC; }
  void SetEndTimestampUTC(std::optional<engine::DateTime> end) { _endTimestampUTC = end; }
  // Negative once the end has passed; zero without an end.
  engine::TimeSpan TimeLeft() const;
  bool HasDayLapsed() const;

  void TryLapseDay();
  void StartLapseDayRoutine();
  void Release();

  // The first moment "UTC midnight plus offset" strictly after now, so that no day is longer than
  // 24 hours whatever the offset.
  static engine::DateTime NextDayEnd(engine::DateTime utcNow, double offsetMinutes);

  StorageDictionary Serialize() const override;

 protected:
  // How long ago the old day ended; zero on the first lapse.
  virtual void OnDayLapsed(engine::TimeSpan timeSinceEnd) = 0;
  virtual void Serialize(StorageDictionary& storage) const;

  StorageDictionary _storage;

 private:
  engine::Routine LapseDayRoutine();

  RoutineRunner& _routineRunner;
  const AntiCheatDateTime& _clock;
  double _newDayRefreshTimeOffsetMinutes;
  engine::Routine _lapseDayRoutine;
  std::optional<engine::DateTime> _endTimestampUTC;
};

}  // namespace isle
