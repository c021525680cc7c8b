// The damaged-data scene: one window in the language selection's look that says the game cannot
// start, that the save is kept, and what could not be read.
#pragma once

namespace engine {
class Scene;
}

namespace isle {

void BuildDamagedDataScene(engine::Scene& scene);

}  // namespace isle
