// The art data of roads. A layer picture kind (RoadLayerType) has, per surface variant, sixteen
// sprites indexed by the layer's joins (NE 1 + SE 2 + SW 4 + NW 8), each with an optional background
// and foreground; a road type has its icon, its icons per surface, its name and its frame look.
// Both come from data/asset_collections/road_layers.json and road_settings.json.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_library.h"
#include "src/citylife/asset_collections/asset_collection.h"
#include "src/citylife/roads/road_enum_extensions.h"
#include "src/citylife/roads/road_layer_connections.h"
#include "src/grid/surface_type.h"
#include "src/services/localization/localized_string.h"

namespace isle {

template <>
struct EnumNames<RoadLayerType> {
  using E = RoadLayerType;
  static constexpr std::string_view kTypeName = "RoadLayerType";
  static constexpr std::array<EnumName<E>, 8> kValues{{{"Road", E::Road},
                                                       {"Path", E::Path},
                                                       {"River", E::River},
                                                       {"OneWayRoad", E::OneWayRoad},
                                                       {"OneWayRiver", E::OneWayRiver},
                                                       {"Crossing", E::Crossing},
                                                       {"ConcreteBridge", E::ConcreteBridge},
                                                       {"WoodBridge", E::WoodBridge}}};
};

template <>
struct EnumNames<RoadCrossingType> {
  using E = RoadCrossingType;
  static constexpr std::string_view kTypeName = "RoadCrossingType";
  static constexpr std::array<EnumName<E>, 3> kValues{{{"None", E::None}, {"Land", E::Land}, {"Water", E::Water}}};
};

struct RoadSpriteData {
  engine::LazySprite Sprite;
  // Either may be absent.
  std::optional<engine::LazySprite> BackgroundSprite;
  std::optional<engine::LazySprite> ForegroundSprite;
};

// One surface variant of a layer picture.
class RoadSpriteSettings {
 public:
  RoadSpriteSettings(isle::SurfaceType surfaceType, std::array<RoadSpriteData, 16> roadTileDatas)
      : _surfaceType(surfaceType), _roadTileDatas(std::move(roadTileDatas)) {}
  isle::SurfaceType SurfaceType() const { return _surfaceType; }
  const RoadSpriteData& RoadTileData(int index) const { return _roadTileDatas.at(static_cast<std::size_t>(index)); }

 private:
  isle::SurfaceType _surfaceType;
  std::array<RoadSpriteData, 16> _roadTileDatas;
};

class RoadLayerSettings {
 public:
  explicit RoadLayerSettings(std::vector<RoadSpriteSettings> roadSpriteSettings)
      : _roadSpriteSettings(std::move(roadSpriteSettings)) {}

  static int ConnectionIndex(bool ne, bool se, bool sw, bool nw) { return (ne ? 1 : 0) + (se ? 2 : 0) + (sw ? 4 : 0) + (nw ? 8 : 0); }

  const RoadSpriteData* GetRoadSprite(SurfaceType surfaceType, const RoadLayerConnections& connections) const;
  // The first variant that serves every bit of the surface; a surface no variant serves gets the
  // first variant, so a tile is never left without a picture. Null only without variants.
  const RoadSpriteData* GetRoadSprite(SurfaceType surfaceType, bool ne, bool se, bool sw, bool nw) const;
  const std::vector<RoadSpriteSettings>& RoadSpriteSettingsList() const { return _roadSpriteSettings; }

 private:
  std::vector<RoadSpriteSettings> _roadSpriteSettings;
};

class RoadLayerSettingsAssetCollection
    : public DictionaryAssetCollection<RoadLayerType, std::shared_ptr<const RoadLayerSettings>,
                                       RoadLayerSettingsAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "RoadLayerSettingsAssetCollection";
  explicit RoadLayerSettingsAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}

  // A value is a list of variants {"surface": "<SurfaceType>", "sprites": "<key prefix>",
  // "background"?: "<key prefix>", "foreground"?: "<key prefix>"}; entry i is "<prefix>/<i>".
  static std::unique_ptr<RoadLayerSettingsAssetCollection> Load(
      std::string_view path = "asset_collections/road_layers.json");

  // Which picture kind a layer of that type takes on a tile of that crossing.
  static RoadLayerType GetLayerType(RoadType roadType, RoadCrossingType crossingType);
  using DictionaryAssetCollection::GetAsset;
  static std::shared_ptr<const RoadLayerSettings> GetAsset(RoadType roadType, RoadCrossingType crossingType);
};

struct SurfaceSprite {
  isle::SurfaceType SurfaceTypes;
  engine::LazySprite Icon;
};

class RoadSettings {
 public:
  RoadSettings(engine::LazySprite defaultSprite, std::vector<SurfaceSprite> surfaceSprites, std::string localizationKey)
      : _defaultSprite(std::move(defaultSprite)),
        _surfaceSprites(std::move(surfaceSprites)),
        _localizationKey(std::move(localizationKey)) {}

  const engine::Sprite& DefaultSprite() const { return _defaultSprite.Get(); }
  const std::string& LocalizationKey() const { return _localizationKey; }
  LocalizedString LocalizedName() const;
  // The distinct icons of the variants whose surfaces meet the mask, in entry order.
  std::vector<engine::Sprite> GetSpritesforSurfaces(SurfaceType surfaceMask) const;

 private:
  engine::LazySprite _defaultSprite;
  std::vector<SurfaceSprite> _surfaceSprites;
  std::string _localizationKey;
  mutable std::optional<LocalizedString> _localizedName;
};

class RoadSettingsAssetCollection
    : public DictionaryAssetCollection<RoadType, std::shared_ptr<const RoadSettings>, RoadSettingsAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "RoadSettingsAssetCollection";
  explicit RoadSettingsAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}

  // A value: {"defaultSprite": key, "surfaceSprites": [{"surfaces": ["<SurfaceType>", ...], "icon": key}],
  // "name": localisation key}.
  static std::unique_ptr<RoadSettingsAssetCollection> Load(std::string_view path = "asset_collections/road_settings.json");
};

}  // namespace isle
