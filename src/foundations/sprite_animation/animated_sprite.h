// The three things an animated sprite shows on: a sprite renderer, an interface image (enabled
// exactly while the frame is a sprite) and an interface particle renderer (its particle sprite).
#pragma once

#include "engine/core/object_ref.h"
#include "src/foundations/sprite_animation/animated_sprite_base.h"

namespace engine {
class Image;
class SpriteRenderer;
class UIParticleRenderer;
}  // namespace engine

namespace isle {

class AnimatedSprite : public AnimatedSpriteBase {
 public:
  engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer.get(); }
  void SetSpriteRenderer(engine::SpriteRenderer* renderer);

 protected:
  void SetHidden(bool hidden) override;
  void UpdateSprite(const engine::Sprite& sprite) override;
  bool HasTarget() const override { return _spriteRenderer.get() != nullptr; }

 private:
  engine::ObjectRef<engine::SpriteRenderer> _spriteRenderer;
};

class AnimatedSpriteImage : public AnimatedSpriteBase {
 public:
  engine::Image* Image() const { return _image.get(); }
  void SetImage(engine::Image* image);

 protected:
  void SetHidden(bool hidden) override;
  void UpdateSprite(const engine::Sprite& sprite) override;
  bool HasTarget() const override { return _image.get() != nullptr; }

 private:
  engine::ObjectRef<engine::Image> _image;
};

class AnimatedSpriteUIParticle : public AnimatedSpriteBase {
 public:
  engine::UIParticleRenderer* UIParticleRenderer() const { return _uiParticleRenderer.get(); }
  void SetUIParticleRenderer(engine::UIParticleRenderer* renderer);

 protected:
  void SetHidden(bool hidden) override;
  void UpdateSprite(const engine::Sprite& sprite) override;
  bool HasTarget() const override { return _uiParticleRenderer.get() != nullptr; }

 private:
  engine::ObjectRef<engine::UIParticleRenderer> _uiParticleRenderer;
};

}  // namespace isle
