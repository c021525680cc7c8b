// Plays voices on SDL_mixer's channels. A channel belongs to its voice until the voice is stopped,
// so a channel that fell silent is never taken by another voice under the first one's name.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/audio/audio_sink.h"

namespace engine {

class MixerAudioSink final : public IAudioSink {
 public:
  // The mixer is open (AudioSystem opens it).
  MixerAudioSink();
  ~MixerAudioSink() override;

  void Start(AudioVoice voice, const AudioClip& clip, float volume, bool loop) override;
  void SetVolume(AudioVoice voice, float volume) override;
  void Pause(AudioVoice voice) override;
  void Resume(AudioVoice voice) override;
  void Stop(AudioVoice voice) override;

 private:
  int TakeChannel();
  int ChannelOf(AudioVoice voice) const;

  std::unordered_map<AudioVoice, int> _channels;
  std::vector<int> _free;
  int _allocated = 0;
};

}  // namespace engine
