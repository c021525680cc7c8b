// Accessory variants where no registry is involved: how many a building has, a random one and the
// default.
#pragma once

#include <cstdint>

namespace isle {

class IAccessoryGroupCounts;
class IGridTileProperties;
class IRandomProvider;

class AccessoryUtilities {
 public:
  AccessoryUtilities() = delete;

  // The game installs the counts of its building pictures once at start and removes them (null)
  // before they go; without any, no building has variants.
  static void SetAccessoryGroupCounts(const IAccessoryGroupCounts* counts);

  // Never more than a variant mask holds.
  static std::int32_t GetAccessoryGroupCount(const IGridTileProperties& properties);
  // -1 without variants; the engine's shared generator when no provider is given.
  static std::int32_t GetRandomAccessoryIndex(const IGridTileProperties& properties,
                                              IRandomProvider* randomProvider = nullptr);
  // 0 for a single-variant building, otherwise -1.
  static std::int32_t GetDefaultAccessoryIndex(const IGridTileProperties& properties);
};

}  // namespace isle
