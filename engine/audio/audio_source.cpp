/*
 * Keeps the playing state of one main voice and a list of one-shots, and tells the current
 * AudioSystem's sink about each change. A _voice of 0 means that nothing plays. The source does
 * its own timekeeping: Update adds the unscaled frame time and ends voices whose clip has run out.
 * The sink is looked up anew for each use, because a source may live without an AudioSystem.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/base/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

IAudioSink* AudioSource::Sink() {
  AudioSystem* system = AudioSystem::Current();
  return system != nullptr ? &system->sink() : nullptr;
}

AudioSource::~AudioSource() {
  End();
  if (IAudioSink* sink = Sink()) {
    for (const OneShot& shot : _oneShots) sink->Stop(shot.voice);
  }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == _clip) return;
  // The old voice stops while the source still holds its clip, because the sink was handed only a
  // reference to it.
  End();
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  if (std::isnan(volume)) {
    Log::Error(Format("AudioSource on '{0}': volume NaN is refused.", name()));
    return;
  }
  _volume = std::clamp(volume, 0.0f, 1.0f);
  IAudioSink* sink = Sink();
  if (sink != nullptr && _voice != 0) sink->SetVolume(_voice, Loudness());
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  IAudioSink* sink = Sink();
  if (sink == nullptr) return;
  if (_voice != 0) sink->SetVolume(_voice, Loudness());
  // Each one-shot keeps its own scale, so one of scale 0.5 at volume 0.5 goes to 0 when muted and
  // back to 0.25 afterwards.
  for (const OneShot& shot : _oneShots) sink->SetVolume(shot.voice, Loudness() * shot.volumeScale);
}

void AudioSource::End() {
  if (_voice != 0) {
    if (IAudioSink* sink = Sink()) sink->Stop(_voice);
  }
  _voice = 0;
  _paused = false;
  _time = 0;
}

void AudioSource::Play() {
  if (_clip == nullptr) return;
  End();
  AudioSystem* system = AudioSystem::Current();
  // Without a system the voice is a non-zero placeholder, so isPlaying and the clock in Update
  // still work.
  _voice = system != nullptr ? system->NewVoice() : ~AudioVoice{0};
  if (system != nullptr) system->sink().Start(_voice, *_clip, Loudness(), _loop);
}

void AudioSource::Stop() { End(); }

void AudioSource::Pause() {
  if (_voice == 0 || _paused) return;
  _paused = true;
  if (IAudioSink* sink = Sink()) sink->Pause(_voice);
}

void AudioSource::UnPause() {
  if (_voice == 0 || !_paused) return;
  _paused = false;
  if (IAudioSink* sink = Sink()) sink->Resume(_voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (clip == nullptr) return;
  if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0;
  AudioSystem* system = AudioSystem::Current();
  if (system == nullptr) return;
  const AudioVoice voice = system->NewVoice();
  system->sink().Start(voice, *clip, Loudness() * volumeScale, false);
  // Braced initialisers are evaluated left to right, so the length is read before the clip is
  // moved away.
  _oneShots.push_back({voice, clip->length(), volumeScale, std::move(clip)});
}

void AudioSource::OnEnable() {
  if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
  End();
  if (IAudioSink* sink = Sink()) {
    for (const OneShot& shot : _oneShots) sink->Stop(shot.voice);
  }
  _oneShots.clear();
}

void AudioSource::Update() {
  const float step = Time::unscaledDeltaTime();
  if (!_oneShots.empty()) {
    IAudioSink* sink = Sink();
    std::erase_if(_oneShots, [&](OneShot& shot) {
      shot.remaining -= step;
      if (shot.remaining > 0) return false;
      if (sink != nullptr) sink->Stop(shot.voice);
      return true;
    });
  }
  if (_voice == 0 || _paused || _clip == nullptr) return;
  _time += step;
  const float length = _clip->length();
  // A clip without length ends at its first update, or keeps playing if it loops; returning here
  // also keeps fmod from dividing by 0.
  if (length <= 0) {
    if (!_loop) End();
    return;
  }
  if (_time >= length) {
    if (_loop) {
      // The remainder carries over, even past several rounds: 1.2 s into a 0.5 s clip becomes 0.2
      // s.
      _time = std::fmod(_time, length);
    } else {
      End();
    }
  }
}

}  // namespace engine
