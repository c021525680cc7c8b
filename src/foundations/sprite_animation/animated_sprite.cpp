/*
 * Passes the frames and the hidden flag from AnimatedSpriteBase on to one engine object per class.
 * The base tests HasTarget before it calls these overrides, so they use their reference without a
 * null test of their own.
 */
#include "src/foundations/sprite_animation/animated_sprite.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/ui_particle_renderer.h"
#include "engine/ui/image.h"

namespace isle {

void AnimatedSprite::SetSpriteRenderer(engine::SpriteRenderer* renderer) { _spriteRenderer = renderer; }
void AnimatedSpriteImage::SetImage(engine::Image* image) { _image = image; }
void AnimatedSpriteUIParticle::SetUIParticleRenderer(engine::UIParticleRenderer* renderer) {
  _uiParticleRenderer = renderer;
}

void AnimatedSprite::SetHidden(bool hidden) { _spriteRenderer->SetEnabled(!hidden); }
void AnimatedSprite::UpdateSprite(const engine::Sprite& sprite) { _spriteRenderer->SetSprite(sprite); }

void AnimatedSpriteImage::SetHidden(bool hidden) { _image->SetEnabled(!hidden); }
void AnimatedSpriteImage::UpdateSprite(const engine::Sprite& sprite) {
  _image->SetSprite(sprite);
  // Set anew with each frame: a frame without a sprite turns the image off, and the next real one
  // turns it on again.
  _image->SetEnabled(static_cast<bool>(sprite));
}

void AnimatedSpriteUIParticle::SetHidden(bool hidden) { _uiParticleRenderer->SetEnabled(!hidden); }
void AnimatedSpriteUIParticle::UpdateSprite(const engine::Sprite& sprite) {
  _uiParticleRenderer->SetParticleSprite(sprite);
}

}  // namespace isle
