/*
 * Computes sounds as mono buffers of floats and encodes them as Ogg Vorbis. Render turns one Tone
 * into samples through WaveAt and an envelope; Bell and Pluck stack several such tones with Add
 * and then Normalize the sum, while Hiss filters the output of Noise. Times are given in seconds
 * and cut down to whole samples at kRate. Mixing does not limit levels, so a sum may pass 1 until
 * Normalize scales it; WriteOgg clips whatever is still above. No state outlives a call except
 * inside a Noise object, so equal arguments give equal samples.
 */
#include "tools/make_sounds/synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace synth {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// The wave at phase 0..1, its harmonics above `brightness` of the band rolled off.
float WaveAt(Wave wave, float phase, float brightness) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle: {
      // Runs from -1 at phase 0 up to 1 at phase 0.5 and back. It starts at its lowest point, not
      // at zero, so a triangle tone needs an attack to begin without a click.
      const float t = 4 * std::fabs(phase - 0.5f) - 1;
      return -t;
    }
    case Wave::Square: {
      // A few odd harmonics: soft, not buzzing.
      float sum = 0;
      // Brightness 0 leaves a plain sine, 0.4 gives harmonics 1, 3 and 5, and 1 gives seven, up to
      // the 13th. The highest must stay below half of kRate (11025 Hz) or it folds back as a false
      // tone: 1800 Hz at 0.4 reaches 9000.
      const int harmonics = 1 + static_cast<int>(brightness * 6);
      for (int k = 0; k < harmonics; ++k) sum += std::sin(kTwoPi * phase * (2 * k + 1)) / (2 * k + 1);
      return sum * 0.9f;
    }
    case Wave::Saw: {
      float sum = 0;
      const int harmonics = 1 + static_cast<int>(brightness * 9);
      for (int k = 1; k <= harmonics; ++k) sum += std::sin(kTwoPi * phase * k) / k;
      return sum * 0.6f;
    }
  }
  return 0;
}

}  // namespace

float Noise::Next() { return Unit() * 2 - 1; }

float Noise::Unit() {
  // A xorshift generator: each draw depends on the one before, and a state of zero would stay
  // zero. The constructor's + 1 keeps seed 0 away from that.
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  // The top 24 bits fit a float exactly, so the result stays below 1. Using all 32 could round up
  // to 1.
  return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
}

// A negative length gives an empty sound.
Sound Silence(float seconds) { return {std::vector<float>(static_cast<std::size_t>(std::max(0.0f, seconds) * kRate), 0)}; }

Sound Render(const Tone& tone) {
  Sound sound = Silence(tone.duration);
  const std::size_t count = sound.samples.size();
  float phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float along = tone.duration > 0 ? t / tone.duration : 0;
    // Equal times give equal musical intervals: from 400 to 1200 Hz the halfway pitch is 693, not
    // 800. Both ends must be above zero.
    float frequency = tone.from * std::pow(tone.to / tone.from, along);
    if (tone.vibratoDepth > 0) {
      frequency *= std::pow(2.0f, tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t) / 12);
    }
    // The phase is summed step by step because the frequency changes; computing it from t alone
    // would make the pitch wrong during a glide. Dropping the whole part keeps it in the 0 to 1
    // range WaveAt expects.
    phase += frequency / kRate;
    phase -= std::floor(phase);
    float level = 1;
    if (tone.attack > 0 && t < tone.attack) level = t / tone.attack;
    // Decay runs from the very start, under the attack as well, and reaches 1/e (0.37) after
    // tone.decay seconds.
    if (tone.decay > 0) level *= std::exp(-t / tone.decay);
    // The release is counted back from the end, so it lies inside the duration and does not
    // lengthen the tone.
    const float left = tone.duration - t;
    if (tone.release > 0 && left < tone.release) level *= std::max(0.0f, left / tone.release);
    sound.samples[i] = WaveAt(tone.wave, phase, tone.brightness) * level * tone.gain;
  }
  return sound;
}

Sound Bell(float frequency, float duration, float gain, float brightness) {
  static constexpr float ratios[] = {1.0f, 2.0f, 2.76f, 4.07f, 5.4f};
  static constexpr float levels[] = {1.0f, 0.45f, 0.3f, 0.16f, 0.08f};
  Sound sound = Silence(duration);
  for (int p = 0; p < 5; ++p) {
    // Partial p needs a brightness of at least p / 5: 0.5 keeps three partials, 0.7 four and 1 all
    // five.
    if (p > 0 && brightness < static_cast<float>(p) / 5) break;
    Tone partial;
    partial.from = partial.to = frequency * ratios[p];
    partial.duration = duration;
    partial.attack = 0.002f;
    // Higher partials die sooner, from duration / 1.5 for the lowest to duration / 6.3 for the
    // fifth, so the bell mellows as it rings.
    partial.decay = duration / (1.5f + static_cast<float>(p) * 1.2f);
    partial.release = 0.05f;
    partial.gain = levels[p];
    Add(sound, Render(partial), 0);
  }
  Normalize(sound, gain);
  return sound;
}

Sound Pluck(float frequency, float duration, float gain) {
  Tone body;
  body.from = body.to = frequency;
  body.duration = duration;
  body.wave = Wave::Triangle;
  body.attack = 0.003f;
  body.decay = duration / 3;
  body.gain = 0.8f;
  Sound sound = Render(body);
  Tone click;
  click.from = click.to = frequency * 4;
  // The click, two octaves up, is capped at the body's length so that Add does not extend a short
  // pluck.
  click.duration = std::min(duration, 0.08f);
  click.decay = 0.015f;
  click.gain = 0.25f;
  Add(sound, Render(click), 0);
  Normalize(sound, gain);
  return sound;
}

Sound Hiss(float duration, float cutoffFrom, float cutoffTo, float attack, float gain, std::uint32_t seed) {
  Sound sound = Silence(duration);
  Noise noise(seed);
  float low = 0;
  const std::size_t count = sound.samples.size();
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float along = duration > 0 ? t / duration : 0;
    const float cutoff = cutoffFrom * std::pow(cutoffTo / cutoffFrom, along);
    // The coefficient of a one-pole low-pass, worked out anew for each sample because the cutoff
    // glides. At 3000 Hz it is about 0.57.
    const float a = 1 - std::exp(-kTwoPi * cutoff / kRate);
    low += a * (noise.Next() - low);
    float level = attack > 0 && t < attack ? t / attack : 1;
    // After the attack the level follows half a sine arch plus half a falling line: 0.5 at the
    // start, 0.75 midway, 0 at the end.
    level *= std::sin(std::numbers::pi_v<float> * std::min(1.0f, along)) * 0.5f + 0.5f * (1 - along);
    sound.samples[i] = low * level * gain * 2.5f;
  }
  // The fades cover at most half the sound each, so a hiss of 0.02 seconds is all fade.
  FadeEdges(sound, 0.01f);
  return sound;
}

void Add(Sound& into, const Sound& sound, float at, float gain) {
  const std::size_t start = static_cast<std::size_t>(std::max(0.0f, at) * kRate);
  // The target grows to fit but does not shrink. It must not be the same object as the added
  // sound, whose size would change with it.
  if (into.samples.size() < start + sound.samples.size()) into.samples.resize(start + sound.samples.size(), 0);
  for (std::size_t i = 0; i < sound.samples.size(); ++i) into.samples[start + i] += sound.samples[i] * gain;
}

void LowPass(Sound& sound, float cutoff) {
  const float a = 1 - std::exp(-kTwoPi * cutoff / kRate);
  float low = 0;
  for (float& s : sound.samples) {
    low += a * (s - low);
    s = low;
  }
}

void HighPass(Sound& sound, float cutoff) {
  const float a = 1 - std::exp(-kTwoPi * cutoff / kRate);
  float low = 0;
  for (float& s : sound.samples) {
    low += a * (s - low);
    // What the low-pass would keep is taken away, which leaves the highs.
    s -= low;
  }
}

Sound Echo(const Sound& sound, float delay, float feedback, int taps) {
  Sound out = sound;
  float gain = 1;
  for (int k = 1; k <= taps; ++k) {
    gain *= feedback;
    // Copies come from the untouched input, not from out, so a feedback of 0.5 gives gains of 0.5,
    // 0.25, 0.125 and so on.
    Add(out, sound, delay * static_cast<float>(k), gain);
  }
  return out;
}

void Normalize(Sound& sound, float peak) {
  float loudest = 0;
  for (const float s : sound.samples) loudest = std::max(loudest, std::fabs(s));
  // Silence has no peak to scale and would divide by zero.
  if (loudest <= 0) return;
  const float scale = peak / loudest;
  for (float& s : sound.samples) s *= scale;
}

void FadeEdges(Sound& sound, float seconds) {
  // The limit of half the length keeps the two fades from overlapping; a sound of one sample or
  // none is left alone.
  const std::size_t n = std::min(sound.samples.size() / 2, static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < n; ++i) {
    const float level = static_cast<float>(i) / static_cast<float>(n);
    sound.samples[i] *= level;
    sound.samples[sound.samples.size() - 1 - i] *= level;
  }
}

// Note 69 is 440 Hz and 12 notes double the frequency, so 72 gives about 523 Hz.
float NoteFrequency(int midiNote) { return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12); }

bool WriteOgg(const std::string& path, const Sound& sound, float quality) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, kRate, quality) != 0) {
    std::fclose(file);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "isletown make_sounds");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 20240611);  // a fixed serial: the same input gives the same bytes
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  // Once a write fails, ok stays false and later writes are skipped, but encoding runs on so that
  // all cleanup happens in one place.
  bool ok = true;
  // Flushing puts the three headers on pages of their own, so the audio starts on a fresh page as
  // the format demands.
  while (ogg_stream_flush(&stream, &page) != 0) {
    ok = ok && std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) ==
                   static_cast<std::size_t>(page.header_len);
    ok = ok && std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) ==
                   static_cast<std::size_t>(page.body_len);
  }
  std::size_t written = 0;
  bool ended = false;
  while (!ended) {
    const std::size_t chunk = std::min<std::size_t>(1024, sound.samples.size() - written);
    if (chunk == 0) {
      // A count of zero tells the encoder that the input is over, which lets it mark the last
      // packet. An empty sound comes here at once.
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(chunk));
      for (std::size_t i = 0; i < chunk; ++i) buffer[0][i] = std::clamp(sound.samples[written + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&dsp, static_cast<int>(chunk));
      written += chunk;
    }
    // A chunk may complete no block or several, so blocks are drained until none is ready.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (!ended && ogg_stream_pageout(&stream, &page) != 0) {
          ok = ok && std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) ==
                         static_cast<std::size_t>(page.header_len);
          ok = ok && std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) ==
                         static_cast<std::size_t>(page.body_len);
          if (ogg_page_eos(&page) != 0) ended = true;
        }
      }
    }
    if (chunk == 0 && !ended) {
      // Everything is handed over; the last page is written above once the stream ends.
      while (ogg_stream_flush(&stream, &page) != 0) {
        ok = ok && std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) ==
                       static_cast<std::size_t>(page.header_len);
        ok = ok && std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) ==
                       static_cast<std::size_t>(page.body_len);
      }
      // Set even if no end page appeared; otherwise the loop would go round with empty chunks.
      ended = true;
    }
  }
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  // The info goes last because the encoder state refers to it.
  vorbis_info_clear(&info);
  // fclose stands first so that the file is closed even after a failed write; its own failure
  // counts too, as buffered data may be written only then.
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

}  // namespace synth
