// A sink that writes down what played, when and how loud, for tests. It can pass everything on
// to another sink as well.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_sink.h"

namespace engine {

class RecordingAudioSink final : public IAudioSink {
 public:
  enum class Kind { Start, Volume, Pause, Resume, Stop };
  struct Record {
    double time = 0;  // the loop's real time when it happened
    Kind kind = Kind::Start;
    AudioVoice voice = 0;
    std::string clip;
    float volume = 0;
    bool loop = false;
  };
  struct Sounding {
    AudioVoice voice = 0;
    std::string clip;
    float volume = 0;
    bool loop = false;
    double startedAt = 0;
  };

  // next: a sink that hears everything too, or null.
  explicit RecordingAudioSink(IAudioSink* next = nullptr) : _next(next) {}

  void Start(AudioVoice voice, const AudioClip& clip, float volume, bool loop) override;
  void SetVolume(AudioVoice voice, float volume) override;
  void Pause(AudioVoice voice) override;
  void Resume(AudioVoice voice) override;
  void Stop(AudioVoice voice) override;

  const std::vector<Record>& records() const { return _records; }
  // Voices started and not yet stopped nor paused, in the order they started.
  std::vector<Sounding> Playing() const;
  // The starts of a clip, in order.
  std::vector<Record> StartsOf(const std::string& clip) const;
  // The volume of the clip's voice that plays now; -1 when none does.
  float VolumeOf(const std::string& clip) const;
  void Clear() { _records.clear(); }

 private:
  struct Voice {
    Sounding sounding;
    bool paused = false;
  };
  void Add(Kind kind, AudioVoice voice, const std::string& clip, float volume, bool loop);

  IAudioSink* _next;
  std::vector<Record> _records;
  std::map<AudioVoice, Voice> _voices;
};

}  // namespace engine
