/*
 * Holds a clip's name, length and optional mixer chunk, which is freed with the clip; a silent
 * clip's length becomes 0 unless finite and positive.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float length)
    : _name(std::move(name)), _length(std::isfinite(length) && length > 0 ? length : 0) {}

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float length)
    : _name(std::move(name)), _chunk(chunk), _length(length) {}

AudioClip::~AudioClip() {
  if (_chunk != nullptr) Mix_FreeChunk(_chunk);
}

}  // namespace engine
