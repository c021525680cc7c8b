// The look of every currency by CurrencyType, from data/asset_collections/currency_sprites.json
// (values: {"animatedSprites": [picture keys]}).
#pragma once

#include <memory>
#include <string_view>

#include "src/citylife/asset_collections/asset_collection.h"
#include "src/economy/currencies/currency_asset_settings.h"
#include "src/economy/currencies/currency_type.h"

namespace isle {

class CurrencySpriteAssetCollection
    : public DictionaryAssetCollection<CurrencyType, std::shared_ptr<const CurrencyAssetSettings>,
                                       CurrencySpriteAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "CurrencySpriteAssetCollection";
  explicit CurrencySpriteAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}

  // Pictures come from the sprite library.
  static std::unique_ptr<CurrencySpriteAssetCollection> Load(
      std::string_view path = "asset_collections/currency_sprites.json");
};

}  // namespace isle
