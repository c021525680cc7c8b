// A small synthesiser for the game's sounds: tones with glides and envelopes, bells, filtered
// noise, echoes, and an Ogg Vorbis writer. Mono at 22050 Hz; everything is deterministic, so the
// same program writes the same files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 22050;

struct Sound {
  std::vector<float> samples;
  float seconds() const { return static_cast<float>(samples.size()) / kRate; }
};

// A generator of its own, so that no library's distribution changes what is drawn.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : _state(seed * 2654435761u + 1) {}
  float Next();  // -1 .. 1
  float Unit();  // 0 .. 1
 private:
  std::uint32_t _state;
};

enum class Wave { Sine, Triangle, Square, Saw };

struct Tone {
  float from = 440;     // Hz at the start
  float to = 440;       // Hz at the end (an exponential glide)
  float duration = 0.2f;
  Wave wave = Wave::Sine;
  float attack = 0.004f;   // seconds
  float decay = 0;         // seconds for the level to fall to a third; 0 holds it
  float release = 0.02f;   // seconds of fade at the end
  float gain = 1;
  float vibratoDepth = 0;  // semitones
  float vibratoRate = 5;   // Hz
  float brightness = 1;    // 0..1: how much of the wave's upper harmonics is kept
};

Sound Silence(float seconds);
Sound Render(const Tone& tone);
// Inharmonic partials with their own decays: a struck bell or a glass.
Sound Bell(float frequency, float duration, float gain = 1, float brightness = 1);
// A pluck: bright at first, mellowing quickly (marimba, kalimba).
Sound Pluck(float frequency, float duration, float gain = 1);
// White noise through a low-pass whose cutoff glides from one frequency to another.
Sound Hiss(float duration, float cutoffFrom, float cutoffTo, float attack, float gain, std::uint32_t seed);

void Add(Sound& into, const Sound& sound, float at, float gain = 1);
void LowPass(Sound& sound, float cutoff);
void HighPass(Sound& sound, float cutoff);
Sound Echo(const Sound& sound, float delay, float feedback, int taps);
// Scales the loudest sample to peak.
void Normalize(Sound& sound, float peak);
// Short fades at both ends, so no file starts or stops with a click.
void FadeEdges(Sound& sound, float seconds = 0.003f);

float NoteFrequency(int midiNote);

// Writes the sound as Ogg Vorbis at the quality (-0.1 .. 1); false when the file cannot be written.
bool WriteOgg(const std::string& path, const Sound& sound, float quality);

}  // namespace synth
