/*
 * Reads the looks of the chest kinds from JSON into shared, immutable settings keyed by
 * TreasureChestType. Load hands each entry's value to a local reader, which either builds complete
 * settings or gives an error text and no value. The two field helpers reduce every kind of bad
 * field to an empty optional, so the reader can check them all in one place.
 */
#include "src/quests/treasure_chests/views/treasure_chest_asset_settings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "src/citylife/asset_collections/asset_collection_data.h"
#include "src/foundations/utilities/enum_by_name.h"

namespace isle {

namespace {

// A missing field, a field of another type and an empty string all count as absent. The type is
// tested before get_ref, which throws on a mismatch.
std::optional<std::string> StringField(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return std::nullopt;
  return it->get<std::string>();
}

template <class E>
std::optional<E> NamedField(const nlohmann::json& object, const char* name) {
  const std::optional<std::string> text = StringField(object, name);
  return text ? EnumByName<E>(*text) : std::nullopt;
}

}  // namespace

std::unique_ptr<TreasureChestAssetSettingsAssetCollection> TreasureChestAssetSettingsAssetCollection::Load(
    std::string_view path) {
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  // Callers get an empty collection, not null, when the file cannot be read or its root is not an
  // object.
  if (!json || !json->is_object()) return std::make_unique<TreasureChestAssetSettingsAssetCollection>(std::vector<SerializedDictionary>{});
  const auto read = [](const nlohmann::json& value, std::string& error) -> std::optional<TreasureChestAssetSettingsPtr> {
    const auto frames = value.is_object() ? value.find("frameStyle") : value.end();
    const auto popup = value.is_object() ? value.find("popup") : value.end();
    // Both nested objects are checked first, because the reads below dereference these iterators.
    if (!value.is_object() || frames == value.end() || !frames->is_object() || popup == value.end() ||
        !popup->is_object()) {
      error = "a chest's look is an object with \"frameStyle\" and \"popup\" objects";
      return std::nullopt;
    }
    const auto icon = StringField(value, "icon");
    const std::optional<std::string> windowName = StringField(value, "popupWindowStyle");
    const auto window = windowName ? ParsePopupWindowStyleType(*windowName) : std::nullopt;
    const auto normal = NamedField<FrameStyleType>(*frames, "normal");
    const auto locked = NamedField<FrameStyleType>(*frames, "locked");
    const auto background = NamedField<FrameGradientType>(*popup, "backgroundGradient");
    const auto chest = StringField(*popup, "chest");
    // An entry is taken whole or not at all: with "normal" given but "locked" missing, the chest
    // is rejected and does not fall back to the None default of the frame style.
    if (!icon || !window || !normal || !locked || !background || !chest) {
      error = "a chest's look names its icon, a PopupWindowStyleType, two FrameStyleTypes, a FrameGradientType "
              "and its chest pictures";
      return std::nullopt;
    }
    return std::make_shared<const TreasureChestAssetSettings>(TreasureChestAssetSettings::Values{
        .icon = *icon,
        .popupWindowStyle = *window,
        .frameStyle = *normal,
        .lockedFrameStyle = *locked,
        .popup = {.backgroundFrameGradientType = *background, .treasureChestPrefab = *chest}});
  };
  return std::make_unique<TreasureChestAssetSettingsAssetCollection>(
      asset_data::ReadEntries<TreasureChestType, TreasureChestAssetSettingsPtr>(*json, path, read));
}

}  // namespace isle
