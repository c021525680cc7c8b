/*
 * Keeps two views of the same calls: a log of records that only grows until it is cleared, and a
 * map of the voices that are started and not yet stopped. Each call updates the map, appends a
 * record and then goes to the next sink, if there is one. Calls for a voice that is not in the map
 * are neither recorded nor passed on. The queries read the map for the present state and the log
 * for past starts.
 */
#include "engine/audio/recording_audio_sink.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"

namespace engine {

void RecordingAudioSink::Add(Kind kind, AudioVoice voice, const std::string& clip, float volume, bool loop) {
  _records.push_back({Time::frameRealtime(), kind, voice, clip, volume, loop});
}

void RecordingAudioSink::Start(AudioVoice voice, const AudioClip& clip, float volume, bool loop) {
  // Replaces any entry under the same id, and the voice begins unpaused.
  _voices[voice] = {{voice, clip.name(), volume, loop, Time::frameRealtime()}, false};
  Add(Kind::Start, voice, clip.name(), volume, loop);
  if (_next != nullptr) _next->Start(voice, clip, volume, loop);
}

void RecordingAudioSink::SetVolume(AudioVoice voice, float volume) {
  const auto it = _voices.find(voice);
  if (it == _voices.end()) return;
  // The comparison is exact, and a repeated volume is kept from the next sink too.
  if (it->second.sounding.volume == volume) return;  // a fade that stands still says nothing new
  it->second.sounding.volume = volume;
  Add(Kind::Volume, voice, it->second.sounding.clip, volume, it->second.sounding.loop);
  if (_next != nullptr) _next->SetVolume(voice, volume);
}

void RecordingAudioSink::Pause(AudioVoice voice) {
  const auto it = _voices.find(voice);
  if (it == _voices.end()) return;
  it->second.paused = true;
  Add(Kind::Pause, voice, it->second.sounding.clip, it->second.sounding.volume, it->second.sounding.loop);
  if (_next != nullptr) _next->Pause(voice);
}

void RecordingAudioSink::Resume(AudioVoice voice) {
  const auto it = _voices.find(voice);
  if (it == _voices.end()) return;
  it->second.paused = false;
  Add(Kind::Resume, voice, it->second.sounding.clip, it->second.sounding.volume, it->second.sounding.loop);
  if (_next != nullptr) _next->Resume(voice);
}

void RecordingAudioSink::Stop(AudioVoice voice) {
  const auto it = _voices.find(voice);
  if (it == _voices.end()) return;
  // Recorded before the erase, because the clip name and volume are read from the entry that goes
  // away.
  Add(Kind::Stop, voice, it->second.sounding.clip, it->second.sounding.volume, it->second.sounding.loop);
  _voices.erase(it);
  if (_next != nullptr) _next->Stop(voice);
}

std::vector<RecordingAudioSink::Sounding> RecordingAudioSink::Playing() const {
  std::vector<Sounding> playing;
  for (const auto& [id, voice] : _voices) {
    if (!voice.paused) playing.push_back(voice.sounding);
  }
  return playing;  // voice ids grow, so the map's order is the start order
}

std::vector<RecordingAudioSink::Record> RecordingAudioSink::StartsOf(const std::string& clip) const {
  std::vector<Record> starts;
  for (const Record& record : _records) {
    if (record.kind == Kind::Start && record.clip == clip) starts.push_back(record);
  }
  return starts;
}

float RecordingAudioSink::VolumeOf(const std::string& clip) const {
  float volume = -1;
  for (const auto& [id, voice] : _voices) {
    // With several unpaused voices on one clip the last match wins, which is the highest voice id.
    if (!voice.paused && voice.sounding.clip == clip) volume = voice.sounding.volume;
  }
  return volume;
}

}  // namespace engine
