// The two documents that describe downloadable content: the server's catalogue of packages with
// their versions (and what each language's archive must weigh and hash to), and the manifest inside
// each package that lists its texts and pictures. Both come from outside, so every read is checked.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/vector4.h"
#include "src/gui/text/text_style_type.h"

namespace isle {

namespace Json {
class MiniJsonDictionary;
}

// A document that does not have the shape it must have.
class AssetManifestInvalidDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What one language's archive of a package must be, byte for byte.
struct RequestableAssetArchive {
  std::uint64_t Size = 0;
  std::string Sha256;  // 64 lower-case hexadecimal digits
};

class RequestableAssetManifestEntry {
 public:
  RequestableAssetManifestEntry(std::string key, std::int32_t version,
                                std::map<std::string, RequestableAssetArchive> archives = {})
      : _key(std::move(key)), _version(version), _archives(std::move(archives)) {}

  const std::string& Key() const { return _key; }
  std::int32_t Version() const { return _version; }
  // None when the catalogue offers no archive in that language.
  const RequestableAssetArchive* FindArchive(std::string_view isoCode) const;

 private:
  std::string _key;
  std::int32_t _version;
  std::map<std::string, RequestableAssetArchive> _archives;
};

class RequestableAssetManifest {
 public:
  static constexpr std::string_view ClassName = "RequestableAssetManifest";
  // A catalogue this large is not one the game asked for.
  static constexpr std::size_t MaxJsonBytes = 1024 * 1024;
  // Throws AssetManifestInvalidDataError (malformed text, a missing or mistyped field).
  static RequestableAssetManifest ParseFromJson(std::string_view json);

  std::int32_t CdnVersion() const { return _cdnVersion; }
  const std::vector<RequestableAssetManifestEntry>& Assets() const { return _assets; }

 private:
  std::int32_t _cdnVersion = 0;
  std::vector<RequestableAssetManifestEntry> _assets;
};

enum class SpriteUsage : std::int32_t { UI = 0, Game = 1 };

class AssetManifestTextMetadata {
 public:
  static constexpr std::string_view TextKey = "Text";
  static constexpr std::string_view TextStyleTypeKey = "TextStyleType";
  static AssetManifestTextMetadata ParseFromJson(const Json::MiniJsonDictionary& json);

  isle::TextStyleType TextStyleType = isle::TextStyleType::None;
  std::string Text;
};

class AssetManifestTexts {
 public:
  static AssetManifestTexts ParseFromJson(const Json::MiniJsonDictionary& json);
  const AssetManifestTextMetadata* TryGetLocalization(const std::string& key) const;

 private:
  std::map<std::string, AssetManifestTextMetadata> _texts;
};

class ImageSlicedMetadata {
 public:
  static constexpr std::string_view LeftKey = "Left";
  static constexpr std::string_view RightKey = "Right";
  static constexpr std::string_view TopKey = "Top";
  static constexpr std::string_view BottomKey = "Bottom";
  static constexpr engine::Vector4 DefaultBorder{0, 0, 0, 0};
  static ImageSlicedMetadata Default() { return ImageSlicedMetadata(); }
  static ImageSlicedMetadata ParseFromJson(const Json::MiniJsonDictionary& json);

  // Left, bottom, right, top in pixels.
  engine::Vector4 Border() const { return _border; }

 private:
  engine::Vector4 _border = DefaultBorder;
};

class ImageSpriteSheetMetadata {
 public:
  static constexpr std::string_view ColumnsKey = "Columns";
  static constexpr std::string_view RowsKey = "Rows";
  static constexpr std::pair<std::int32_t, std::int32_t> DefaultDimensions{1, 1};
  // More frames than this in one picture is not a sprite sheet but a mistake.
  static constexpr std::int32_t MaxFrames = 4096;
  static ImageSpriteSheetMetadata Default() { return ImageSpriteSheetMetadata(); }
  static ImageSpriteSheetMetadata ParseFromJson(const Json::MiniJsonDictionary& json);

  // Columns, rows.
  std::pair<std::int32_t, std::int32_t> Dimensions() const { return _dimensions; }

 private:
  std::pair<std::int32_t, std::int32_t> _dimensions = DefaultDimensions;
};

class AssetManifestImageMetadata {
 public:
  static constexpr std::string_view ImagePathKey = "ImagePath";
  static constexpr std::string_view SlicedKey = "Sliced";
  static constexpr std::string_view SpriteSheetKey = "SpriteSheet";
  static constexpr std::string_view UsageKey = "Usage";
  static AssetManifestImageMetadata ParseFromJson(const Json::MiniJsonDictionary& json);

  std::string ImagePath;
  SpriteUsage Usage() const { return _usage; }
  engine::Vector4 GetBorder() const;
  std::pair<std::int32_t, std::int32_t> GetSpriteSheetDimensions() const;

  // The picture decoded and cut into rows x columns sprites, index r * columns + c from the
  // bottom-left cell. Throws AssetManifestInvalidDataError when the bytes do not decode or no
  // renderer exists to make textures with.
  std::vector<engine::Sprite> LoadImages(const std::string& imagePath, std::span<const std::uint8_t> imageBytes) const;

 private:
  std::optional<ImageSlicedMetadata> _slicedMetadata;
  std::optional<ImageSpriteSheetMetadata> _spriteSheetMetadata;
  SpriteUsage _usage = SpriteUsage::UI;
};

class AssetManifestImages {
 public:
  static AssetManifestImages ParseFromJson(const Json::MiniJsonDictionary& json);
  const std::map<std::string, AssetManifestImageMetadata>& Images() const { return _images; }

 private:
  std::map<std::string, AssetManifestImageMetadata> _images;
};

class AssetManifest {
 public:
  static constexpr std::string_view TextsKey = "Texts";
  static constexpr std::string_view ImagesKey = "Images";
  // Throws AssetManifestInvalidDataError; the first problem met ends the parse.
  static AssetManifest ParseFromJson(std::string_view json);

  AssetManifestTexts Texts;
  AssetManifestImages Images;
};

}  // namespace isle
