/*
 * Runs the building effect and the spawned effects on a hand-stepped loop, so that waits, sounds
 * and self-destruction can be checked at exact times. Spawned effects also get a temporary
 * preferences folder and, where sounds matter, a recording audio rig. Objects that may destroy
 * themselves are watched through weak references.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/player_prefs.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/audio/testing/audio_rig.h"
#include "src/services/particles/building_particles.h"
#include "src/services/particles/spawned_particles.h"
#include "src/services/particles/spawned_particles_template.h"

namespace isle {
namespace {

engine::ParticleSystem* System(engine::Transform* parent, const char* name, float duration, float lifetime) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  auto* system = object->AddComponent<engine::ParticleSystem>();
  // With play on awake and looping both off, a system runs only when the code under test starts
  // it, and it ends by itself.
  system->main.playOnAwake = false;
  system->main.loop = false;
  system->main.duration = duration;
  // The upper bound is what LongestDuration adds to the duration, so the lifetime passed in must
  // be at least the lower bound of 0.5.
  system->main.startLifetime = engine::MinMaxCurve::Between(0.5f, lifetime);
  object->AddComponent<engine::ParticleSystemRenderer>();
  return system;
}

class ParticlesTest : public ::testing::Test {
 protected:
  void Run(double seconds, double frame = 0.125) {
    // Adding a half rounds to the nearest whole number of frames: 0.875 seconds make 7 steps. The
    // default frame of 0.125 is exact in binary, so summed frames do not drift.
    for (int i = 0; i < static_cast<int>(seconds / frame + 0.5); ++i) loop.Step(frame);
  }

  engine::Loop loop;
};

TEST_F(ParticlesTest, ABuildingEffectPlaysTheSystemsItHasAndSaysSo) {
  engine::GameObject* building = engine::GameObject::Create("Building");
  auto* particles = building->AddComponent<BuildingParticles>();
  engine::ParticleSystem* front = System(building->transform(), "Front", 1, 1);
  int played = 0;
  particles->PlayedEvent.Add([&] { ++played; });
  particles->Play();
  EXPECT_EQ(played, 1);  // with neither system it only tells
  particles->SetParticleSystems(nullptr, front);
  particles->Play();
  EXPECT_TRUE(front->isPlaying());
  EXPECT_EQ(played, 2);
  particles->SetSortingOrder(40);
  // The foreground is drawn one above the given order, 40 + 1.
  EXPECT_EQ(front->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), 41);
  particles->Initialize(GridSize(2, 3));
  EXPECT_EQ(building->transform()->localScale(), engine::Vector3(2, 3, 1));
}

TEST_F(ParticlesTest, RepeatedPlayWaitsBeforeEachPlayAndStartsOnlyOnceAndOnlyWhenEnabled) {
  engine::GameObject* building = engine::GameObject::Create("Landmark");
  auto* particles = building->AddComponent<BuildingParticles>();
  int played = 0;
  particles->PlayedEvent.Add([&] { ++played; });
  building->SetActive(false);
  // Equal bounds make the random pause exactly one second. The object is inactive, so only the
  // request is stored.
  particles->Play(1, 1);
  Run(3);
  EXPECT_EQ(played, 0);
  building->SetActive(true);  // repeated play was switched on: it starts now
  Run(0.875);
  EXPECT_EQ(played, 0);  // the first play comes after a wait
  // Brings the time since enabling from 0.875 to 1.125 seconds, just past the one-second pause.
  Run(0.25);
  EXPECT_EQ(played, 1);
  particles->Play(10, 10);  // one runs already: it keeps its bounds
  // The second play falls one second after the first; had the new bounds replaced the running
  // ones, it would be ten seconds away.
  Run(1);
  EXPECT_EQ(played, 2);
  particles->Stop();
  Run(3);
  EXPECT_EQ(played, 2);
}

class SpawnedParticlesTest : public ParticlesTest {
 protected:
  SpawnedParticlesTest() {
    engine::Application::ResetForTests();
    // The path must point to the temporary folder before the preferences are reloaded.
    engine::Application::SetPersistentDataPath(prefs.path());
    engine::PlayerPrefs::ReloadForTests();
  }
  ~SpawnedParticlesTest() override {
    // A destructor's body runs before its members are destroyed, so the folder object still exists
    // during this reload.
    engine::PlayerPrefs::ReloadForTests();
    engine::Application::ResetForTests();
  }
  engine::testing::TempFolder prefs;
};

TEST_F(SpawnedParticlesTest, AnEffectGoesWhenItsLongestSystemHasFinishedAndPlingsThreeTimes) {
  testing::AudioRig audio({{"RewardPling", 0.2f}});
  engine::GameObject* root = engine::GameObject::Create("Burst");
  auto* effect = root->AddComponent<SpawnedParticles>();
  effect->SetParticleSystems({System(root->transform(), "Short", 1, 1), System(root->transform(), "Long", 2, 1.5f)});
  // Turns null once the object is destroyed, whereas the plain root pointer would dangle.
  engine::ObjectRef<engine::GameObject> alive = root;
  // Short needs 1 + 1 = 2 seconds and Long 2 + 1.5 = 3.5, so Long decides.
  EXPECT_FLOAT_EQ(*effect->LongestDuration(), 3.5f);
  effect->Play(true, 7);
  EXPECT_EQ(effect->ParticleSystems()[1]->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), 7);
  Run(0.5);
  const auto plings = audio.recording->StartsOf("RewardPling");
  ASSERT_EQ(plings.size(), 3u);
  EXPECT_DOUBLE_EQ(plings[1].time - plings[0].time, 0.25);
  EXPECT_DOUBLE_EQ(plings[2].time - plings[0].time, 0.5);
  // 0.5 + 2.875 = 3.375 seconds, still short of 3.5; the next quarter second passes it at 3.625.
  Run(2.875);
  EXPECT_NE(alive.get(), nullptr);
  Run(0.25);
  EXPECT_EQ(alive.get(), nullptr);
}

TEST_F(SpawnedParticlesTest, AnEffectWithoutSystemsGoesAtOnce) {
  engine::GameObject* root = engine::GameObject::Create("Empty");
  auto* effect = root->AddComponent<SpawnedParticles>();
  engine::ObjectRef<engine::GameObject> alive = root;
  EXPECT_FALSE(effect->LongestDuration().has_value());
  effect->Play(false);
  // Play has already asked for the destruction, and one step carries it out.
  loop.Step(0.01);
  EXPECT_EQ(alive.get(), nullptr);
}

TEST_F(SpawnedParticlesTest, CurrencyParticlesShowTheCurrencysFlipBook) {
  auto texture = engine::Sprite();  // the library has no renderer in tests: pictures are none
  CurrencySpriteAssetCollection currencies(
      {{CurrencyType::Gold, std::make_shared<const CurrencyAssetSettings>(std::vector<engine::Sprite>(8, texture))}});
  // Play reaches the sprites through a static lookup, so the collection has to be set up first.
  currencies.Initialize();
  engine::GameObject* root = engine::GameObject::Create("Coins");
  auto* effect = root->AddComponent<SpawnedCurrencyParticles>();
  engine::ParticleSystem* system = System(root->transform(), "Coins", 1, 1);
  system->textureSheetAnimation.AddSprite(texture);
  effect->SetParticleSystems({system});
  effect->Play(CurrencyType::Gold, false);
  // The one sprite added above is replaced, not kept beside the new ones, which would give 9.
  EXPECT_EQ(system->textureSheetAnimation.spriteCount(), 8);
  EXPECT_TRUE(system->isPlaying());
}

TEST_F(SpawnedParticlesTest, TemplatesBuildEffectsFromData) {
  std::string error;
  auto burst = SpawnedParticlesTemplate::FromJson("Burst", nlohmann::json::parse(R"({
      "kind": "SpawnedCurrencyParticles",
      "systems": [{"name": "Coins", "position": [0, 10], "main": {"duration": 0.5, "loop": false},
                   "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]},
                   "renderer": {"sortingOrder": 3}}]})"),
                                                  &error);
  ASSERT_TRUE(burst) << error;
  EXPECT_TRUE(burst->IsCurrencyParticles());
  SpawnedParticles* effect = burst->Instantiate(nullptr);
  // The kind in the data picks the class that is built.
  ASSERT_NE(dynamic_cast<SpawnedCurrencyParticles*>(effect), nullptr);
  ASSERT_EQ(effect->ParticleSystems().size(), 1u);
  engine::ParticleSystem* system = effect->ParticleSystems()[0];
  // Two coordinates are enough in the data; z becomes 0.
  EXPECT_EQ(system->transform()->localPosition(), engine::Vector3(0, 10, 0));
  EXPECT_EQ(system->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), 3);
  EXPECT_FALSE(system->isPlaying());  // it waits for Play
  effect->Play(false);
  loop.Step(0.01);
  // With a rate of 0, all particles come from the burst of 12 at time 0.
  EXPECT_EQ(system->particleCount(), 12);

  // An unknown key fails the whole template, and the error quotes the key as written.
  EXPECT_FALSE(SpawnedParticlesTemplate::FromJson("Bad", nlohmann::json::parse(
      R"({"systems": [{"name": "A", "main": {"duratoin": 1}}]})"), &error));
  EXPECT_NE(error.find("duratoin"), std::string::npos);
}

}  // namespace
}  // namespace isle
