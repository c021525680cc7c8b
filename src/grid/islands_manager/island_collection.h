// The islands of one manager, in the order they were given, looked up by identifier.
#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "src/grid/island/base_island.h"
#include "src/grid/island/island_id.h"

namespace isle {

class IIslandCollection {
 public:
  virtual ~IIslandCollection() = default;
  virtual std::span<BaseIsland* const> BaseIslands() const = 0;
  // Null for None and for islands the collection does not hold.
  virtual BaseIsland* GetBaseIsland(IslandId id) const = 0;
  // The out parameter is written on failure too, so a pointer the caller already held is replaced
  // by null.
  bool TryGetBaseIsland(IslandId id, BaseIsland*& island) const {
    island = GetBaseIsland(id);
    return island != nullptr;
  }
};

// Holds plain pointers and deletes none of them, so the islands must outlive the collection. One
// loop fills the base pointers and identifiers in the order of _islands, so index i means the same
// island in all three vectors. The separate base vector is needed because a span of TIsland*
// cannot be viewed as a span of BaseIsland*.
template <class TIsland>
class IslandCollection final : public IIslandCollection {
 public:
  // Throws std::invalid_argument when two islands share an identifier.
  explicit IslandCollection(std::vector<TIsland*> islands) : _islands(std::move(islands)) {
    for (TIsland* island : _islands) {
      const IslandId id = island->IslandId();
      // On a repeated identifier emplace keeps the first entry and reports false, which becomes
      // the exception.
      if (!_lookup.emplace(id, island).second) {
        throw std::invalid_argument("Two islands have the identifier " + ToString(id) + ".");
      }
      _baseIslands.push_back(island);
      _islandIds.push_back(id);
    }
  }

  // The spans point into this object's vectors and must not be kept beyond its life.
  std::span<TIsland* const> Islands() const { return _islands; }
  std::span<const IslandId> IslandIds() const { return _islandIds; }
  std::span<BaseIsland* const> BaseIslands() const override { return _baseIslands; }
  BaseIsland* GetBaseIsland(IslandId id) const override { return GetIsland(id); }

  TIsland* GetIsland(IslandId id) const {
    if (id == IslandId::None) return nullptr;
    const auto found = _lookup.find(id);
    return found == _lookup.end() ? nullptr : found->second;
  }
  bool TryGetIsland(IslandId id, TIsland*& island) const {
    island = GetIsland(id);
    return island != nullptr;
  }
  bool ContainsIsland(IslandId id) const { return GetIsland(id) != nullptr; }
  // The predicate must hold a function: calling an empty std::function throws
  // std::bad_function_call.
  TIsland* FindIsland(const std::function<bool(const TIsland&)>& predicate) const {
    for (TIsland* island : _islands) {
      if (predicate(*island)) return island;
    }
    return nullptr;
  }

 private:
  std::vector<TIsland*> _islands;
  std::vector<BaseIsland*> _baseIslands;
  std::vector<IslandId> _islandIds;
  std::unordered_map<IslandId, TIsland*> _lookup;
};

}  // namespace isle
