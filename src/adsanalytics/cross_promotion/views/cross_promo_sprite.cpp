/*
 * Turns an ad's encoded picture into a sprite through the sprite library's renderer, returning an
 * empty sprite when any step has nothing to work with, so callers can assign the result
 * unconditionally.
 */
#include "src/adsanalytics/cross_promotion/views/cross_promo_sprite.h"

#include <cstdint>
#include <span>

#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "src/adsanalytics/cross_promotion/cross_promo_ads.h"

namespace isle::CrossPromotion {

engine::Sprite CrossPromoSprite(const CrossPromoAd& ad) {
  engine::Renderer* renderer = engine::SpriteLibrary::renderer();
  if (renderer == nullptr || !ad.IsValid()) return {};
  const std::string& bytes = ad.Picture();
  // The span only points into the ad's own bytes, so they must not be released during this call.
  std::shared_ptr<engine::Texture> texture = renderer->LoadTextureFromBytes(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), ad.CreativeName());
  if (texture == nullptr) return {};
  texture->SetFilterMode(engine::FilterMode::Bilinear);
  return engine::Sprite::Create(std::move(texture), {0.5f, 0.5f});
}

}  // namespace isle::CrossPromotion
