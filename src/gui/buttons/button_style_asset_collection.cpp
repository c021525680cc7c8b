/*
 * Builds the button style table from a JSON file, turning each value into a shared, constant
 * ButtonStyleSettings. Load hands ReadEntries a reader that checks one value, resolves its text
 * style through the given table, and reports a refused value by filling error and returning
 * nullopt.
 */
#include "src/gui/buttons/button_style_asset_collection.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/sprite_library.h"
#include "src/citylife/asset_collections/asset_collection_data.h"
#include "src/foundations/utilities/enum_by_name.h"
#include "src/gui/text/text_style_asset_collection.h"

namespace isle {

engine::Sprite ButtonStyleSettings::ButtonImage() const { return engine::SpriteLibrary::Load(_buttonImageKey); }

std::unique_ptr<ButtonStyleAssetCollection> ButtonStyleAssetCollection::Load(const TextStyleAssetCollection& textStyles,
                                                                             std::string_view path) {
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  // A file that cannot be read gives an empty collection, so the caller never receives null.
  if (!json) return std::make_unique<ButtonStyleAssetCollection>(std::vector<SerializedDictionary>{});
  const auto read = [&textStyles](const nlohmann::json& value,
                                  std::string& error) -> std::optional<std::shared_ptr<const ButtonStyleSettings>> {
    const auto picture = value.is_object() ? value.find("picture") : value.end();
    // The comparison with end must come first: it also catches values that are not objects, before
    // picture is dereferenced.
    if (picture == value.end() || !picture->is_string() || picture->get_ref<const std::string&>().empty()) {
      error = "a button style is {\"picture\": \"ui/buttons/...\", \"textStyle\": \"<TextStyleType>\"}";
      return std::nullopt;
    }
    std::shared_ptr<const TextStyleSettings> textStyle;
    // Leaving "textStyle" out is valid and keeps the pointer null. Once present, it must be a
    // string that names a known type with a style in the table; even a JSON null is refused.
    if (const auto it = value.find("textStyle"); it != value.end()) {
      const std::optional<TextStyleType> type =
          it->is_string() ? EnumByName<TextStyleType>(it->get_ref<const std::string&>()) : std::nullopt;
      textStyle = type ? textStyles.Find(*type) : nullptr;
      if (textStyle == nullptr) {
        error = "\"textStyle\" names no style of the text style table";
        return std::nullopt;
      }
    }
    return std::make_shared<const ButtonStyleSettings>(picture->get<std::string>(), std::move(textStyle));
  };
  return std::make_unique<ButtonStyleAssetCollection>(
      asset_data::ReadEntries<ButtonStyleType, std::shared_ptr<const ButtonStyleSettings>>(*json, path, read));
}

}  // namespace isle
