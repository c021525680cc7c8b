// A player of its own for one sound effect, made on first use: it replays the clip at a new
// volume, loops it with a pause between the starts, and stops. It follows the sound switch and
// the mute: a loop silenced by them resumes when they allow it again.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/citylife/audio/clip.h"
#include "src/citylife/audio/sfx_loop_settings.h"

namespace engine {
class AudioSource;
}

namespace isle {

class AudioPlayerSettings;

class SharedSfxPlayer : public engine::Component {
 public:
  ~SharedSfxPlayer() override;

  // Scene data, set by the template.
  void SetAudioSource(engine::AudioSource* source);
  engine::AudioSource* AudioSource() const { return _audioSource.get(); }

  void Initialize(AudioPlayerSettings* settings, Clip clip);
  // Listens to another switch source (the old one is about to go).
  void SetSettings(AudioPlayerSettings* settings);

  bool CanPlayAudio() const;
  void Play(float volumeScale);
  void Stop();
  void Pause();
  // Replaces the stored settings; a loop that runs keeps its period and volume until restarted.
  void PlayLooping(const ISfxLoopSettings& loopSettings);
  bool IsLooping() const { return _loopRunning; }

 protected:
  void OnDestroy() override;

 private:
  void TryStartLooping();
  void OnSettingsChanged();
  engine::Routine LoopRoutine(float period);

  engine::ObjectRef<engine::AudioSource> _audioSource;
  AudioPlayerSettings* _settings = nullptr;
  engine::EventHandle _handle = 0;
  std::unique_ptr<SfxLoopSettings> _loopSettings;
  engine::Coroutine _loopRoutine;
  bool _loopRunning = false;
};

}  // namespace isle
