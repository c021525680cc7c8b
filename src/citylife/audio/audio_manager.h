// The scene's one audio object, reached through static operations by every feature: sound
// effects, the music requests of the scenes (the request of the highest scene plays), the music
// dips under jingles, and the music and sound switches with the mutes during advertisements.
// Without an instance every operation does nothing.
#pragma once

#include <map>
#include <memory>

#include "engine/core/object_ref.h"
#include "src/citylife/audio/audio_types.h"
#include "src/citylife/audio/clip.h"
#include "src/citylife/audio/music_clip.h"
#include "src/foundations/geometry/static_component.h"

namespace isle {

class AudioPlayerSettings;
class MusicPlayer;
class Settings;
class SharedSfxPlayer;
class SoundEffectPlayer;

class AudioManager : public StaticComponent<AudioManager> {
 public:
  AudioManager();
  ~AudioManager() override;

  // Scene data, set by the builder; they take the present switch source at once.
  void SetPlayers(SoundEffectPlayer* soundEffectPlayer, MusicPlayer* musicPlayer);

  // The switches from the game's settings, or from the player prefs without them. The model
  // loader calls this when it has made a model (and without settings when it could not).
  static void Initialize(Settings* settings);

  static void PlayClip(Clip clip, float volumeScale = 1, float delay = 0);
  static void PlayClipWithLowerMusicVolume(Clip clip, float volumeScale, float musicVolumeScale);
  static void Mute(AudioTypeFlags audioTypeFlags);
  static void Unmute();
  static void RequestPlayMusic(MusicScene scene, MusicClip musicClip);
  static void RemoveRequestMusic(MusicScene scene);
  static SharedSfxPlayer* GetOrCreateSharedAudioSource(Clip clip);
  static void StopSharedAudioSource(Clip clip);

  // Null before Initialize.
  AudioPlayerSettings* CurrentSettings() const { return _audioPlayerSettings.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InitializeInstance(Settings* settings);
  void PlayTopRequest();

  engine::ObjectRef<SoundEffectPlayer> _soundEffectPlayer;
  engine::ObjectRef<MusicPlayer> _musicPlayer;
  std::unique_ptr<AudioPlayerSettings> _audioPlayerSettings;
  std::map<MusicScene, MusicClip> _requests;
};

}  // namespace isle
