// The progress-bar looks by ProgressBarType, read from data/ui/progress_bar_styles.json:
//   {"background": "<picture key>", "fill": "<picture key>", "textStyle": "<TextStyleType>"}
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "src/citylife/asset_collections/asset_collection.h"
#include "src/gui/progress_bars/progress_bar_type.h"
#include "src/gui/text/text_style_type.h"

namespace isle {

// One look: two picture keys and a text style. It has no setters, so the collection and its users
// can share one instance through a pointer to const. The sprites are looked up on each call and
// not on construction, so a style can be built before its pictures are needed.
class ProgressBarStyleSettings {
 public:
  ProgressBarStyleSettings(std::string backgroundKey, std::string fillKey, TextStyleType textStyle)
      : _backgroundKey(std::move(backgroundKey)), _fillKey(std::move(fillKey)), _textStyle(textStyle) {}
  engine::Sprite BackgroundSprite() const;
  engine::Sprite FillSprite() const;
  // None when the entry in the file names no text style.
  TextStyleType TextStyle() const { return _textStyle; }

 private:
  std::string _backgroundKey;
  std::string _fillKey;
  TextStyleType _textStyle;
};

class ProgressBarStyleAssetCollection
    : public DictionaryAssetCollection<ProgressBarType, std::shared_ptr<const ProgressBarStyleSettings>,
                                       ProgressBarStyleAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "ProgressBarStyleAssetCollection";
  explicit ProgressBarStyleAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}

  // Does not return null: a file that cannot be read gives a collection without entries, so a
  // lookup has to cope with a missing style.
  static std::unique_ptr<ProgressBarStyleAssetCollection> Load(
      std::string_view path = "ui/progress_bar_styles.json");
};

}  // namespace isle
