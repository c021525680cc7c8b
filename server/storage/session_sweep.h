// When a storage sweeps expired sessions out of its table. Sweeping is a write and lookups are many,
// so a lookup refuses an expired session by itself and only owes the sweep. The owed sweep is made
// before anything could tell the difference, that is, before a session is added or removed and
// before a lookup whose clock is behind it (a session once expired stays refused), besides once
// every kSweepSeconds by the lookups' clock so the table does not grow.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <mutex>

namespace isle::server {

class SessionSweep {
 public:
  static constexpr std::int64_t kSweepSeconds = 60;

  // Notes a lookup's clock, and when a sweep is due makes it with `lock` held: `sweep(upTo)` deletes
  // every session that expires at or before `upTo`.
  template <class Lock, class Sweep>
  void NoteLookup(std::int64_t nowSeconds, Lock& lock, Sweep&& sweep) {
    std::int64_t owed = _owedUpTo.load();
    while (owed < nowSeconds && !_owedUpTo.compare_exchange_weak(owed, nowSeconds)) {
    }
    const auto due = [&] { return nowSeconds < _owedUpTo.load() || nowSeconds - _sweptAt.load() >= kSweepSeconds; };
    if (!due()) return;
    std::lock_guard guard(lock);
    if (!due()) return;  // another lookup swept meanwhile
    SweepOwed(sweep);
    _sweptAt = nowSeconds;
  }

  // Makes the owed sweep, if any; before a session is added or removed.
  template <class Sweep>
  void SweepOwed(Sweep&& sweep) {
    std::int64_t upTo = _owedUpTo.load();
    if (upTo == kNothingOwed) return;
    // Still owed while it runs, so a lookup behind it meanwhile sweeps (or waits) rather than read
    // what it has not deleted yet; a throw leaves it owed.
    sweep(upTo);
    _owedUpTo.compare_exchange_strong(upTo, kNothingOwed);  // a later clock noted meanwhile stays owed
    _sweptAt = upTo;
  }

 private:
  static constexpr std::int64_t kNothingOwed = std::numeric_limits<std::int64_t>::min();
  // Far enough back that the first lookup sweeps, near enough that subtracting it cannot overflow.
  static constexpr std::int64_t kNeverSwept = std::numeric_limits<std::int64_t>::min() / 2;

  // The latest lookup clock whose sweep is still owed, and the clock of the last sweep.
  std::atomic<std::int64_t> _owedUpTo = kNothingOwed;
  std::atomic<std::int64_t> _sweptAt = kNeverSwept;
};

}  // namespace isle::server
