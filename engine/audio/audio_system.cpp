/*
 * Starts SDL audio and the mixer, chooses the sink that voices go to, and decodes clip files into
 * a cache. The constructor tries the normal driver, then the dummy one, and if the mixer still
 * does not open it carries on with a sink that does nothing, so sink() has an object to return. It
 * registers itself as the current system last; the destructor unregisters first and then takes
 * things down in the reverse of their dependencies.
 */
#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_audio_sink.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

namespace {

AudioSystem*& CurrentSystem() {
  static AudioSystem* current = nullptr;
  return current;
}

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<IAudioSink> sink, bool dummyDriver) {
  // Checked before anything is opened, because the destructor does not run for an object whose
  // constructor throws.
  if (CurrentSystem() != nullptr) throw std::logic_error("Only one AudioSystem may exist at a time.");
  // The mixer opens even when a sink is passed in, since LoadClip needs it to decode.
  _mixerOpen = OpenMixer(dummyDriver);
  _sink = std::move(sink);
  if (_sink == nullptr) {
    if (_mixerOpen) {
      _sink = std::make_unique<MixerAudioSink>();
    } else {
      // Nothing to play on: voices go nowhere.
      struct Silent final : IAudioSink {
        void Start(AudioVoice, const AudioClip&, float, bool) override {}
        void SetVolume(AudioVoice, float) override {}
        void Pause(AudioVoice) override {}
        void Resume(AudioVoice) override {}
        void Stop(AudioVoice) override {}
      };
      _sink = std::make_unique<Silent>();
    }
  }
  CurrentSystem() = this;
}

AudioSystem::~AudioSystem() {
  // Sources that end their voices from here on find no system and leave the sink alone.
  CurrentSystem() = nullptr;
  _sink.reset();
  _clips.clear();  // chunks go before the mixer does
  if (_mixerOpen) {
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (_sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem* AudioSystem::Current() { return CurrentSystem(); }

bool AudioSystem::OpenMixer(bool dummyDriver) {
  // SDL reads this hint when audio starts, so it has to be set before the call below.
  if (dummyDriver) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: SDL audio does not start (") + SDL_GetError() + "); trying the dummy driver.");
    if (SDL_AudioInit("dummy") != 0) {
      Log::Error(std::string("Audio: no audio at all: ") + SDL_GetError());
      return false;
    }
  }
  // Set before the mixer is tried, so the destructor shuts SDL audio down even if the mixer fails
  // to open.
  _sdlAudio = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, 1024) != 0) {
    Log::Warning(std::string("Audio: the device does not open (") + Mix_GetError() + "); using the dummy driver.");
    SDL_AudioQuit();
    if (SDL_AudioInit("dummy") != 0 || Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, 1024) != 0) {
      Log::Error(std::string("Audio: the mixer does not open: ") + Mix_GetError());
      return false;
    }
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  _driver = driver != nullptr ? driver : "";
  return true;
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(std::string_view path) {
  // A stored null counts as found, so a path that failed once gives null again without another
  // read or log message.
  if (const auto it = _clips.find(path); it != _clips.end()) return it->second;
  std::shared_ptr<const AudioClip> clip;
  const std::optional<std::vector<std::uint8_t>> bytes = Resources::LoadBytes(path);
  if (!bytes) {
    // Resources has logged why.
  } else if (!_mixerOpen) {
    Log::Error("Audio: '" + std::string(path) + "' cannot be decoded without the mixer.");
  } else if (bytes->size() > static_cast<std::size_t>(INT32_MAX)) {
    Log::Error("Audio: '" + std::string(path) + "' is too large.");
  } else {
    // The stream reads straight from bytes without copying, so bytes must outlive it.
    SDL_RWops* ops = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // Closed here: the mixer leaks the stream of a file it cannot tell the kind of.
    Mix_Chunk* chunk = ops != nullptr ? Mix_LoadWAV_RW(ops, 0) : nullptr;
    if (ops != nullptr) SDL_RWclose(ops);
    if (chunk == nullptr) {
      Log::Error("Audio: '" + std::string(path) + "' does not decode: " + Mix_GetError());
    } else {
      int frequency = 0;
      Uint16 format = 0;
      int channels = 0;
      Mix_QuerySpec(&frequency, &format, &channels);
      // The chunk is already in the mixer's output format, so its size gives the length. With
      // 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes, and 88200 bytes at 44100 Hz last 0.5 s.
      const int bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
      const float length = bytesPerFrame > 0 && frequency > 0
                               ? static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame * frequency)
                               : 0;
      std::string name(path);
      // The folder goes first, so a dot in a folder name is not taken for the extension:
      // "sounds/click_button.ogg" becomes "click_button".
      if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
      if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
      clip = std::make_shared<const AudioClip>(name, chunk, length);
    }
  }
  _clips.emplace(std::string(path), clip);
  return clip;
}

}  // namespace engine
