// One downloaded package in one language on disk: "DownloadedAssets/<key>/<language>/" holds the
// package's "manifest.json" and its pictures. The record keeps a fingerprint of each file, and a copy
// is loaded only while every fingerprint still matches, so a file changed or cut short on disk is
// never shown. Archives are unpacked into a hidden folder beside the language folder and moved into
// place only once complete, so a stopped unpack never leaves a copy that looks whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class LoadedAsset;

class DownloadedAssetLanguage : public IStorable {
 public:
  static constexpr std::string_view ManifestFileName = "manifest.json";
  static constexpr std::string_view NameKey = "Name";
  static constexpr std::string_view LanguageISOCodeKey = "LanguageISOCode";
  static constexpr std::string_view VersionKey = "Version";
  static constexpr std::string_view ManifestHashKey = "ManifestHash";
  static constexpr std::string_view ImageHashesKey = "ImageHashes";
  // Limits on what one archive may unpack to: the declared sizes are checked before anything is read.
  static constexpr std::uint64_t MaxManifestBytes = 1024 * 1024;
  static constexpr std::uint64_t MaxImageBytes = 16 * 1024 * 1024;
  static constexpr std::uint64_t MaxPackageBytes = 64 * 1024 * 1024;

  struct ExtractResult {
    std::unique_ptr<DownloadedAssetLanguage> Language;  // null on failure
    std::string Error;
    explicit operator bool() const { return Language != nullptr; }
  };

  DownloadedAssetLanguage(std::string key, std::string languageISOCode, std::int32_t version,
                          std::int32_t manifestHash, std::map<std::string, std::int32_t> imageHashes);
  // Throws StorageDictionaryError for a key of another kind.
  explicit DownloadedAssetLanguage(StorageDictionary storage);

  StorageDictionary Serialize() const override;

  const std::string& Key() const { return _key; }
  const std::string& LanguageISOCode() const { return _languageISOCode; }
  std::int32_t Version() const { return _version; }

  // Package keys and language codes become folder names: letters, digits, '_' and '-' only.
  static bool IsSafeName(std::string_view name);
  // Throws std::invalid_argument for a key or code that is not a safe name.
  static std::filesystem::path GetAssetPath(std::string_view assetName, std::string_view languageISOCode);
  static ExtractResult TryExtractZip(std::vector<std::uint8_t> data, const std::string& key,
                                     const std::string& languageISOCode, std::int32_t version);
  // Null when a file is missing, changed or unreadable; the reason is logged as a warning.
  std::shared_ptr<LoadedAsset> Load() const;
  // Removes the language folder (and a half-unpacked one beside it); nothing for unsafe names.
  static void Delete(std::string_view key, std::string_view languageISOCode);
  void Delete() const { Delete(_key, _languageISOCode); }
  static std::int32_t GetImageHash(std::span<const std::uint8_t> bytes);

 private:
  mutable StorageDictionary _storage;
  std::int32_t _manifestHash;
  std::map<std::string, std::int32_t> _imageHashes;
  std::string _key;
  std::string _languageISOCode;
  std::int32_t _version;
};

}  // namespace isle
