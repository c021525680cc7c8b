/*
 * Answers what a currency looks like from the fields read from data, with downloaded names laid
 * over the localization keys. Pictures are fetched from lazy sprites on request, and the flip-book
 * is cached once its frames count as loaded. Styles are looked up in their collections at each
 * call, so one registered later is still found. Applying a download replaces pictures and names
 * and drops the flip-book cache.
 */
#include "src/economy/currencies/views/currency_asset_settings.h"

#include <string_view>

#include "engine/core/log.h"
#include "src/economy/currencies/views/remote_currency_sprites.h"
#include "src/gui/buttons/button_style_asset_collection.h"
#include "src/gui/frames/frame_styles.h"
#include "src/services/localization/localization.h"

namespace isle {

CurrencyAssetSettings::CurrencyAssetSettings(std::vector<engine::Sprite> animatedSprites) {
  _fields._animatedSprites.assign(animatedSprites.begin(), animatedSprites.end());
}

// Returns a reference to the cache, which a later call may clear and refill after
// ApplyRemoteSprites or while no renderer exists; copy the frames to keep them.
const std::vector<engine::Sprite>& CurrencyAssetSettings::AnimatedSprites() const {
  if (_framesLoaded) return _frames;
  _frames.clear();
  bool byKey = false;
  for (const engine::LazySprite& frame : _fields._animatedSprites) {
    _frames.push_back(frame.Get());
    // A frame with a key is loaded through the sprite library, so an early result may be empty.
    // One such frame is enough to hold back caching until a renderer exists.
    byKey = byKey || !frame.key().empty();
  }
  // Asked before anything can be drawn: shipped frames load when asked again.
  _framesLoaded = !byKey || engine::SpriteLibrary::renderer() != nullptr;
  return _frames;
}

std::shared_ptr<const ButtonStyleSettings> CurrencyButtonAssetSettings::ButtonStyleSettings() const {
  // ContainsAsset is asked before GetAsset, so a missing style gives null here instead of a failed
  // lookup.
  if (_buttonStyleType == ButtonStyleType::None || !ButtonStyleAssetCollection::ContainsAsset(_buttonStyleType)) {
    return nullptr;
  }
  return ButtonStyleAssetCollection::GetAsset(_buttonStyleType);
}

std::shared_ptr<const FrameStyleSettings> CurrencyAssetSettings::FrameSettings() const {
  if (_fields._frameSettings == FrameStyleType::None ||
      !FrameStyleSettingsAssetCollection::ContainsAsset(_fields._frameSettings)) {
    return nullptr;
  }
  return FrameStyleSettingsAssetCollection::GetAsset(_fields._frameSettings);
}

LocalizedString CurrencyAssetSettings::SingularName() const {
  return _singularNameOverride ? *_singularNameOverride : Localization::Key(_fields._singularLocalizationKey);
}

LocalizedString CurrencyAssetSettings::PluralName() const {
  return _pluralNameOverride ? *_pluralNameOverride : Localization::Key(_fields._pluralLocalizationKey);
}

engine::Sprite CurrencyAssetSettings::GetSprite(CurrencySpriteType type) const {
  switch (type) {
    case CurrencySpriteType::Default:
      return DefaultSprite();
    case CurrencySpriteType::Special:
      return SpecialSprite();
  }
  // Reached only by a value outside the enum, such as a number cast to it, since both named kinds
  // return above.
  engine::Log::ErrorFormat("Unknown {0}: {1}", std::string_view("CurrencySpriteType"), static_cast<int>(type));
  return {};
}

const CurrencyPackSprite* CurrencyAssetSettings::PackEntry(int index) const {
  const auto& packs = _fields._packSprites;
  if (packs.empty()) return nullptr;
  // Must come before the cast below: -1 as std::size_t is huge and would pick the last pack
  // instead of the first. With three packs, -1 gives pack 0 and 7 gives pack 2.
  if (index < 0) return &packs.front();
  if (static_cast<std::size_t>(index) >= packs.size()) return &packs.back();
  return &packs[static_cast<std::size_t>(index)];
}

engine::Sprite CurrencyAssetSettings::GetPackSprite(int index) const {
  const CurrencyPackSprite* pack = PackEntry(index);
  return pack != nullptr ? pack->_sprite.Get() : engine::Sprite();
}

LocalizedString CurrencyAssetSettings::GetLocalizedPackTitle(int index) const {
  const CurrencyPackSprite* pack = PackEntry(index);
  // The plural name is not filled in here; the caller formats the title.
  return pack != nullptr ? Localization::Key(pack->_titleLocalizationKey) : LocalizedString();
}

void CurrencyAssetSettings::ApplyRemoteSprites(const RemoteCurrencySprites& remote) {
  _fields._defaultSprite = remote.DefaultSprite();
  _fields._specialSprite = remote.SpecialSprite();
  _fields._animatedSprites.assign(remote.AnimatedSprites().begin(), remote.AnimatedSprites().end());
  // Without this the old flip-book would keep being returned, as AnimatedSprites would not look at
  // the new frames.
  _framesLoaded = false;
  // Assigned even when absent, so names from an earlier package do not survive one without names.
  _singularNameOverride = remote.NameSingular();
  _pluralNameOverride = remote.NamePlural();
}

}  // namespace isle
