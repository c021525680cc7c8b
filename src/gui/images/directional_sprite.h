// Pictures of something seen from several headings (a walker, a car, a boat): one entry per equal
// sector of the circle, each with its frames for the main renderer and the child renderers, and a
// mirror flag so one drawing serves two headings.
#pragma once

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "src/foundations/sprite_animation/animated_sprite.h"
#include "src/foundations/sprite_animation/animated_sprite_definition.h"

namespace isle {

class DirectionalSprite {
 public:
  DirectionalSprite() = default;
  DirectionalSprite(isle::AnimatedSpriteDefinition definition,
                    std::vector<isle::AnimatedSpriteDefinition> childDefinitions, bool flipped)
      : _animatedSpriteDefinition(std::move(definition)),
        _childAnimatedSpriteDefinitions(std::move(childDefinitions)),
        _flipped(flipped) {}

  const isle::AnimatedSpriteDefinition& AnimatedSpriteDefinition() const { return _animatedSpriteDefinition; }
  const std::vector<isle::AnimatedSpriteDefinition>& ChildAnimatedSpriteDefinitions() const {
    return _childAnimatedSpriteDefinitions;
  }
  bool IsFlipped() const { return _flipped; }

  // Shows this heading on a grid object's renderers: the main one animates when there is more than
  // one frame (else shows the first), mirrored when flipped; child renderer i gets child frames i.
  // TGroup gives MainRenderer() and ChildRenderers(), whose parts give SpriteRenderer(),
  // AnimatedSprite() and SetSprites(frames).
  template <class TGroup>
  void ApplyTo(TGroup& group) const;

 private:
  isle::AnimatedSpriteDefinition _animatedSpriteDefinition;
  std::vector<isle::AnimatedSpriteDefinition> _childAnimatedSpriteDefinitions;
  bool _flipped = false;
};

class DirectionalSprites {
 public:
  DirectionalSprites() = default;
  explicit DirectionalSprites(std::vector<DirectionalSprite> directionalSprites)
      : _directionalSprites(std::move(directionalSprites)) {}

  const std::vector<DirectionalSprite>& Sprites() const { return _directionalSprites; }

  // The entry whose sector holds the heading (degrees, any value: it is wrapped into 0..360, and
  // 360 is sector 0 again). An empty set gives an entry without frames.
  const DirectionalSprite& GetDirectionalSprite(float angle) const;

 private:
  std::vector<DirectionalSprite> _directionalSprites;
};

template <class TGroup>
void DirectionalSprite::ApplyTo(TGroup& group) const {
  if (auto* main = group.MainRenderer()) {
    const std::vector<engine::Sprite>& frames = _animatedSpriteDefinition.Sprites();
    isle::AnimatedSprite* animation = main->AnimatedSprite();
    engine::SpriteRenderer* renderer = main->SpriteRenderer();
    if (frames.size() > 1 && animation != nullptr) {
      animation->SetEnabled(true);
      animation->Play(_animatedSpriteDefinition);
    } else {
      if (animation != nullptr) animation->SetEnabled(false);
      if (renderer != nullptr) renderer->SetSprite(frames.empty() ? engine::Sprite() : frames.front());
    }
    if (renderer != nullptr) {
      engine::Transform* transform = renderer->transform();
      engine::Vector3 scale = transform->localScale();
      scale.x = _flipped ? -std::fabs(scale.x) : std::fabs(scale.x);
      transform->SetLocalScale(scale);
    }
  }
  const auto& children = group.ChildRenderers();
  for (std::size_t i = 0; i < children.size() && i < _childAnimatedSpriteDefinitions.size(); ++i) {
    if (children[i] != nullptr) children[i]->SetSprites(_childAnimatedSpriteDefinitions[i].Sprites());
  }
}

}  // namespace isle
