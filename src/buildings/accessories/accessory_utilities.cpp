/*
 * Answers how many variants a building has, and picks a random or default one, from a single
 * global pointer to the installed counts. The pointer is read at each call, so installing or
 * removing counts affects later answers at once. It is not owned, so the counts must live until
 * they are replaced or removed.
 */
#include "src/buildings/accessories/accessory_utilities.h"

#include <algorithm>

#include "src/buildings/accessories/accessory_index_usage.h"
#include "src/buildings/accessories/i_accessory_group_counts.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/foundations/korv_linq/engine_random_provider.h"

namespace isle {
namespace {

const IAccessoryGroupCounts* accessoryGroupCounts = nullptr;

}  // namespace

void AccessoryUtilities::SetAccessoryGroupCounts(const IAccessoryGroupCounts* counts) { accessoryGroupCounts = counts; }

std::int32_t AccessoryUtilities::GetAccessoryGroupCount(const IGridTileProperties& properties) {
  if (accessoryGroupCounts == nullptr) return 0;
  const std::int32_t count = accessoryGroupCounts->GetAccessoryGroupCount(properties.PrefabName());
  // Limiting the count to 0..32 keeps derived indices within the mask: 40 gives 32, and a negative
  // count gives 0.
  return std::clamp(count, 0, AccessoryIndexUsage::MaxAccessoryIndex + 1);
}

std::int32_t AccessoryUtilities::GetRandomAccessoryIndex(const IGridTileProperties& properties,
                                                         IRandomProvider* randomProvider) {
  const std::int32_t count = GetAccessoryGroupCount(properties);
  // Leaving early also keeps the clamp below valid, as its upper bound would be -1.
  if (count == 0) return AccessoryIndexUsage::NoAccessory;
  return std::clamp(korv_detail::ProviderOrDefault(randomProvider).Range(0, count), 0, count - 1);
}

std::int32_t AccessoryUtilities::GetDefaultAccessoryIndex(const IGridTileProperties& properties) {
  return GetAccessoryGroupCount(properties) == 1 ? 0 : AccessoryIndexUsage::NoAccessory;
}

}  // namespace isle
