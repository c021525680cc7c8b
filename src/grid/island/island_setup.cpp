/*
 * Answers tile and anchor queries on a setup; both anchor lookups share one linear scan.
 */
#include "src/grid/island/island_setup.h"

#include "src/foundations/utilities/text_localizer.h"

namespace isle {

TileData IslandSetup::GetTileData(std::int32_t u, std::int32_t v) const {
  const std::int64_t index = ToIndex(u, v);
  // With width 10, (-1, 1) gives index 9 and passes, while (-1, 0) gives -1 and yields the default
  // tile.
  if (index < 0 || index >= static_cast<std::int64_t>(SurfaceTypes.size())) return {};
  const auto at = static_cast<std::size_t>(index);
  // The flags have their own bound because a setup that has not passed Check may hold fewer of
  // them.
  return {SurfaceTypes[at], at < Buildable.size() && Buildable[at]};
}

const IslandSetupAnchor* IslandSetup::TryGetAnchor(std::string_view identifier) const {
  for (const IslandSetupAnchor& anchor : Anchors) {
    // The pointer leads into Anchors and lasts no longer than that vector's elements.
    if (anchor.Identifier == identifier) return &anchor;
  }
  return nullptr;
}

std::optional<GridIndex> IslandSetup::TryGetAnchorPosition(std::string_view identifier,
                                                           const GridIndex& offset) const {
  const IslandSetupAnchor* anchor = TryGetAnchor(identifier);
  if (anchor == nullptr) return std::nullopt;
  return anchor->GetGridIndex(offset);
}

std::string IslandSetup::IslandName(const ITextLocalizer& localizer) const {
  return localizer.Translate(LocalizationKey);
}

}  // namespace isle
