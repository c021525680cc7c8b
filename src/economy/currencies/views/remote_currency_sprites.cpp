/*
 * Turns a loaded package into an immutable record of a currency's sprites and optional names, or
 * into a null pointer with the error of the lookup that failed. The overload without a prefix
 * derives one from the currency type and forwards to the other, which does the lookups in
 * sequence. The constructor runs only after the last of them succeeds, so a partly filled record
 * is never handed out.
 */
#include "src/economy/currencies/views/remote_currency_sprites.h"

#include "src/citylife/requestable_assets/i_loaded_asset.h"

namespace isle {

RemoteCurrencySprites::RemoteCurrencySprites(isle::CurrencyType currencyType, engine::Sprite defaultSprite,
                                             engine::Sprite specialSprite, std::vector<engine::Sprite> animatedSprites,
                                             std::optional<LocalizedString> nameSingular,
                                             std::optional<LocalizedString> namePlural)
    : _currencyType(currencyType),
      _defaultSprite(std::move(defaultSprite)),
      _specialSprite(std::move(specialSprite)),
      _animatedSprites(std::move(animatedSprites)),
      _nameSingular(std::move(nameSingular)),
      _namePlural(std::move(namePlural)) {}

RemoteCurrencySprites::ReadResult RemoteCurrencySprites::TryCreateFromLoadedAsset(isle::CurrencyType currencyType,
                                                                                  const ILoadedAsset& loadedAsset,
                                                                                  bool withLocalizations) {
  return TryCreateFromLoadedAsset(currencyType, CurrencyEnumExtensions::ToCurrencyString(currencyType), loadedAsset,
                                  withLocalizations);
}

RemoteCurrencySprites::ReadResult RemoteCurrencySprites::TryCreateFromLoadedAsset(isle::CurrencyType currencyType,
                                                                                  std::string_view prefix,
                                                                                  const ILoadedAsset& loadedAsset,
                                                                                  bool withLocalizations) {
  // The keys are built with operator+, which needs a std::string rather than a view. With the
  // prefix "Foo" the image keys read "Foo_Default" and "Foo_Special", while the name keys have no
  // underscore: "FooSingular" and "FooPlural".
  const std::string p(prefix);
  LoadedImage defaultImage = loadedAsset.TryGetImage(p + "_Default");
  if (!defaultImage) return {nullptr, defaultImage.error};
  LoadedImage specialImage = loadedAsset.TryGetImage(p + "_Special");
  if (!specialImage) return {nullptr, specialImage.error};
  LoadedSpriteSheet sheet = loadedAsset.TryGetSpriteSheet(p + "_SpriteSheet");
  if (!sheet) return {nullptr, sheet.error};
  // Both stay empty unless names were asked for, and GetLocalization then returns nothing for any
  // amount.
  std::optional<LocalizedString> singular, plural;
  if (withLocalizations) {
    LoadedText singularText = loadedAsset.TryGetText(p + "Singular");
    if (!singularText) return {nullptr, singularText.error};
    LoadedText pluralText = loadedAsset.TryGetText(p + "Plural");
    if (!pluralText) return {nullptr, pluralText.error};
    singular = std::move(singularText.text);
    plural = std::move(pluralText.text);
  }
  // The local results are not read again, so their contents are moved out. The trailing braces
  // leave the error empty on success.
  return {std::make_shared<const RemoteCurrencySprites>(currencyType, std::move(defaultImage.sprite),
                                                        std::move(specialImage.sprite), std::move(sheet.sprites),
                                                        std::move(singular), std::move(plural)),
          {}};
}

}  // namespace isle
