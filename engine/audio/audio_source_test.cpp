/*
 * Drives AudioSource through a stepped Loop and checks what reaches a recording sink, so no sound
 * has to be heard. The fixture installs an AudioSystem around that sink, which the sources then
 * find by themselves. Most cases use silent clips with a chosen length; the loading case writes
 * real files to a temporary folder, and the last one tests AudioSystem alone on the dummy driver.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_sink.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/resources.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Kind = RecordingAudioSink::Kind;

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    auto sink = std::make_unique<RecordingAudioSink>();
    // The raw pointer is taken before the sink moves into the AudioSystem, which owns it from then
    // on; recording is valid only while audio lives.
    recording = sink.get();
    audio = std::make_unique<AudioSystem>(std::move(sink));
  }

  AudioSource* MakeSource(float clipLength, bool loop = false) {
    AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(std::make_shared<AudioClip>("tone", clipLength));
    source->SetLoop(loop);
    return source;
  }

  Loop loop;
  RecordingAudioSink* recording = nullptr;
  std::unique_ptr<AudioSystem> audio;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOnceOrLooping) {
  AudioSource* once = MakeSource(0.5f);
  AudioSource* looping = MakeSource(0.5f, true);
  looping->SetVolume(0.25f);
  once->Play();
  looping->Play();
  ASSERT_EQ(recording->Playing().size(), 2u);
  // Both clips are called "tone"; 0.25 is the volume of the looping one, which started last.
  EXPECT_FLOAT_EQ(recording->VolumeOf("tone"), 0.25f);
  // Four steps reach 0.4 s of the 0.5 s clip, so both still play. The fifth reaches the end: one
  // source stops, the other wraps to about 0.
  for (int i = 0; i < 4; ++i) loop.Step(0.1);
  EXPECT_TRUE(once->isPlaying());
  loop.Step(0.1);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(looping->isPlaying());
  ASSERT_EQ(recording->Playing().size(), 1u);
  EXPECT_TRUE(recording->Playing()[0].loop);
  EXPECT_NEAR(looping->time(), 0, 1e-5f);
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceAndStopEndsTheVoice) {
  AudioSource* source = MakeSource(1);
  source->Play();
  loop.Step(0.3);
  source->Pause();
  // Longer than the whole 1 s clip, so the source would have ended if paused time counted. Only
  // the 0.3 s before and after the pause add up, to 0.6.
  loop.Step(5);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(recording->Playing().empty());
  source->UnPause();
  loop.Step(0.3);
  EXPECT_NEAR(source->time(), 0.6f, 1e-5f);
  source->Stop();
  const std::vector<Kind> kinds = [&] {
    std::vector<Kind> out;
    for (const auto& record : recording->records()) out.push_back(record.kind);
    return out;
  }();
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Start, Kind::Pause, Kind::Resume, Kind::Stop}));
}

TEST_F(AudioSourceTest, OneShotsOverlapAndFollowTheSourceVolume) {
  AudioSource* source = MakeSource(1);
  source->SetVolume(0.5f);
  auto pling = std::make_shared<AudioClip>("pling", 0.25f);
  source->PlayOneShot(pling, 0.5f);
  loop.Step(0.1);
  source->PlayOneShot(pling, 1);
  ASSERT_EQ(recording->StartsOf("pling").size(), 2u);
  // The source volume times the scale of each shot: 0.5 * 0.5 = 0.25, then 0.5 * 1 = 0.5.
  EXPECT_FLOAT_EQ(recording->StartsOf("pling")[0].volume, 0.25f);
  EXPECT_FLOAT_EQ(recording->StartsOf("pling")[1].volume, 0.5f);
  EXPECT_DOUBLE_EQ(recording->StartsOf("pling")[1].time, 0.1);
  EXPECT_EQ(recording->Playing().size(), 2u);
  source->SetMute(true);
  EXPECT_FLOAT_EQ(recording->VolumeOf("pling"), 0);
  // The first shot has now run 0.1 + 0.2 = 0.3 s of its 0.25 s and ends; the second has 0.05 s
  // left.
  loop.Step(0.2);
  EXPECT_EQ(recording->Playing().size(), 1u);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsVoices) {
  AudioSource* source = MakeSource(10, true);
  source->Play();
  source->PlayOneShot(std::make_shared<AudioClip>("pling", 5));
  source->SetEnabled(false);
  EXPECT_TRUE(recording->Playing().empty());
  source->SetEnabled(true);
  // Only the main clip starts again; the one-shot was dropped on disabling.
  EXPECT_EQ(recording->Playing().size(), 1u);  // play on awake
  Destroy(source->gameObject());
  loop.Step(0.1);
  EXPECT_TRUE(recording->Playing().empty());
}

TEST_F(AudioSourceTest, ClipsLoadFromTheDataFolderAndBrokenFilesAreLogged) {
  testing::TempFolder folder;
  {
    // 0.25 s of 8-bit mono silence at 8000 Hz.
    std::ofstream wav(folder.path() / "beep.wav", std::ios::binary);
    const std::uint32_t samples = 2000;
    auto u32 = [&](std::uint32_t v) { wav.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { wav.write(reinterpret_cast<const char*>(&v), 2); };
    wav.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36, plus the samples.
    u32(36 + samples);
    wav.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    wav.write("data", 4);
    u32(samples);
    // 8-bit WAV samples are unsigned, so silence is the midpoint 128, not 0.
    for (std::uint32_t i = 0; i < samples; ++i) wav.put(static_cast<char>(128));
  }
  { std::ofstream(folder.path() / "broken.wav") << "not a sound"; }
  Resources::SetRoot(folder.path());
  const auto clip = audio->LoadClip("beep.wav");
  testing::LogCapture log;
  EXPECT_EQ(audio->LoadClip("broken.wav"), nullptr);
  EXPECT_EQ(audio->LoadClip("missing.wav"), nullptr);
  // Reset before the assertions, so a failed ASSERT does not leave the root on the temporary
  // folder.
  Resources::SetRoot({});
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_TRUE(clip->hasSamples());
  // The length is worked out from samples converted to the mixer's format, hence the tolerance
  // around 2000 / 8000 = 0.25 s.
  EXPECT_NEAR(clip->length(), 0.25f, 0.01f);
  // The root no longer points at the folder, so this clip comes from the cache.
  EXPECT_EQ(audio->LoadClip("beep.wav"), clip);
  EXPECT_TRUE(log.Any(LogLevel::Error));
}

// A plain TEST, because the fixture already holds an AudioSystem and a second one throws.
TEST(AudioSystemTest, RunsOnTheDummyDriverHeadless) {
  AudioSystem audio;
  EXPECT_TRUE(audio.mixerOpen());
  EXPECT_EQ(audio.driver(), "dummy");  // CTest runs every test with SDL_AUDIODRIVER=dummy
  EXPECT_THROW(AudioSystem second, std::logic_error);
}

}  // namespace
}  // namespace engine
