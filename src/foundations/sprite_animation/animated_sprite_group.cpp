/*
 * Keeps a sprite busy in a loop driven by its completion event: PickAnimation draws a definition
 * and a repeat count and calls Play, and OnAnimationCompleted counts down until it picks again. An
 * empty set, a missing sprite or a null asset ends a pick without starting anything.
 */
#include "src/foundations/sprite_animation/animated_sprite_group.h"

#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/sprite_animation/animated_sprite_base.h"
#include "src/foundations/sprite_animation/animated_sprite_definition.h"

namespace isle {

AnimatedSpriteGroup::~AnimatedSpriteGroup() { Unsubscribe(); }

IRandomProvider& AnimatedSpriteGroup::Random() { return korv_detail::ProviderOrDefault(_random); }

void AnimatedSpriteGroup::SetAnimatedSprite(AnimatedSpriteBase* sprite) {
  // Must precede the assignment, since Unsubscribe reaches the old sprite through _animatedSprite.
  Unsubscribe();
  _animatedSprite = sprite;
  Subscribe();
}

void AnimatedSpriteGroup::Subscribe() {
  // A handle of 0 means not subscribed. Awake may follow SetAnimatedSprite, and a second handler
  // would count each completion twice.
  if (AnimatedSpriteBase* sprite = _animatedSprite.get(); sprite != nullptr && _handle == 0) {
    _handle = sprite->AnimationCompletedEvent.Add([this](bool partial) { OnAnimationCompleted(partial); });
  }
}

void AnimatedSpriteGroup::Unsubscribe() {
  if (AnimatedSpriteBase* sprite = _animatedSprite.get(); sprite != nullptr && _handle != 0) {
    sprite->AnimationCompletedEvent.Remove(_handle);
  }
  // Cleared even when the sprite is gone, or Subscribe would refuse the next one.
  _handle = 0;
}

void AnimatedSpriteGroup::Awake() { Subscribe(); }

void AnimatedSpriteGroup::Start() { PickAnimation(); }

void AnimatedSpriteGroup::OnDestroy() { Unsubscribe(); }

void AnimatedSpriteGroup::SetAnimationDefinitions(Assets assets) {
  _animatedSpriteDefinitionAssets = std::move(assets);
  PickAnimation();
}

void AnimatedSpriteGroup::PickAnimation() {
  if (_animatedSpriteDefinitionAssets.empty()) return;
  AnimatedSpriteBase* sprite = _animatedSprite.get();
  if (sprite == nullptr) return;
  const int count = static_cast<int>(_animatedSpriteDefinitionAssets.size());
  _currentAnimationIndex = Random().Range(0, count);
  const auto& asset = _animatedSpriteDefinitionAssets[static_cast<std::size_t>(_currentAnimationIndex)];
  if (asset == nullptr) return;
  // Set before Play, so the count is ready for the new animation's first completion.
  _repeatCount = asset->GetAnimatedSpriteDefinition().GetRandomRepeatCount(Random());
  sprite->Play(*asset);
}

void AnimatedSpriteGroup::OnAnimationCompleted(bool partial) {
  if (partial) return;
  // A count of 3 picks again after the third full completion; 0 and 1 both do so after the first.
  if (--_repeatCount <= 0) PickAnimation();
}

}  // namespace isle
