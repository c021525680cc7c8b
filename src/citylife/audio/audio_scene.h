// The run's audio object: the asset collections of sounds, music, materials, particle effects and
// currency looks, read from data/, and the audio manager with its music sources, one-shot source
// and shared-player template. Made by the first scene and kept across scene loads, so the music
// requests of every scene and the switches the model loader hands over reach one manager.
#pragma once

namespace engine {
class Scene;
}

namespace isle {

class AudioManager;

struct AudioScene {
  // Does nothing (and gives the one there) when an audio manager exists already.
  static AudioManager* Build(engine::Scene& scene);
};

}  // namespace isle
