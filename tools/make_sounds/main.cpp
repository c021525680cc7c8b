// make_sounds: draws every sound effect the game names and its music loops with the synthesiser,
// writes them as Ogg Vorbis under data/sounds/ and data/music/, and writes the two collections
// that name them (data/asset_collections/audio.json and music.json). Deterministic: running it
// again changes no file unless this program changed.
//
//   make_sounds --data data
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/citylife/audio/clip.h"
#include "src/citylife/audio/music_clip.h"
#include "tools/make_sounds/synth.h"

namespace {

using synth::Add;
using synth::Bell;
using synth::Hiss;
using synth::NoteFrequency;
using synth::Pluck;
using synth::Render;
using synth::Sound;
using synth::Tone;
using synth::Wave;

// Notes by MIDI number: C5 is 72.
constexpr int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84, E6 = 88, G6 = 91;

// glide is the ratio of the end pitch to the start pitch: 1150 Hz with a glide of 0.8 falls to 920
// Hz, and 1 holds the pitch. With the decay at a third of the duration, the level is down to about
// 5 percent (e^-3) at the end. Brightness matters to a square wave, which gets three harmonics
// here; sine and triangle ignore it.
Sound Blip(float frequency, float duration, Wave wave = Wave::Sine, float glide = 1) {
  Tone tone;
  tone.from = frequency;
  tone.to = frequency * glide;
  tone.duration = duration;
  tone.wave = wave;
  tone.attack = 0.002f;
  tone.decay = duration / 3;
  tone.brightness = 0.4f;
  return Render(tone);
}

// Notes one after another, each a bell or a pluck.
Sound Arpeggio(const std::vector<int>& notes, float step, float ring, bool bells = true) {
  Sound sound;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const float f = NoteFrequency(notes[i]);
    // A note rings on under the next ones when ring is longer than step, and Add extends the sound
    // as needed. The whole lasts step * (notes - 1) + ring: four notes at 0.11 with a ring of 0.7
    // make 1.03 seconds.
    Add(sound, bells ? Bell(f, ring, 0.8f, 0.7f) : Pluck(f, ring, 0.8f), step * static_cast<float>(i));
  }
  return sound;
}

// The hiss swells over the first 30 percent of its length. When from is above to, the sweep falls,
// as in ChestDisappear (4000 to 500 Hz).
Sound Whoosh(float duration, float from, float to, std::uint32_t seed) { return Hiss(duration, from, to, duration * 0.3f, 1, seed); }

// A soft landing: a low tone falling in pitch over a puff of noise.
Sound Thud(float frequency, float duration, std::uint32_t seed) {
  Tone body;
  // frequency is the pitch the tone lands on; it starts 1.6 times higher, so Thud(110, ...) glides
  // from 176 to 110 Hz.
  body.from = frequency * 1.6f;
  body.to = frequency;
  body.duration = duration;
  body.attack = 0.002f;
  body.decay = duration / 4;
  Sound sound = Render(body);
  // The noise stops at 60 percent of the duration, so the tone alone carries the tail and sets the
  // length.
  Add(sound, Hiss(duration * 0.6f, 2500, 300, 0.002f, 0.5f, seed), 0);
  return sound;
}

Sound Coins(int count, float spacing, std::uint32_t seed) {
  synth::Noise noise(seed);
  Sound sound;
  for (int i = 0; i < count; ++i) {
    // The pitch, 2200 to 3600 Hz, is drawn into a variable first. With both draws among the
    // arguments of one call, C++ would leave their order open and the sound could differ between
    // compilers.
    const float pitch = 2200 + noise.Unit() * 1400;
    // The random delay stays under 30 percent of the spacing, so the coins sound uneven but keep
    // their order.
    Add(sound, Bell(pitch, 0.18f, 0.6f, 1), spacing * static_cast<float>(i) + noise.Unit() * spacing * 0.3f);
  }
  return sound;
}

// Each part comes with its start in seconds, and the result lasts until the latest part ends.
// Levels are summed without scaling; main normalises the finished effect.
Sound Mix(std::initializer_list<std::pair<Sound, float>> parts) {
  Sound sound;
  for (const auto& [part, at] : parts) Add(sound, part, at);
  return sound;
}

// Declared here because the LevelUpLoop recipe calls it ahead of its definition.
Sound Shimmer();

using Recipe = std::function<Sound()>;

// The keys must equal the names of the Clip enumeration letter for letter: main looks each clip up
// here and stops when one is missing, while a key that matches no clip is not drawn. The map holds
// functions, so nothing is computed until main calls a recipe. Since main normalises the result,
// the gains inside a recipe only set the balance between its layers.
std::map<std::string, Recipe> EffectRecipes() {
  std::map<std::string, Recipe> r;
  // Interface clicks: short, dry, each its own pitch.
  r["Click_Button"] = [] { return Mix({{Blip(1150, 0.05f, Wave::Sine, 0.8f), 0}, {Blip(2300, 0.02f), 0}}); };
  r["Click_Toggle"] = [] { return Mix({{Blip(900, 0.04f), 0}, {Blip(1350, 0.05f), 0.035f}}); };
  r["Click_Frame"] = [] { return Blip(750, 0.06f, Wave::Triangle, 0.85f); };
  r["Click_Play"] = [] { return Mix({{Blip(880, 0.05f), 0}, {Blip(1320, 0.08f), 0.05f}}); };
  r["Tick"] = [] { return Blip(1800, 0.025f, Wave::Square, 0.9f); };
  r["BarTick"] = [] { return Blip(2100, 0.03f); };
  // The last argument of Hiss, Thud, Whoosh and Coins is a fixed seed, a different one for each
  // noisy layer in this table. Changing a seed redraws that layer alone.
  r["WheelOfFortuneTick"] = [] { return Mix({{Blip(1500, 0.03f, Wave::Triangle), 0}, {Hiss(0.02f, 6000, 3000, 0.001f, 0.3f, 7), 0}}); };
  r["Tooltip"] = [] { return Blip(1250, 0.09f, Wave::Sine, 1.2f); };
  r["Stamp"] = [] { return Mix({{Thud(110, 0.25f, 3), 0}, {Blip(600, 0.05f, Wave::Square, 0.7f), 0}}); };
  r["LockOpen"] = [] { return Mix({{Blip(1400, 0.04f, Wave::Square), 0}, {Blip(1000, 0.05f, Wave::Square), 0.07f}, {Bell(NoteFrequency(G5), 0.4f, 0.5f), 0.12f}}); };
  // No decay is set, so unlike a Blip the tone holds its level, for about 0.07 seconds between the
  // attack and the release.
  r["BarFill"] = [] {
    Tone rise;
    rise.from = 520;
    rise.to = 560;
    rise.duration = 0.12f;
    rise.wave = Wave::Triangle;
    rise.attack = 0.01f;
    rise.release = 0.04f;
    return Render(rise);
  };
  // Chimes and rewards: bells on a major scale.
  r["RewardPling"] = [] { return Bell(NoteFrequency(E6), 0.45f); };
  r["SuccesPling"] = [] { return Arpeggio({G5, C6}, 0.08f, 0.5f); };
  r["CollectXP"] = [] { return Arpeggio({C6, E6, G6}, 0.05f, 0.35f); };
  // The false argument picks plucks instead of bells, for a drier sound.
  r["XpReceived"] = [] { return Arpeggio({G5, C6}, 0.06f, 0.3f, false); };
  r["QuestComplete"] = [] { return Arpeggio({C5, E5, G5, C6}, 0.11f, 0.7f); };
  r["ShowReward"] = [] { return Mix({{Whoosh(0.3f, 800, 5000, 11), 0}, {Arpeggio({E5, G5, C6}, 0.07f, 0.6f), 0.15f}}); };
  // The five notes end at 1.3 seconds (4 * 0.1 + 0.9); the low bell enters at 0.5 and rings on to
  // 1.9.
  r["LevelUp"] = [] { return Mix({{Arpeggio({C5, E5, G5, C6, E6}, 0.1f, 0.9f), 0}, {Bell(NoteFrequency(C5), 1.4f, 0.5f), 0.5f}}); };
  // The second bell ends at 1.0 seconds, exactly where Shimmer does. Lengthening either one alone
  // would leave a bare stretch in each repeat.
  r["LevelUpLoop"] = [] { return Mix({{Bell(NoteFrequency(G5), 0.5f, 0.5f), 0}, {Bell(NoteFrequency(C6), 0.5f, 0.4f), 0.5f}, {Shimmer(), 0}}); };
  r["ConstructionFinished"] = [] { return Mix({{Thud(140, 0.25f, 5), 0}, {Arpeggio({E5, G5, C6}, 0.09f, 0.6f), 0.12f}}); };
  r["IAPCompleted"] = [] { return Mix({{Coins(6, 0.05f, 9), 0}, {Arpeggio({C5, G5, C6, E6}, 0.09f, 0.8f), 0.1f}}); };
  r["HUDNotification_Show"] = [] { return Arpeggio({A5, E6}, 0.07f, 0.3f, false); };
  r["HUDNotification_Hide"] = [] { return Arpeggio({E6, A5}, 0.07f, 0.25f, false); };
  r["HoldFinished"] = [] { return Mix({{Blip(700, 0.2f, Wave::Sine, 1.6f), 0}, {Bell(NoteFrequency(C6), 0.35f, 0.6f), 0.15f}}); };
  r["LEI_RankUp_Small"] = [] { return Arpeggio({E5, A5}, 0.08f, 0.4f); };
  r["LEI_RankUp_Big"] = [] { return Arpeggio({C5, E5, G5, C6, E6, G6}, 0.08f, 0.8f); };
  r["LEI_RankDown_Small"] = [] { return Arpeggio({A5, E5}, 0.1f, 0.4f, false); };
  r["LEI_RankDown_Big"] = [] { return Arpeggio({C6, A5, F5, D5}, 0.12f, 0.5f, false); };
  r["SplashKorvel"] = [] { return Mix({{Arpeggio({C5, G5, E6}, 0.14f, 1.2f), 0}, {Whoosh(0.6f, 400, 3000, 13), 0}}); };
  // D5 + 12 is the D an octave higher (86), which has no constant of its own.
  r["SplashScreen"] = [] { return Arpeggio({G5, C6, D5 + 12, G6}, 0.12f, 1.0f); };
  // Building the town: lifts and drops, whooshes and thuds.
  r["PlaceBuilding"] = [] { return Mix({{Thud(120, 0.3f, 17), 0}, {Bell(NoteFrequency(G5), 0.3f, 0.3f, 0.5f), 0.05f}}); };
  r["PlaceRoad"] = [] { return Mix({{Thud(180, 0.18f, 19), 0}, {Hiss(0.15f, 3000, 900, 0.005f, 0.4f, 23), 0.02f}}); };
  r["Demolish"] = [] { return Mix({{Thud(70, 0.5f, 29), 0}, {Hiss(0.6f, 1800, 200, 0.005f, 0.9f, 31), 0}, {Thud(90, 0.3f, 37), 0.15f}}); };
  r["SceneryDestroy"] = [] { return Mix({{Hiss(0.45f, 4000, 400, 0.003f, 0.9f, 41), 0}, {Thud(130, 0.25f, 43), 0.05f}}); };
  r["Speedup"] = [] { return Mix({{Blip(400, 0.35f, Wave::Triangle, 3), 0}, {Whoosh(0.35f, 700, 6000, 47), 0}}); };
  r["UpgradeBuilding"] = [] { return Mix({{Arpeggio({C5, D5, E5, G5, C6}, 0.07f, 0.5f, false), 0}, {Bell(NoteFrequency(C6), 0.6f, 0.5f), 0.35f}}); };
  r["LiftBuilding"] = [] { return Mix({{Blip(300, 0.2f, Wave::Triangle, 1.8f), 0}, {Whoosh(0.2f, 500, 2500, 53), 0}}); };
  r["DropBuilding"] = [] { return Thud(100, 0.3f, 59); };
  r["MoveBuilding"] = [] { return Whoosh(0.22f, 900, 1600, 61); };
  r["NewBuilding"] = [] { return Mix({{Whoosh(0.4f, 600, 4000, 67), 0}, {Arpeggio({G5, B5, D5 + 12, G6}, 0.06f, 0.5f), 0.1f}}); };
  r["FlipBuilding"] = [] { return Mix({{Whoosh(0.18f, 1200, 3000, 71), 0}, {Blip(900, 0.06f, Wave::Triangle), 0.12f}}); };
  // Chests and treasure.
  r["ChestAppear"] = [] { return Mix({{Whoosh(0.4f, 500, 3500, 73), 0}, {Bell(NoteFrequency(E5), 0.5f, 0.5f), 0.25f}}); };
  r["ChestHitFloor"] = [] { return Thud(85, 0.35f, 79); };
  r["ChestCoins"] = [] { return Coins(8, 0.04f, 83); };
  r["ChestClose"] = [] { return Mix({{Thud(150, 0.2f, 89), 0}, {Blip(500, 0.05f, Wave::Square, 0.8f), 0.02f}}); };
  r["ChestDisappear"] = [] { return Whoosh(0.45f, 4000, 500, 97); };
  r["ChestCollect"] = [] { return Mix({{Coins(5, 0.05f, 101), 0}, {Arpeggio({E5, A5}, 0.07f, 0.4f), 0.12f}}); };
  r["TreasureChestBurstOpen"] = [] { return Mix({{Thud(120, 0.3f, 103), 0}, {Hiss(0.5f, 6000, 800, 0.002f, 0.7f, 107), 0}, {Arpeggio({C6, E6, G6}, 0.05f, 0.5f), 0.1f}}); };
  r["TreasureChestBurstOpen2"] = [] { return Mix({{Thud(100, 0.35f, 109), 0}, {Coins(10, 0.03f, 113), 0.05f}}); };
  r["TreasureChestClose"] = [] { return Mix({{Thud(130, 0.25f, 127), 0}, {Blip(420, 0.06f, Wave::Square, 0.7f), 0}}); };
  r["TreasureChestEnter"] = [] { return Mix({{Whoosh(0.5f, 300, 2500, 131), 0}, {Thud(95, 0.3f, 137), 0.4f}}); };
  // Three blips of 0.06 seconds start 0.08 apart, which leaves 0.02 seconds of silence between
  // them.
  r["TreasureChestIdleWiggle"] = [] { return Mix({{Blip(380, 0.06f, Wave::Triangle), 0}, {Blip(420, 0.06f, Wave::Triangle), 0.08f}, {Blip(380, 0.06f, Wave::Triangle), 0.16f}}); };
  r["TreasureChestLeaveRegular"] = [] { return Whoosh(0.4f, 2500, 400, 139); };
  r["TreasureChestShake"] = [] { return Mix({{Hiss(0.3f, 2000, 2000, 0.01f, 0.5f, 149), 0}, {Blip(300, 0.08f, Wave::Square, 0.8f), 0.05f}, {Blip(320, 0.08f, Wave::Square, 0.8f), 0.17f}}); };
  // The three taps form a series: the blip climbs from 600 to 680 to 760 Hz and the bell from C6
  // to E6 to G6. Keep them rising when changing one.
  r["TreasureChestTap1"] = [] { return Mix({{Blip(600, 0.06f, Wave::Triangle, 0.7f), 0}, {Bell(NoteFrequency(C6), 0.2f, 0.3f), 0}}); };
  r["TreasureChestTap2"] = [] { return Mix({{Blip(680, 0.06f, Wave::Triangle, 0.7f), 0}, {Bell(NoteFrequency(E6), 0.2f, 0.3f), 0}}); };
  r["TreasureChestTap3"] = [] { return Mix({{Blip(760, 0.06f, Wave::Triangle, 0.7f), 0}, {Bell(NoteFrequency(G6), 0.25f, 0.35f), 0}}); };
  r["TreasureChestOpenTap"] = [] { return Mix({{Blip(820, 0.05f, Wave::Square, 0.8f), 0}, {Coins(3, 0.05f, 151), 0.03f}}); };
  r["TreasureChestItemDrop"] = [] { return Mix({{Blip(900, 0.2f, Wave::Sine, 0.5f), 0}, {Thud(160, 0.15f, 157), 0.15f}}); };
  r["CurrencyFountain"] = [] { return Coins(14, 0.045f, 163); };
  r["CollectCoinsCash"] = [] { return Coins(4, 0.06f, 167); };
  r["CoinsCashSpent"] = [] { return Mix({{Coins(3, 0.05f, 173), 0}, {Blip(500, 0.12f, Wave::Triangle, 0.7f), 0.12f}}); };
  r["WheelOfFortuneSuccess"] = [] { return Arpeggio({C5, E5, G5, C6, G5, C6}, 0.09f, 0.6f); };
  r["WheelOfFortuneCollect"] = [] { return Mix({{Coins(6, 0.04f, 179), 0}, {Bell(NoteFrequency(G5), 0.5f, 0.5f), 0.1f}}); };
  // Moving between places and popups.
  r["Woosh"] = [] { return Whoosh(0.3f, 700, 3500, 181); };
  // ToWorldMap and ToIsland mirror each other: the noise sweeps 400 to 4000 Hz and back, the tone
  // 300 to 600 Hz and back. PopupOpen and PopupClose are paired in a similar way.
  r["ToWorldMap"] = [] { return Mix({{Whoosh(0.6f, 400, 4000, 191), 0}, {Blip(300, 0.5f, Wave::Triangle, 2), 0}}); };
  r["ToIsland"] = [] { return Mix({{Whoosh(0.6f, 4000, 400, 193), 0}, {Blip(600, 0.5f, Wave::Triangle, 0.5f), 0}}); };
  r["PopupOpen"] = [] { return Mix({{Whoosh(0.16f, 900, 3000, 197), 0}, {Blip(660, 0.1f, Wave::Sine, 1.3f), 0.03f}}); };
  r["PopupClose"] = [] { return Mix({{Whoosh(0.15f, 3000, 900, 199), 0}, {Blip(860, 0.1f, Wave::Sine, 0.75f), 0.02f}}); };
  // The odd ones out.
  r["FogHorn"] = [] {
    Tone horn;
    horn.from = 98;
    horn.to = 92;
    horn.duration = 1.4f;
    horn.wave = Wave::Saw;
    horn.brightness = 0.4f;
    horn.attack = 0.15f;
    horn.release = 0.4f;
    horn.vibratoDepth = 0.08f;
    horn.vibratoRate = 4;
    Sound sound = Render(horn);
    // The saw has four harmonics at this brightness, up to about 390 Hz; the filter dulls the
    // upper ones further.
    synth::LowPass(sound, 700);
    return sound;
  };
  r["CatchingCrooksSiren"] = [] {
    Sound sound;
    for (int i = 0; i < 2; ++i) {
      Tone high;
      high.from = high.to = 880;
      high.duration = 0.35f;
      high.wave = Wave::Triangle;
      high.attack = 0.02f;
      high.release = 0.05f;
      // Copying the high tone gives the low one the same length, wave and envelope, so only the
      // pitch differs.
      Tone low = high;
      low.from = low.to = 660;
      // The offsets follow from the 0.35 second tones: high at 0 and 0.7, low at 0.35 and 1.05,
      // ending at 1.4. A new duration needs new offsets here, or the tones overlap or leave gaps.
      Add(sound, Render(high), 0.7f * static_cast<float>(i));
      Add(sound, Render(low), 0.7f * static_cast<float>(i) + 0.35f);
    }
    return sound;
  };
  r["CrookGrunt"] = [] {
    Tone grunt;
    grunt.from = 180;
    grunt.to = 120;
    grunt.duration = 0.25f;
    grunt.wave = Wave::Saw;
    grunt.brightness = 0.3f;
    grunt.attack = 0.02f;
    // At 22 Hz the pitch wobble is too fast to be heard as vibrato and roughens the tone instead.
    grunt.vibratoDepth = 0.6f;
    grunt.vibratoRate = 22;
    Sound sound = Render(grunt);
    synth::LowPass(sound, 900);
    return sound;
  };
  // Two short bursts with 0.05 seconds of silence between them: the first ends at 0.04, the second
  // starts at 0.09.
  r["CapturePhoto"] = [] { return Mix({{Hiss(0.04f, 8000, 5000, 0.001f, 0.8f, 211), 0}, {Hiss(0.06f, 6000, 3000, 0.001f, 0.6f, 223), 0.09f}}); };
  return r;
}

// A looping shimmer under the level-up chime.
Sound Shimmer() {
  Tone pad;
  pad.from = pad.to = NoteFrequency(C5);
  pad.duration = 1.0f;
  pad.wave = Wave::Triangle;
  // The equal attack and release bring the pad to near silence at both ends, so a repeat joins
  // without a jump. The default vibrato of 5 Hz also completes five whole turns in the one second.
  pad.attack = 0.1f;
  pad.release = 0.1f;
  pad.gain = 0.25f;
  pad.vibratoDepth = 0.05f;
  return Render(pad);
}

// One music loop as data. SongPass reads the tempo, harmony and seed from it, and the number of
// chords sets the number of bars. file is a bare name: main adds the folder and the extension, and
// MusicFiles refers to it.
struct Song {
  std::string file;
  float bpm;
  int key;                          // MIDI root
  std::vector<std::pair<int, bool>> chords;  // per bar: semitones above the key, minor
  std::uint32_t seed;
  bool shaker;
  float brightness;
};

// One pass of a song: a soft pad, a walking bass, a pentatonic melody from a seeded motif, and
// a light shaker.
Sound SongPass(const Song& song) {
  // Four beats to the bar: at 84 bpm a beat is about 0.71 seconds, a bar 2.86, and eight bars
  // about 22.9.
  const float beat = 60 / song.bpm;
  const float bar = beat * 4;
  // One generator serves the motif and then its variations, so the order of draws is part of the
  // tune. An extra draw anywhere changes the notes that follow.
  synth::Noise noise(song.seed);
  Sound pass = synth::Silence(bar * static_cast<float>(song.chords.size()));
  // Semitones above the key; the last three repeat the first three an octave higher.
  static constexpr int pentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16};
  std::vector<int> motif;
  // Each of the eight half-beat steps is a note with a chance of 70 percent, otherwise -1 for a
  // rest. Unit stays below 1, so the index is 0 to 7. The second draw happens only for a note.
  for (int i = 0; i < 8; ++i) motif.push_back(noise.Unit() < 0.7f ? pentatonic[static_cast<int>(noise.Unit() * 8) % 8] : -1);
  for (std::size_t b = 0; b < song.chords.size(); ++b) {
    const float start = bar * static_cast<float>(b);
    const auto [offset, minor] = song.chords[b];
    const int root = song.key + offset;
    // Root, third and fifth; the third is 3 semitones up in a minor chord and 4 in a major one.
    // With key 60, the chord {9, true} gives 69, 72 and 76, which is A minor.
    for (const int interval : {0, minor ? 3 : 4, 7}) {
      Tone pad;
      pad.from = pad.to = NoteFrequency(root + interval);
      // The pad outlasts its bar by 15 percent, so it is still fading out while the next chord
      // swells in.
      pad.duration = bar * 1.15f;
      pad.wave = Wave::Triangle;
      pad.attack = bar * 0.3f;
      pad.release = bar * 0.45f;
      pad.gain = 0.12f;
      pad.vibratoDepth = 0.04f;
      // Each voice wobbles at its own rate (3.3, 3.6 or 3.7, and 4.0 Hz), so the chord does not
      // waver in step.
      pad.vibratoRate = 3.3f + static_cast<float>(interval) * 0.1f;
      Add(pass, Render(pad), start);
    }
    for (int k = 0; k < 2; ++k) {
      Tone bass;
      // The bass plays two octaves below the chord: its root on the first beat, the fifth on the
      // third. For a root of 60 that is 36, then 43.
      bass.from = bass.to = NoteFrequency(root - 24 + (k == 1 ? 7 : 0));
      bass.duration = beat * 1.8f;
      bass.attack = 0.01f;
      bass.decay = beat;
      bass.gain = 0.35f;
      Add(pass, Render(bass), start + beat * 2 * static_cast<float>(k));
    }
    // The motif, moved to the chord and varied every other bar.
    for (int e = 0; e < 8; ++e) {
      int step = motif[static_cast<std::size_t>(e)];
      // In odd bars each step is dropped with a chance of 30 percent. The draw is made for rests
      // too, so every odd bar uses eight draws whatever the motif holds; even bars use none.
      if (b % 2 == 1 && noise.Unit() < 0.3f) step = -1;
      if (step < 0) continue;
      // The melody sits an octave above the key and moves with the chord by the shorter way:
      // offsets above 6 go down instead of up. With key 60, step 4 and offset 9 the shift is -3,
      // so the note is 73 rather than 85.
      const int note = song.key + 12 + step + (offset % 12 == 0 ? 0 : (offset > 6 ? offset - 12 : offset));
      // The song's brightness acts on the loudness of the melody: 0.8 gives a pluck of gain 0.176
      // instead of 0.22.
      Add(pass, Pluck(NoteFrequency(note), beat * 1.2f, 0.22f * song.brightness), start + beat * 0.5f * static_cast<float>(e));
    }
    if (song.shaker) {
      for (int e = 0; e < 8; ++e) {
        // The off-beats are the louder ones, which gives the shaker its swing.
        const float accent = e % 2 == 0 ? 0.05f : 0.08f;
        // The seed is derived from the bar and step, so each hit in a song has its own noise.
        // Nothing is taken from the shared generator, so switching the shaker on or off leaves the
        // melody alone.
        Add(pass, Hiss(0.06f, 7000, 5000, 0.004f, accent, song.seed + static_cast<std::uint32_t>(b * 8 + e)),
            start + beat * 0.5f * static_cast<float>(e));
      }
    }
  }
  return pass;
}

// Three passes rendered one after the other and the middle one kept, so the loop's end runs into
// its start as it would into another pass.
Sound SongLoop(const Song& song) {
  const Sound pass = SongPass(song);
  Sound three;
  const float length = pass.seconds();
  for (int i = 0; i < 3; ++i) Add(three, pass, length * static_cast<float>(i));
  Sound loop;
  const std::size_t from = pass.samples.size();
  // With n samples in a pass, this takes samples n up to 2n, so the loop is as long as one pass.
  loop.samples.assign(three.samples.begin() + static_cast<std::ptrdiff_t>(from),
                      three.samples.begin() + static_cast<std::ptrdiff_t>(2 * from));
  synth::LowPass(loop, 5000);
  // Normalising comes last because the filter changes the peak.
  synth::Normalize(loop, 0.7f);
  return loop;
}

// The fields of each row follow Song: file, tempo, key, chords, seed, shaker, brightness. All five
// songs have eight bars, so the motif's plain and varied bars keep alternating across the repeat.
std::vector<Song> Songs() {
  // Calm loops: major keys, slow tempi, soft pads.
  return {
      {"welcome", 84, 60, {{0, false}, {9, true}, {5, false}, {7, false}, {0, false}, {9, true}, {5, false}, {7, false}}, 1, false, 1.0f},
      {"world_map", 76, 62, {{0, false}, {5, false}, {9, true}, {7, false}, {0, false}, {5, false}, {7, false}, {7, false}}, 2, false, 0.8f},
      {"island_calm", 88, 65, {{0, false}, {7, false}, {9, true}, {5, false}, {0, false}, {7, false}, {5, false}, {7, false}}, 3, true, 1.0f},
      {"island_breeze", 92, 67, {{0, false}, {5, false}, {0, false}, {7, false}, {9, true}, {5, false}, {0, false}, {7, false}}, 4, true, 0.9f},
      {"crooks_chase", 112, 57, {{0, true}, {8, false}, {3, false}, {10, false}, {0, true}, {8, false}, {10, false}, {7, false}}, 5, true, 1.1f},
  };
}

// Which loop each piece of music plays.
const std::map<std::string_view, std::string_view>& MusicFiles() {
  // The map must stay static and be returned by reference: main compares an iterator from one call
  // with end() from another, which is valid only for the same map. Several clips may share a loop.
  // Each value has to equal the file of a Song, since it goes into music.json as it stands.
  static const std::map<std::string_view, std::string_view> files{
      {"WelcomeScreen", "welcome"},    {"WorldMap", "world_map"},      {"BeachIsland", "island_breeze"},
      {"GrassIsland", "island_calm"},  {"WaterIsland", "island_breeze"}, {"SnowIsland", "island_calm"},
      {"RockIsland", "island_calm"},   {"CatchingCrooks", "crooks_chase"}};
  return files;
}

// A failed open leaves the stream in a failed state in which writing does nothing, so the one test
// after the write covers both.
bool WriteJson(const std::filesystem::path& path, const nlohmann::json& json) {
  std::ofstream out(path);
  out << json.dump(1) << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path data = "data";
  // Arguments are read as pairs of option and value. Unknown pairs are skipped, and so is a last
  // option without a value.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string_view(argv[i]) == "--data") data = argv[i + 1];
  }
  // The writers below open files but do not create folders. Existing folders are left as they are;
  // a failure throws.
  std::filesystem::create_directories(data / "sounds");
  std::filesystem::create_directories(data / "music");
  std::filesystem::create_directories(data / "asset_collections");

  const auto recipes = EffectRecipes();
  nlohmann::json sounds = nlohmann::json::array();
  // The enumeration drives the loop, not the recipe map, so a clip added without a recipe ends the
  // run with an error, and audio.json lists the sounds in the order of the enumeration.
  for (const auto& entry : isle::EnumNames<isle::Clip>::kValues) {
    if (entry.value == isle::Clip::None) continue;
    const std::string name(entry.name);
    const auto recipe = recipes.find(name);
    if (recipe == recipes.end()) {
      std::fprintf(stderr, "make_sounds: no recipe for %s\n", name.c_str());
      return 1;
    }
    Sound sound = recipe->second();
    synth::FadeEdges(sound);
    // Fading may lower a peak that lies near an edge, as in a short click, so normalising follows
    // it. Every effect then peaks at 0.7, whatever its recipe added up to.
    synth::Normalize(sound, 0.7f);
    const std::string file = "sounds/" + name + ".ogg";
    if (!synth::WriteOgg((data / file).string(), sound, 0.1f)) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", file.c_str());
      return 1;
    }
    // The JSON library turns a list of pairs that start with strings into an object: {"key":
    // "Tick", "value": "sounds/Tick.ogg"}. The path is relative to the data folder.
    sounds.push_back({{"key", name}, {"value", file}});
  }

  for (const Song& song : Songs()) {
    const std::string file = "music/" + song.file + ".ogg";
    // Songs are not passed through FadeEdges, which would put a short dip at each repeat. They use
    // a lower quality than the effects, which makes the much longer files smaller.
    if (!synth::WriteOgg((data / file).string(), SongLoop(song), -0.1f)) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  nlohmann::json music = nlohmann::json::array();
  for (const auto& entry : isle::EnumNames<isle::MusicClip>::kValues) {
    if (entry.value == isle::MusicClip::None) continue;
    const auto file = MusicFiles().find(entry.name);
    if (file == MusicFiles().end()) {
      std::fprintf(stderr, "make_sounds: no loop for %s\n", std::string(entry.name).c_str());
      return 1;
    }
    // There is an entry for each clip, not for each file: BeachIsland and WaterIsland both name
    // island_breeze.ogg.
    music.push_back({{"key", std::string(entry.name)}, {"value", "music/" + std::string(file->second) + ".ogg"}});
  }

  const std::string about = "Written by tools/make_sounds: every entry's sound, drawn by its synthesiser.";
  // The collections are written last, so a run that stops earlier leaves the previous ones in
  // place. If audio.json fails, music.json is not attempted.
  if (!WriteJson(data / "asset_collections/audio.json", {{"about", about}, {"entries", sounds}}) ||
      !WriteJson(data / "asset_collections/music.json", {{"about", about}, {"entries", music}})) {
    std::fprintf(stderr, "make_sounds: cannot write the collections\n");
    return 1;
  }
  return 0;
}
