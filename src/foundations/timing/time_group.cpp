/*
 * Computes a scaled time from the trusted clock on demand, with nothing to update per frame. The
 * reading is built from a base, a start and a speed; changing the speed folds the time so far into
 * the base and restarts from now. Serialize writes these three fields back.
 */
#include "src/foundations/timing/time_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"

namespace isle {

namespace {

// Truncated toward zero, held at the 64-bit limits; NaN gives 0.
std::int64_t ToTicks(double ticks) {
  if (std::isnan(ticks)) return 0;
  // The limit is 2^63, which a 64-bit integer cannot hold, so equality must be caught before the
  // cast.
  if (ticks >= 9.2233720368547758e18) return INT64_MAX;
  if (ticks <= -9.2233720368547758e18) return INT64_MIN;
  return static_cast<std::int64_t>(ticks);
}

}  // namespace

TimeGroup::TimeGroup(StorageDictionary storage, const AntiCheatDateTime& clock)
    : _storage(std::move(storage)),
      _clock(clock),
      _baseTime(_storage.Get<std::int64_t>(BaseTimeKey, 0)),
      _startTicks(_storage.Contains(StartTicksKey) ? _storage.Get<std::int64_t>(StartTicksKey, 0) : TrustedTicks()),
      _scale(_storage.Get<double>(ScaleKey, 1.0)) {
  if (!std::isfinite(_scale) || _scale < 1.0) {
    engine::Log::WarningFormat("Time group scale {0} is not a speed of one or more; using 1.", _scale);
    _scale = 1.0;
  }
}

std::int64_t TimeGroup::TrustedTicks() const { return _clock.UtcNow().Ticks(); }

double TimeGroup::GetTime() const {
  const std::int64_t now = TrustedTicks();
  std::int64_t elapsed = 0;
  // Ticks are subtracted as integers so that a late date keeps its precision.
  const double span = __builtin_sub_overflow(now, _startTicks, &elapsed)
                          ? static_cast<double>(now) - static_cast<double>(_startTicks)
                          : static_cast<double>(elapsed);
  // With 5 s in the base and 10 s elapsed at speed 2, this gives 2 * 10 + 5 = 25 s.
  return (_scale * span + static_cast<double>(_baseTime)) * 1e-7;
}

void TimeGroup::SetScale(double scale) {
  // Must come first, as GetTime still needs the old start and speed.
  _baseTime = ToTicks(GetTime() * 1e7);
  _startTicks = TrustedTicks();
  _scale = std::isnan(scale) ? 1.0 : std::max(1.0, scale);
}

StorageDictionary TimeGroup::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(BaseTimeKey, _baseTime);
  storage.Set(StartTicksKey, _startTicks);
  storage.Set(ScaleKey, _scale);
  return storage;
}

}  // namespace isle
