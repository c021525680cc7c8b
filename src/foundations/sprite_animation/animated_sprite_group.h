// Plays a random definition from a set on an animated sprite a random number of times, then picks
// again (possibly the same one). Draws come from its random provider: the engine's shared one
// unless another is given.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace isle {

class AnimatedSpriteBase;
class AnimatedSpriteDefinitionAsset;
class IRandomProvider;

class AnimatedSpriteGroup : public engine::Component {
 public:
  using Assets = std::vector<std::shared_ptr<const AnimatedSpriteDefinitionAsset>>;

  ~AnimatedSpriteGroup() override;

  // Scene data, set by the builder.
  void SetAnimatedSprite(AnimatedSpriteBase* sprite);
  void SetRandomProvider(IRandomProvider* random) { _random = random; }

  const Assets& AnimatedSpriteDefinitionAssets() const { return _animatedSpriteDefinitionAssets; }
  // Replaces the set and picks at once.
  void SetAnimationDefinitions(Assets assets);
  int CurrentAnimationIndex() const { return _currentAnimationIndex; }
  int RepeatCount() const { return _repeatCount; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void PickAnimation();
  void OnAnimationCompleted(bool partial);
  IRandomProvider& Random();

  engine::ObjectRef<AnimatedSpriteBase> _animatedSprite;
  engine::EventHandle _handle = 0;
  Assets _animatedSpriteDefinitionAssets;
  int _currentAnimationIndex = -1;
  int _repeatCount = 0;
  IRandomProvider* _random = nullptr;
};

}  // namespace isle
