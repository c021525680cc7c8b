/*
 * Answers lookups of texts, pictures and sprite sheets from a manifest and a map of sprites held
 * in memory. The TryGet methods return a value that carries its own error text, and the Get
 * methods call them and log that error. Until Dispose is called both sources are consulted;
 * afterwards lookups report their keys as missing.
 */
#include "src/citylife/requestable_assets/loaded_asset.h"

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_utilities.h"

namespace isle {

namespace {
constexpr std::string_view kLogPrefix = "[LoadedAsset] ";
}

LoadedAsset::LoadedAsset(const std::map<std::string, engine::Sprite>& images) : _isValid(true) {
  // Each picture becomes a list of one sprite, the same shape that loading gives. The manifest is
  // not filled here, and texts are read only from there.
  for (const auto& [key, sprite] : images) _images[key] = {sprite};
}

LoadedText LoadedAsset::TryGetText(const std::string& key) const {
  const AssetManifestTextMetadata* text = _isValid ? _assetManifest.Texts.TryGetLocalization(key) : nullptr;
  if (text == nullptr) {
    // The style is -1 and not None, so a missing text can be told from one that has no style.
    return {Localization::LiteralEmpty(), static_cast<TextStyleType>(-1), "Missing text with key '" + key + "'"};
  }
  return {Localization::Literal(text->Text), text->TextStyleType, {}};
}

LoadedText LoadedAsset::TryGetText(const std::string& key, std::int32_t expectedPlaceholderAmount) const {
  LoadedText text = TryGetText(key);
  if (!text) return text;
  std::string error;
  if (!LocalizationUtilities::TryValidateFormatPlaceholders(text.text, expectedPlaceholderAmount, error)) {
    // A text counts as found when its error is empty, so a failed check without a message needs
    // this one, or it would pass for a success. The text and its style stay filled in.
    text.error = error.empty() ? "The text with key '" + key + "' has another count of placeholders" : error;
  }
  return text;
}

LoadedText LoadedAsset::GetText(const std::string& key) const {
  LoadedText text = TryGetText(key);
  if (!text) {
    engine::Log::Error(std::string(kLogPrefix) + text.error);
    text.text = Localization::LiteralEmpty();
  }
  return text;
}

LoadedImage LoadedAsset::TryGetImage(const std::string& key) const {
  auto found = _isValid ? _images.find(key) : _images.end();
  if (found == _images.end()) return {engine::Sprite(), "Missing image with key '" + key + "'"};
  // For a sheet, the first sprite stands for the whole: cell 0, at the bottom left.
  if (found->second.empty() || !found->second.front()) return {engine::Sprite(), "The image with key '" + key + "' has no sprite"};
  return {found->second.front(), {}};
}

std::optional<engine::Sprite> LoadedAsset::GetImage(const std::string& key) const {
  LoadedImage image = TryGetImage(key);
  if (!image) {
    engine::Log::Error(std::string(kLogPrefix) + image.error);
    return std::nullopt;
  }
  return image.sprite;
}

bool LoadedAsset::HasImage(const std::string& key) const { return static_cast<bool>(TryGetImage(key)); }

LoadedSpriteSheet LoadedAsset::TryGetSpriteSheet(const std::string& key) const {
  auto listed = _assetManifest.Images.Images().find(key);
  auto found = _isValid ? _images.find(key) : _images.end();
  // Both sources are needed: the columns and rows come from the manifest, and the sprites from the
  // map.
  if (listed == _assetManifest.Images.Images().end() || found == _images.end() || found->second.empty()) {
    return {{}, 0, 0, "Missing sprite sheet with key '" + key + "'"};
  }
  LoadedSpriteSheet sheet;
  for (std::size_t i = 0; i < found->second.size(); ++i) {
    const engine::Sprite& sprite = found->second[i];
    // New sprites on the same texture and cells, renamed after the key: "sheet_4" where loading
    // had named the cell after its file path.
    sheet.sprites.push_back(engine::Sprite::Create(sprite.texture(), sprite.rect(), sprite.normalizedPivot(),
                                                   sprite.pixelsPerUnit(), sprite.border(),
                                                   engine::Format("{0}_{1}", key, i)));
  }
  std::tie(sheet.columns, sheet.rows) = listed->second.GetSpriteSheetDimensions();
  return sheet;
}

LoadedSpriteSheet LoadedAsset::GetSpriteSheet(const std::string& key) const {
  LoadedSpriteSheet sheet = TryGetSpriteSheet(key);
  if (!sheet) engine::Log::Error(std::string(kLogPrefix) + sheet.error);
  return sheet;
}

void LoadedAsset::Dispose() {
  _images.clear();
  // The manifest keeps its texts, so it is this flag that hides them from TryGetText.
  _isValid = false;
}

}  // namespace isle
