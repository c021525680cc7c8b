/*
 * Builds the fonts by type and, on request, variants of them that put a culture's own faces first.
 * Faces reads the fallbacks file and opens the candidate fonts, Load has it assemble one face per
 * entry, and the collection then owns that same Faces. GetSupportedFont goes back to it for each
 * new pair of file and culture and keeps the result in _supported, so repeated calls return the
 * same object.
 */
#include "src/citylife/asset_collections/views/font_asset_collection.h"

#include <filesystem>

#include "engine/core/resources.h"
#include "engine/ui/font_face.h"
#include "src/citylife/asset_collections/asset_collection_data.h"
#include "src/services/localization/localization_culture.h"

namespace isle {

namespace {

// A face together with the scripts it is registered for when it is added to another face.
struct Fallback {
  std::vector<std::string> scripts;
  std::shared_ptr<engine::FontFace> face;
};

// Lenient reader: a missing or non-array field gives an empty list, and elements that are not
// strings are dropped, so ["Hani", 3, "Hira"] yields Hani and Hira.
std::vector<std::string> Strings(const nlohmann::json& object, const char* name) {
  std::vector<std::string> values;
  const auto list = object.find(name);
  if (list == object.end() || !list->is_array()) return values;
  for (const nlohmann::json& value : *list) {
    if (value.is_string()) values.push_back(value.get<std::string>());
  }
  return values;
}

// Absolute paths are looked up on disk as they stand, relative ones through the engine's
// resources. Asking first lets a candidate that is absent be passed over without trying to open
// it.
bool Installed(const std::string& path) {
  if (std::filesystem::path(path).is_absolute()) return std::filesystem::exists(path);
  return engine::Resources::FullPath(path).has_value();
}

}  // namespace

class FontAssetCollection::Faces {
 public:
  // Without a readable config object both tables stay empty, and WithFallbacks then returns plain
  // faces.
  explicit Faces(std::string_view fallbacksPath) {
    std::optional<nlohmann::json> config = asset_data::ReadFile(fallbacksPath);
    if (!config || !config->is_object()) return;
    for (const nlohmann::json& entry : config->value("fallbacks", nlohmann::json::array())) {
      if (!entry.is_object()) continue;
      // The files of an entry are alternatives in order of preference: the first that opens stands
      // for the entry, and an entry with none is left out.
      if (auto face = FirstInstalled(Strings(entry, "files"))) _fallbacks.push_back({Strings(entry, "scripts"), face});
    }
    for (const nlohmann::json& entry : config->value("languages", nlohmann::json::array())) {
      if (!entry.is_object()) continue;
      auto face = FirstInstalled(Strings(entry, "files"));
      if (face == nullptr) continue;
      for (const std::string& language : Strings(entry, "languages")) {
        // emplace keeps the first entry that names a language; a later entry naming it again
        // changes nothing. Languages listed in one entry share its face.
        _languages.emplace(language, Fallback{Strings(entry, "scripts"), face});
      }
    }
  }

  // The file's face, opened once; none when it does not open.
  std::shared_ptr<engine::FontFace> Open(const std::string& path) {
    if (const auto found = _files.find(path); found != _files.end()) return found->second;
    std::shared_ptr<engine::FontFace> face = engine::FontFace::Load(path);
    if (!face->isValid()) face = nullptr;
    // A failure is stored too, as null, so a file that does not open is tried only once.
    _files.emplace(path, face);
    return face;
  }

  // A face of the file with the language's faces first (when given), then every fallback.
  std::shared_ptr<engine::FontFace> WithFallbacks(const std::string& path, const Fallback* first) {
    // The cached face only proves that the file opens. It is not returned, because adding
    // fallbacks to it would change a face that others share.
    if (Open(path) == nullptr) return nullptr;
    // A face of its own, so that each keeps its own order of fallbacks.
    std::shared_ptr<engine::FontFace> face = engine::FontFace::Load(path);
    // Added before the general fallbacks, since the order of adding is the order of preference.
    if (first != nullptr) face->AddFallback(first->face, first->scripts);
    for (const Fallback& fallback : _fallbacks) {
      // A file is not made a general fallback of itself; the paths are compared as text.
      if (fallback.face->path() != path) face->AddFallback(fallback.face, fallback.scripts);
    }
    return face;
  }

  // The pointer leads into _languages, which is filled only in the constructor, so it stays good
  // as long as this object lives.
  const Fallback* LanguageFaces(const std::string& language) const {
    const auto found = _languages.find(language);
    return found == _languages.end() ? nullptr : &found->second;
  }

 private:
  std::shared_ptr<engine::FontFace> FirstInstalled(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
      if (!Installed(file)) continue;
      if (auto face = Open(file)) return face;
    }
    return nullptr;
  }

  std::vector<Fallback> _fallbacks;
  std::map<std::string, Fallback> _languages;
  std::map<std::string, std::shared_ptr<engine::FontFace>> _files;
};

FontAssetCollection::FontAssetCollection(std::vector<SerializedDictionary> entries, std::string_view fallbacksPath)
    : FontAssetCollection(std::move(entries), std::make_unique<Faces>(fallbacksPath)) {}

FontAssetCollection::FontAssetCollection(std::vector<SerializedDictionary> entries, std::unique_ptr<Faces> faces)
    : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)), _faces(std::move(faces)) {}

FontAssetCollection::~FontAssetCollection() = default;

// Faces comes first because reading each entry needs it. When the fonts file cannot be read the
// collection is empty but still has its Faces.
std::unique_ptr<FontAssetCollection> FontAssetCollection::Load(std::string_view path, std::string_view fallbacksPath) {
  auto faces = std::make_unique<Faces>(fallbacksPath);
  std::vector<SerializedDictionary> entries;
  if (std::optional<nlohmann::json> json = asset_data::ReadFile(path)) {
    Faces& shared = *faces;
    entries = asset_data::ReadEntries<FontType, std::shared_ptr<engine::FontFace>>(
        *json, path,
        [&shared](const nlohmann::json& value, std::string& error) -> std::optional<std::shared_ptr<engine::FontFace>> {
          // A value that is not an object also gives end(), so the next test covers both that and
          // a missing "file".
          const auto file = value.is_object() ? value.find("file") : value.end();
          if (file == value.end() || !file->is_string()) {
            error = "the value is {\"file\": a font file}";
            return std::nullopt;
          }
          std::shared_ptr<engine::FontFace> face = shared.WithFallbacks(file->get<std::string>(), nullptr);
          if (face == nullptr) {
            error = "'" + file->get<std::string>() + "' does not open";
            return std::nullopt;
          }
          return face;
        });
  }
  // The constructor taking Faces is private, out of make_unique's reach, hence the plain new.
  return std::unique_ptr<FontAssetCollection>(new FontAssetCollection(std::move(entries), std::move(faces)));
}

// Pass the original face each time: a culture without faces of its own gets back whatever was
// given, even a variant made for another culture.
std::shared_ptr<engine::FontFace> FontAssetCollection::GetSupportedFont(
    const std::shared_ptr<engine::FontFace>& desiredFont, const LocalizationCulture& culture) {
  FontAssetCollection* self = Instance();
  if (self == nullptr || desiredFont == nullptr || !desiredFont->isValid()) return desiredFont;
  const Fallback* faces = self->_faces->LanguageFaces(culture.Identifier());
  if (faces == nullptr) return desiredFont;
  // Keyed by path rather than by object, so two faces of one file share a variant for each
  // culture.
  const std::pair<std::string, std::string> key{desiredFont->path(), culture.Identifier()};
  if (const auto found = self->_supported.find(key); found != self->_supported.end()) return found->second;
  std::shared_ptr<engine::FontFace> face = self->_faces->WithFallbacks(desiredFont->path(), faces);
  // The desired face stands in when the file no longer yields one, and that answer is remembered
  // as well.
  if (face == nullptr) face = desiredFont;
  self->_supported.emplace(key, face);
  return face;
}

}  // namespace isle
