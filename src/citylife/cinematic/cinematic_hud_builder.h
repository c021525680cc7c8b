// Builds the cinematic bars of a scene: an overlay canvas with a bar along the top and one along the
// bottom that slide in from beyond the screen's edges, their texts and a dimming background.
#pragma once

namespace engine {
class Scene;
}

namespace isle {

class CinematicHUD;

struct CinematicHUDBuilder {
  static CinematicHUD* Build(engine::Scene& scene);
};

}  // namespace isle
