// The look of every currency by CurrencyType, from data/asset_collections/currency_sprites.json.
// A value: {"gameContext"?, "defaultSprite", "specialSprite", "animatedSprites": [picture keys],
// "framesPerSecond"?, "singular", "plural" (localisation keys), "frameStyle"?, "largeButton"?,
// "smallButton"? ({"style", "fontSize"}), "wheelOfFortune"? ({"normal", "highlight"} as "#RRGGBB"),
// "packs"? ([{"sprite", "title"}])}.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "src/citylife/asset_collections/asset_collection.h"
#include "src/economy/currencies/currency_type.h"
#include "src/economy/currencies/views/currency_asset_settings.h"
#include "src/quests/treasure_chests/treasure_chest_type.h"

namespace isle {

class Currency;
class RemoteCurrencySprites;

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

  using DictionaryAssetCollection::GetAsset;
  // By the currency's name; a name of no kind is reported before the lookup warns.
  static std::shared_ptr<const CurrencyAssetSettings> GetAsset(const Currency& currency);
  static std::shared_ptr<const CurrencyAssetSettings> GetAsset(std::string_view currencyName);

  // None, reported, when the currency has no settings.
  static engine::Sprite GetCurrencySprite(CurrencyType currencyType, CurrencySpriteType spriteType);
  static engine::Sprite GetCurrencySprite(const Currency& currency, CurrencySpriteType spriteType);
  static engine::Sprite GetCurrencySprite(std::string_view currencyName, CurrencySpriteType spriteType);
  static engine::Sprite GetCurrencySprite(TreasureChestType chestType, CurrencySpriteType spriteType);

  // The currency's name for its amount; the empty text when it has no settings.
  static LocalizedString GetLocalization(const Currency& currency);
  static LocalizedString GetLocalization(CurrencyType currencyType, std::int64_t amount);
  static LocalizedString GetLocalization(CurrencyType currencyType, bool plural);

  static engine::Sprite GetCurrencyPackSprite(CurrencyType currencyType, int index);
  static engine::Sprite GetCurrencyPackSprite(const Currency& currency, int index);
  static engine::Sprite GetCurrencyPackSprite(std::string_view currencyName, int index);
  // The pack's title filled with the currency's plural name.
  static LocalizedString GetCurrencyPackLocalization(CurrencyType currencyType, int index);

  // Default when the currency has no settings.
  static GameContext GetGameContext(CurrencyType currencyType);

  // Shows downloaded pictures and names for their currency from now on.
  static void UpdateAsset(const RemoteCurrencySprites& remoteCurrencySprites);
  using DictionaryAssetCollection::UpdateAsset;

  static CurrencyType ToCurrencyType(TreasureChestType chestType);
};

}  // namespace isle
