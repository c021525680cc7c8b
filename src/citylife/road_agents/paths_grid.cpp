#include "src/citylife/road_agents/paths_grid.h"

#include <utility>

#include "src/citylife/road_agents/roads_grid_path_generator.h"
#include "src/citylife/roads/road_base.h"

namespace isle {

namespace {

// A road tile's paths are its layers' paths, in layer order.
class RoadPathProvider final : public IPathProvider {
 public:
  explicit RoadPathProvider(const RoadBase& road) : _road(road) {}
  std::vector<RoadAgentPathPtr> GeneratePaths(const GridIndex& gridIndex) const override {
    std::vector<RoadAgentPathPtr> paths;
    for (const RoadLayer& layer : _road.RoadLayers().Layers()) {
      std::vector<RoadAgentPathPtr> layerPaths = RoadsGridPathGenerator::GeneratePaths(gridIndex, layer);
      paths.insert(paths.end(), std::make_move_iterator(layerPaths.begin()), std::make_move_iterator(layerPaths.end()));
    }
    return paths;
  }

 private:
  const RoadBase& _road;
};

const std::vector<RoadAgentPathPtr> kNoPaths;

}  // namespace

PathsGrid::~PathsGrid() = default;

void PathsGrid::SpawnableIndices::Add(const GridIndex& gridIndex) {
  if (positions.contains(gridIndex)) return;
  positions.emplace(gridIndex, ordered.size());
  ordered.push_back(gridIndex);
}

void PathsGrid::SpawnableIndices::Remove(const GridIndex& gridIndex) {
  const auto found = positions.find(gridIndex);
  if (found == positions.end()) return;
  ordered[found->second] = GridIndex::Invalid;
  positions.erase(found);
  ++holes;
}

const std::vector<GridIndex>& PathsGrid::SpawnableIndices::List() const {
  if (holes > 0) {
    std::size_t kept = 0;
    for (const GridIndex& index : ordered) {
      if (index == GridIndex::Invalid) continue;
      positions[index] = kept;
      ordered[kept++] = index;
    }
    ordered.resize(kept);
    holes = 0;
  }
  return ordered;
}

void PathsGrid::RegisterPathProvider(const GridIndex& gridIndex, IPathProvider& pathProvider) {
  _pathProviders[gridIndex] = ProviderEntry{&pathProvider, nullptr};
}

void PathsGrid::RegisterPathProvider(const GridIndex& gridIndex, RoadBase& provider) {
  auto owned = std::make_unique<RoadPathProvider>(provider);
  IPathProvider* raw = owned.get();
  _pathProviders[gridIndex] = ProviderEntry{raw, std::move(owned)};
}

void PathsGrid::DeregisterPathProvider(const GridIndex& gridIndex) {
  _pathProviders.erase(gridIndex);
  RemovePathsAtIndex(gridIndex);
}

void PathsGrid::UpdatePathsAtIndex(const GridIndex& gridIndex) {
  RemovePathsAtIndex(gridIndex);
  const auto found = _pathProviders.find(gridIndex);
  if (found == _pathProviders.end()) return;
  for (RoadAgentPathPtr& path : found->second.provider->GeneratePaths(gridIndex)) {
    if (path != nullptr) AddPath(gridIndex, std::move(path));
  }
}

PathsGrid::SpawnableIndices& PathsGrid::Spawnable(WalkerType walkerType) const {
  return _spawnableIndicesCache[walkerType];
}

const std::vector<GridIndex>& PathsGrid::GetSpawnableIndices(WalkerType walkerType) const {
  return Spawnable(walkerType).List();
}

std::span<const RoadAgentPathPtr> PathsGrid::GetPathsAtIndex(const GridIndex& gridIndex, WalkerType walkerType) const {
  const auto tile = _paths.find(gridIndex);
  if (tile == _paths.end()) return kNoPaths;
  const auto type = tile->second._pathsPerWalkerType.find(walkerType);
  if (type == tile->second._pathsPerWalkerType.end()) return kNoPaths;
  return type->second._allPaths;
}

std::span<const RoadAgentPathPtr> PathsGrid::GetPathsFromDirectionAtIndex(const GridIndex& gridIndex,
                                                                          WalkerType walkerType,
                                                                          Direction entryDirection) const {
  const auto tile = _paths.find(gridIndex);
  if (tile == _paths.end()) return kNoPaths;
  const auto type = tile->second._pathsPerWalkerType.find(walkerType);
  if (type == tile->second._pathsPerWalkerType.end()) return kNoPaths;
  const auto direction = type->second._pathsPerDirection.find(entryDirection);
  if (direction == type->second._pathsPerDirection.end()) return kNoPaths;
  return direction->second;
}

void PathsGrid::AddPath(const GridIndex& gridIndex, RoadAgentPathPtr path) {
  const WalkerType walkerType = path->WalkerType();
  PathsCache& cache = _paths[gridIndex]._pathsPerWalkerType[walkerType];
  cache._pathsPerDirection[path->EntryDirection()].push_back(path);
  cache._allPaths.push_back(std::move(path));
  Spawnable(walkerType).Add(gridIndex);
}

void PathsGrid::RemovePathsAtIndex(const GridIndex& gridIndex) {
  if (_paths.erase(gridIndex) == 0) return;
  for (auto& [walkerType, spawnable] : _spawnableIndicesCache) spawnable.Remove(gridIndex);
}

}  // namespace isle
