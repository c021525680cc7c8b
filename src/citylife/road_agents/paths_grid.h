// The tile paths of one island (or one road-drawing process) by grid index and walker type, and the
// indices where agents of each type may appear.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "src/citylife/road_agents/road_agent_path.h"
#include "src/citylife/roads/roads_grid.h"

namespace isle {

using RoadAgentPathPtr = std::shared_ptr<const RoadAgentPath>;

// Whatever lies at an index and offers paths there: a road tile, a sidewalk.
class IPathProvider {
 public:
  virtual ~IPathProvider() = default;
  virtual std::vector<RoadAgentPathPtr> GeneratePaths(const GridIndex& gridIndex) const = 0;
};

class PathsGrid final : public IPathsGrid {
 public:
  PathsGrid() = default;
  PathsGrid(const PathsGrid&) = delete;
  PathsGrid& operator=(const PathsGrid&) = delete;
  ~PathsGrid() override;

  // Records or replaces the provider; its paths are made at the next update of the index. The
  // provider outlives its registration.
  void RegisterPathProvider(const GridIndex& gridIndex, IPathProvider& pathProvider);
  // A road tile provides the paths of its layers.
  void RegisterPathProvider(const GridIndex& gridIndex, RoadBase& provider) override;
  void DeregisterPathProvider(const GridIndex& gridIndex) override;
  void UpdatePathsAtIndex(const GridIndex& gridIndex) override;

  // In the order the indices gained their first path.
  const std::vector<GridIndex>& GetSpawnableIndices(WalkerType walkerType) const;
  std::span<const RoadAgentPathPtr> GetPathsAtIndex(const GridIndex& gridIndex, WalkerType walkerType) const;
  std::span<const RoadAgentPathPtr> GetPathsFromDirectionAtIndex(const GridIndex& gridIndex, WalkerType walkerType,
                                                                  Direction entryDirection) const;
  // The paths an agent may take when it reaches the end of path: those of its walker type on the
  // exit tile that enter where it leaves.
  std::span<const RoadAgentPathPtr> GetSuccessorPaths(const RoadAgentPath& path) const;

 private:
  // One flat key per list, so that an agent's step costs a single lookup. A tile's paths of one
  // type are listed once by entry direction and once in all (allPaths).
  struct PathListKey {
    GridIndex index;
    WalkerType walkerType;
    Direction entryDirection;
    bool allPaths;
    friend bool operator==(const PathListKey&, const PathListKey&) = default;
  };
  struct PathListKeyHash {
    std::size_t operator()(const PathListKey& key) const noexcept;
  };
  // The ordered list with a position index beside it, so that adding, finding and removing an
  // index stay constant time on islands of thousands of tiles. Removed entries are left as holes
  // and squeezed out before the list is read.
  struct SpawnableIndices {
    mutable std::vector<GridIndex> ordered;
    mutable std::unordered_map<GridIndex, std::size_t> positions;
    mutable std::size_t holes = 0;
    void Add(const GridIndex& gridIndex);
    void Remove(const GridIndex& gridIndex);
    const std::vector<GridIndex>& List() const;
  };
  struct ProviderEntry {
    IPathProvider* provider = nullptr;
    std::unique_ptr<IPathProvider> owned;
  };

  void AddPath(const GridIndex& gridIndex, RoadAgentPathPtr path);
  void RemovePathsAtIndex(const GridIndex& gridIndex);
  SpawnableIndices& Spawnable(WalkerType walkerType) const;

  std::unordered_map<GridIndex, ProviderEntry> _pathProviders;
  std::span<const RoadAgentPathPtr> Find(const PathListKey& key) const;

  std::unordered_map<PathListKey, std::vector<RoadAgentPathPtr>, PathListKeyHash> _pathLists;
  // The keys of the lists holding a tile's paths, so a tile's update drops only its own.
  std::unordered_map<GridIndex, std::vector<PathListKey>> _keysAtIndex;
  mutable std::unordered_map<WalkerType, SpawnableIndices> _spawnableIndicesCache;
};

}  // namespace isle
