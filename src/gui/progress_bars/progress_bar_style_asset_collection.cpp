/*
 * Reads progress-bar styles from a JSON file into a collection keyed by ProgressBarType. When the
 * file yields no JSON, the result is an empty collection rather than a null pointer. Each entry
 * passes through one reader, which returns either a shared read-only style or nothing together
 * with an error text. A style keeps picture keys only and asks the sprite library for the picture
 * on each request.
 */
#include "src/gui/progress_bars/progress_bar_style_asset_collection.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/render/sprite_library.h"
#include "src/citylife/asset_collections/asset_collection_data.h"
#include "src/foundations/utilities/enum_by_name.h"

namespace isle {

engine::Sprite ProgressBarStyleSettings::BackgroundSprite() const { return engine::SpriteLibrary::Load(_backgroundKey); }
engine::Sprite ProgressBarStyleSettings::FillSprite() const { return engine::SpriteLibrary::Load(_fillKey); }

std::unique_ptr<ProgressBarStyleAssetCollection> ProgressBarStyleAssetCollection::Load(std::string_view path) {
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  if (!json) return std::make_unique<ProgressBarStyleAssetCollection>(std::vector<SerializedDictionary>{});
  const auto read = [](const nlohmann::json& value,
                       std::string& error) -> std::optional<std::shared_ptr<const ProgressBarStyleSettings>> {
    // Gives nothing for a missing field, for one that is not a string and for an entry that is not
    // an object, so the caller has one case to handle.
    const auto text = [&](const char* name) -> std::optional<std::string> {
      const auto it = value.is_object() ? value.find(name) : value.end();
      if (it == value.end() || !it->is_string()) return std::nullopt;
      return it->get<std::string>();
    };
    const std::optional<std::string> background = text("background");
    const std::optional<std::string> fill = text("fill");
    if (!background || !fill) {
      error = "a progress bar style is {\"background\": \"<picture>\", \"fill\": \"<picture>\", \"textStyle\": ...}";
      return std::nullopt;
    }
    TextStyleType textStyle = TextStyleType::None;
    // This field may be left out, which leaves None, but a name that matches no TextStyleType
    // rejects the whole entry.
    if (const std::optional<std::string> style = text("textStyle")) {
      const std::optional<TextStyleType> type = EnumByName<TextStyleType>(*style);
      if (!type) {
        error = "\"textStyle\" is no TextStyleType";
        return std::nullopt;
      }
      textStyle = *type;
    }
    return std::make_shared<const ProgressBarStyleSettings>(*background, *fill, textStyle);
  };
  return std::make_unique<ProgressBarStyleAssetCollection>(
      asset_data::ReadEntries<ProgressBarType, std::shared_ptr<const ProgressBarStyleSettings>>(*json, path, read));
}

}  // namespace isle
