/*
 * Builds the currency collection from its data file, turning a list of picture keys into one
 * shared settings object per currency. ReadEntries calls ReadSettings for an entry's value and
 * leaves the entry out when it is refused.
 */
#include "src/citylife/asset_collections/currency_sprite_asset_collection.h"

#include "engine/render/sprite_library.h"
#include "src/citylife/asset_collections/asset_collection_data.h"

namespace isle {

namespace {

std::optional<std::shared_ptr<const CurrencyAssetSettings>> ReadSettings(const nlohmann::json& value,
                                                                         std::string& error) {
  // A value that is not an object yields end() too, so one test covers both a wrong type and an
  // absent list.
  const auto frames = value.is_object() ? value.find("animatedSprites") : value.end();
  if (frames == value.end() || !frames->is_array()) {
    error = "the value is {\"animatedSprites\": [picture keys]}";
    return std::nullopt;
  }
  std::vector<engine::Sprite> sprites;
  for (const nlohmann::json& key : *frames) {
    if (!key.is_string()) {
      error = "\"animatedSprites\" lists picture keys";
      // One bad key refuses the whole currency, not just that frame.
      return std::nullopt;
    }
    sprites.push_back(engine::SpriteLibrary::Load(key.get<std::string>()));
  }
  return std::make_shared<const CurrencyAssetSettings>(std::move(sprites));
}

}  // namespace

std::unique_ptr<CurrencySpriteAssetCollection> CurrencySpriteAssetCollection::Load(std::string_view path) {
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  // An unreadable file still gives a collection, with no entries.
  if (!json) return std::make_unique<CurrencySpriteAssetCollection>(std::vector<SerializedDictionary>{});
  return std::make_unique<CurrencySpriteAssetCollection>(
      asset_data::ReadEntries<CurrencyType, std::shared_ptr<const CurrencyAssetSettings>>(*json, path, &ReadSettings));
}

}  // namespace isle
