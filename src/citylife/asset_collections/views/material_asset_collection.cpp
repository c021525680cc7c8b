/*
 * Turns the JSON list of materials into shared, unchangeable settings by type. Load reads the file
 * and passes ReadMaterial to ReadEntries, which calls it for the values; a value it refuses comes
 * back empty with the reason in error.
 */
#include "src/citylife/asset_collections/views/material_asset_collection.h"

#include "src/citylife/asset_collections/asset_collection_data.h"

namespace isle {

namespace {

std::optional<std::shared_ptr<const MaterialAssetSettings>> ReadMaterial(const nlohmann::json& value,
                                                                         std::string& error) {
  const auto name = value.is_object() ? value.find("name") : value.end();
  if (name == value.end() || !name->is_string()) {
    error = "a material is {\"name\", \"blend\", \"greyscale\", \"maskable\"}";
    return std::nullopt;
  }
  // An absent "blend" means Alpha; another name is refused rather than replaced by the default.
  const std::string blendName = value.value("blend", std::string("Alpha"));
  if (blendName != "Alpha" && blendName != "Additive") {
    error = "\"blend\" is Alpha or Additive";
    return std::nullopt;
  }
  // Returns whether the field is acceptable, not its value: an absent one passes and leaves out at
  // its default, while "maskable": 1 fails because it is not a boolean.
  const auto flag = [&](const char* field, bool& out) {
    const auto it = value.find(field);
    if (it == value.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
  };
  bool greyscale = false;
  bool maskable = false;
  if (!flag("greyscale", greyscale) || !flag("maskable", maskable)) {
    error = "\"greyscale\" and \"maskable\" are true or false";
    return std::nullopt;
  }
  const engine::BlendMode blend = blendName == "Additive" ? engine::BlendMode::Additive : engine::BlendMode::Alpha;
  return std::make_shared<const MaterialAssetSettings>(
      std::make_shared<const engine::Material>(name->get<std::string>(), blend, greyscale), maskable);
}

}  // namespace

std::unique_ptr<MaterialAssetCollection> MaterialAssetCollection::Load(std::string_view path) {
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  // An unreadable file still gives a collection, only an empty one, so callers need no null check.
  if (!json) return std::make_unique<MaterialAssetCollection>(std::vector<SerializedDictionary>{});
  return std::make_unique<MaterialAssetCollection>(
      asset_data::ReadEntries<MaterialType, std::shared_ptr<const MaterialAssetSettings>>(*json, path, &ReadMaterial));
}

}  // namespace isle
