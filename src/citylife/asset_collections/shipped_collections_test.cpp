// The collections the game ships, read from data/: every key they are looked up by has an entry,
// and every entry loads.
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/testing/log_capture.h"
#include "src/citylife/asset_collections/audio_asset_collections.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// Initialize registers the collection, which the static lookups below depend on. Keys in skipped
// are values that stand for no asset and need no entry. Presence and a non-null result are checked
// apart, since an entry could exist and hold null.
template <class TCollection, class TKey>
void ExpectEveryKey(TCollection& collection, std::initializer_list<TKey> skipped = {}) {
  collection.Initialize();
  for (const auto& entry : EnumNames<TKey>::kValues) {
    if (std::find(skipped.begin(), skipped.end(), entry.value) != skipped.end()) continue;
    EXPECT_TRUE(TCollection::ContainsAsset(entry.value)) << TCollection::kCollectionName << " lacks " << entry.name;
    EXPECT_NE(TCollection::GetAsset(entry.value), nullptr) << entry.name;
  }
}

TEST(ShippedCollectionsTest, EverySoundAndPieceOfMusicIsThereAndDecodes) {
  // Has to exist before the loads: without a current audio system both collections would come back
  // empty.
  engine::AudioSystem audio;
  // Starts before the loads so that entries refused while reading are caught as well as duplicates
  // found by Initialize.
  LogCapture log;
  auto sounds = AudioAssetCollection::Load();
  auto music = MusicAssetCollection::Load();
  ExpectEveryKey(*sounds, {Clip::None});
  ExpectEveryKey(*music, {MusicClip::None});
  EXPECT_FALSE(log.Any(LogLevel::Error));
  // Goes through the loaded entries, so a clip that loaded but holds no samples is named by its
  // key.
  for (const auto& entry : sounds->Assets()) {
    EXPECT_TRUE(entry.Value()->hasSamples()) << NameOf(entry.Key());
    EXPECT_GT(entry.Value()->length(), 0.01f) << NameOf(entry.Key());
    EXPECT_LT(entry.Value()->length(), 3) << NameOf(entry.Key());  // effects are short
  }
  for (const auto& entry : music->Assets()) EXPECT_GT(entry.Value()->length(), 15) << NameOf(entry.Key());
}

TEST(ShippedCollectionsTest, EveryMaterialParticleEffectAndCurrencyLookIsThere) {
  LogCapture log;
  auto materials = MaterialAssetCollection::Load();
  ExpectEveryKey(*materials, {MaterialType::None});
  auto particles = ParticlesAssetCollection::Load();
  // The template arguments are written out because TKey cannot be deduced from a defaulted
  // parameter.
  ExpectEveryKey<ParticlesAssetCollection, ParticleType>(*particles);
  auto currencies = CurrencySpriteAssetCollection::Load();
  ExpectEveryKey(*currencies, {CurrencyType::Unknown});
  // Has to come before the Confetti lookup below, which logs an error on purpose.
  EXPECT_FALSE(log.Any(LogLevel::Error));
  EXPECT_NE(ParticlesAssetCollection::GetCurrencyParticles(ParticleType::Currency_Burst), nullptr);
  // Confetti has an entry, as checked above, but not one of the currency kind: the typed lookup
  // gives null and reports it.
  EXPECT_EQ(ParticlesAssetCollection::GetCurrencyParticles(ParticleType::Confetti), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Expected SpawnedCurrencyParticles for key 'Confetti'"));
  EXPECT_TRUE(MaterialAssetCollection::GetAsset(MaterialType::UI_ClipGreyscale)->Material()->greyscale());
}

}  // namespace
}  // namespace isle
