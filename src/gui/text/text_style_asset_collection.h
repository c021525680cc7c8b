// The text styles by TextStyleType, read from data/ui/text_styles.json:
//   {"color": "#RRGGBB[AA]", "effects": [{"type": "Outline"|"Shadow", "color", "size": [x, y]},
//                                        {"type": "Gradient", "top", "bottom", "fadeOffset"?, "direction"?}]}
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/color.h"
#include "src/citylife/asset_collections/asset_collection.h"
#include "src/gui/text/text_style_settings.h"
#include "src/gui/text/text_style_type.h"

namespace isle {

class TextStyleAssetCollection
    : public DictionaryAssetCollection<TextStyleType, std::shared_ptr<const TextStyleSettings>,
                                       TextStyleAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "TextStyleAssetCollection";
  explicit TextStyleAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}

  static std::unique_ptr<TextStyleAssetCollection> Load(std::string_view path = "ui/text_styles.json");

  // The first entry of the key in this collection, registered or not; none when it has none.
  std::shared_ptr<const TextStyleSettings> Find(TextStyleType type) const;

  // One style value; none (and why in error) when it is malformed.
  static std::optional<std::shared_ptr<const TextStyleSettings>> ReadStyle(const nlohmann::json& value,
                                                                           std::string& error);
};

}  // namespace isle
