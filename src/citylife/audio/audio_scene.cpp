/*
 * Assembles the audio object once and returns the existing manager on later calls. The root stays
 * inactive while the asset collections, the manager, two music sources, the effect source and the
 * maker of shared players are put together, and is switched on when they are all connected. The
 * order matters: text styles are loaded before the button styles that need them, and the players
 * are handed to the manager before activation.
 */
#include "src/citylife/audio/audio_scene.h"

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "src/citylife/asset_collections/asset_collections.h"
#include "src/citylife/asset_collections/audio_asset_collections.h"
#include "src/citylife/asset_collections/views/character_sprite_asset_collection.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/asset_collections/views/font_asset_collection.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/audio/music_audio_source.h"
#include "src/citylife/audio/music_player.h"
#include "src/citylife/audio/shared_sfx_player.h"
#include "src/citylife/audio/sound_effect_player.h"
#include "src/citylife/roads/views/road_layer_settings.h"
#include "src/gui/buttons/button_style_asset_collection.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/progress_bars/progress_bar_style_asset_collection.h"
#include "src/gui/text/text_style_asset_collection.h"
#include "src/quests/treasure_chests/views/treasure_chest_asset_settings.h"

namespace isle {

namespace {

// Sources stay silent until a player starts them; loop is true for music and false for effects.
engine::AudioSource* QuietSource(engine::GameObject* object, bool loop) {
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(loop);
  return source;
}

// Stands in for a prefab: each call makes a fresh object with its own source, so one shared sound
// does not cut off another.
SharedSfxPlayer* MakeSharedPlayer(engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create("SharedSfxPlayer", parent);
  auto* player = object->AddComponent<SharedSfxPlayer>();
  player->SetAudioSource(QuietSource(object, false));
  return player;
}

}  // namespace

AudioManager* AudioScene::Build(engine::Scene& scene) {
  if (AudioManager::IsAvailable()) return AudioManager::Instance();
  engine::GameObject* root = scene.CreateGameObject("Audio");
  // Kept inactive so that no component wakes up half connected.
  root->SetActive(false);

  auto* collections = root->AddComponent<AssetCollections>();
  collections->Add(AudioAssetCollection::Load());
  collections->Add(MusicAssetCollection::Load());
  collections->Add(MaterialAssetCollection::Load());
  collections->Add(ParticlesAssetCollection::Load());
  collections->Add(CurrencySpriteAssetCollection::Load());
  collections->Add(CharacterSpriteAssetCollection::Create());
  collections->Add(RoadLayerSettingsAssetCollection::Load());
  collections->Add(RoadSettingsAssetCollection::Load());
  collections->Add(FontAssetCollection::Load());
  // Held in a local first, because the button styles are built from the text styles. Moving the
  // pointer into the collections before that would leave null to dereference; moving it afterwards
  // leaves the object itself at the same address.
  std::unique_ptr<TextStyleAssetCollection> textStyles = TextStyleAssetCollection::Load();
  std::unique_ptr<ButtonStyleAssetCollection> buttonStyles = ButtonStyleAssetCollection::Load(*textStyles);
  collections->Add(std::move(textStyles));
  collections->Add(std::move(buttonStyles));
  collections->Add(ProgressBarStyleAssetCollection::Load());
  collections->Add(FrameGradientAssetCollection::Load());
  collections->Add(BannerGradientAssetCollection::Load());
  collections->Add(FrameStyleSettingsAssetCollection::Load());
  collections->Add(CurrencyViewSettings::Load());
  collections->Add(TreasureChestAssetSettingsAssetCollection::Load());

  // Added after the collections, since AudioManager looks up clip assets through
  // AudioAssetCollection when it works out a dip.
  auto* manager = root->AddComponent<AudioManager>();
  engine::GameObject* musicObject = engine::GameObject::Create("Music Player", root->transform());
  auto* music = musicObject->AddComponent<MusicPlayer>();
  std::vector<MusicAudioSource*> sources;
  // A cross-fade needs two sources: one fades out the old clip while the other fades in the new
  // one.
  for (const char* name : {"Music Source A", "Music Source B"}) {
    engine::GameObject* object = engine::GameObject::Create(name, musicObject->transform());
    auto* source = object->AddComponent<MusicAudioSource>();
    source->SetAudioSource(QuietSource(object, true));
    sources.push_back(source);
  }
  music->SetMusicAudioSources(std::move(sources));
  engine::GameObject* sfxObject = engine::GameObject::Create("Sound Effect Player", root->transform());
  auto* effects = sfxObject->AddComponent<SoundEffectPlayer>();
  effects->SetSfxAudioSource(QuietSource(sfxObject, false));
  // Passes the function, not a finished player, so shared players can be made later, when a clip
  // first asks for one.
  effects->SetSharedSfxPlayerPrefab(&MakeSharedPlayer);
  // If the manager has not woken yet it has no settings source, so this call only stores the
  // players; Awake then gives them the prefs source.
  manager->SetPlayers(effects, music);

  // From here on the manager can wake, with its players already in place.
  root->SetActive(true);
  // Applies to the root, and the player objects stay with it as its children.
  engine::DontDestroyOnLoad(root);
  return manager;
}

}  // namespace isle
