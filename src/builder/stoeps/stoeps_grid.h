// The sidewalk tiles of one island (or of one building's preview), at most one per tile.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/base/event.h"
#include "src/builder/stoeps/stoep.h"
#include "src/builder/stoeps/stoep_area.h"
#include "src/grid/surface_type.h"

namespace isle {

class IBuildingProperties;

// v first, then u: the order of an area's own tiles.
struct GridIndexOrder {
  bool operator()(const GridIndex& a, const GridIndex& b) const { return a.v != b.v ? a.v < b.v : a.u < b.u; }
};
using StoepMap = std::map<GridIndex, std::unique_ptr<Stoep>, GridIndexOrder>;

class IReadOnlyStoepsGrid {
 public:
  virtual ~IReadOnlyStoepsGrid() = default;
  // Ordered by index, so views and tests walk them the same way every time.
  virtual const StoepMap& Stoeps() const = 0;
  virtual bool TryGetStoep(const GridIndex& index, Stoep*& stoep) const = 0;
  virtual bool HasStoep(const GridIndex& index) const = 0;
  engine::Event<Stoep&> StoepAddedEvent;
  engine::Event<Stoep&> StoepRemovedEvent;
};

class StoepsGrid final : public IReadOnlyStoepsGrid {
 public:
  using IndexToSurfaceTypeDelegate = std::function<SurfaceType(const GridIndex&)>;

  explicit StoepsGrid(IndexToSurfaceTypeDelegate indexToSurfaceTypeDelegate)
      : _indexToSurfaceTypeDelegate(std::move(indexToSurfaceTypeDelegate)) {}
  StoepsGrid(const StoepsGrid&) = delete;
  StoepsGrid& operator=(const StoepsGrid&) = delete;

  const StoepMap& Stoeps() const override { return _stoeps; }
  bool TryGetStoep(const GridIndex& index, Stoep*& stoep) const override;
  bool HasStoep(const GridIndex& index) const override { return _stoeps.contains(index); }

  // Joins are left to UpdateArea.
  void RegisterArea(const IStoepArea& stoepArea);
  void DeregisterArea(const IStoepArea& stoepArea);
  void UpdateArea(const IStoepArea& stoepArea);

  // The stoeps of a building standing alone at GridIndex.Zero, joins computed; empty without a stoep.
  static std::unique_ptr<StoepsGrid> GeneratePreviewGrid(const IBuildingProperties& buildingProperties);
  // The one kind of ground a preview lays the stoep on: tile pictures exist per kind, so a building
  // that may stand on several kinds shows the first land kind of its set (grass when there is none).
  static SurfaceType PreviewSurfaceType(SurfaceType buildingSurface);

 private:
  void AddStoep(const GridIndex& index);
  void RemoveStoep(const GridIndex& index);

  IndexToSurfaceTypeDelegate _indexToSurfaceTypeDelegate;
  StoepMap _stoeps;
};

}  // namespace isle
