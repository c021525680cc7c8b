/*
 * Turns a downloaded zip into a folder of files plus a record of their hashes, and later turns
 * that folder back into a LoadedAsset. Unpacking reads the manifest first, since it names the
 * pictures to take from the archive, and hashes each file on the way to disk. Loading walks the
 * same manifest in the same order, compares each hash with the record before using the bytes, and
 * gives up on the first mismatch. Failures in unpacking come back as an error text and those in
 * loading as null with a warning. The record and the folder are separate, so the caller has to
 * keep the serialized record for the folder to be loadable.
 */
#include "src/citylife/requestable_assets/downloaded_asset_language.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/backend/vardel/vardel_cloud_saving_api.h"
#include "src/citylife/requestable_assets/asset_manifest.h"
#include "src/citylife/requestable_assets/loaded_asset.h"
#include "src/citylife/requestable_assets/requestable_assets_settings.h"
#include "src/foundations/packages/zip_helper.h"
#include "src/foundations/utilities/lumo_utilities.h"

namespace isle {

namespace {

namespace fs = std::filesystem;

// Beside the language folder, with a name no language code can have.
fs::path PartialPath(std::string_view key, std::string_view languageISOCode) {
  // For "Spring" and "en" this is "Spring/.en.partial", a sibling of "Spring/en", so the final
  // step is a rename inside one parent folder.
  return RequestableAssetsSettings::StorageFolder() / std::string(key) / ("." + std::string(languageISOCode) + ".partial");
}

void RemoveQuietly(const fs::path& path) {
  // The error_code overload does not report failure by throwing, which matters because this runs
  // inside a catch block. A path that does not exist is no error and logs nothing.
  std::error_code error;
  fs::remove_all(path, error);
  if (error) engine::Log::Warning("Could not delete '" + path.string() + "': " + error.message());
}

void WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closed before the check, because buffered bytes may reach the disk only now; a full disk can
  // show up here rather than in write().
  out.close();
  if (!out) throw std::runtime_error("Could not write '" + path.string() + "'");
}

std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& path, std::uint64_t maxBytes) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  // The size is checked before the file is opened, so an oversized file is turned away without
  // filling memory. An empty file is not a failure and gives an empty vector.
  if (error || size > maxBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// A picture sits directly in the language folder, under a name that cannot be the manifest's.
void CheckImagePath(const std::string& imagePath) {
  // Cut at the last dot, "background.png" leaves "background", which passes; "a.b.png" leaves
  // "a.b", whose dot IsSafeName refuses. A name without a dot comes through this first test whole,
  // so the next condition has to refuse it. "manifest.json" has a valid stem too, and is stopped
  // only by the direct comparison, or it would overwrite the manifest.
  if (!DownloadedAssetLanguage::IsSafeName(imagePath.substr(0, imagePath.rfind('.'))) ||
      imagePath.find('.') == std::string::npos || imagePath == DownloadedAssetLanguage::ManifestFileName ||
      imagePath.find('/') != std::string::npos || imagePath.find('\\') != std::string::npos ||
      imagePath.starts_with('.')) {
    throw AssetManifestInvalidDataError("The image path '" + imagePath + "' is not a plain file name");
  }
}

std::vector<std::uint8_t> ReadEntry(ZipHelper& zip, const std::string& name, std::uint64_t maxBytes, std::uint64_t& total) {
  const ZipEntry& entry = zip.GetEntry(name);
  // Uses the length the archive declares, so an oversized entry is refused before GetBytes is
  // called.
  if (entry.Length > maxBytes) throw ZipInvalidDataError("'" + name + "' is larger than " + std::to_string(maxBytes) + " bytes");
  // The total runs across all reads of one package. A manifest of 1 KiB and four pictures of 16
  // MiB each pass their own limits, but the fourth picture brings the sum to 64 MiB + 1 KiB and is
  // refused. Each addition is capped by maxBytes and checked at once, so the sum cannot wrap.
  total += entry.Length;
  if (total > DownloadedAssetLanguage::MaxPackageBytes) throw ZipInvalidDataError("The package unpacks to more than its limit");
  return zip.GetBytes(name);
}

}  // namespace

DownloadedAssetLanguage::DownloadedAssetLanguage(std::string key, std::string languageISOCode, std::int32_t version,
                                                 std::int32_t manifestHash, std::map<std::string, std::int32_t> imageHashes)
    : _manifestHash(manifestHash),
      _imageHashes(std::move(imageHashes)),
      _key(std::move(key)),
      _languageISOCode(std::move(languageISOCode)),
      _version(version) {}

// Members are initialised in the order the class declares them, so _storage has to stay declared
// first: the others read from it here.
DownloadedAssetLanguage::DownloadedAssetLanguage(StorageDictionary storage)
    : _storage(std::move(storage)),
      _manifestHash(_storage.Get<std::int32_t>(ManifestHashKey, -1)),
      _key(_storage.Get<std::string>(NameKey, "")),
      _languageISOCode(_storage.Get<std::string>(LanguageISOCodeKey, "")),
      _version(_storage.Get<std::int32_t>(VersionKey, -1)) {
  for (const auto& [image, hash] : _storage.GetDictionary<std::int32_t>(ImageHashesKey)) _imageHashes[image] = hash;
}

StorageDictionary DownloadedAssetLanguage::Serialize() const {
  // The values go into the dictionary the record was built from, which is why that member is
  // mutable. Only these five keys are written, and entries under other keys are left alone.
  _storage.Set(NameKey, std::string_view(_key));
  _storage.Set(LanguageISOCodeKey, std::string_view(_languageISOCode));
  _storage.Set(VersionKey, _version);
  _storage.Set(ManifestHashKey, _manifestHash);
  _storage.SetDictionary(ImageHashesKey, _imageHashes);
  return _storage;
}

bool DownloadedAssetLanguage::IsSafeName(std::string_view name) {
  // The empty name has to be refused: joined to a path, it would give the parent folder instead of
  // one below it.
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letter && c != '_' && c != '-') return false;
  }
  return true;
}

fs::path DownloadedAssetLanguage::GetAssetPath(std::string_view assetName, std::string_view languageISOCode) {
  if (!IsSafeName(assetName) || !IsSafeName(languageISOCode)) {
    throw std::invalid_argument("'" + std::string(assetName) + "' in '" + std::string(languageISOCode) +
                                "' does not name a folder of the downloaded assets");
  }
  return RequestableAssetsSettings::StorageFolder() / std::string(assetName) / std::string(languageISOCode);
}

DownloadedAssetLanguage::ExtractResult DownloadedAssetLanguage::TryExtractZip(std::vector<std::uint8_t> data,
                                                                            const std::string& key,
                                                                            const std::string& languageISOCode,
                                                                            std::int32_t version) {
  // Stays empty until GetAssetPath has accepted both names, which tells the handler below whether
  // there is a partial folder to remove.
  fs::path partial;
  try {
    const fs::path folder = GetAssetPath(key, languageISOCode);
    partial = PartialPath(key, languageISOCode);
    // An unpack that was stopped earlier may have left files here, and they would otherwise be
    // moved into place with the new ones.
    RemoveQuietly(partial);
    ZipHelper zip = ZipHelper::Read(std::move(data));
    fs::create_directories(partial);
    std::uint64_t total = 0;
    const std::vector<std::uint8_t> manifestBytes = ReadEntry(zip, std::string(ManifestFileName), MaxManifestBytes, total);
    const std::string manifestText(manifestBytes.begin(), manifestBytes.end());
    WriteFile(partial / ManifestFileName, manifestBytes);
    const AssetManifest manifest = AssetManifest::ParseFromJson(manifestText);
    std::map<std::string, std::int32_t> imageHashes;
    // Only pictures the manifest lists are written; other entries of the archive are ignored. Two
    // keys may name the same file: it is then read, counted and written twice, and each key gets
    // its own hash. The pictures are not decoded here, so bytes that are no picture are noticed
    // only in Load.
    for (const auto& [imageKey, image] : manifest.Images.Images()) {
      CheckImagePath(image.ImagePath);
      const std::vector<std::uint8_t> bytes = ReadEntry(zip, image.ImagePath, MaxImageBytes, total);
      WriteFile(partial / image.ImagePath, bytes);
      imageHashes[imageKey] = GetImageHash(bytes);
    }
    // The old copy goes first because a folder cannot be renamed onto one that still holds files.
    // If removing it fails, only a warning is logged here, and the rename then throws into the
    // handler below.
    RemoveQuietly(folder);
    fs::rename(partial, folder);
    ExtractResult result;
    // The hash is taken from the text in memory, the same bytes that were written, and Load
    // computes it again from the file.
    result.Language = std::make_unique<DownloadedAssetLanguage>(key, languageISOCode, version,
                                                                LumoUtilities::GetDeterministicHashCode(manifestText),
                                                                std::move(imageHashes));
    return result;
  } catch (const std::exception& error) {
    if (!partial.empty()) RemoveQuietly(partial);
    // This also removes a copy unpacked earlier for the same key and language, so after a failed
    // update there is no older version to fall back on.
    Delete(key, languageISOCode);
    ExtractResult result;
    result.Error = error.what();
    return result;
  }
}

std::shared_ptr<LoadedAsset> DownloadedAssetLanguage::Load() const {
  // Tested up front because GetAssetPath would throw, while this method answers a refusal with
  // null.
  if (!IsSafeName(_key) || !IsSafeName(_languageISOCode)) {
    engine::Log::Warning("The downloaded asset '" + _key + "' in '" + _languageISOCode + "' has no safe folder name");
    return nullptr;
  }
  const fs::path folder = GetAssetPath(_key, _languageISOCode);
  const fs::path manifestPath = folder / ManifestFileName;
  std::optional<AssetManifest> manifest;
  {
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(manifestPath, MaxManifestBytes);
    if (!bytes) {
      engine::Log::Warning("Manifest path does not exist: " + manifestPath.string());
    } else {
      const std::string text(bytes->begin(), bytes->end());
      const std::int32_t hash = LumoUtilities::GetDeterministicHashCode(text);
      // Compared before parsing, so a manifest that differs from the recorded one never reaches
      // the parser.
      if (hash != _manifestHash) {
        engine::Log::WarningFormat("Manifest manifest hashcode does not match: {0} != {1}", hash, _manifestHash);
      } else {
        try {
          manifest = AssetManifest::ParseFromJson(text);
        } catch (const AssetManifestInvalidDataError& error) {
          engine::Log::Warning(std::string("Failed to parse manifest from json: ") + error.what());
        }
      }
    }
  }
  if (!manifest) {
    engine::Log::Warning("Failed to load manifest for LoadedAsset");
    return nullptr;
  }
  std::map<std::string, std::vector<engine::Sprite>> images;
  bool failed = false;
  for (const auto& [imageKey, image] : manifest->Images.Images()) {
    // Looked up by the manifest's image key, not by file name, matching how TryExtractZip filled
    // the map.
    auto saved = _imageHashes.find(imageKey);
    if (saved == _imageHashes.end()) {
      engine::Log::Warning("Could not find cached image hash for image: " + imageKey);
      failed = true;
      break;
    }
    try {
      CheckImagePath(image.ImagePath);
      const fs::path path = folder / image.ImagePath;
      std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path, MaxImageBytes);
      if (!bytes) {
        engine::Log::Warning("Image path does not exist: " + path.string());
        failed = true;
        break;
      }
      const std::int32_t hash = GetImageHash(*bytes);
      if (hash != saved->second) {
        engine::Log::WarningFormat("Image hashcode does not match: {0} != {1}", hash, saved->second);
        failed = true;
        break;
      }
      // Decodes the bytes that were just hashed instead of reading the file again, so what is
      // shown is what was compared.
      images[imageKey] = image.LoadImages(path.string(), *bytes);
    } catch (const std::exception& error) {
      engine::Log::Warning(std::string("An exception was thrown while loading images: ") + error.what());
      failed = true;
      break;
    }
  }
  // One bad picture rejects the whole package; a partly filled LoadedAsset is never returned.
  if (failed) {
    images.clear();
    engine::Log::Warning("Failed to load images for LoadedAsset");
    return nullptr;
  }
  return std::make_shared<LoadedAsset>(std::move(*manifest), std::move(images));
}

void DownloadedAssetLanguage::Delete(std::string_view key, std::string_view languageISOCode) {
  // Returns instead of throwing, because the handler in TryExtractZip calls this with the very key
  // that GetAssetPath may have just refused.
  if (!IsSafeName(key) || !IsSafeName(languageISOCode)) return;
  RemoveQuietly(PartialPath(key, languageISOCode));
  RemoveQuietly(GetAssetPath(key, languageISOCode));
}

std::int32_t DownloadedAssetLanguage::GetImageHash(std::span<const std::uint8_t> bytes) {
  // Unpacking and loading both depend on this exact recipe, Base64 text and then the string hash.
  // Changing either step would make the hashes in saved records stop matching, and Load would
  // refuse those copies.
  return LumoUtilities::GetDeterministicHashCode(
      VardelStringCompression::ToBase64(std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
}

}  // namespace isle
