/*
 * Clears the sheet's frames before appending the new ones in order, so an empty list leaves the
 * sheet without sprites.
 */
#include "src/foundations/utilities/particle_system_extensions.h"

#include "engine/render/particle_system.h"

namespace isle {

void ParticleSystemExtensions::SetSprites(engine::ParticleSystem& system, const std::vector<engine::Sprite>& sprites) {
  auto& sheet = system.textureSheetAnimation;
  sheet.sprites.clear();
  for (const engine::Sprite& sprite : sprites) sheet.AddSprite(sprite);
}

}  // namespace isle
