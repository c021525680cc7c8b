// A component that plays a frame animation on something that shows a sprite: a sprite renderer,
// an interface image or an interface particle renderer. It owns a SpriteAnimator, advances it every
// frame while playing (on the timing view's clock of its delta-time type) and shows the chosen
// frame. Synced loops restart together with every sprite of the same interval, on real time.
//
// What it shows on is held weakly: once that is gone the sprite stops playing and leaves it alone.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "src/foundations/sprite_animation/animation_mode.h"
#include "src/foundations/timing/delta_time_type.h"

namespace isle {

class AnimatedSpriteDefinition;
class AnimatedSpriteDefinitionAsset;
class BuildingAnimationDefinition;
class SpriteAnimator;

class AnimatedSpriteBase : public engine::Component {
 public:
  AnimatedSpriteBase();
  ~AnimatedSpriteBase() override;

  float FPS() const { return _framesPerSecond; }
  const std::vector<engine::Sprite>& Sprites() const { return _sprites; }
  bool PlayOnStart() const { return _playOnStart; }
  AnimationMode GetAnimationMode() const { return _animationMode; }
  float WaitAtEndSeconds() const { return _waitAtEndSeconds; }
  bool HideWhenPaused() const { return _hideWhenPaused; }
  float SyncInterval() const { return _syncInterval; }
  bool IsPlaying() const { return _isPlaying; }
  const SpriteAnimator& Animator() const { return *_spriteAnimator; }

  // Scene data, set by the builder that makes the sprite (each rebuilds the animator).
  void SetPlayOnStart(bool playOnStart) { _playOnStart = playOnStart; }
  void SetHideWhenPaused(bool hide);
  void SetAnimationMode(AnimationMode mode);
  void SetWaitAtEndSeconds(float seconds);
  void SetSyncInterval(float seconds) { _syncInterval = seconds; }
  void SetDeltaTimeType(DeltaTimeType type) { _deltaTimeType = type; }

  void Play();
  void Play(const AnimatedSpriteDefinition& definition);
  void Play(const AnimatedSpriteDefinitionAsset& asset);
  void PlayFromStart();
  void Pause();
  void Stop();
  void StopAndReset();
  void SetFPS(float framesPerSecond);
  void ReplaceSprites(std::vector<engine::Sprite> sprites, std::optional<float> framesPerSecond = std::nullopt);
  // Takes the definition's animation without starting it.
  void Copy(const BuildingAnimationDefinition& definition);
  void Copy(const AnimatedSpriteBase& other);

  engine::Event<bool> AnimationCompletedEvent;

 protected:
  virtual void SetHidden(bool hidden) = 0;
  virtual void UpdateSprite(const engine::Sprite& sprite) = 0;
  // Whether what it shows on exists.
  virtual bool HasTarget() const = 0;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  // show: display the current frame (not while constructing: the kind is not made yet).
  void CreateSpriteAnimator(bool show = true);
  void Animate(float step);
  void OnAnimationCompleted(bool partial);
  void SyncedPlay();
  void ScheduleSyncedPlay(float delay);

  float _framesPerSecond = 12;
  std::vector<engine::Sprite> _sprites;
  bool _playOnStart = true;
  bool _hideWhenPaused = false;
  AnimationMode _animationMode = AnimationMode::Loop;
  float _waitAtEndSeconds = 0;
  float _syncInterval = 0;
  DeltaTimeType _deltaTimeType = DeltaTimeType::Unscaled;
  // Shared so that a completion handler that rebuilds it does not free the one still stepping.
  std::shared_ptr<SpriteAnimator> _spriteAnimator;
  engine::EventHandle _completedHandle = 0;
  bool _canPlayOnStart = true;
  bool _isPlaying = false;
};

}  // namespace isle
