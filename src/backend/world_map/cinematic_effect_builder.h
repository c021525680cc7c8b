// Builds the transition cover of a scene: its own camera over a canvas far from the world, the cloud
// that grows over the screen, the loading text and the two airplanes with their flights.
#pragma once

namespace engine {
class Scene;
}

namespace isle {

class CinematicEffect;

struct CinematicEffectBuilder {
  // Where the cover's camera looks, apart from everything else in the scene.
  static constexpr float OriginY = -30000;
  static CinematicEffect* Build(engine::Scene& scene);
};

}  // namespace isle
