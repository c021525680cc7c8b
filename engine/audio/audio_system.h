// The sound of a run: opens SDL_mixer on SDL's audio device (falling back to SDL's dummy driver when
// there is none, so a headless run is silent but the same), loads clips from the data folder and
// hands the voices of every AudioSource to its sink. One exists at a time, owned by the
// application (or a test); sources without one keep time but make no sound.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_sink.h"

namespace engine {

class AudioClip;

class AudioSystem {
 public:
  // Without a sink the mixer plays the voices; with dummyDriver it plays them on SDL's dummy driver
  // (a headless run). Throws std::logic_error while another exists.
  explicit AudioSystem(std::unique_ptr<IAudioSink> sink = nullptr, bool dummyDriver = false);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* Current();

  // A WAV or OGG file by its data-folder path ("sounds/click_button.ogg"), read once and shared.
  // A missing or undecodable file is logged and gives null (and is not tried again).
  std::shared_ptr<const AudioClip> LoadClip(std::string_view path);

  IAudioSink& sink() { return *_sink; }
  // Whether SDL_mixer is open (on a real device or the dummy driver): clips have samples then.
  bool mixerOpen() const { return _mixerOpen; }
  const std::string& driver() const { return _driver; }

  AudioVoice NewVoice() { return ++_lastVoice; }

 private:
  bool OpenMixer(bool dummyDriver);

  bool _sdlAudio = false;
  bool _mixerOpen = false;
  std::string _driver;
  std::unique_ptr<IAudioSink> _sink;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
  AudioVoice _lastVoice = 0;
};

}  // namespace engine
