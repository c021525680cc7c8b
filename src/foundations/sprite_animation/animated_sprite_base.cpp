/*
 * Plays a frame animation by handing its settings to a SpriteAnimator, which is rebuilt when one
 * of those settings changes. Update passes the elapsed time to Animate, which steps the animator
 * and gives its current sprite to the subclass. Completion returns through the animator's event to
 * OnAnimationCompleted, so outside handlers can run in the middle of Animate. Synced loops are
 * started by OnEnable and by SyncedPlay, which schedules its own next call.
 */
#include "src/foundations/sprite_animation/animated_sprite_base.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "src/builder/building_renderer/building_animation_definition.h"
#include "src/foundations/geometry/scene_object_extensions.h"
#include "src/foundations/scheduling/action.h"
#include "src/foundations/scheduling/action_invoker.h"
#include "src/foundations/sprite_animation/animated_sprite_definition.h"
#include "src/foundations/sprite_animation/sprite_animator.h"
#include "src/foundations/timing/timing_view.h"

namespace isle {

// The animator exists from here on, so the other methods use it without a null test.
AnimatedSpriteBase::AnimatedSpriteBase() { CreateSpriteAnimator(false); }

AnimatedSpriteBase::~AnimatedSpriteBase() {
  // The handler captures this, so it must not stay on an animator that something else still holds.
  if (_spriteAnimator != nullptr) _spriteAnimator->AnimationCompletedEvent.Remove(_completedHandle);
}

void AnimatedSpriteBase::SetHideWhenPaused(bool hide) {
  _hideWhenPaused = hide;
  CreateSpriteAnimator();
}

void AnimatedSpriteBase::SetAnimationMode(AnimationMode mode) {
  _animationMode = mode;
  CreateSpriteAnimator();
}

void AnimatedSpriteBase::SetWaitAtEndSeconds(float seconds) {
  _waitAtEndSeconds = seconds;
  CreateSpriteAnimator();
}

// Builds the animator from the current fields, so callers assign all of them first. The old
// handler goes before its handle is overwritten; otherwise it could no longer be removed, and an
// old animator still stepping would report here.
void AnimatedSpriteBase::CreateSpriteAnimator(bool show) {
  std::shared_ptr<SpriteAnimator> previous = _spriteAnimator;
  if (previous != nullptr) previous->AnimationCompletedEvent.Remove(_completedHandle);
  _spriteAnimator =
      std::make_shared<SpriteAnimator>(_sprites, _framesPerSecond, _animationMode, _waitAtEndSeconds, _hideWhenPaused);
  _spriteAnimator->TryCopyTiming(previous.get());
  _completedHandle = _spriteAnimator->AnimationCompletedEvent.Add([this](bool partial) { OnAnimationCompleted(partial); });
  // A step of 0 adds no time. With no sprites the target keeps its picture.
  if (show && !_sprites.empty()) Animate(0);
}

void AnimatedSpriteBase::Animate(float step) {
  const std::shared_ptr<SpriteAnimator> animator = _spriteAnimator;
  if (!HasTarget()) {
    // Nothing to show on (yet, or any more): no frame is written.
    if (_isPlaying) {
      engine::Log::Warning("Animated sprite '" + SceneObjectExtensions::GetHierarchyName(gameObject()) +
                           "' stopped: what it shows on is gone.");
    }
    // Cleared after the test above, so each start without a target warns once and Update then
    // stays idle.
    _isPlaying = false;
    return;
  }
  animator->Update(step);
  // After a rebuild with sprites, the nested Animate(0) has already shown the new animator's
  // frame; writing the old one's would cover it.
  if (animator != _spriteAnimator || !HasTarget()) return;  // rebuilt or emptied by a completion handler
  UpdateSprite(animator->CurrentSprite());
}

void AnimatedSpriteBase::OnAnimationCompleted(bool partial) {
  // Pausing comes before the event, because a handler may call Play, as AnimatedSpriteGroup does,
  // and a later Pause would stop what it had just started.
  if (_animationMode == AnimationMode::Single || _animationMode == AnimationMode::SyncedLoop) Pause();
  AnimationCompletedEvent.Fire(partial);
}

// Continues from the animator's present time, with no reset. The frame is written before the
// target is unhidden, so the previous picture does not show first.
void AnimatedSpriteBase::Play() {
  _isPlaying = true;
  Animate(0);
  if (HasTarget()) SetHidden(false);
}

void AnimatedSpriteBase::Play(const AnimatedSpriteDefinition& definition) {
  _framesPerSecond = definition.FPS();
  _animationMode = definition.GetAnimationMode();
  _waitAtEndSeconds = definition.WaitAtEndSeconds();
  _sprites = definition.Sprites();
  _hideWhenPaused = definition.HideWhenPaused();
  CreateSpriteAnimator();
  Play();
}

void AnimatedSpriteBase::Play(const AnimatedSpriteDefinitionAsset& asset) { Play(asset.GetAnimatedSpriteDefinition()); }

void AnimatedSpriteBase::PlayFromStart() {
  Stop();
  Animate(0);
  Play();
}

void AnimatedSpriteBase::Pause() {
  // Nothing sets this back to true, so a sprite paused before Start is not started by it.
  _canPlayOnStart = false;
  _isPlaying = false;
  // With _hideWhenPaused false this also unhides the target. A disabled component leaves the
  // target as it is.
  if (enabled() && HasTarget()) SetHidden(_hideWhenPaused);
}

// Resets the time but does not redraw; StopAndReset adds the Animate(0) that shows the result.
void AnimatedSpriteBase::Stop() {
  Pause();
  _spriteAnimator->Reset();
}

void AnimatedSpriteBase::StopAndReset() {
  Stop();
  Animate(0);
}

void AnimatedSpriteBase::SetFPS(float framesPerSecond) {
  _framesPerSecond = framesPerSecond;
  CreateSpriteAnimator();
}

void AnimatedSpriteBase::ReplaceSprites(std::vector<engine::Sprite> sprites, std::optional<float> framesPerSecond) {
  if (framesPerSecond) _framesPerSecond = *framesPerSecond;
  _sprites = std::move(sprites);
  CreateSpriteAnimator();
}

void AnimatedSpriteBase::Copy(const BuildingAnimationDefinition& definition) {
  _framesPerSecond = definition.FPS();
  _animationMode = definition.GetAnimationMode();
  _waitAtEndSeconds = definition.WaitAtEndSeconds();
  _hideWhenPaused = definition.HideWhenPaused();
  _sprites = definition.Sprites();
  CreateSpriteAnimator();
}

// Play state, play-on-start, sync interval and delta-time type stay this sprite's own.
void AnimatedSpriteBase::Copy(const AnimatedSpriteBase& other) {
  _framesPerSecond = other._framesPerSecond;
  _animationMode = other._animationMode;
  _waitAtEndSeconds = other._waitAtEndSeconds;
  _sprites = other._sprites;
  _hideWhenPaused = other._hideWhenPaused;
  CreateSpriteAnimator();
}

void AnimatedSpriteBase::Awake() {
  // What the builder set before waking shows now.
  if (!_sprites.empty()) Animate(0);
}

void AnimatedSpriteBase::Start() {
  // Synced loops are left to OnEnable, which puts them in phase with the clock.
  if (!_playOnStart || !_canPlayOnStart || _animationMode == AnimationMode::SyncedLoop) return;
  _isPlaying = true;
  Animate(0);
  if (HasTarget()) SetHidden(false);
}

void AnimatedSpriteBase::ScheduleSyncedPlay(float delay) {
  ActionInvoker::Invoke(*this, Action::Bind<&AnimatedSpriteBase::SyncedPlay>(*this), delay, true);
}

void AnimatedSpriteBase::OnEnable() {
  if (_animationMode != AnimationMode::SyncedLoop || !_playOnStart) return;
  // Written as a negated comparison so that NaN fails too; fmod below needs a positive, finite
  // interval.
  if (!(_syncInterval > 0) || !std::isfinite(_syncInterval)) {
    engine::Log::Error("Animated sprite '" + SceneObjectExtensions::GetHierarchyName(gameObject()) +
                       "' has a synced loop without a positive interval.");
    return;
  }
  // Joins a run already under way. With interval 5 and 12 frames at 12 per second, time 10.4 gives
  // phase 0.4, inside the 1-second run: play begins there and the next start is 4.6 seconds off.
  // At 12.5 the phase is 2.5, so it waits 2.5 seconds.
  const float phase = std::fmod(engine::Time::unscaledTime(), _syncInterval);
  if (phase < static_cast<float>(_sprites.size()) / _framesPerSecond) {
    _spriteAnimator->SetAnimationTime(phase);
    _isPlaying = true;
  }
  ScheduleSyncedPlay(_syncInterval - phase);
}

void AnimatedSpriteBase::SyncedPlay() {
  _spriteAnimator->Reset();
  _isPlaying = true;
  Animate(0);
  if (HasTarget()) SetHidden(false);
  // Measured from the clock again so that lateness does not add up: a call at 15.02 with interval
  // 5 waits 4.98.
  ScheduleSyncedPlay(_syncInterval - std::fmod(engine::Time::unscaledTime(), _syncInterval));
}

void AnimatedSpriteBase::OnDisable() {
  if (_animationMode != AnimationMode::SyncedLoop) return;
  _isPlaying = false;
  _spriteAnimator->Reset();
  Animate(0);
  // Uses the same binding as ScheduleSyncedPlay; the next OnEnable schedules a fresh call.
  ActionInvoker::CancelInvoke(*this, Action::Bind<&AnimatedSpriteBase::SyncedPlay>(*this));
}

void AnimatedSpriteBase::Update() {
  if (!_isPlaying) return;
  // Without a TimingView the engine's delta time is used and _deltaTimeType has no effect.
  const float step = TimingView::IsAvailable() ? TimingView::Instance()->GetDeltaTime(_deltaTimeType)
                                               : engine::Time::deltaTime();
  Animate(step);
}

}  // namespace isle
