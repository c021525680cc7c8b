/*
 * Supplies character portraits, from the registered collection when it has the character and
 * otherwise straight from the shipped picture. Create fills the collection with lazy sprites whose
 * keys come from the same ShippedPictureKey that the fallback uses.
 */
#include "src/citylife/asset_collections/views/character_sprite_asset_collection.h"

#include <string>
#include <vector>

namespace isle {

std::string CharacterSpriteAssetCollection::ShippedPictureKey(CharacterType characterType) {
  return "characters/" + std::string(NameOf(characterType));
}

std::unique_ptr<CharacterSpriteAssetCollection> CharacterSpriteAssetCollection::Create() {
  std::vector<SerializedDictionary> entries;
  for (const auto& entry : EnumNames<CharacterType>::kValues) {
    entries.push_back({entry.value, engine::LazySprite::FromKey(ShippedPictureKey(entry.value))});
  }
  return std::make_unique<CharacterSpriteAssetCollection>(std::move(entries));
}

engine::Sprite CharacterSpriteAssetCollection::GetSprite(CharacterType characterType) {
  // The instance is tested first, so no lookup is made while none is registered.
  if (Instance() == nullptr || !ContainsAsset(characterType)) {
    return engine::SpriteLibrary::Load(ShippedPictureKey(characterType));
  }
  return GetAsset(characterType).Get();
}

}  // namespace isle
