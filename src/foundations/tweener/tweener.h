// Plays a timeline of tracks forward or in reverse, once or looping, optionally restarted on a
// wall-clock rhythm shared by every tweener of the same interval. A non-looping play that reaches
// its end leaves every track at its end (forward) or start (reverse) and then raises
// FinishedPlaying, whose handlers may start the tweener again.
//
// A tweener whose track, or the object a track drives, is destroyed while it plays stops at once
// and touches none of its tracks again.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/foundations/timing/delta_time_type.h"

namespace isle {

class TweenerTrackBase;

class Tweener : public engine::Component {
 public:
  // Scene data, set by the builder that makes the tweener.
  void SetPlayOnStart(bool playOnStart) { _playOnStart = playOnStart; }
  void SetSyncedLoop(bool syncedLoop, float syncInterval);
  void SetDeltaTimeType(DeltaTimeType type) { _deltaTimeType = type; }
  // Tracks in any order; they are sorted by delay.
  void SetTracks(std::vector<TweenerTrackBase*> tracks);
  void AddTrack(TweenerTrackBase* track);
  std::vector<TweenerTrackBase*> Tracks() const;

  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool SyncedLoop() const { return _syncedLoop; }
  float SyncInterval() const { return _syncInterval; }
  DeltaTimeType GetDeltaTimeType() const { return _deltaTimeType; }

  bool IsPlaying() const { return _isPlaying; }
  bool IsPaused() const { return _isPaused; }
  bool IsPlaybackReversed() const { return _isPlaybackReversed; }
  float AnimationTime() const { return _animationTime; }
  bool IsAtStart() const { return _isAtStart; }
  bool IsAtEnd() const { return _isAtEnd; }
  bool CanPlay() const { return _isAtStart || (_isPlaying && _isPlaybackReversed); }
  bool CanPlayReverse() const { return _isAtEnd || (_isPlaying && !_isPlaybackReversed); }
  // Seconds since the present play began, counted forward in either direction.
  float Time() const { return _time; }

  void Play();
  void PlayReverse();
  void PlayWithOffset(float offset);
  void PlayReverseWithOffset(float offset);
  void PlayFromStart();
  void PlayReverseFromEnd();
  void PlayIfStopped();
  void Stop();
  void StopIfPlaying();
  void Reset(bool resetToEnd);
  void StopAndReset(bool resetToEnd);
  void TogglePause();
  void UpdateTrackComponentValues();

  engine::Event<Tweener&> FinishedPlaying;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void PlayInternal(bool playReversed, float offset);
  float Offset(float offset) const;
  float LongestEndTime() const;
  void SortTracks();
  // False, after stopping, when a track or what it drives is gone.
  bool TracksAlive();
  void Sample(float time);
  void SampleTrack(TweenerTrackBase& track, float time);
  void SyncedPlay();
  float StepSeconds() const;

  bool _playOnStart = false;
  bool _loop = false;
  bool _syncedLoop = false;
  float _syncInterval = 0;
  DeltaTimeType _deltaTimeType = DeltaTimeType::Unscaled;
  std::vector<engine::ObjectRef<TweenerTrackBase>> _tracks;
  float _time = 0;

  bool _isPlaying = false;
  bool _isPaused = false;
  bool _isPlaybackReversed = false;
  float _animationTime = 0;
  bool _isAtStart = false;
  bool _isAtEnd = false;
  bool _awoken = false;
};

}  // namespace isle
