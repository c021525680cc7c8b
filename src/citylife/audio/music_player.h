// Plays one piece of music at a time over two or more sources: a new piece fades in on the next
// source while the old one fades out on its own. It follows the music switch and the mute.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/citylife/audio/music_clip.h"

namespace isle {

class AudioPlayerSettings;
class MusicAudioSource;

class MusicPlayer : public engine::Component {
 public:
  ~MusicPlayer() override;

  // Scene data, set by the builder.
  void SetMusicAudioSources(std::vector<MusicAudioSource*> sources);

  // Listens to this switch source from now on (it outlives its use here: the manager hands over a
  // new one before it lets the old one go).
  void Initialize(AudioPlayerSettings* settings);
  void PlayMusic(MusicClip musicClip);
  void StopMusic();
  void SetVolumeForDuration(float volume, float duration);

  MusicAudioSource* ActiveMusicAudioSource() const;

 private:
  void OnSettingsChanged();
  bool CanPlayMusic() const;

  std::vector<engine::ObjectRef<MusicAudioSource>> _musicAudioSources;
  AudioPlayerSettings* _settings = nullptr;
  engine::EventHandle _handle = 0;
  float _currentVolume = 1;
  int _activeMusicAudioSourceIndex = 0;
};

}  // namespace isle
