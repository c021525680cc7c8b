/*
 * Gives each started voice an SDL_mixer channel and keeps the unused channel numbers on a stack.
 * Start takes a number from the stack and records it once playback has begun; Stop halts the
 * channel, puts its number back and drops the record. The calls in between look the voice up and
 * do nothing for one without a channel.
 */
#include "engine/audio/mixer_audio_sink.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

int MixerVolume(float volume) {
  // std::clamp lets NaN through and lround has no defined result for it, so it becomes silence, as
  // does infinity; 0.5 gives 64 of 128.
  if (!std::isfinite(volume)) return 0;
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioSink::MixerAudioSink() {
  _allocated = Mix_AllocateChannels(kFirstChannels);
  for (int channel = _allocated - 1; channel >= 0; --channel) _free.push_back(channel);
}

MixerAudioSink::~MixerAudioSink() { Mix_HaltChannel(-1); }

int MixerAudioSink::TakeChannel() {
  if (_free.empty() && _allocated < kMostChannels) {
    // The pool grows only when it runs dry: 32, 64, 128, then 256.
    const int more = std::min(_allocated * 2, kMostChannels);
    const int before = _allocated;
    _allocated = Mix_AllocateChannels(more);
    for (int channel = _allocated - 1; channel >= before; --channel) _free.push_back(channel);
  }
  if (_free.empty()) return -1;
  const int channel = _free.back();
  _free.pop_back();
  return channel;
}

int MixerAudioSink::ChannelOf(AudioVoice voice) const {
  const auto it = _channels.find(voice);
  // SDL_mixer reads channel -1 as all channels, so callers must test for it before passing the
  // result on.
  return it == _channels.end() ? -1 : it->second;
}

void MixerAudioSink::Start(AudioVoice voice, const AudioClip& clip, float volume, bool loop) {
  if (!clip.hasSamples()) return;
  const int channel = TakeChannel();
  if (channel < 0) {
    Log::Warning("Audio: every channel is busy; '" + clip.name() + "' is not played.");
    return;
  }
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, clip.chunk(), loop ? -1 : 0) < 0) {
    Log::Warning("Audio: '" + clip.name() + "' cannot play: " + Mix_GetError());
    // The voice has no entry in _channels yet, so later calls for it do nothing.
    _free.push_back(channel);
    return;
  }
  _channels[voice] = channel;
}

void MixerAudioSink::SetVolume(AudioVoice voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioSink::Pause(AudioVoice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void MixerAudioSink::Resume(AudioVoice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void MixerAudioSink::Stop(AudioVoice voice) {
  const auto it = _channels.find(voice);
  if (it == _channels.end()) return;
  Mix_HaltChannel(it->second);
  _free.push_back(it->second);
  _channels.erase(it);
}

}  // namespace engine
