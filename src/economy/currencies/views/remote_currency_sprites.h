// The pictures and names of an event currency as a downloaded package carries them: images
// "<prefix>_Default" and "<prefix>_Special", the sprite sheet "<prefix>_SpriteSheet", and the texts
// "<prefix>Singular" and "<prefix>Plural" when names are asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "src/economy/currencies/currency_type.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class ILoadedAsset;

class RemoteCurrencySprites {
 public:
  // The record, or none and the package's reason.
  struct ReadResult {
    std::shared_ptr<const RemoteCurrencySprites> sprites;
    std::string error;
  };

  RemoteCurrencySprites(isle::CurrencyType currencyType, engine::Sprite defaultSprite, engine::Sprite specialSprite,
                        std::vector<engine::Sprite> animatedSprites, std::optional<LocalizedString> nameSingular,
                        std::optional<LocalizedString> namePlural);

  // With the currency's name as the prefix.
  static ReadResult TryCreateFromLoadedAsset(isle::CurrencyType currencyType, const ILoadedAsset& loadedAsset,
                                             bool withLocalizations);
  // Stops at the first lookup that fails; without names asked for, both names are absent.
  static ReadResult TryCreateFromLoadedAsset(isle::CurrencyType currencyType, std::string_view prefix,
                                             const ILoadedAsset& loadedAsset, bool withLocalizations);

  isle::CurrencyType CurrencyType() const { return _currencyType; }
  const engine::Sprite& DefaultSprite() const { return _defaultSprite; }
  const engine::Sprite& SpecialSprite() const { return _specialSprite; }
  const std::vector<engine::Sprite>& AnimatedSprites() const { return _animatedSprites; }
  const std::optional<LocalizedString>& NameSingular() const { return _nameSingular; }
  const std::optional<LocalizedString>& NamePlural() const { return _namePlural; }

  // The singular for exactly 1, the plural otherwise (0 included); none when names were not read.
  std::optional<LocalizedString> GetLocalization(std::int64_t amount) const {
    return amount == 1 ? _nameSingular : _namePlural;
  }

 private:
  isle::CurrencyType _currencyType;
  engine::Sprite _defaultSprite;
  engine::Sprite _specialSprite;
  std::vector<engine::Sprite> _animatedSprites;
  std::optional<LocalizedString> _nameSingular;
  std::optional<LocalizedString> _namePlural;
};

}  // namespace isle
