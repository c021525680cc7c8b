// The look of one currency as every view uses it: icons, flip-book, names, frame and button styles,
// shop pack pictures and wheel colours. Read from data/asset_collections/currency_sprites.json; event
// currencies get their pictures and names from downloaded packages (ApplyRemoteSprites).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "src/foundations/utilities/game_context.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class ButtonStyleSettings;
class FrameStyleSettings;
class RemoteCurrencySprites;
enum class ButtonStyleType : std::int32_t;
enum class FrameStyleType : std::int32_t;

enum class CurrencySpriteType : std::int32_t { Default = 0, Special = 1 };

// A button of this currency: its style (resolved by the button style collection when asked) and the
// size of its amount.
class CurrencyButtonAssetSettings {
 public:
  CurrencyButtonAssetSettings() = default;
  CurrencyButtonAssetSettings(ButtonStyleType buttonStyle, std::int32_t buttonFontSize)
      : _buttonStyleType(buttonStyle), _buttonFontSize(buttonFontSize) {}

  ButtonStyleType ButtonStyle() const { return _buttonStyleType; }
  // None while no button style collection is registered.
  std::shared_ptr<const isle::ButtonStyleSettings> ButtonStyleSettings() const;
  std::int32_t ButtonFontSize() const { return _buttonFontSize; }

 private:
  ButtonStyleType _buttonStyleType = static_cast<ButtonStyleType>(-1);
  std::int32_t _buttonFontSize = 0;
};

// One of the shop's packs of this currency; the title is a format whose one argument is the
// currency's plural name.
struct CurrencyPackSprite {
  engine::LazySprite _sprite;
  std::string _titleLocalizationKey;
};

struct WheelOfFortuneColorScheme {
  engine::Color Normal = engine::Color::White();
  engine::Color Highlight = engine::Color::White();
};

class CurrencyAssetSettings {
 public:
  // Every field as the data gives it, in order. Pictures load when first shown.
  struct Fields {
    isle::GameContext _gameContext = isle::GameContext::Default;
    engine::LazySprite _defaultSprite;
    engine::LazySprite _specialSprite;
    std::vector<CurrencyPackSprite> _packSprites;
    std::vector<engine::LazySprite> _animatedSprites;
    float _animatedFramesPerSecond = 12;
    std::string _singularLocalizationKey;
    std::string _pluralLocalizationKey;
    // Resolved by the frame style collection when asked.
    FrameStyleType _frameSettings = static_cast<FrameStyleType>(-1);
    CurrencyButtonAssetSettings _largeCurrencyButtonSettings;
    CurrencyButtonAssetSettings _smallCurrencyButtonSettings;
    isle::WheelOfFortuneColorScheme _wheelOfFortuneColorScheme;
  };

  explicit CurrencyAssetSettings(Fields fields) : _fields(std::move(fields)) {}
  // Only a flip-book (what particle effects take of a currency).
  explicit CurrencyAssetSettings(std::vector<engine::Sprite> animatedSprites);

  isle::GameContext GameContext() const { return _fields._gameContext; }
  const engine::Sprite& DefaultSprite() const { return _fields._defaultSprite.Get(); }
  const engine::Sprite& SpecialSprite() const { return _fields._specialSprite.Get(); }
  const std::vector<engine::Sprite>& AnimatedSprites() const;
  float AnimatedFramesPerSecond() const { return _fields._animatedFramesPerSecond; }
  FrameStyleType FrameStyle() const { return _fields._frameSettings; }
  // None while no frame style collection is registered.
  std::shared_ptr<const isle::FrameStyleSettings> FrameSettings() const;
  const CurrencyButtonAssetSettings& LargeCurrencyButtonSettings() const { return _fields._largeCurrencyButtonSettings; }
  const CurrencyButtonAssetSettings& SmallCurrencyButtonSettings() const { return _fields._smallCurrencyButtonSettings; }
  const isle::WheelOfFortuneColorScheme& WheelOfFortuneColorScheme() const { return _fields._wheelOfFortuneColorScheme; }
  const std::vector<CurrencyPackSprite>& PackSprites() const { return _fields._packSprites; }
  const std::string& SingularLocalizationKey() const { return _fields._singularLocalizationKey; }
  const std::string& PluralLocalizationKey() const { return _fields._pluralLocalizationKey; }

  // The downloaded name when one is set, else the translation of the key.
  LocalizedString SingularName() const;
  LocalizedString PluralName() const;
  LocalizedString GetLocalization(bool plural) const { return plural ? PluralName() : SingularName(); }
  // The singular below 2, negative amounts included.
  LocalizedString GetLocalization(std::int64_t amount) const { return amount < 2 ? SingularName() : PluralName(); }

  // None, logged, for a kind that is neither.
  engine::Sprite GetSprite(CurrencySpriteType type) const;

  // A negative index gives the first pack, one past the end the last; none without packs.
  engine::Sprite GetPackSprite(int index) const;
  LocalizedString GetLocalizedPackTitle(int index) const;

  // Pictures, flip-book and both names from a downloaded package; an absent name clears the
  // override, so the key's translation shows again.
  void ApplyRemoteSprites(const RemoteCurrencySprites& remote);

 private:
  const CurrencyPackSprite* PackEntry(int index) const;

  Fields _fields;
  // The flip-book's frames once loaded.
  mutable std::vector<engine::Sprite> _frames;
  mutable bool _framesLoaded = false;
  std::optional<LocalizedString> _singularNameOverride;
  std::optional<LocalizedString> _pluralNameOverride;
};

}  // namespace isle
