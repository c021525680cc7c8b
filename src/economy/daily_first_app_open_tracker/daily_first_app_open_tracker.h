// Remembers when the player first opens the game on each UTC day, so that reminders can be set a
// little before the usual time. Building it records the start.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class DailyFirstAppOpenTrackerProperties;

class DailyFirstAppOpenTracker : public IStorable {
 public:
  static constexpr std::string_view StackKey = "Stack";

  // The clock must outlive the tracker.
  DailyFirstAppOpenTracker(StorageDictionary storage, const DailyFirstAppOpenTrackerProperties& properties,
                           const AntiCheatDateTime& clock);

  // Today's trusted UTC date at the mean (or median) time of day of the recorded openings; the
  // trusted now when nothing is recorded.
  engine::DateTime GetMeanDailyFirstAppOpenUTC() const;
  engine::DateTime GetMedianDailyFirstAppOpenUTC() const;

  const std::vector<engine::DateTime>& Stack() const { return _stack; }

  StorageDictionary Serialize() const override;

 private:
  void TrackDailyFirstOpen();
  engine::DateTime Today() const;

  StorageDictionary _storage;
  std::vector<engine::DateTime> _stack;
  const DailyFirstAppOpenTrackerProperties& _properties;
  const AntiCheatDateTime& _clock;
};

}  // namespace isle
