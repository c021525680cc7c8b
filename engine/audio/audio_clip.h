// A sound: decoded samples in the mixer's format, or, for a clip made without a file, only a name
// and a length (it plays silently, but sources and recordings treat it like any other).
#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
 public:
  // A clip of that length with no samples.
  AudioClip(std::string name, float length);
  // Takes the chunk; length is its duration in seconds.
  AudioClip(std::string name, Mix_Chunk* chunk, float length);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return _name; }
  // Seconds.
  float length() const { return _length; }
  bool hasSamples() const { return _chunk != nullptr; }
  Mix_Chunk* chunk() const { return _chunk; }

 private:
  std::string _name;
  Mix_Chunk* _chunk = nullptr;
  float _length = 0;
};

}  // namespace engine
