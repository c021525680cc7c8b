// Where sources send their sound: the mixer, or, in tests, a recording of what played. A voice is
// one play of one clip by one source; the sink hears of its start, volume changes, pauses and end.
#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

using AudioVoice = std::uint64_t;

class IAudioSink {
 public:
  virtual ~IAudioSink() = default;
  // volume 0..1; a looping voice plays until stopped, another ends when its source says so.
  virtual void Start(AudioVoice voice, const AudioClip& clip, float volume, bool loop) = 0;
  virtual void SetVolume(AudioVoice voice, float volume) = 0;
  virtual void Pause(AudioVoice voice) = 0;
  virtual void Resume(AudioVoice voice) = 0;
  virtual void Stop(AudioVoice voice) = 0;
};

}  // namespace engine
