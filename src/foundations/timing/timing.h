// The game's three persistent clocks: Unscaled, Animation and Game, each a TimeGroup in its own
// branch of the "Timing" branch. Timed processes read the game clock, animations and camera moves the
// animation clock. Owned by Game.
#pragma once

#include <string_view>

#include "engine/base/time_span.h"
#include "src/foundations/timing/delta_time_type.h"
#include "src/foundations/timing/time_group.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;

class Timing : public IStorable {
 public:
  static constexpr std::string_view UnscaledGroupKey = "UnscaledGroup";
  static constexpr std::string_view AnimationGroupKey = "AnimationGroup";
  static constexpr std::string_view GameGroupKey = "GameGroup";

  // storage: the "Timing" branch; the groups' branches are made when missing. The clock must
  // outlive the timing.
  Timing(StorageDictionary storage, const AntiCheatDateTime& clock);

  double UnscaledGameTime() const { return _unscaleTimeGroup.GetTime(); }
  double AnimationTime() const { return _animationTimeGroup.GetTime(); }
  double GameTime() const { return _gameTimeGroup.GetTime(); }
  engine::TimeSpan AnimationTimeSpan() const;

  // The trusted clock's UTC now in seconds since the start of year 1.
  double UtcNow() const;
  const AntiCheatDateTime& TrustedClock() const { return _clock; }

  // Null, with an error logged, for a value that is not one of the three.
  TimeGroup* GetTimeGroup(DeltaTimeType type);
  const TimeGroup* GetTimeGroup(DeltaTimeType type) const;
  // 0 for a value that is not one of the three.
  double GetTime(DeltaTimeType type) const;
  // 1 for a value that is not one of the three.
  double GetTimeScale(DeltaTimeType type) const;
  // The unscaled clock keeps its speed.
  void SetTimeScale(DeltaTimeType type, double scale);
  // This frame's unscaled delta in seconds at the group's speed.
  float GetDeltaTime(DeltaTimeType type) const;

  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  const AntiCheatDateTime& _clock;
  TimeGroup _unscaleTimeGroup;
  TimeGroup _animationTimeGroup;
  TimeGroup _gameTimeGroup;
};

}  // namespace isle
