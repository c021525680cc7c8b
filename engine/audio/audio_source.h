// Plays clips at its object: one clip at a time with Play (again from the start on every Play,
// looping or once), and any number of overlapping one-shots with PlayOneShot. Audio runs in real
// time: the frame's unscaled time moves it on, whatever the time scale. Disabling the source or
// deactivating its object stops it.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_sink.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
  // Stops what the source plays.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  float volume() const { return _volume; }
  // Clamped to 0..1; NaN is refused.
  void SetVolume(float volume);
  bool loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool mute() const { return _mute; }
  void SetMute(bool mute);
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }

  bool isPlaying() const { return _voice != 0 && !_paused; }
  // Seconds into the clip.
  float time() const { return _time; }

  // Nothing without a clip.
  void Play();
  void Stop();
  // Keeps the place; UnPause goes on from it.
  void Pause();
  void UnPause();
  // At volume × volumeScale, over whatever else plays.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct OneShot {
    AudioVoice voice;
    float remaining;
    float volumeScale;
    std::shared_ptr<const AudioClip> clip;
  };
  float Loudness() const { return _mute ? 0 : _volume; }
  void End();
  static IAudioSink* Sink();

  std::shared_ptr<const AudioClip> _clip;
  float _volume = 1;
  bool _loop = false;
  bool _mute = false;
  bool _playOnAwake = true;
  AudioVoice _voice = 0;
  bool _paused = false;
  float _time = 0;
  std::vector<OneShot> _oneShots;
};

}  // namespace engine
