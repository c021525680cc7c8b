/*
 * Runs one clock, _time, that counts up in both directions; a reverse play reads the timeline at
 * _animationTime - _time. PlayInternal resets the tracks and takes a first sample at once, then
 * Update advances the clock and samples each frame. Every sample first asks TracksAlive, which can
 * end the play, so callers check _isPlaying again afterwards. A play that ends without looping
 * goes through Reset and then fires FinishedPlaying. Synced tweeners are started by OnEnable and
 * restarted by SyncedPlay, which books its own next call.
 */
#include "src/foundations/tweener/tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "src/foundations/geometry/scene_object_extensions.h"
#include "src/foundations/scheduling/action.h"
#include "src/foundations/scheduling/action_invoker.h"
#include "src/foundations/timing/timing_view.h"
#include "src/foundations/tweener/tweener_track_base.h"

namespace isle {

void Tweener::SetSyncedLoop(bool syncedLoop, float syncInterval) {
  _syncedLoop = syncedLoop;
  _syncInterval = syncInterval;
}

void Tweener::SetTracks(std::vector<TweenerTrackBase*> tracks) {
  _tracks.clear();
  for (TweenerTrackBase* track : tracks) _tracks.emplace_back(track);
  // Before Awake the tracks are only collected; Awake sorts them once. Later changes have to sort
  // here.
  if (_awoken) SortTracks();
}

void Tweener::AddTrack(TweenerTrackBase* track) {
  _tracks.emplace_back(track);
  if (_awoken) SortTracks();
}

std::vector<TweenerTrackBase*> Tweener::Tracks() const {
  std::vector<TweenerTrackBase*> tracks;
  for (const auto& track : _tracks) tracks.push_back(track.get());
  return tracks;
}

// Order matters where two tracks drive one property: the track with the larger delay is sampled
// later, so its value stands. Empty references go last, so the comparison never reads a delay
// through null.
void Tweener::SortTracks() {
  std::sort(_tracks.begin(), _tracks.end(), [](const auto& a, const auto& b) {
    const TweenerTrackBase* x = a.get();
    const TweenerTrackBase* y = b.get();
    if (x == nullptr || y == nullptr) return x != nullptr;
    return x->Delay() < y->Delay();
  });
  _animationTime = LongestEndTime();
}

// Gives 0 without tracks, so an empty tweener that doesn't loop finishes in its first Update.
float Tweener::LongestEndTime() const {
  float longest = 0;
  for (const auto& ref : _tracks) {
    if (const TweenerTrackBase* track = ref.get()) longest = std::max(longest, track->EndTime());
  }
  return longest;
}

void Tweener::Awake() {
  _awoken = true;
  SortTracks();
}

// Warns only if a play was cut short; a stopped tweener is refused silently.
bool Tweener::TracksAlive() {
  for (const auto& ref : _tracks) {
    const TweenerTrackBase* track = ref.get();
    if (track != nullptr && track->IsTargetAlive()) continue;
    if (_isPlaying) {
      engine::Log::Warning("Tweener '" + SceneObjectExtensions::GetHierarchyName(gameObject()) +
                           "' stopped: a track or what it drives is gone.");
    }
    _isPlaying = false;
    return false;
  }
  return true;
}

// Maps timeline time to the track's own progress: with delay 1 and duration 2, time 2 gives u =
// 0.5. The first sample past the delay prepares the start value, so it sees what earlier tracks
// have just written.
void Tweener::SampleTrack(TweenerTrackBase& track, float time) {
  if (time >= track.Delay()) {
    if (!track._initialized) {
      track.ResetComponentValue();
      track._initialized = true;
    }
    // A track of no duration is at its end once its delay has come.
    float u = track.Duration() > 0 ? (time - track.Delay()) / track.Duration() : 1;
    switch (track.Curve().postWrapMode()) {
      case engine::WrapMode::PingPong: {
        // Folds progress into a there-and-back path of period 2: u = 1.25 gives r = 1.25 and then
        // 0.75.
        const float r = std::clamp(u - 2 * std::floor(u / 2), 0.0f, 2.0f);
        u = 1 - std::fabs(r - 1);
        break;
      }
      case engine::WrapMode::Loop:
        // Progress above 1 goes to the curve as it is.
        break;
      default:
        // Holds a finished track at its end while longer tracks still run.
        u = std::clamp(u, 0.0f, 1.0f);
        break;
    }
    track.UpdateComponentValue(track.Curve().Evaluate(u));
  } else if (_isPlaybackReversed) {
    // In reverse a track not yet reached sits at its start: the raw 0, not the curve's value there.
    track.UpdateComponentValue(0);
  }
}

void Tweener::Sample(float time) {
  if (!TracksAlive()) return;
  // Dereferencing without a check relies on TracksAlive having just passed.
  for (const auto& ref : _tracks) SampleTrack(*ref.get(), time);
}

void Tweener::PlayInternal(bool playReversed, float offset) {
  if (_isPlaying) {
    engine::Log::Warning("Tweener '" + SceneObjectExtensions::GetHierarchyName(gameObject()) +
                         "' is already playing.");
    return;
  }
  _isAtStart = false;
  _isAtEnd = false;
  _isPlaybackReversed = playReversed;
  _isPlaying = true;
  _isPaused = false;
  _time = offset;
  // Measured again, as delays or durations may have changed since the last sort.
  _animationTime = LongestEndTime();
  if (!TracksAlive()) return;
  // Backwards, so the track with the smallest delay resets last and has the final word on a shared
  // property.
  for (auto it = _tracks.rbegin(); it != _tracks.rend(); ++it) it->get()->ResetTrack();
  Sample(_isPlaybackReversed ? _animationTime - _time : _time);
}

// Looping: the remainder by the length, keeping the offset's sign; otherwise within 0 to the length.
float Tweener::Offset(float offset) const {
  const float length = LongestEndTime();
  // NaN would pass through the clamp and infinity has no remainder, so both start at 0.
  if (!std::isfinite(offset)) return 0;
  // With length 3, an offset of 7 gives 1 when looping and 3 when not.
  if (_loop) return length > 0 ? std::fmod(offset, length) : 0;
  return std::clamp(offset, 0.0f, length);
}

void Tweener::Play() { PlayInternal(false, 0); }
void Tweener::PlayReverse() { PlayInternal(true, 0); }
void Tweener::PlayWithOffset(float offset) { PlayInternal(false, Offset(offset)); }
void Tweener::PlayReverseWithOffset(float offset) { PlayInternal(true, Offset(offset)); }

void Tweener::PlayFromStart() {
  StopAndReset(false);
  Play();
}

void Tweener::PlayReverseFromEnd() {
  StopAndReset(true);
  PlayReverse();
}

void Tweener::PlayIfStopped() {
  if (!_isPlaying) Play();
}

void Tweener::Stop() {
  if (!_isPlaying) {
    engine::Log::Warning("Tweener isn't playing.");
    return;
  }
  _isPlaying = false;
}

void Tweener::StopIfPlaying() {
  if (_isPlaying) Stop();
}

// Resets to the start first even when the end is wanted; the sample at full length then moves
// every track to its end.
void Tweener::Reset(bool resetToEnd) {
  if (_isPlaying) {
    engine::Log::Warning("Can't reset while playing.");
    return;
  }
  if (!TracksAlive()) return;
  for (auto it = _tracks.rbegin(); it != _tracks.rend(); ++it) it->get()->ResetTrack();
  if (resetToEnd) Sample(LongestEndTime());
  _isAtStart = !resetToEnd;
  _isAtEnd = resetToEnd;
}

void Tweener::StopAndReset(bool resetToEnd) {
  if (_isPlaying) Stop();
  Reset(resetToEnd);
}

void Tweener::TogglePause() { _isPaused = !_isPaused; }

void Tweener::UpdateTrackComponentValues() { Sample(_isPlaybackReversed ? _animationTime - _time : _time); }

float Tweener::StepSeconds() const {
  if (TimingView::IsAvailable()) return TimingView::Instance()->GetDeltaTime(_deltaTimeType);
  return engine::Time::deltaTime();
}

void Tweener::Update() {
  if (!_isPlaying || _isPaused) return;
  if (_time >= _animationTime && _loop) {
    // The end was sampled in the frame before, so it is seen before the restart. Any overshoot
    // past the end is dropped.
    _time = 0;
    Sample(_isPlaybackReversed ? _animationTime : 0);
    if (!_isPlaying) return;
  }
  _time += StepSeconds();
  Sample(_isPlaybackReversed ? _animationTime - _time : _time);
  if (!_isPlaying) return;  // a track's target went
  if (_time >= _animationTime && !_loop) {
    // Everything about this play is settled before the handlers run, so a handler that plays
    // again starts a play of its own that nothing here touches afterwards.
    _isPlaying = false;
    // Reset refuses while _isPlaying is set, so the flag has to be cleared first.
    Reset(!_isPlaybackReversed);
    FinishedPlaying.Fire(*this);
  }
}

void Tweener::Start() {
  if (_playOnStart && !_syncedLoop && !_isPlaying) Play();
}

void Tweener::OnEnable() {
  if (!_syncedLoop || !_playOnStart) return;
  if (!(_syncInterval > 0) || !std::isfinite(_syncInterval)) {
    engine::Log::Error("Tweener '" + SceneObjectExtensions::GetHierarchyName(gameObject()) +
                       "' has a synced loop without a positive interval.");
    return;
  }
  // At 7.5 s with an interval of 2 the phase is 1.5, so the play joins there and restarts in 0.5
  // s.
  const float phase = std::fmod(engine::Time::unscaledTime(), _syncInterval);
  PlayWithOffset(phase);
  ActionInvoker::Invoke(*this, Action::Bind<&Tweener::SyncedPlay>(*this), _syncInterval - phase, true);
}

void Tweener::SyncedPlay() {
  StopAndReset(false);
  Play();
  // Measured afresh on each restart, so a late call doesn't add up: 0.1 s late books the next one
  // in 1.9 s.
  const float phase = std::fmod(engine::Time::unscaledTime(), _syncInterval);
  ActionInvoker::Invoke(*this, Action::Bind<&Tweener::SyncedPlay>(*this), _syncInterval - phase, true);
}

void Tweener::OnDisable() {
  if (!_syncedLoop) return;
  StopAndReset(false);
  ActionInvoker::CancelInvoke(*this, Action::Bind<&Tweener::SyncedPlay>(*this));
}

}  // namespace isle
