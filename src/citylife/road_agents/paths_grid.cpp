/*
 * Turns what the providers offer at each grid index into flat lists that agents look up as they
 * walk. Registering only records a provider; UpdatePathsAtIndex then drops the index's old lists,
 * asks the provider for paths and files each one through AddPath, which also makes the index
 * spawnable for that walker type. RemovePathsAtIndex undoes this by way of the keys kept per
 * index. The spans and list references handed out point into these containers, so they must not be
 * held across an update or removal.
 */
#include "src/citylife/road_agents/paths_grid.h"

#include <utility>

#include "src/citylife/road_agents/roads_grid_path_generator.h"
#include "src/citylife/roads/road_base.h"

namespace isle {

namespace {

// A road tile's paths are its layers' paths, in layer order.
class RoadPathProvider final : public IPathProvider {
 public:
  // Only a reference is kept, so the road must outlive its registration.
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

// Find returns a span over this list on a miss, so the span never refers to a temporary.
const std::vector<RoadAgentPathPtr> kNoPaths;

}  // namespace

PathsGrid::~PathsGrid() = default;

void PathsGrid::SpawnableIndices::Add(const GridIndex& gridIndex) {
  // A tile adds itself once per path; the repeats are ignored, so it is listed once and keeps its
  // first place.
  if (positions.contains(gridIndex)) return;
  positions.emplace(gridIndex, ordered.size());
  ordered.push_back(gridIndex);
}

void PathsGrid::SpawnableIndices::Remove(const GridIndex& gridIndex) {
  const auto found = positions.find(gridIndex);
  if (found == positions.end()) return;
  // Erasing from the middle would shift all later positions, so the slot is only marked. Removing
  // B from [A, B, C] leaves [A, Invalid, C] with one hole, and the next List returns [A, C] with
  // C's position changed from 2 to 1.
  ordered[found->second] = GridIndex::Invalid;
  positions.erase(found);
  ++holes;
}

const std::vector<GridIndex>& PathsGrid::SpawnableIndices::List() const {
  if (holes > 0) {
    // Squeezes in place: kept never passes the slot being read, so only entries already visited
    // are overwritten. Positions are rewritten along with them, because Remove relies on them to
    // find the slot.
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
  // The entry needs both the plain pointer and the ownership. The adapter stays at the same
  // address when the owner moves, so the pointer remains good for as long as the entry does.
  IPathProvider* raw = owned.get();
  _pathProviders[gridIndex] = ProviderEntry{raw, std::move(owned)};
}

void PathsGrid::DeregisterPathProvider(const GridIndex& gridIndex) {
  _pathProviders.erase(gridIndex);
  // The paths go at once, with no separate update needed.
  RemovePathsAtIndex(gridIndex);
}

void PathsGrid::UpdatePathsAtIndex(const GridIndex& gridIndex) {
  // Dropped even when no provider is left, and before the new paths are added, since AddPath
  // appends. An updated index therefore moves to the end of the spawnable order.
  RemovePathsAtIndex(gridIndex);
  const auto found = _pathProviders.find(gridIndex);
  if (found == _pathProviders.end()) return;
  for (RoadAgentPathPtr& path : found->second.provider->GeneratePaths(gridIndex)) {
    if (path != nullptr) AddPath(gridIndex, std::move(path));
  }
}

PathsGrid::SpawnableIndices& PathsGrid::Spawnable(WalkerType walkerType) const {
  // Creates an empty list the first time a type is asked for, which is why the cache is mutable.
  return _spawnableIndicesCache[walkerType];
}

const std::vector<GridIndex>& PathsGrid::GetSpawnableIndices(WalkerType walkerType) const {
  return Spawnable(walkerType).List();
}

std::size_t PathsGrid::PathListKeyHash::operator()(const PathListKey& key) const noexcept {
  // The casts through 32 bits keep a negative v from spilling its sign into the half that holds u:
  // u = 1, v = -1 packs to 0x00000001FFFFFFFF. The other fields are spread by large odd factors,
  // and the last fold brings the high bits down to the low ones.
  std::uint64_t bits = (std::uint64_t{static_cast<std::uint32_t>(key.index.u)} << 32) |
                       static_cast<std::uint32_t>(key.index.v);
  bits ^= (std::uint64_t{static_cast<std::uint32_t>(key.walkerType)} * 0x9E3779B97F4A7C15ull) ^
          (std::uint64_t{static_cast<std::uint32_t>(key.entryDirection)} * 0xC2B2AE3D27D4EB4Full) ^
          (key.allPaths ? 0x165667B19E3779F9ull : 0);
  bits *= 0xFF51AFD7ED558CCDull;
  return static_cast<std::size_t>(bits ^ (bits >> 32));
}

std::span<const RoadAgentPathPtr> PathsGrid::Find(const PathListKey& key) const {
  const auto found = _pathLists.find(key);
  if (found == _pathLists.end()) return kNoPaths;
  return found->second;
}

std::span<const RoadAgentPathPtr> PathsGrid::GetPathsAtIndex(const GridIndex& gridIndex, WalkerType walkerType) const {
  // The direction is a mere filler here; the flag keeps this list apart from that of paths whose
  // entry direction really is None.
  return Find({gridIndex, walkerType, Direction::None, true});
}

std::span<const RoadAgentPathPtr> PathsGrid::GetPathsFromDirectionAtIndex(const GridIndex& gridIndex,
                                                                          WalkerType walkerType,
                                                                          Direction entryDirection) const {
  return Find({gridIndex, walkerType, entryDirection, false});
}

std::span<const RoadAgentPathPtr> PathsGrid::GetSuccessorPaths(const RoadAgentPath& path) const {
  return Find({path.ExitIndex(), path.WalkerType(), path.SuccessorEntryDirection(), false});
}

void PathsGrid::AddPath(const GridIndex& gridIndex, RoadAgentPathPtr path) {
  const WalkerType walkerType = path->WalkerType();
  const PathListKey byEntry{gridIndex, walkerType, path->EntryDirection(), false};
  const PathListKey all{gridIndex, walkerType, Direction::None, true};
  std::vector<PathListKey>& keys = _keysAtIndex[gridIndex];
  for (const PathListKey& key : {byEntry, all}) {
    std::vector<RoadAgentPathPtr>& list = _pathLists[key];
    // An empty list was just created by this call, so each key is recorded once however many paths
    // the tile adds.
    if (list.empty()) keys.push_back(key);
    list.push_back(path);
  }
  Spawnable(walkerType).Add(gridIndex);
}

void PathsGrid::RemovePathsAtIndex(const GridIndex& gridIndex) {
  const auto found = _keysAtIndex.find(gridIndex);
  if (found == _keysAtIndex.end()) return;
  for (const PathListKey& key : found->second) _pathLists.erase(key);
  _keysAtIndex.erase(found);
  // The walker types of the dropped paths are not tracked, so every type's list is asked; those
  // without the index ignore it.
  for (auto& [walkerType, spawnable] : _spawnableIndicesCache) spawnable.Remove(gridIndex);
}

}  // namespace isle
