// The fixed, authored description of one island: grid size, the ground and buildable flag of every
// tile, expansion blocks, the special buildings placed from the start, named anchors and the assets
// it is drawn with. Loaded from data files by IslandSetupLoader; nothing in the game changes one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/expansion_chest_position_type.h"
#include "src/citylife/audio/music_clip.h"
#include "src/grid/grid_index.h"
#include "src/grid/island/island_id.h"
#include "src/grid/surface_type.h"

namespace isle {

class ITextLocalizer;

struct IntPair {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend constexpr bool operator==(const IntPair&, const IntPair&) = default;
};

struct FloatPair {
  float x = 0;
  float y = 0;
  friend constexpr bool operator==(const FloatPair&, const FloatPair&) = default;
};

// An axis-aligned box in world units.
struct SetupBounds {
  FloatPair Center;
  FloatPair Extents;
  friend bool operator==(const SetupBounds&, const SetupBounds&) = default;
};

struct IslandSetupExpansion {
  IntPair Index;  // in blocks
  bool Unlockable = true;
  bool PortalUnlockable = false;
  bool InitiallyUnlocked = false;
  bool AutomaticallyUnlocked = false;
  bool GeneratePerimeter = true;
  std::int32_t SceneryItemCount = 0;
  isle::ExpansionChestType ExpansionChestType = isle::ExpansionChestType::None;
  isle::ExpansionChestPositionType ExpansionChestPositionType = isle::ExpansionChestPositionType::Random;
  IntPair ExpansionChestHintIndex;  // counted back from the block's anchor tile
  friend bool operator==(const IslandSetupExpansion&, const IslandSetupExpansion&) = default;
};

struct IslandSetupSpecialBuilding {
  std::string BaseKey;
  IntPair Index;  // x is u, y is v
  bool IsMirrored = false;
  friend bool operator==(const IslandSetupSpecialBuilding&, const IslandSetupSpecialBuilding&) = default;
};

struct IslandSetupAnchor {
  std::string Identifier;
  IntPair Index;
  IntPair Size;  // for the authors only
  friend bool operator==(const IslandSetupAnchor&, const IslandSetupAnchor&) = default;

  // The origin of an object whose reference tile lies offset after its own origin.
  GridIndex GetGridIndex(const GridIndex& offset) const {
    return {WrapSub(Index.x, offset.u), WrapSub(Index.y, offset.v)};
  }
};

struct TileData {
  isle::SurfaceType SurfaceType = isle::SurfaceType::None;
  bool Buildable = false;
};

struct IslandSetup {
  isle::IslandId IslandId = isle::IslandId::IslandA;
  IntPair Size{1, 1};
  // One entry per tile, row by row: entry u + v × width.
  std::vector<isle::SurfaceType> SurfaceTypes;
  std::vector<bool> Buildable;
  FloatPair Offset;
  std::vector<IslandSetupExpansion> Expansions;
  bool RequireExpansionChests = true;
  IntPair BackgroundSize;
  // Resource paths of pictures loaded on demand; empty when there is none.
  std::vector<std::string> BackgroundImageAssets;
  SetupBounds IslandBounds;
  std::string ColorGradingTexture;
  std::vector<IslandSetupSpecialBuilding> SpecialBuildings;
  std::vector<IslandSetupAnchor> Anchors;
  // Names of view templates; an empty particles template means none.
  std::string WeatherViewTemplate;
  std::string ParticlesTemplate;
  isle::MusicClip MusicClip = isle::MusicClip::None;
  std::string LocalizationKey;

  // Only the flat index is bounded, so a u past the width reads the next row's tile; outside the
  // entries the tile is None and not buildable.
  TileData GetTileData(std::int32_t u, std::int32_t v) const;
  std::int64_t ToIndex(std::int32_t u, std::int32_t v) const { return std::int64_t{u} + std::int64_t{v} * Size.x; }
  isle::SurfaceType GetSurfaceType(std::int32_t u, std::int32_t v) const { return GetTileData(u, v).SurfaceType; }
  isle::SurfaceType GetSurfaceType(const GridIndex& index) const { return GetSurfaceType(index.u, index.v); }
  bool GetBuildable(std::int32_t u, std::int32_t v) const { return GetTileData(u, v).Buildable; }

  // The first anchor with exactly that identifier, or null.
  const IslandSetupAnchor* TryGetAnchor(std::string_view identifier) const;
  // The anchor's GetGridIndex(offset); none (for callers, GridIndex::Invalid) without such an anchor.
  std::optional<GridIndex> TryGetAnchorPosition(std::string_view identifier, const GridIndex& offset) const;

  std::string IslandName(const ITextLocalizer& localizer) const;

  friend bool operator==(const IslandSetup&, const IslandSetup&) = default;
};

}  // namespace isle
