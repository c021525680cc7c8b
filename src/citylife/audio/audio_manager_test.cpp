/*
 * Drives the audio manager, its settings sources, shared players, click sounds and animation
 * triggers against a rig that records which sounds start and how loud they are. Time passes only
 * when Run steps the loop, so fades and delays can be checked at exact moments. Each test makes
 * its rig first, or right after storing the prefs it needs. A test that hands over its own
 * Settings gives the manager nullptr at the end, because that local is destroyed before the rig.
 */
#include "src/citylife/audio/audio_manager.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_clip.h"
#include "engine/core/application.h"
#include "engine/core/loop.h"
#include "engine/core/player_prefs.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/audio/animation_sfx_trigger.h"
#include "src/citylife/audio/audio_player_settings.h"
#include "src/citylife/audio/click_audio.h"
#include "src/citylife/audio/testing/audio_rig.h"
#include "src/core/settings/i_localization_cultures.h"
#include "src/core/settings/settings.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {
namespace {

// Settings needs a culture source besides its storage; this one knows "en" alone and ignores
// changes.
class OneCulture : public ILocalizationCultures {
 public:
  std::string CurrentCultureIdentifier() const override { return "en"; }
  std::string DefaultCultureIdentifier() const override { return "en"; }
  bool ContainsCulture(std::string_view identifier) const override { return identifier == "en"; }
  void SetCulture(std::string_view) override {}
};

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    engine::Application::ResetForTests();
    // The folder has to be set before the reload, so that the prefs come from an empty temporary
    // place and not from an earlier run.
    engine::Application::SetPersistentDataPath(prefsFolder.path());
    engine::PlayerPrefs::ReloadForTests();
  }
  // The body runs before the members are destroyed, so the folder and the loop still exist during
  // the reset.
  ~AudioManagerTest() override {
    engine::PlayerPrefs::ReloadForTests();
    engine::Application::ResetForTests();
  }

  // Clip names with their lengths in seconds. The 30 seconds of music outlast the time any test
  // runs, and LevelUp's 3 seconds set how long the dip test's music stays low.
  std::unique_ptr<testing::AudioRig> MakeRig() {
    return std::make_unique<testing::AudioRig>(std::vector<std::pair<std::string, float>>{
        {"GrassIsland", 30}, {"WorldMap", 30}, {"CatchingCrooks", 30}, {"WelcomeScreen", 30},
        {"LevelUp", 3}, {"RewardPling", 0.4f}, {"BarTick", 0.1f}, {"Click_Button", 0.1f}});
  }

  // Frames of an eighth of a second, which add up without rounding.
  void Run(double seconds, double frame = 0.125) {
    // Adding 0.5 rounds to the nearest whole number of frames: 1.5 / 0.125 gives 12 steps, and
    // 0.95 / 0.05 gives 19 even if the division lands just under it.
    for (int i = 0; i < static_cast<int>(seconds / frame + 0.5); ++i) loop.Step(frame);
  }

  engine::testing::TempFolder prefsFolder;
  engine::Loop loop;
};

TEST_F(AudioManagerTest, TheHighestRequestPlaysCrossFadesInAndGivesWayWhenWithdrawn) {
  auto rig = MakeRig();
  AudioManager::RequestPlayMusic(MusicScene::Island, MusicClip::GrassIsland);
  // Music starts silent at the moment of the request and needs 1.5 seconds to reach full volume.
  EXPECT_FLOAT_EQ(rig->Volume("GrassIsland"), 0);
  Run(1.5);
  EXPECT_FLOAT_EQ(rig->Volume("GrassIsland"), 1);

  AudioManager::RequestPlayMusic(MusicScene::Welcome, MusicClip::WelcomeScreen);  // lower: nothing changes
  EXPECT_EQ(rig->Starts("WelcomeScreen"), 0u);

  // CatchingCrooks (15) outranks Island (10), whose request stays in the map for later.
  AudioManager::RequestPlayMusic(MusicScene::CatchingCrooks, MusicClip::CatchingCrooks);
  Run(0.75);  // half-way through the cross-fade
  EXPECT_NEAR(rig->Volume("GrassIsland"), 0.5f, 1e-4f);
  EXPECT_NEAR(rig->Volume("CatchingCrooks"), 0.5f, 1e-4f);
  Run(0.75);
  EXPECT_EQ(rig->Volume("GrassIsland"), -1);  // faded out and stopped
  EXPECT_FLOAT_EQ(rig->Volume("CatchingCrooks"), 1);

  // Island (10) and Welcome (1) remain, so the island's music returns. Its source had stopped
  // after the fade, which is why GrassIsland counts a second start below.
  AudioManager::RemoveRequestMusic(MusicScene::CatchingCrooks);
  Run(1.5);
  EXPECT_EQ(rig->Volume("CatchingCrooks"), -1);
  EXPECT_FLOAT_EQ(rig->Volume("GrassIsland"), 1);
  EXPECT_EQ(rig->Starts("GrassIsland"), 2u);
}

TEST_F(AudioManagerTest, TheSameClipAskedByAnotherSceneStartsNothingNew) {
  auto rig = MakeRig();
  AudioManager::RequestPlayMusic(MusicScene::Island, MusicClip::GrassIsland);
  Run(1.5);
  // WorldMap (5) ranks below Island (10), so the top request does not change, yet both calls ask
  // the player for GrassIsland again. The single start shows that asking for the clip already
  // playing does not restart it.
  AudioManager::RequestPlayMusic(MusicScene::WorldMap, MusicClip::GrassIsland);
  AudioManager::RemoveRequestMusic(MusicScene::WorldMap);
  Run(1.5);
  EXPECT_EQ(rig->Starts("GrassIsland"), 1u);
  EXPECT_FLOAT_EQ(rig->Volume("GrassIsland"), 1);

  AudioManager::RemoveRequestMusic(MusicScene::Island);  // the last: the music fades out
  Run(0.75);
  EXPECT_NEAR(rig->Volume("GrassIsland"), 0.5f, 1e-4f);
  Run(0.75);
  EXPECT_TRUE(rig->recording->Playing().empty());
}

TEST_F(AudioManagerTest, NothingPlaysWhileASwitchIsOff) {
  // Stored before the rig is made, because the prefs source announces no change.
  FallbackAudioPlayerSettings::SetMusicEnabledPref(false);
  FallbackAudioPlayerSettings::SetSfxEnabledPref(false);
  auto rig = MakeRig();
  AudioManager::RequestPlayMusic(MusicScene::Island, MusicClip::GrassIsland);
  AudioManager::PlayClip(Clip::RewardPling);
  Run(2);
  EXPECT_TRUE(rig->recording->records().empty());

  // Once the game's settings are there, they are the switches.
  OneCulture culture;
  Settings settings(StorageDictionary(), culture);
  // Turned off before the hand-over, so that the swap itself gives the waiting music no chance to
  // start.
  settings.ToggleMusic(false);
  AudioManager::Initialize(&settings);
  AudioManager::RequestPlayMusic(MusicScene::WorldMap, MusicClip::WorldMap);  // below the island's
  Run(2);
  EXPECT_TRUE(rig->recording->records().empty());
  // No new request is made: the change event alone brings in the music, and it is GrassIsland
  // because Island's request still ranks highest.
  settings.ToggleMusic(true);
  Run(1.5);
  EXPECT_FLOAT_EQ(rig->Volume("GrassIsland"), 1);
  settings.ToggleMusic(false);
  Run(1.5);
  EXPECT_TRUE(rig->recording->Playing().empty());
  AudioManager::Initialize(nullptr);  // before the settings go
}

TEST_F(AudioManagerTest, AnAdvertisementMuteFadesTheMusicOutAndHoldsBackNewMusic) {
  auto rig = MakeRig();
  AudioManager::RequestPlayMusic(MusicScene::Island, MusicClip::GrassIsland);
  Run(1.5);
  AudioManager::Mute(AudioTypeFlags::All);
  AudioManager::PlayClip(Clip::RewardPling);
  Run(1.5);
  EXPECT_TRUE(rig->recording->Playing().empty());
  // The request is recorded during the mute though nothing starts, so Unmute brings in this clip
  // and not the GrassIsland that was playing before.
  AudioManager::RequestPlayMusic(MusicScene::CatchingCrooks, MusicClip::CatchingCrooks);
  Run(1);
  EXPECT_EQ(rig->Starts("CatchingCrooks"), 0u);
  EXPECT_EQ(rig->Starts("RewardPling"), 0u);
  AudioManager::Unmute();
  Run(1.5);
  EXPECT_FLOAT_EQ(rig->Volume("CatchingCrooks"), 1);
}

TEST_F(AudioManagerTest, AJingleDipsTheMusicForItsLengthAndLetsItRiseAgain) {
  auto rig = MakeRig();
  AudioManager::PlayClipWithLowerMusicVolume(Clip::LevelUp, 1, 0.2f);  // no music yet: it stays silent
  Run(0.5);
  EXPECT_EQ(rig->Volume("GrassIsland"), -1);

  AudioManager::RequestPlayMusic(MusicScene::Island, MusicClip::GrassIsland);
  Run(1.5);
  AudioManager::PlayClipWithLowerMusicVolume(Clip::LevelUp, 1, 0.2f);
  // Two short frames are enough for the music to reach the dipped volume.
  Run(0.1, 0.05);
  EXPECT_NEAR(rig->Volume("GrassIsland"), 0.2f, 1e-4f);
  // The first start came from the call made without music: the jingle plays whether or not there
  // is something to dip.
  EXPECT_EQ(rig->Starts("LevelUp"), 2u);
  // With the 0.1 seconds above this makes 3, the full length of LevelUp, and the music is still
  // low.
  Run(2.9, 0.05);
  EXPECT_NEAR(rig->Volume("GrassIsland"), 0.2f, 1e-4f);
  Run(0.2 + 0.75, 0.05);
  // 0.6 lies half-way from 0.2 back to 1. A steady rise over 1.5 seconds gains about 0.027 in a
  // frame of 0.05, so the tolerance allows for one frame.
  EXPECT_NEAR(rig->Volume("GrassIsland"), 0.6f, 0.03f);
  Run(0.8, 0.05);
  EXPECT_FLOAT_EQ(rig->Volume("GrassIsland"), 1);
}

TEST_F(AudioManagerTest, OneShotsPlayNowOrLaterUnlessMutedByThen) {
  auto rig = MakeRig();
  AudioManager::PlayClip(Clip::RewardPling, 0.5f);
  // A clip without delay starts inside the call, before any frame has run.
  ASSERT_EQ(rig->Starts("RewardPling"), 1u);
  EXPECT_FLOAT_EQ(rig->recording->StartsOf("RewardPling")[0].volume, 0.5f);
  AudioManager::PlayClip(Clip::RewardPling, 1, 0.5f);
  Run(0.5);
  EXPECT_EQ(rig->Starts("RewardPling"), 2u);
  // No frame ran before the delayed call, so the delay of 0.5 is also the recorded start time.
  EXPECT_NEAR(rig->recording->StartsOf("RewardPling")[1].time, 0.5, 1e-6);
  // Asked for before the mute but due after it: the switch counts when the delay ends, not when
  // the call is made.
  AudioManager::PlayClip(Clip::RewardPling, 1, 0.5f);
  AudioManager::Mute(AudioTypeFlags::SoundEffect);
  Run(1);
  EXPECT_EQ(rig->Starts("RewardPling"), 2u);
}

TEST_F(AudioManagerTest, SharedPlayersReplayLoopPauseForTheMuteAndStop) {
  auto rig = MakeRig();
  SharedSfxPlayer* tick = AudioManager::GetOrCreateSharedAudioSource(Clip::BarTick);
  ASSERT_NE(tick, nullptr);
  // A second request for the same clip gives the same player, so features that share a sound also
  // share its loop.
  EXPECT_EQ(AudioManager::GetOrCreateSharedAudioSource(Clip::BarTick), tick);
  EXPECT_EQ(tick->gameObject()->name(), "SharedSfxPlayer_BarTick");
  tick->Play(0.5f);
  // Playing again counts as a new start with its own volume, even though no time has passed since
  // the first.
  tick->Play(0.7f);
  ASSERT_EQ(rig->Starts("BarTick"), 2u);
  EXPECT_FLOAT_EQ(rig->recording->StartsOf("BarTick")[1].volume, 0.7f);

  tick->PlayLooping(SfxLoopSettings().WithDelayBetweenLoops(0.25f).WithVolumeScale(0.3f));
  tick->PlayLooping(SfxLoopSettings::Default());  // only stored: the running loop keeps its period
  Run(1);
  EXPECT_EQ(rig->Starts("BarTick"), 2u + 5u);  // at 0, 0.25, 0.5, 0.75 and 1
  EXPECT_FLOAT_EQ(rig->recording->StartsOf("BarTick").back().volume, 0.3f);

  AudioManager::Mute(AudioTypeFlags::All);
  Run(1);
  // Two single plays and five loop starts make 7; the mute adds none for a whole second.
  EXPECT_EQ(rig->Starts("BarTick"), 7u);
  AudioManager::Unmute();  // the loop starts again, with the settings stored last
  // No frame is run between Unmute and this check, so the restart happens within the change event.
  EXPECT_EQ(rig->Starts("BarTick"), 8u);
  EXPECT_FLOAT_EQ(rig->recording->StartsOf("BarTick").back().volume, 1);
  AudioManager::StopSharedAudioSource(Clip::BarTick);
  Run(1);
  EXPECT_EQ(rig->Starts("BarTick"), 8u);
  EXPECT_FALSE(tick->IsLooping());
}

TEST_F(AudioManagerTest, SharedPlayersFollowTheGameSettingsOnceTheyCome) {
  auto rig = MakeRig();
  SharedSfxPlayer* tick = AudioManager::GetOrCreateSharedAudioSource(Clip::BarTick);
  OneCulture culture;
  Settings settings(StorageDictionary(), culture);
  AudioManager::Initialize(&settings);  // made under the prefs; now follows the settings
  tick->PlayLooping(SfxLoopSettings().WithDelayBetweenLoops(0.5f));
  Run(0.25);
  // Taken at 0.25 seconds, before the next repeat is due at 0.5, so the one extra start at the end
  // can come only from switching the sounds on again.
  const std::size_t before = rig->Starts("BarTick");
  settings.ToggleSoundEffects(false);
  Run(1);
  EXPECT_EQ(rig->Starts("BarTick"), before);
  settings.ToggleSoundEffects(true);
  EXPECT_EQ(rig->Starts("BarTick"), before + 1);
  AudioManager::Initialize(nullptr);
}

TEST_F(AudioManagerTest, ClicksSoundOnlyForControlsThatWereInteractableWhenPressed) {
  auto rig = MakeRig();
  engine::RectTransform* rect = engine::RectTransform::Create("Button");
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  auto* click = rect->gameObject()->AddComponent<ClickAudio>();
  click->SetSelectable(button);
  engine::PointerEventData pointer(nullptr);
  // Pressed while disabled and enabled before the click: the state at the press decides, so this
  // click stays silent.
  button->SetInteractable(false);
  click->OnPointerDown(pointer);
  button->SetInteractable(true);
  click->OnPointerClick(pointer);
  EXPECT_EQ(rig->Starts("Click_Button"), 0u);
  click->OnPointerDown(pointer);
  click->OnPointerClick(pointer);
  EXPECT_EQ(rig->Starts("Click_Button"), 1u);
  click->SetClip(ClickClip::None);
  click->OnPointerDown(pointer);
  click->OnPointerClick(pointer);
  EXPECT_EQ(rig->Starts("Click_Button"), 1u);
  // 9 is no declared ClickClip, so it matches no case and ends at the fallback.
  EXPECT_EQ(ClickAudio::ToClip(static_cast<ClickClip>(9)), Clip::None);
}

TEST_F(AudioManagerTest, AnimationsFireSoundsThroughTheirTrigger) {
  auto rig = MakeRig();
  auto* trigger = engine::GameObject::Create("Chest")->AddComponent<AnimationSfxTrigger>();
  trigger->SetVolumeScale(0.8f);
  engine::AnimationEvent event;
  event.functionName = "TriggerSfx";
  event.stringParameter = "RewardPling";
  trigger->OnAnimationEvent(event);
  ASSERT_EQ(rig->Starts("RewardPling"), 1u);
  EXPECT_FLOAT_EQ(rig->recording->StartsOf("RewardPling")[0].volume, 0.8f);
  event.functionName = "SetActive";
  event.intParameter = 0;
  trigger->OnAnimationEvent(event);
  // The event still carries RewardPling as its text, so the silence that follows is due to
  // SetActive with 0 and not to an unknown clip.
  event.functionName = "TriggerSfx";
  trigger->OnAnimationEvent(event);
  EXPECT_EQ(rig->Starts("RewardPling"), 1u);
}

}  // namespace
}  // namespace isle
