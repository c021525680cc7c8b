// One persistent clock: seconds that run with the trusted clock, at a speed of one or more. The
// reading is a pure function of the trusted clock and the saved fields, so it keeps running while
// the game is closed.
#pragma once

#include <cstdint>
#include <string_view>

#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;

class TimeGroup : public IStorable {
 public:
  static constexpr std::string_view BaseTimeKey = "BaseTime";
  static constexpr std::string_view StartTicksKey = "StartTicks";
  static constexpr std::string_view ScaleKey = "Scale";

  // A branch that was never saved starts at 0 now. The clock must outlive the group.
  TimeGroup(StorageDictionary storage, const AntiCheatDateTime& clock);

  // Seconds: (Scale × (now − StartTicks) + BaseTime) in ticks of 100 ns.
  double GetTime() const;
  // Freezes the reading, then runs on from it at the new speed; below 1 gives 1.
  void SetScale(double scale);

  // Ticks of 100 ns.
  std::int64_t BaseTime() const { return _baseTime; }
  void SetBaseTime(std::int64_t baseTime) { _baseTime = baseTime; }
  // Trusted-clock UTC ticks from which the clock runs at Scale.
  std::int64_t StartTicks() const { return _startTicks; }
  void SetStartTicks(std::int64_t startTicks) { _startTicks = startTicks; }
  double Scale() const { return _scale; }

  StorageDictionary Serialize() const override;

 private:
  std::int64_t TrustedTicks() const;

  StorageDictionary _storage;
  const AntiCheatDateTime& _clock;
  std::int64_t _baseTime;
  std::int64_t _startTicks;
  double _scale;
};

}  // namespace isle
