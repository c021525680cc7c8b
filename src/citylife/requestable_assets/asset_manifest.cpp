/*
 * Turns the catalogue and the package manifest from JSON text into typed objects, and cuts a
 * package's pictures into sprites. Both documents enter through ReadObject, then each nested type
 * parses its own part from a dictionary. Broken required data ends the whole parse through
 * Invalid, so a caller gets either a complete object or an AssetManifestInvalidDataError. Optional
 * parts fall back to defaults that the getters supply. LoadImages works later on the parsed
 * metadata and needs a renderer to be present.
 */
#include "src/citylife/requestable_assets/asset_manifest.h"

#include <cctype>
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "src/foundations/json/json_reader.h"
#include "src/foundations/json/mini_json_dictionary.h"

namespace isle {

namespace {

using Json::MiniJsonDictionary;

// Never returns, which is why callers can dereference an optional right after their check and need
// no return after the call.
[[noreturn]] void Invalid(const std::string& message) { throw AssetManifestInvalidDataError(message); }

// Reader errors are translated here, so callers have a single exception type to handle. The
// Invalid call inside the try passes through, because the handler catches only JsonReadError.
MiniJsonDictionary ReadObject(std::string_view json) {
  try {
    nlohmann::json tree = Json::ReadJson(json);
    if (!tree.is_object()) Invalid("Cannot parse json to dictionary");
    return MiniJsonDictionary(std::move(tree));
  } catch (const Json::JsonReadError&) {
    Invalid("Cannot parse json to dictionary");
  }
}

MiniJsonDictionary AsDictionary(const nlohmann::json& value) {
  // Checked before the cast result is dereferenced; the message carries the JSON type found, such
  // as array or string.
  if (!value.is_object()) Invalid(std::string("Cannot parse object to MiniJsonDictionary: ") + value.type_name());
  return *MiniJsonDictionary::TryCastObject(value);
}

// Each member of an object, as a dictionary.
template <class Read>
void ForEachMember(const MiniJsonDictionary& json, Read read) {
  // One member that is not an object rejects the whole document instead of being skipped.
  for (const auto& [key, value] : json.Dictionary().items()) read(key, AsDictionary(value));
}

double RequiredNumber(const MiniJsonDictionary& json, std::string_view key) {
  std::optional<double> value = json.TryGetFloatingPointNumber(key);
  if (!value) Invalid("Missing data for key " + std::string(key));
  return *value;
}

// Reads a count from 1 to MaxFrames. The value stays 64 bits wide until both limits have passed,
// so a huge number is reported as it was written and the final narrowing cannot lose anything.
std::int32_t RequiredCount(const MiniJsonDictionary& json, std::string_view key) {
  std::optional<std::int64_t> value = json.TryGetIntegerNumber(key);
  if (!value) Invalid("Missing data for key " + std::string(key));
  if (*value < 1) Invalid(engine::Format("The value for {0} ({1}) should be >= 1", key, *value));
  if (*value > ImageSpriteSheetMetadata::MaxFrames)
    Invalid(engine::Format("The value for {0} ({1}) should be <= {2}", key, *value, ImageSpriteSheetMetadata::MaxFrames));
  return static_cast<std::int32_t>(*value);
}

// An empty text passes, so the caller checks the length itself. The upper-case test is needed
// because isxdigit accepts A to F too, and the casts keep bytes above 127 from reaching the
// character functions as negative values.
bool IsLowerHex(std::string_view text) {
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
  return true;
}

std::map<std::string, RequestableAssetArchive> ReadArchives(const MiniJsonDictionary& entry) {
  std::map<std::string, RequestableAssetArchive> archives;
  std::optional<MiniJsonDictionary> list = entry.TryGetNestedDictionary("_archives");
  // Archives are optional: an entry without the list gets an empty map, and FindArchive then finds
  // nothing for any language.
  if (!list) return archives;
  ForEachMember(*list, [&](const std::string& isoCode, const MiniJsonDictionary& archive) {
    std::optional<std::int64_t> size = archive.TryGetIntegerNumber("_size");
    std::optional<std::string> sha256 = archive.TryGetValue<std::string>("_sha256");
    // A size of 0 is accepted. Negative sizes must be stopped here, because the cast below would
    // turn -1 into 18446744073709551615.
    if (!size || *size < 0 || !sha256 || sha256->size() != 64 || !IsLowerHex(*sha256))
      Invalid("The archive '" + isoCode + "' needs a '_size' and a '_sha256' of 64 lower-case hexadecimal digits");
    archives[isoCode] = {static_cast<std::uint64_t>(*size), *sha256};
  });
  return archives;
}

}  // namespace

// The pointer leads into this entry's own map, so it is valid only while the entry lives and must
// not be kept beyond the manifest that holds it.
const RequestableAssetArchive* RequestableAssetManifestEntry::FindArchive(std::string_view isoCode) const {
  auto found = _archives.find(std::string(isoCode));
  return found == _archives.end() ? nullptr : &found->second;
}

RequestableAssetManifest RequestableAssetManifest::ParseFromJson(std::string_view json) {
  // Tested before parsing, so an oversized text costs no parsing work. Exactly 1048576 bytes still
  // pass; one more is refused.
  if (json.size() > MaxJsonBytes) Invalid("The catalogue is larger than " + std::to_string(MaxJsonBytes) + " bytes");
  const MiniJsonDictionary root = ReadObject(json);
  RequestableAssetManifest manifest;
  // The one catalogue field here with a fallback: without it the version is 0, whereas a missing
  // asset list, key or asset version is an error.
  manifest._cdnVersion = root.GetValue<std::int32_t>("_cdnVersion", 0);
  std::optional<Json::JsonList> assets = root.TryGetList("_assets");
  if (!assets) Invalid("Cannot find '_assets' in RequestableAssetManifest json");
  for (const nlohmann::json& value : *assets) {
    const MiniJsonDictionary entry = AsDictionary(value);
    std::optional<std::string> key = entry.TryGetValue<std::string>("_key");
    if (!key) Invalid("Unable to get value for '_key'");
    std::optional<std::int32_t> version = entry.TryGetValue<std::int32_t>("_version");
    if (!version) Invalid("Unable to get value for '_version'");
    // Entries keep the order of the document, and a repeated key is neither merged nor refused, so
    // both entries end up in the list.
    manifest._assets.emplace_back(std::move(*key), *version, ReadArchives(entry));
  }
  return manifest;
}

AssetManifestTextMetadata AssetManifestTextMetadata::ParseFromJson(const MiniJsonDictionary& json) {
  AssetManifestTextMetadata metadata;
  std::optional<std::string> text = json.TryGetValue<std::string>(TextKey);
  if (!text) Invalid("Unable to get value for 'Text'");
  metadata.Text = std::move(*text);
  // The style is optional, and without it the member keeps its initial None. Names are matched
  // without regard to case.
  if (std::optional<std::string> style = json.TryGetValue<std::string>(TextStyleTypeKey)) {
    bool matched = false;
    for (const EnumName<isle::TextStyleType>& member : EnumNames<isle::TextStyleType>::kValues) {
      if (Json::detail::EqualsIgnoreCase(member.name, *style)) {
        metadata.TextStyleType = member.value;
        matched = true;
        break;
      }
    }
    if (!matched) {
      engine::Log::Error("Unable to parse value for 'TextStyleType' to 'TextStyleType': " + *style);
      // An unknown style is logged and stored as -1 instead of thrown, so the text itself and the
      // rest of the package remain usable.
      metadata.TextStyleType = static_cast<isle::TextStyleType>(-1);
    }
  }
  return metadata;
}

AssetManifestTexts AssetManifestTexts::ParseFromJson(const MiniJsonDictionary& json) {
  AssetManifestTexts texts;
  ForEachMember(json, [&](const std::string& key, const MiniJsonDictionary& entry) {
    texts._texts.emplace(key, AssetManifestTextMetadata::ParseFromJson(entry));
  });
  return texts;
}

// Gives null for an unknown key; otherwise the pointer is into this object's map and lives no
// longer than it.
const AssetManifestTextMetadata* AssetManifestTexts::TryGetLocalization(const std::string& key) const {
  auto found = _texts.find(key);
  return found == _texts.end() ? nullptr : &found->second;
}

ImageSlicedMetadata ImageSlicedMetadata::ParseFromJson(const MiniJsonDictionary& json) {
  float sides[4] = {0, 0, 0, 0};
  const std::string_view keys[4] = {LeftKey, RightKey, TopKey, BottomKey};
  for (int i = 0; i < 4; ++i) {
    const double value = RequiredNumber(json, keys[i]);
    // Written as a negation so that NaN, for which every comparison is false, is refused together
    // with negative numbers.
    if (!(value >= 0)) Invalid(engine::Format("The value for {0} ({1}) should be >= 0", keys[i], value));
    // All four sides are required, and each may be at most 1000000, that value included.
    if (!std::isfinite(value) || value > 1e6) Invalid(engine::Format("The value for {0} ({1}) is too large", keys[i], value));
    sides[i] = static_cast<float>(value);
  }
  ImageSlicedMetadata metadata;
  // The sides were read as left, right, top, bottom but are stored as left, bottom, right, top.
  // Left 1, Right 2, Top 3 and Bottom 4 therefore become {1, 4, 2, 3}.
  metadata._border = {sides[0], sides[3], sides[1], sides[2]};
  return metadata;
}

ImageSpriteSheetMetadata ImageSpriteSheetMetadata::ParseFromJson(const MiniJsonDictionary& json) {
  ImageSpriteSheetMetadata metadata;
  const std::int32_t columns = RequiredCount(json, ColumnsKey);
  const std::int32_t rows = RequiredCount(json, RowsKey);
  // Each count may be fine alone while the product is not: 64 x 64 gives exactly 4096 and passes,
  // 65 x 64 gives 4160 and fails.
  if (static_cast<std::int64_t>(columns) * rows > MaxFrames)
    Invalid(engine::Format("A sprite sheet of {0} x {1} has more than {2} frames", columns, rows, MaxFrames));
  metadata._dimensions = {columns, rows};
  return metadata;
}

// Only the path is required. The border and the sheet stay unset when absent, but once present
// they must be complete, or the image and with it the manifest is refused.
AssetManifestImageMetadata AssetManifestImageMetadata::ParseFromJson(const MiniJsonDictionary& json) {
  AssetManifestImageMetadata metadata;
  std::optional<std::string> path = json.TryGetValue<std::string>(ImagePathKey);
  if (!path) Invalid("Unable to get value for 'ImagePath'");
  metadata.ImagePath = std::move(*path);
  if (std::optional<MiniJsonDictionary> sliced = json.TryGetNestedDictionary(SlicedKey))
    metadata._slicedMetadata = ImageSlicedMetadata::ParseFromJson(*sliced);
  if (std::optional<MiniJsonDictionary> sheet = json.TryGetNestedDictionary(SpriteSheetKey))
    metadata._spriteSheetMetadata = ImageSpriteSheetMetadata::ParseFromJson(*sheet);
  // Any number other than 1 counts as UI, so an unknown usage such as 7 is accepted and treated
  // like the default.
  if (std::optional<std::int64_t> usage = json.TryGetIntegerNumber(UsageKey))
    metadata._usage = *usage == 1 ? SpriteUsage::Game : SpriteUsage::UI;
  return metadata;
}

engine::Vector4 AssetManifestImageMetadata::GetBorder() const {
  return _slicedMetadata ? _slicedMetadata->Border() : ImageSlicedMetadata::DefaultBorder;
}

// Without sheet data the picture counts as one column and one row, so LoadImages needs no special
// case and yields a single sprite.
std::pair<std::int32_t, std::int32_t> AssetManifestImageMetadata::GetSpriteSheetDimensions() const {
  return _spriteSheetMetadata ? _spriteSheetMetadata->Dimensions() : ImageSpriteSheetMetadata::DefaultDimensions;
}

std::vector<engine::Sprite> AssetManifestImageMetadata::LoadImages(const std::string& imagePath,
                                                                   std::span<const std::uint8_t> imageBytes) const {
  engine::Renderer* renderer = engine::SpriteLibrary::renderer();
  if (renderer == nullptr) Invalid("No renderer can make the texture of '" + imagePath + "'");
  std::shared_ptr<engine::Texture> texture = renderer->LoadTextureFromBytes(imageBytes, imagePath);
  // A placeholder counts as a failure too; otherwise a broken picture would go on to be cut up as
  // if it were the real one.
  if (texture == nullptr || texture->isPlaceholder()) Invalid("The picture '" + imagePath + "' does not decode");
  // Clamping keeps sampling at an edge from picking up colour from the opposite side of the
  // picture.
  texture->SetWrapMode(engine::TextureWrapMode::Clamp);
  const engine::Vector4 border = GetBorder();
  const auto [columns, rows] = GetSpriteSheetDimensions();
  const bool game = _usage == SpriteUsage::Game;
  // Game sprites stand on their bottom centre at one pixel per unit, UI sprites turn on their
  // middle at 100. A picture 200 pixels high is thus 200 units tall in one case and 2 in the
  // other.
  const engine::Vector2 pivot = game ? engine::Vector2{0.5f, 0.f} : engine::Vector2{0.5f, 0.5f};
  const float pixelsPerUnit = game ? 1.f : 100.f;
  // The division is in floating point, so a size that does not divide evenly gives fractional
  // cells: 100 pixels in 3 columns are about 33.33 each.
  const float cellWidth = static_cast<float>(texture->width()) / static_cast<float>(columns);
  const float cellHeight = static_cast<float>(texture->height()) / static_cast<float>(rows);
  std::vector<engine::Sprite> sprites;
  sprites.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  for (std::int32_t r = 0; r < rows; ++r) {
    for (std::int32_t c = 0; c < columns; ++c) {
      // For a 256 x 128 picture with 4 columns and 2 rows the cells are 64 x 64. Row 1, column 2
      // starts at (128, 64) and gets index 1 * 4 + 2 = 6, which also ends its name.
      const engine::Rect rect{static_cast<float>(c) * cellWidth, static_cast<float>(r) * cellHeight, cellWidth, cellHeight};
      sprites.push_back(engine::Sprite::Create(texture, rect, pivot, pixelsPerUnit, border,
                                               engine::Format("{0}_{1}", imagePath, r * columns + c)));
    }
  }
  return sprites;
}

// The map key is the image's name in the manifest and is separate from the ImagePath inside the
// entry.
AssetManifestImages AssetManifestImages::ParseFromJson(const MiniJsonDictionary& json) {
  AssetManifestImages images;
  ForEachMember(json, [&](const std::string& key, const MiniJsonDictionary& entry) {
    images._images.emplace(key, AssetManifestImageMetadata::ParseFromJson(entry));
  });
  return images;
}

// Both sections must be present, though either may be empty. They are looked up before any entry
// is parsed, so a missing section is reported ahead of a faulty entry.
AssetManifest AssetManifest::ParseFromJson(std::string_view json) {
  const MiniJsonDictionary root = ReadObject(json);
  std::optional<MiniJsonDictionary> texts = root.TryGetNestedDictionary(TextsKey);
  if (!texts) Invalid("Cannot find 'Texts' in AssetManifest json");
  std::optional<MiniJsonDictionary> images = root.TryGetNestedDictionary(ImagesKey);
  if (!images) Invalid("Cannot find 'Images' in AssetManifest json");
  AssetManifest manifest;
  manifest.Texts = AssetManifestTexts::ParseFromJson(*texts);
  manifest.Images = AssetManifestImages::ParseFromJson(*images);
  return manifest;
}

}  // namespace isle
