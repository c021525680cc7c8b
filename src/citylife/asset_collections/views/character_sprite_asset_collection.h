// The portrait of every character by CharacterType: the shipped picture "characters/<CharacterType>"
// until a running event lends its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_library.h"
#include "src/citylife/asset_collections/asset_collection.h"
#include "src/tutorials/characters/character_type.h"

namespace isle {

class CharacterSpriteAssetCollection
    : public DictionaryAssetCollection<CharacterType, engine::LazySprite, CharacterSpriteAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "CharacterSpriteAssetCollection";
  explicit CharacterSpriteAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}

  // Every character with its shipped portrait.
  static std::unique_ptr<CharacterSpriteAssetCollection> Create();
  static std::string ShippedPictureKey(CharacterType characterType);

  // The character's portrait; the shipped one while no collection is registered.
  static engine::Sprite GetSprite(CharacterType characterType);
};

}  // namespace isle
