/*
 * Reads the art data of roads from JSON and answers which sprites, icons and names to show.
 * ReadLayer and ReadRoad turn one JSON value each into an immutable settings object, or into an
 * error text and no value; the two Load functions hand them to the shared entry reader. At run
 * time a road type and crossing are first mapped to a picture kind, whose settings then choose a
 * surface variant and, within it, the sprite for the joins. Sprites are held as lazy references
 * made from keys.
 */
#include "src/citylife/roads/views/road_layer_settings.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/citylife/asset_collections/asset_collection_data.h"
#include "src/foundations/utilities/enum_extensions.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// A field of the wrong type counts as absent. For a required field the caller then reports an
// error; an optional one, such as "background": 5, is simply left out.
std::optional<std::string> OptionalString(const nlohmann::json& value, const char* field) {
  const auto found = value.find(field);
  if (found == value.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

std::optional<std::shared_ptr<const RoadLayerSettings>> ReadLayer(const nlohmann::json& value, std::string& error) {
  // Refusing an empty list means that a layer read from the file has at least one variant to fall
  // back on.
  if (!value.is_array() || value.empty()) {
    error = "a road layer is a list of {\"surface\", \"sprites\", \"background\"?, \"foreground\"?}";
    return std::nullopt;
  }
  std::vector<RoadSpriteSettings> variants;
  for (const nlohmann::json& variant : value) {
    const std::optional<std::string> surfaceName = variant.is_object() ? OptionalString(variant, "surface") : std::nullopt;
    const std::optional<std::string> sprites = variant.is_object() ? OptionalString(variant, "sprites") : std::nullopt;
    const std::optional<SurfaceType> surface = surfaceName ? EnumByName<SurfaceType>(*surfaceName) : std::nullopt;
    // One bad variant rejects the whole layer, including the variants already read.
    if (!surface || !sprites) {
      error = "a variant names its \"surface\" (a SurfaceType) and its \"sprites\"";
      return std::nullopt;
    }
    // The variant is known to be an object here, since its surface name was found.
    const std::optional<std::string> background = OptionalString(variant, "background");
    const std::optional<std::string> foreground = OptionalString(variant, "foreground");
    // Made anew for each variant, so a background or foreground of the one before cannot carry
    // over.
    std::array<RoadSpriteData, 16> datas;
    for (int i = 0; i < 16; ++i) {
      // The number is the join index, so a prefix "roads/a" gives the keys "roads/a/0" to
      // "roads/a/15". All sixteen are needed, as each combination of joins has its own picture.
      const std::string suffix = "/" + std::to_string(i);
      RoadSpriteData& data = datas[static_cast<std::size_t>(i)];
      data.Sprite = engine::LazySprite::FromKey(*sprites + suffix);
      if (background) data.BackgroundSprite = engine::LazySprite::FromKey(*background + suffix);
      if (foreground) data.ForegroundSprite = engine::LazySprite::FromKey(*foreground + suffix);
    }
    variants.emplace_back(*surface, std::move(datas));
  }
  return std::make_shared<const RoadLayerSettings>(std::move(variants));
}

std::optional<std::shared_ptr<const RoadSettings>> ReadRoad(const nlohmann::json& value, std::string& error) {
  const std::optional<std::string> icon = value.is_object() ? OptionalString(value, "defaultSprite") : std::nullopt;
  const std::optional<std::string> name = value.is_object() ? OptionalString(value, "name") : std::nullopt;
  if (!icon || !name) {
    error = "a road is {\"defaultSprite\", \"surfaceSprites\", \"name\"}";
    return std::nullopt;
  }
  std::vector<SurfaceSprite> surfaceSprites;
  // The list may be missing; the road then has no icons per surface. An entry that is there but
  // malformed rejects the whole road.
  if (const auto list = value.find("surfaceSprites"); list != value.end() && list->is_array()) {
    for (const nlohmann::json& entry : *list) {
      const std::optional<std::string> surfaceIcon = entry.is_object() ? OptionalString(entry, "icon") : std::nullopt;
      const auto surfaces = entry.is_object() ? entry.find("surfaces") : entry.end();
      if (!surfaceIcon || surfaces == entry.end() || !surfaces->is_array()) {
        error = "a surface sprite is {\"surfaces\": [names], \"icon\"}";
        return std::nullopt;
      }
      // The names are joined into one mask, so a single icon can serve several surfaces. An empty
      // list leaves None.
      SurfaceType mask = SurfaceType::None;
      for (const nlohmann::json& surfaceName : *surfaces) {
        const std::optional<SurfaceType> surface =
            surfaceName.is_string() ? EnumByName<SurfaceType>(surfaceName.get<std::string>()) : std::nullopt;
        if (!surface) {
          error = "\"surfaces\" holds SurfaceType names";
          return std::nullopt;
        }
        mask = mask | *surface;
      }
      surfaceSprites.push_back({mask, engine::LazySprite::FromKey(*surfaceIcon)});
    }
  }
  return std::make_shared<const RoadSettings>(engine::LazySprite::FromKey(*icon),
                                              std::move(surfaceSprites), *name);
}

}  // namespace

const RoadSpriteData* RoadLayerSettings::GetRoadSprite(SurfaceType surfaceType,
                                                       const RoadLayerConnections& connections) const {
  // Only whether each side is connected counts here; nothing else of the connections affects the
  // picture.
  return GetRoadSprite(surfaceType, connections.NE.IsConnected(), connections.SE.IsConnected(),
                       connections.SW.IsConnected(), connections.NW.IsConnected());
}

const RoadSpriteData* RoadLayerSettings::GetRoadSprite(SurfaceType surfaceType, bool ne, bool se, bool sw,
                                                       bool nw) const {
  if (_roadSpriteSettings.empty()) return nullptr;
  // Joins to NE and SW give 1 + 4 = 5. The largest value is 1 + 2 + 4 + 8 = 15, so the index stays
  // within the sixteen sprites.
  const int index = ConnectionIndex(ne, se, sw, nw);
  for (const RoadSpriteSettings& settings : _roadSpriteSettings) {
    // The variant must hold the surface asked for, and the first match wins, so a broad variant
    // placed early hides a narrower one after it. The pointer leads into this object and is valid
    // no longer than the settings are.
    if (EnumExtensions::Contains(settings.SurfaceType(), surfaceType)) return &settings.RoadTileData(index);
  }
  return &_roadSpriteSettings.front().RoadTileData(index);
}

std::unique_ptr<RoadLayerSettingsAssetCollection> RoadLayerSettingsAssetCollection::Load(std::string_view path) {
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  // A file that cannot be read gives an empty collection rather than null, so callers need no
  // check on the result.
  if (!json) return std::make_unique<RoadLayerSettingsAssetCollection>(std::vector<SerializedDictionary>{});
  return std::make_unique<RoadLayerSettingsAssetCollection>(
      asset_data::ReadEntries<RoadLayerType, std::shared_ptr<const RoadLayerSettings>>(*json, path, &ReadLayer));
}

// The crossing is looked at before the road type. A Path over water becomes a WoodBridge and any
// other type a ConcreteBridge, while a Land crossing looks the same for every type. Just tiles
// without a crossing take the picture of their own type.
RoadLayerType RoadLayerSettingsAssetCollection::GetLayerType(RoadType roadType, RoadCrossingType crossingType) {
  if (crossingType == RoadCrossingType::Land) return RoadLayerType::Crossing;
  if (crossingType == RoadCrossingType::Water) {
    return roadType == RoadType::Path ? RoadLayerType::WoodBridge : RoadLayerType::ConcreteBridge;
  }
  switch (roadType) {
    case RoadType::Road: return RoadLayerType::Road;
    case RoadType::Path: return RoadLayerType::Path;
    case RoadType::River: return RoadLayerType::River;
    case RoadType::OneWayRoad: return RoadLayerType::OneWayRoad;
    case RoadType::OneWayRiver: return RoadLayerType::OneWayRiver;
    // Values that are not a single listed type, such as None, end up here; they are logged and
    // drawn as Road, so the caller still gets a valid kind.
    default: break;
  }
  engine::Log::Error(engine::Format("Unknown road / crossing type combination: {0}, {1}", ToString(roadType),
                                    NameOf(crossingType)));
  return RoadLayerType::Road;
}

std::shared_ptr<const RoadLayerSettings> RoadLayerSettingsAssetCollection::GetAsset(RoadType roadType,
                                                                                    RoadCrossingType crossingType) {
  return GetAsset(GetLayerType(roadType, crossingType));
}

LocalizedString RoadSettings::LocalizedName() const {
  // Looked up on the first call and then kept, so building the settings needs no localization. The
  // member is mutable because this method is const.
  if (!_localizedName) _localizedName = Localization::Key(_localizationKey);
  return *_localizedName;
}

std::vector<engine::Sprite> RoadSettings::GetSpritesforSurfaces(SurfaceType surfaceMask) const {
  std::vector<engine::Sprite> icons;
  for (const SurfaceSprite& surfaceSprite : _surfaceSprites) {
    // Sharing one surface with the mask is enough here, unlike in GetRoadSprite, where the variant
    // must hold the whole surface.
    if (!EnumExtensions::Overlaps(surfaceSprite.SurfaceTypes, surfaceMask)) continue;
    const engine::Sprite& icon = surfaceSprite.Icon.Get();
    // Two entries with the same icon add it once, at the place of the first. The search is linear
    // over the icons gathered so far.
    if (std::find(icons.begin(), icons.end(), icon) == icons.end()) icons.push_back(icon);
  }
  return icons;
}

std::unique_ptr<RoadSettingsAssetCollection> RoadSettingsAssetCollection::Load(std::string_view path) {
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  // As with the layers, an unreadable file gives an empty collection.
  if (!json) return std::make_unique<RoadSettingsAssetCollection>(std::vector<SerializedDictionary>{});
  return std::make_unique<RoadSettingsAssetCollection>(
      asset_data::ReadEntries<RoadType, std::shared_ptr<const RoadSettings>>(*json, path, &ReadRoad));
}

}  // namespace isle
