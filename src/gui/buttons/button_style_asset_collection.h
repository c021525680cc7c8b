// The button styles by ButtonStyleType, read from data/ui/button_styles.json:
//   {"picture": "<key of pictures/manifest.json>", "textStyle": "<TextStyleType>"?}
// Text styles are taken from the text style table given to Load.
#pragma once

#include <memory>
#include <string_view>

#include "src/citylife/asset_collections/asset_collection.h"
#include "src/gui/buttons/button_style_settings.h"
#include "src/gui/buttons/button_style_type.h"

namespace isle {

class TextStyleAssetCollection;

class ButtonStyleAssetCollection
    : public DictionaryAssetCollection<ButtonStyleType, std::shared_ptr<const ButtonStyleSettings>,
                                       ButtonStyleAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "ButtonStyleAssetCollection";
  explicit ButtonStyleAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}

  static std::unique_ptr<ButtonStyleAssetCollection> Load(const TextStyleAssetCollection& textStyles,
                                                          std::string_view path = "ui/button_styles.json");
};

}  // namespace isle
