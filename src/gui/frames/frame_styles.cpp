/*
 * Loads frame looks from one JSON document and answers which look belongs to a building, surface,
 * chest, currency or road. The entries hold the looks themselves, while the side tables map a game
 * value to the name of a look, so a lookup takes two steps: value to FrameStyleType, then
 * FrameStyleType to settings. The table lookups go through the collection's Instance() and give
 * null or None when there is none. BuildingFrameStyleType stands apart, as its mapping is written
 * in code and needs no loaded collection.
 */
#include "src/gui/frames/frame_styles.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "src/buildings/properties/i_building_properties.h"
#include "src/citylife/asset_collections/asset_collection_data.h"
#include "src/foundations/utilities/enum_by_name.h"
#include "src/grid/i_grid_tile_properties.h"

namespace isle {

namespace {

// The is_string test has to come first, because get_ref throws when the json holds another type. A
// wrong type and an unknown name both end as an empty optional.
template <class E>
std::optional<E> Named(const nlohmann::json& value) {
  return value.is_string() ? EnumByName<E>(value.get_ref<const std::string&>()) : std::nullopt;
}

// Keeps "absent" apart from "wrong": a missing field yields the fallback, while a field that is
// there but names nothing yields an empty optional, so that the caller can reject the entry.
template <class E>
std::optional<E> NamedField(const nlohmann::json& object, const char* name, E fallback) {
  const auto it = object.find(name);
  if (it == object.end()) return fallback;
  return Named<E>(*it);
}

// A missing flag counts as false. Only a JSON boolean is accepted, so 1 or "true" gives an empty
// optional and not true.
std::optional<bool> BoolField(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) return false;
  if (!it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

// Reads {"<key name>": <pair or type>} tables; names that are no key, or values that are no style, are
// logged and left out.
template <class TKey, class TValue, class ReadValue>
void ReadTable(const nlohmann::json& root, const char* name, std::string_view path, std::map<TKey, TValue>& table,
               ReadValue readValue) {
  const auto it = root.find(name);
  // A table may be left out without a message; its map then stays empty and lookups in it find
  // nothing.
  if (it == root.end()) return;
  if (!it->is_object()) {
    engine::Log::Error(std::string(path) + ": \"" + name + "\" is not an object.");
    return;
  }
  for (const auto& [keyName, value] : it->items()) {
    const std::optional<TKey> key = EnumByName<TKey>(keyName);
    std::optional<TValue> read = readValue(value);
    if (!key || !read) {
      engine::Log::Error(std::string(path) + ": \"" + name + "\" entry '" + keyName + "' is not understood.");
      continue;
    }
    table[*key] = *read;
  }
}

}  // namespace

// Never returns null: without a readable JSON object the collection is empty, and callers get no
// look instead of a failure.
std::unique_ptr<FrameStyleSettingsAssetCollection> FrameStyleSettingsAssetCollection::Load(std::string_view path) {
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  if (!json || !json->is_object()) {
    return std::make_unique<FrameStyleSettingsAssetCollection>(std::vector<SerializedDictionary>{});
  }
  const auto read = [](const nlohmann::json& value, std::string& error) -> std::optional<FrameStyleSettingsPtr> {
    if (!value.is_object()) {
      error = "a frame style is an object";
      return std::nullopt;
    }
    const auto header = NamedField<FrameGradientType>(value, "headerGradient", FrameGradientType::None);
    const auto body = NamedField<FrameGradientType>(value, "bodyGradient", FrameGradientType::None);
    const auto text = NamedField<TextStyleType>(value, "headerTextStyle", TextStyleType::None);
    const auto shine = BoolField(value, "shine");
    const auto curved = BoolField(value, "curved");
    // These are tests of the optionals, not of their contents: a shine of false passes, and only a
    // field that could not be read fails the style.
    if (!header || !body || !text || !shine || !curved) {
      error = "a frame style names gradients (FrameGradientType), a text style (TextStyleType) and flags";
      return std::nullopt;
    }
    // The values are matched by position to the fields of Values: header gradient, text style,
    // shine, body gradient, curved. Both gradients share a type, as do both flags, so swapping two
    // of them would still compile.
    return std::make_shared<const FrameStyleSettings>(FrameStyleSettings::Values{*header, *text, *shine, *body, *curved});
  };
  auto collection = std::make_unique<FrameStyleSettingsAssetCollection>(
      asset_data::ReadEntries<FrameStyleType, FrameStyleSettingsPtr>(*json, path, read));
  // Either side may be left out and becomes None, which Pick later turns into null. A pair with
  // only "normal" therefore has no look while locked.
  const auto pair = [](const nlohmann::json& value) -> std::optional<LockablePair> {
    if (!value.is_object()) return std::nullopt;
    const auto normal = NamedField<FrameStyleType>(value, "normal", FrameStyleType::None);
    const auto locked = NamedField<FrameStyleType>(value, "locked", FrameStyleType::None);
    if (!normal || !locked) return std::nullopt;
    return LockablePair{*normal, *locked};
  };
  // There is no fallback here: the value has to be a string that names a style, or ReadTable logs
  // the entry and drops it.
  const auto single = [](const nlohmann::json& value) { return Named<FrameStyleType>(value); };
  ReadTable(*json, "rarities", path, collection->_rarities, pair);
  ReadTable(*json, "surfaces", path, collection->_surfaces, pair);
  ReadTable(*json, "treasureChests", path, collection->_treasureChests, pair);
  ReadTable(*json, "currencies", path, collection->_currencies, single);
  ReadTable(*json, "roads", path, collection->_roads, single);
  return collection;
}

// Locked wins over rarity, and rarity over ground. A legendary building on a beach gives
// Rarity_Legendary, a common one Surface_Beach, and either gives Locked_Square while locked. The
// choice is fixed here, so editing the "rarities" or "surfaces" tables does not change it.
FrameStyleType BuildingFrameStyleType(const IGridTileProperties& properties, bool locked) {
  if (locked) return FrameStyleType::Locked_Square;
  // The pointer form of dynamic_cast gives null for a tile that is not a building, which then goes
  // on to its surface.
  if (const auto* building = dynamic_cast<const IBuildingProperties*>(&properties)) {
    switch (building->BuildingRarity()) {
      case BuildingRarity::Rare: return FrameStyleType::Rarity_Rare;
      case BuildingRarity::Legendary: return FrameStyleType::Rarity_Legendary;
      default: break;
    }
  }
  switch (properties.SurfaceType()) {
    case SurfaceType::Grass: return FrameStyleType::Surface_Grass;
    case SurfaceType::Beach: return FrameStyleType::Surface_Beach;
    case SurfaceType::Water: return FrameStyleType::Surface_Water;
    case SurfaceType::Sand: return FrameStyleType::Surface_Sand;
    case SurfaceType::Rock: return FrameStyleType::Surface_Rock;
    case SurfaceType::Mud: return FrameStyleType::Surface_Mud;
    case SurfaceType::Snow: return FrameStyleType::Surface_Snow;
    default: return FrameStyleType::Surface_Any;
  }
}

// Takes null for "no table entry", so callers can pass a failed search straight in. None means the
// side was not given and ends as null without a lookup.
FrameStyleSettingsPtr FrameStyleSettingsAssetCollection::Pick(const LockablePair* pair, bool locked) {
  if (pair == nullptr) return nullptr;
  const FrameStyleType type = locked ? pair->locked : pair->normal;
  return type == FrameStyleType::None ? nullptr : GetAsset(type);
}

// Once a building counts as not common, the rarity table alone decides: if its rarity has no entry
// the result is null, and the surface is not tried. Common buildings and tiles that are not
// buildings use the surface table.
FrameStyleSettingsPtr FrameStyleSettingsAssetCollection::GetAsset(const IGridTileProperties& properties, bool locked) {
  const auto* building = dynamic_cast<const IBuildingProperties*>(&properties);
  if (building != nullptr && building->BuildingRarity() != BuildingRarity::Common && Instance() != nullptr) {
    const auto it = Instance()->_rarities.find(building->BuildingRarity());
    return Pick(it == Instance()->_rarities.end() ? nullptr : &it->second, locked);
  }
  return GetAsset(properties.SurfaceType(), locked);
}

FrameStyleSettingsPtr FrameStyleSettingsAssetCollection::GetAsset(SurfaceType surfaceType, bool locked) {
  if (Instance() == nullptr) return nullptr;
  const auto it = Instance()->_surfaces.find(surfaceType);
  return Pick(it == Instance()->_surfaces.end() ? nullptr : &it->second, locked);
}

FrameStyleSettingsPtr FrameStyleSettingsAssetCollection::GetAsset(TreasureChestType treasureChestType, bool locked) {
  if (Instance() == nullptr) return nullptr;
  const auto it = Instance()->_treasureChests.find(treasureChestType);
  return Pick(it == Instance()->_treasureChests.end() ? nullptr : &it->second, locked);
}

// Gives the name without resolving it to settings, so a name can come back even where no entry
// describes that style. None stands for no collection, no table entry or a side left out of the
// pair.
FrameStyleType FrameStyleSettingsAssetCollection::StyleType(TreasureChestType treasureChestType, bool locked) {
  if (Instance() == nullptr) return FrameStyleType::None;
  const auto it = Instance()->_treasureChests.find(treasureChestType);
  if (it == Instance()->_treasureChests.end()) return FrameStyleType::None;
  return locked ? it->second.locked : it->second.normal;
}

// The table yields a FrameStyleType, so the inner call picks the inherited overload that the using
// declaration in the class keeps visible beside these.
FrameStyleSettingsPtr FrameStyleSettingsAssetCollection::GetAsset(CurrencyType currencyType) {
  if (Instance() == nullptr) return nullptr;
  const auto it = Instance()->_currencies.find(currencyType);
  return it == Instance()->_currencies.end() ? nullptr : GetAsset(it->second);
}

// Like currencies, roads have a single look with no locked variant, so the table value is used
// directly without Pick.
FrameStyleSettingsPtr FrameStyleSettingsAssetCollection::GetAsset(RoadType roadType) {
  if (Instance() == nullptr) return nullptr;
  const auto it = Instance()->_roads.find(roadType);
  return it == Instance()->_roads.end() ? nullptr : GetAsset(it->second);
}

}  // namespace isle
