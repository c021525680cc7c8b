/*
 * Records the first opening of each UTC day in a bounded list and derives a typical opening time
 * from it. Recording happens on construction; the mean and median then use the hours and minutes
 * of the entries and place the result on today's date. With no entries both fall back to the
 * current time.
 */
#include "src/economy/daily_first_app_open_tracker/daily_first_app_open_tracker.h"

#include <algorithm>
#include <utility>

#include "src/economy/daily_first_app_open_tracker/daily_first_app_open_tracker_properties.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"

namespace isle {

namespace {

// Hours and minutes only: seconds and dates of entries do not count.
double SecondsOfDay(const engine::DateTime& entry) { return entry.Hour() * 3600.0 + entry.Minute() * 60.0; }

}  // namespace

DailyFirstAppOpenTracker::DailyFirstAppOpenTracker(StorageDictionary storage,
                                                   const DailyFirstAppOpenTrackerProperties& properties,
                                                   const AntiCheatDateTime& clock)
    : _storage(std::move(storage)), _stack(_storage.GetDateTimes(StackKey)), _properties(properties), _clock(clock) {
  TrackDailyFirstOpen();
}

engine::DateTime DailyFirstAppOpenTracker::Today() const { return _clock.UtcNow().Date(); }

void DailyFirstAppOpenTracker::TrackDailyFirstOpen() {
  const engine::DateTime now = _clock.UtcNow();
  const engine::DateTime today = now.Date();
  // The whole list is searched, not just its last entry, so a clock moved back to a recorded day
  // adds no duplicate.
  if (std::any_of(_stack.begin(), _stack.end(), [&](const engine::DateTime& entry) { return entry.Date() == today; })) {
    return;
  }
  // Makes room for the new entry by dropping the oldest. With a size of 7 and 7 entries, 6 are
  // kept and the push brings back 7. The size must be at least 1, as the difference is cast to an
  // unsigned type.
  const auto keep = static_cast<std::size_t>(_properties.StackSize() - 1);
  if (_stack.size() > keep) _stack.erase(_stack.begin(), _stack.end() - static_cast<std::ptrdiff_t>(keep));
  _stack.push_back(now);
}

engine::DateTime DailyFirstAppOpenTracker::GetMeanDailyFirstAppOpenUTC() const {
  if (_stack.empty()) return _clock.UtcNow();
  double sum = 0;
  for (const engine::DateTime& entry : _stack) sum += SecondsOfDay(entry);
  // Entries at 08:00 and 10:00 give 09:00 today, which may lie before or after the present moment.
  return Today().AddSeconds(sum / static_cast<double>(_stack.size()));
}

engine::DateTime DailyFirstAppOpenTracker::GetMedianDailyFirstAppOpenUTC() const {
  if (_stack.empty()) return _clock.UtcNow();
  std::vector<double> times;
  for (const engine::DateTime& entry : _stack) times.push_back(SecondsOfDay(entry));
  std::sort(times.begin(), times.end());
  const std::size_t n = times.size();
  // Indices count from zero: 4 entries average positions 1 and 2, while 3 entries take position (3
  // + 1) / 2 - 1 = 1, the middle one.
  const double median = n % 2 == 0 ? (times[n / 2 - 1] + times[n / 2]) / 2 : times[(n + 1) / 2 - 1];
  return Today().AddSeconds(median);
}

StorageDictionary DailyFirstAppOpenTracker::Serialize() const {
  // Works on a copy, so other entries of the loaded storage are carried over and the member stays
  // as loaded.
  StorageDictionary storage = _storage;
  storage.SetDateTimes(StackKey, _stack);
  return storage;
}

}  // namespace isle
