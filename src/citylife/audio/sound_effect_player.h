// Plays the sound effects: one-shots (overlapping, optionally delayed) on its own source, and the
// shared players of the clips that need one, made from its template on first use.
#pragma once

#include <functional>
#include <map>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/citylife/audio/clip.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace isle {

class AudioPlayerSettings;
class SharedSfxPlayer;

class SoundEffectPlayer : public engine::Component {
 public:
  // Builds one shared player under the given parent.
  using SharedPlayerTemplate = std::function<SharedSfxPlayer*(engine::Transform* parent)>;

  ~SoundEffectPlayer() override;

  // Scene data, set by the builder.
  void SetSfxAudioSource(engine::AudioSource* source);
  void SetSharedSfxPlayerPrefab(SharedPlayerTemplate prefab) { _sharedSfxPlayerPrefab = std::move(prefab); }

  // The switch source for one-shots and for every shared player, those made already included.
  void Initialize(AudioPlayerSettings* settings);

  void PlayClip(Clip clip, float volumeScale, float delay);
  SharedSfxPlayer* CreateSharedSfxPlayer(Clip clip);
  void StopSharedSfxPlayer(Clip clip);

 private:
  bool SfxEnabled() const;
  bool CanPlayNow() const;
  engine::Routine PlayClipRoutine(Clip clip, float volumeScale, float delay);

  engine::ObjectRef<engine::AudioSource> _sfxAudioSource;
  SharedPlayerTemplate _sharedSfxPlayerPrefab;
  AudioPlayerSettings* _settings = nullptr;
  std::map<Clip, engine::ObjectRef<SharedSfxPlayer>> _sharedSfxPlayers;
};

}  // namespace isle
