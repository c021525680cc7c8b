// One source the music plays on. It fades in and out as a small state machine (stopped, fading
// in, playing, fading out) and can dip its volume for a while under a jingle.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/citylife/audio/music_clip.h"

namespace engine {
class AudioSource;
}

namespace isle {

class MusicAudioSource : public engine::Component {
 public:
  static constexpr float FadeTime = 1.5f;
  enum class State { Stopped = 0, FadeIn = 1, Playing = 2, FadeOut = 3 };

  // Scene data, set by the builder.
  void SetAudioSource(engine::AudioSource* source);
  engine::AudioSource* AudioSource() const { return _audioSource.get(); }

  isle::MusicClip MusicClip() const { return _musicClip; }
  // Its sound is the clip's piece from the music collection (none for None).
  void SetMusicClip(isle::MusicClip clip);
  State CurrentState() const { return _currentState; }

  void FadeIn(float toVolume, float duration);
  void FadeOut(float duration);
  void SetVolumeForDuration(float volume, float duration);
  // The same source, or one that plays the same sound.
  bool Equals(const MusicAudioSource* other) const;

 private:
  void StopFade();
  void SetVolume(float volume);
  engine::Routine Fade(float from, float to, float duration);
  engine::Routine FadeInRoutine(float toVolume, float duration);
  engine::Routine FadeOutRoutine(float duration);
  engine::Routine DipRoutine(float volume, float duration);

  engine::ObjectRef<engine::AudioSource> _audioSource;
  State _currentState = State::Stopped;
  isle::MusicClip _musicClip = isle::MusicClip::None;
  engine::Coroutine _fadeRoutine;
};

}  // namespace isle
