// The interface's fonts by FontType (data/asset_collections/fonts.json), each with the fallback
// faces of data/ui/fonts.json for the scripts it lacks, and the face that suits a language: Chinese,
// Japanese and Korean share characters drawn differently in each, so a culture's own faces are
// tried first for them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/citylife/asset_collections/asset_collection.h"

namespace engine {
class FontFace;
}

namespace isle {

class LocalizationCulture;

enum class FontType : std::int32_t { Regular = 0, Bold = 1 };

template <>
struct EnumNames<FontType> {
  using E = FontType;
  static constexpr std::string_view kTypeName = "FontType";
  static constexpr std::array<EnumName<E>, 2> kValues{{{"Regular", E::Regular}, {"Bold", E::Bold}}};
};

class FontAssetCollection
    : public DictionaryAssetCollection<FontType, std::shared_ptr<engine::FontFace>, FontAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "FontAssetCollection";
  static constexpr std::string_view FallbacksPath = "ui/fonts.json";

  // Faces given as they are; the fallbacks and language faces are read from fallbacksPath.
  explicit FontAssetCollection(std::vector<SerializedDictionary> entries,
                               std::string_view fallbacksPath = FallbacksPath);
  ~FontAssetCollection() override;

  // Values: {"file": a path in the data folder}. A file that does not open is logged and left out.
  static std::unique_ptr<FontAssetCollection> Load(std::string_view path = "asset_collections/fonts.json",
                                                   std::string_view fallbacksPath = FallbacksPath);

  // Every script the languages need has a face (installed with the game's packages).
  static bool HasThaiSupportedSystemFont() { return true; }
  // The desired face, drawn with the culture's own faces first where its language has them (the
  // same file, other fallbacks); the desired face itself for every other language or without a
  // registered collection.
  static std::shared_ptr<engine::FontFace> GetSupportedFont(const std::shared_ptr<engine::FontFace>& desiredFont,
                                                            const LocalizationCulture& culture);

 // The faces and fallbacks read from the files, shared by the entries and the language faces.
  class Faces;

 private:
  FontAssetCollection(std::vector<SerializedDictionary> entries, std::unique_ptr<Faces> faces);

  std::unique_ptr<Faces> _faces;
  // By desired file and culture.
  std::map<std::pair<std::string, std::string>, std::shared_ptr<engine::FontFace>> _supported;
};

}  // namespace isle
