/*
 * Routes a clock type to one of three TimeGroups and reads or changes it there. The const
 * GetTimeGroup is the single place where types are mapped, and the other lookups go through it and
 * handle its null result. Saving gathers the groups' current state under their own keys.
 */
#include "src/foundations/timing/timing.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"

namespace isle {

Timing::Timing(StorageDictionary storage, const AntiCheatDateTime& clock)
    : _storage(std::move(storage)),
      _clock(clock),
      _unscaleTimeGroup(_storage.GetStorageDict(UnscaledGroupKey), clock),
      _animationTimeGroup(_storage.GetStorageDict(AnimationGroupKey), clock),
      _gameTimeGroup(_storage.GetStorageDict(GameGroupKey), clock) {}

engine::TimeSpan Timing::AnimationTimeSpan() const { return engine::TimeSpan::FromSeconds(AnimationTime()); }

// A present-day tick count exceeds the 2^53 up to which a double holds every integer, so the
// result is rounded by some microseconds.
double Timing::UtcNow() const { return static_cast<double>(_clock.UtcNow().Ticks()) * 1e-7; }

TimeGroup* Timing::GetTimeGroup(DeltaTimeType type) {
  // The const_cast is sound because this overload is only called on a non-const Timing.
  return const_cast<TimeGroup*>(static_cast<const Timing*>(this)->GetTimeGroup(type));
}

const TimeGroup* Timing::GetTimeGroup(DeltaTimeType type) const {
  switch (type) {
    case DeltaTimeType::Unscaled: return &_unscaleTimeGroup;
    case DeltaTimeType::Animation: return &_animationTimeGroup;
    case DeltaTimeType::Game: return &_gameTimeGroup;
  }
  engine::Log::ErrorFormat("Cannot get time group for {0}: {1}", "DeltaTimeType", static_cast<std::int32_t>(type));
  return nullptr;
}

double Timing::GetTime(DeltaTimeType type) const {
  const TimeGroup* group = GetTimeGroup(type);
  return group != nullptr ? group->GetTime() : 0.0;
}

double Timing::GetTimeScale(DeltaTimeType type) const {
  const TimeGroup* group = GetTimeGroup(type);
  return group != nullptr ? group->Scale() : 1.0;
}

void Timing::SetTimeScale(DeltaTimeType type, double scale) {
  // Checked before the lookup, so the group is left untouched.
  if (type == DeltaTimeType::Unscaled) {
    engine::Log::Error("Cannot change the timescale of the Unscaled time group.");
    return;
  }
  if (TimeGroup* group = GetTimeGroup(type)) group->SetScale(scale);
}

float Timing::GetDeltaTime(DeltaTimeType type) const {
  // Scales the engine's frame delta, not a difference of GetTime readings: at speed 2, a frame of
  // 0.02 s gives 0.04 s.
  return engine::Time::unscaledDeltaTime() * static_cast<float>(GetTimeScale(type));
}

StorageDictionary Timing::Serialize() const {
  StorageDictionary storage = _storage;
  // Base, start and speed live in each group's fields, so every branch is written anew from its
  // group.
  storage.Set(UnscaledGroupKey, _unscaleTimeGroup.Serialize());
  storage.Set(AnimationGroupKey, _animationTimeGroup.Serialize());
  storage.Set(GameGroupKey, _gameTimeGroup.Serialize());
  return storage;
}

}  // namespace isle
