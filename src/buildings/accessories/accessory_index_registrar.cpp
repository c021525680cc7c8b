/*
 * Keeps, for each building kind's key, a bitmask of claimed variants with the claims behind each
 * bit, and picks variants for new copies from it. A caller asks for an index, builds a claim with
 * it and registers that claim. Picking reserves nothing, so two asks without a registration
 * between them can return the same index. The variant count is asked for afresh at each pick,
 * while the mask follows the registrations alone, so a mask may hold bits at or above the count.
 */
#include "src/buildings/accessories/accessory_index_registrar.h"

#include <algorithm>

#include "src/buildings/accessories/accessory_index_usage.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/foundations/korv_linq/engine_random_provider.h"

namespace isle {

// The index must lie in 0..31, or the shift is undefined; the unsigned 1u is what makes bit 31
// usable.
void AccessoryIndexRegistrar::AccessoryBitmask::Add(std::int32_t index, const AccessoryIndexUsage& usage) {
  _registeredUsagesPerIndex[index].push_back(&usage);
  _bitmask |= 1u << index;
}

void AccessoryIndexRegistrar::AccessoryBitmask::Remove(std::int32_t index, const AccessoryIndexUsage& usage) {
  auto found = _registeredUsagesPerIndex.find(index);
  if (found == _registeredUsagesPerIndex.end()) return;
  std::vector<const AccessoryIndexUsage*>& usages = found->second;
  auto usageAt = std::find(usages.begin(), usages.end(), &usage);
  if (usageAt != usages.end()) usages.erase(usageAt);
  // The bit goes only with the last claim: with two claims on variant 0, removing one leaves it
  // used.
  if (usages.empty()) {
    _registeredUsagesPerIndex.erase(found);
    _bitmask &= ~(1u << index);
  }
}

bool AccessoryIndexRegistrar::AccessoryBitmask::IsExactlyLowest(std::int32_t count) const {
  // Widened to 64 bits because count can be 32, where a 32-bit shift would be undefined; 3 gives
  // 0b111, 32 gives 0xFFFFFFFF.
  const std::uint64_t lowest = (std::uint64_t{1} << count) - 1;
  return _bitmask == lowest;
}

AccessoryIndexRegistrar::AccessoryIndexRegistrar(std::string_view /*name*/, IRandomProvider* randomProvider)
    : _randomProvider(randomProvider) {}

// Indices outside the mask never reach the registrar: a claim turns them into no accessory.
void AccessoryIndexRegistrar::RegisterAccessoryIndexUsage(const AccessoryIndexUsage& usage) {
  if (usage.AccessoryIndex() < 0) return;
  _usedAccessoryIndices[usage.Key()].Add(usage.AccessoryIndex(), usage);
}

void AccessoryIndexRegistrar::DeregisterAccessoryIndexUsage(const AccessoryIndexUsage& usage) {
  if (usage.AccessoryIndex() < 0) return;
  auto found = _usedAccessoryIndices.find(usage.Key());
  if (found != _usedAccessoryIndices.end()) found->second.Remove(usage.AccessoryIndex(), usage);
}

const AccessoryIndexRegistrar::AccessoryBitmask* AccessoryIndexRegistrar::FindMask(
    const IGridTileProperties& properties) const {
  auto found = _usedAccessoryIndices.find(properties.BaseKey());
  return found == _usedAccessoryIndices.end() ? nullptr : &found->second;
}

std::int32_t AccessoryIndexRegistrar::RandomIndex(std::int32_t count) {
  // Kept inside the range whatever the provider answers, since the result indexes a table.
  return std::clamp(korv_detail::ProviderOrDefault(_randomProvider).Range(0, count), 0, count - 1);
}

std::int32_t AccessoryIndexRegistrar::GetNextAccessoryIndex(const IGridTileProperties& properties) {
  const std::int32_t count = AccessoryUtilities::GetAccessoryGroupCount(properties);
  if (count == 0) return AccessoryIndexUsage::NoAccessory;
  const AccessoryBitmask* mask = FindMask(properties);
  if (mask == nullptr) return 0;
  // With count 3 and bits 0, 1, 2 and 5 set, the mask is not exactly the lowest three, yet the
  // loop finds nothing free and control falls through to the random pick.
  if (!mask->IsExactlyLowest(count)) {
    for (std::int32_t index = 0; index < count; ++index) {
      if (!mask->IsUsed(index)) return index;
    }
  }
  return RandomIndex(count);
}

std::int32_t AccessoryIndexRegistrar::GetRandomUnusedAccessoryIndex(const IGridTileProperties& properties) {
  const std::int32_t count = AccessoryUtilities::GetAccessoryGroupCount(properties);
  const AccessoryBitmask* mask = FindMask(properties);
  if (mask != nullptr && !mask->IsExactlyLowest(count)) {
    // Large enough because the group count is clamped to MaxAccessoryIndex + 1.
    std::int32_t unused[AccessoryIndexUsage::MaxAccessoryIndex + 1];
    std::int32_t unusedCount = 0;
    for (std::int32_t index = 0; index < count; ++index) {
      if (!mask->IsUsed(index)) unused[unusedCount++] = index;
    }
    // The draw picks a position in the list, not a variant: with 1 and 3 free, a draw of 1 gives
    // variant 3.
    return unusedCount == 0 ? 0 : unused[RandomIndex(unusedCount)];
  }
  // Zero must not reach RandomIndex, whose clamp would then have an upper bound of -1, below its
  // lower one.
  return count == 0 ? 0 : RandomIndex(count);
}

}  // namespace isle
