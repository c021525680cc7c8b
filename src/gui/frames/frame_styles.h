// The looks of item frames: a body with a vertical gradient, a header or footer band with its own
// gradient and text style, a shine, and a square or curved top. A look is chosen by what the frame
// shows (a building's rarity or surface, a currency, a road, a treasure chest) or by its name. All
// of it is read from data/ui/frame_styles.json:
//   {"entries": [{"key": <FrameStyleType>, "value": {"headerGradient", "headerTextStyle", "shine",
//                 "bodyGradient", "curved"}}],
//    "rarities"|"surfaces"|"treasureChests": {<name>: {"normal": <FrameStyleType>, "locked": ...}},
//    "currencies"|"roads": {<name>: <FrameStyleType>}}
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "src/buildings/properties/building_enums.h"
#include "src/citylife/asset_collections/asset_collection.h"
#include "src/citylife/roads/road_type.h"
#include "src/economy/currencies/currency_type.h"
#include "src/grid/surface_type.h"
#include "src/gui/gradients/frame_gradient_type.h"
#include "src/gui/text/text_style_type.h"
#include "src/quests/treasure_chests/treasure_chest_type.h"

namespace isle {

class IGridTileProperties;

enum class FrameStyleType : std::int32_t {
  None = -1,
  Currency_Cash = 0,
  Currency_Gold = 1,
  Currency_DiamondChest = 2,
  Currency_GoldChest = 3,
  Currency_SilverChest = 4,
  Currency_WoodenChest = 5,
  Currency_Generic = 6,
  Rarity_Rare = 7,
  Rarity_Legendary = 8,
  Surface_Grass = 9,
  Surface_Beach = 10,
  Surface_Water = 11,
  Surface_Sand = 12,
  Surface_Rock = 13,
  Surface_Mud = 14,
  Surface_Snow = 15,
  Surface_Any = 16,
  Locked_Square = 17,
  Locked_Curved = 18,
  InfoPanel_Green = 19,
  InfoPanel_Gold = 20,
  InfoPanel_Purple = 21,
};

#define ISLE_FST(name) {#name, E::name}
template <>
struct EnumNames<FrameStyleType> {
  using E = FrameStyleType;
  static constexpr std::string_view kTypeName = "FrameStyleType";
  static constexpr std::array<EnumName<E>, 23> kValues{{
      ISLE_FST(None), ISLE_FST(Currency_Cash), ISLE_FST(Currency_Gold), ISLE_FST(Currency_DiamondChest),
      ISLE_FST(Currency_GoldChest), ISLE_FST(Currency_SilverChest), ISLE_FST(Currency_WoodenChest),
      ISLE_FST(Currency_Generic), ISLE_FST(Rarity_Rare), ISLE_FST(Rarity_Legendary), ISLE_FST(Surface_Grass),
      ISLE_FST(Surface_Beach), ISLE_FST(Surface_Water), ISLE_FST(Surface_Sand), ISLE_FST(Surface_Rock),
      ISLE_FST(Surface_Mud), ISLE_FST(Surface_Snow), ISLE_FST(Surface_Any), ISLE_FST(Locked_Square),
      ISLE_FST(Locked_Curved), ISLE_FST(InfoPanel_Green), ISLE_FST(InfoPanel_Gold), ISLE_FST(InfoPanel_Purple),
  }};
};
#undef ISLE_FST

class FrameStyleSettings {
 public:
  struct Values {
    FrameGradientType headerFrameGradientType = FrameGradientType::None;
    TextStyleType headerTextStyle = TextStyleType::None;
    bool showShineEffect = false;
    FrameGradientType bodyFrameGradientType = FrameGradientType::None;
    bool useCurvedFrame = false;
  };
  explicit FrameStyleSettings(Values values) : _values(values) {}
  FrameGradientType HeaderFrameGradientType() const { return _values.headerFrameGradientType; }
  TextStyleType HeaderTextStyleSettings() const { return _values.headerTextStyle; }
  bool ShowShineEffect() const { return _values.showShineEffect; }
  FrameGradientType BodyFrameGradientType() const { return _values.bodyFrameGradientType; }
  bool UseCurvedFrame() const { return _values.useCurvedFrame; }

 private:
  Values _values;
};

using FrameStyleSettingsPtr = std::shared_ptr<const FrameStyleSettings>;

struct LockableFrameStyleSettings {
  FrameStyleSettingsPtr normalFrameSettings;
  FrameStyleSettingsPtr lockedFrameSettings;
  FrameStyleSettingsPtr GetSettings(bool locked) const { return locked ? lockedFrameSettings : normalFrameSettings; }
};

class FrameStyleSettingsAssetCollection
    : public DictionaryAssetCollection<FrameStyleType, FrameStyleSettingsPtr, FrameStyleSettingsAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "FrameStyleSettingsAssetCollection";
  explicit FrameStyleSettingsAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}
  static std::unique_ptr<FrameStyleSettingsAssetCollection> Load(std::string_view path = "ui/frame_styles.json");

  // A building that is not common takes its rarity's look; everything else its surface's.
  static FrameStyleSettingsPtr GetAsset(const IGridTileProperties& properties, bool locked);
  static FrameStyleSettingsPtr GetAsset(SurfaceType surfaceType, bool locked);
  static FrameStyleSettingsPtr GetAsset(CurrencyType currencyType);
  static FrameStyleSettingsPtr GetAsset(RoadType roadType);
  static FrameStyleSettingsPtr GetAsset(TreasureChestType treasureChestType, bool locked);
  // The name of that look, which is also its frame's picture ("ui/frames/<name>"); None when unknown.
  static FrameStyleType StyleType(TreasureChestType treasureChestType, bool locked);
  using DictionaryAssetCollection::GetAsset;

 private:
  struct LockablePair {
    FrameStyleType normal = FrameStyleType::None;
    FrameStyleType locked = FrameStyleType::None;
  };
  static FrameStyleSettingsPtr Pick(const LockablePair* pair, bool locked);

  std::map<BuildingRarity, LockablePair> _rarities;
  std::map<SurfaceType, LockablePair> _surfaces;
  std::map<TreasureChestType, LockablePair> _treasureChests;
  std::map<CurrencyType, FrameStyleType> _currencies;
  std::map<RoadType, FrameStyleType> _roads;
};

// The look a building's frame takes by name (its picture is "ui/frames/<name>"): its rarity's when not
// common, else its ground's; Locked_Square while locked.
FrameStyleType BuildingFrameStyleType(const IGridTileProperties& properties, bool locked);

}  // namespace isle
