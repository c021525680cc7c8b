// Giving a particle system the frames of its texture sheet.
#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace engine {
class ParticleSystem;
}

namespace isle {

struct ParticleSystemExtensions {
  // Replaces the system's texture-sheet sprites with these, in order.
  static void SetSprites(engine::ParticleSystem& system, const std::vector<engine::Sprite>& sprites);
};

}  // namespace isle
