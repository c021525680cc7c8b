/*
 * Loads content packages from JSON files in the game's resources and answers requests for them on
 * the spot. A request passes its key through a name check, reads and parses the file, and turns
 * two sections into string maps held by an immutable shared asset. The callback runs inside
 * RequestAsset and is not kept, so the returned request only remembers its key. Lookups in the
 * asset report a missing entry as error text instead of throwing.
 */
#include "src/liveops/events/gameplay_event/data_content_asset_source.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "src/foundations/json/mini_json_dictionary.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

class DataContentRequest final : public IContentAssetRequest {
 public:
  explicit DataContentRequest(std::string key) : _key(std::move(key)) {}
  const std::string& Key() const override { return _key; }

 private:
  std::string _key;
};

// A missing section gives an empty map and values that are not strings are skipped, so a partly
// filled package still loads. The gaps show up later as missing text or image errors.
std::map<std::string, std::string> StringMap(const Json::MiniJsonDictionary& json, std::string_view key) {
  std::map<std::string, std::string> result;
  std::optional<Json::MiniJsonDictionary> section = json.TryGetNestedDictionary(key);
  if (!section) return result;
  for (const auto& [name, value] : section->Dictionary().items()) {
    if (value.is_string()) result.emplace(name, value.get<std::string>());
  }
  return result;
}

}  // namespace

ContentText DataContentAsset::TryGetText(const std::string& key) const {
  auto found = _texts.find(key);
  if (found == _texts.end()) return ContentText{LocalizedString(), TextStyleType::None, MissingTextError(key)};
  // The package stores a localisation key, not the wording itself. The empty error is what makes
  // the result convert to true.
  return ContentText{Localization::Key(found->second), TextStyleType::None, ""};
}

std::string DataContentAsset::TryFindImage(const std::string& key) const {
  return _images.contains(key) ? "" : MissingImageError(key);
}

std::string DataContentAsset::ImageResource(const std::string& key) const {
  auto found = _images.find(key);
  return found == _images.end() ? "" : found->second;
}

// Dots and slashes are excluded, so a key cannot point outside the folder: "sale_2" passes, while
// "../sale" fails at its first character.
bool DataContentAssetSource::IsPlainKey(const std::string& key) {
  if (key.empty() || key.size() > 64) return false;
  for (char c : key) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

std::shared_ptr<const DataContentAsset> DataContentAssetSource::TryLoad(const std::string& key) {
  // This check has to precede building the path. The refused key is left out of the log message.
  if (!IsPlainKey(key)) {
    engine::Log::Warning("Refused a content package key that is not a plain name");
    return nullptr;
  }
  const std::optional<std::string> text = engine::Resources::LoadText(std::string(Folder) + key + ".json");
  if (!text) {
    engine::Log::Warning("No content package '" + key + "'");
    return nullptr;
  }
  std::optional<Json::MiniJsonDictionary> json = Json::MiniJsonDictionary::TryParseJson(*text);
  if (!json) return nullptr;
  return std::make_shared<const DataContentAsset>(StringMap(*json, "texts"), StringMap(*json, "images"));
}

// The dates are ignored. A caller gets a request object even when nothing was loaded, so a
// non-null result does not mean a package was found.
std::unique_ptr<IContentAssetRequest> DataContentAssetSource::RequestAsset(const std::string& key, engine::DateTime,
                                                                           engine::DateTime, Changed onChanged) {
  if (std::shared_ptr<const DataContentAsset> asset = TryLoad(key); asset != nullptr && onChanged) onChanged(asset);
  return std::make_unique<DataContentRequest>(key);
}

}  // namespace isle
