/*
 * Keeps the sidewalk tiles by index and tells listeners when one is added or removed. Registering
 * an area only creates its stoeps; UpdateArea must come afterwards to work out their joins,
 * because each join depends on which neighbours exist by then. GeneratePreviewGrid runs the same
 * two steps for a single building.
 */
#include "src/builder/stoeps/stoeps_grid.h"

#include "src/buildings/properties/i_building_properties.h"
#include "src/foundations/geometry/direction.h"

namespace isle {

void Stoep::UpdateWithNeighbours(const IReadOnlyStoepsGrid& stoepsGrid) {
  const isle::StoepTile tile(stoepsGrid.HasStoep(_index.GetNeighbour(Direction::NW)),
                             stoepsGrid.HasStoep(_index.GetNeighbour(Direction::NE)),
                             stoepsGrid.HasStoep(_index.GetNeighbour(Direction::SW)),
                             stoepsGrid.HasStoep(_index.GetNeighbour(Direction::SE)));
  // Listeners hear only of real changes, so updating an area again costs no redraw.
  if (tile == _stoepTile) return;
  _stoepTile = tile;
  StoepTileChangedEvent.Fire();
}

bool StoepsGrid::TryGetStoep(const GridIndex& index, Stoep*& stoep) const {
  const auto it = _stoeps.find(index);
  stoep = it != _stoeps.end() ? it->second.get() : nullptr;
  return stoep != nullptr;
}

void StoepsGrid::RegisterArea(const IStoepArea& stoepArea) {
  for (const GridIndex& index : stoepArea.Area().Indices()) AddStoep(index);
}

void StoepsGrid::DeregisterArea(const IStoepArea& stoepArea) {
  for (const GridIndex& index : stoepArea.Area().Indices()) RemoveStoep(index);
}

void StoepsGrid::UpdateArea(const IStoepArea& stoepArea) {
  // Only the area's own tiles are recomputed; stoeps just outside keep their joins until an area
  // covering them is updated.
  for (const GridIndex& index : stoepArea.Area().Indices()) {
    Stoep* stoep = nullptr;
    if (TryGetStoep(index, stoep)) stoep->UpdateWithNeighbours(*this);
  }
}

void StoepsGrid::AddStoep(const GridIndex& index) {
  // The surface is asked for once, here, and the new stoep is announced before its joins are
  // computed.
  auto stoep = std::make_unique<Stoep>(index, _indexToSurfaceTypeDelegate(index));
  Stoep& added = *stoep;
  // A replaced stoep is not announced as removed; it lives until the views have heard of the new one,
  // since its view lets go of it only then.
  std::unique_ptr<Stoep> replaced;
  if (const auto it = _stoeps.find(index); it != _stoeps.end()) replaced = std::move(it->second);
  _stoeps.insert_or_assign(index, std::move(stoep));
  StoepAddedEvent.Fire(added);
}

void StoepsGrid::RemoveStoep(const GridIndex& index) {
  const auto it = _stoeps.find(index);
  if (it == _stoeps.end()) return;
  // Taken out of the map before the event, so listeners no longer find it in the grid, yet kept
  // alive until they have all run.
  std::unique_ptr<Stoep> removed = std::move(it->second);
  _stoeps.erase(it);
  StoepRemovedEvent.Fire(*removed);
}

SurfaceType StoepsGrid::PreviewSurfaceType(SurfaceType buildingSurface) {
  for (const SurfaceType kind : SurfaceTypeExtensions::BaseSurfaceTypes) {
    // All bits of the kind must be in the building's set; the order of BaseSurfaceTypes decides
    // between several matches.
    if (SurfaceTypeExtensions::IsLand(kind) && (buildingSurface & kind) == kind) return kind;
  }
  return SurfaceType::Grass;
}

std::unique_ptr<StoepsGrid> StoepsGrid::GeneratePreviewGrid(const IBuildingProperties& buildingProperties) {
  const SurfaceType surface = PreviewSurfaceType(buildingProperties.SurfaceType());
  auto grid = std::make_unique<StoepsGrid>([surface](const GridIndex&) { return surface; });
  if (!buildingProperties.HasStoep()) return grid;
  // The zero index is the highest corner, so a 2 by 2 building covers (-1, -1) to (0, 0).
  const StoepArea area(GridArea(GridIndex::Zero, buildingProperties.Size()), true, true);
  grid->RegisterArea(area);
  grid->UpdateArea(area);
  return grid;
}

}  // namespace isle
