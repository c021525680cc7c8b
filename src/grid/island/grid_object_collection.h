// The objects standing on one island, sorted into buildings, the buildings that island setups place
// (portals, the currencies trader) and roads, so that counting and searching need no walk over the grid.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace isle {

// Declarations are enough to store the pointers, but code that uses the searches below needs the
// full types, because dynamic_cast does.
class IBuilding;
class IGridObject;

// Lets its holder add objects without being able to search or remove them.
class IWriteOnlyGridObjectCollection {
 public:
  virtual ~IWriteOnlyGridObjectCollection() = default;
  virtual void AddGridObject(IGridObject& gridObject) = 0;
};

// Happiness starts at the base value given to CalculateIslandStats, the other totals at zero.
struct IslandStats {
  std::int32_t population = 0;
  std::int32_t housing = 0;
  std::int32_t happiness = 0;
  std::int32_t employees = 0;
  std::int32_t jobs = 0;
  friend bool operator==(const IslandStats&, const IslandStats&) = default;
};

// Holds plain pointers and owns nothing, so an object must be removed before it is destroyed. The
// lists keep the order of adding, and the searches follow it.
class GridObjectCollection : public IWriteOnlyGridObjectCollection {
 public:
  // An empty function means no condition, which is what the default {} of the searches passes.
  template <typename T>
  using Predicate = std::function<bool(const T&)>;

  // Duplicates are not looked for: an object added twice is listed and counted twice, and one
  // removal takes out one entry.
  void AddGridObject(IGridObject& gridObject) override;
  void RemoveGridObject(IGridObject& gridObject);

  // These spans look straight into the vectors, so adding or removing an object can invalidate
  // them. A loop that changes the island needs its own copy.
  std::span<IGridObject* const> GridObjects() const { return _gridObjects; }
  std::span<IBuilding* const> Buildings() const { return _buildings; }
  std::span<IGridObject* const> Roads() const { return _roads; }

  template <typename T>
  T* FindBuilding(const Predicate<T>& predicate = {}) const {
    return FindIn<T>(_buildings, predicate);
  }
  // The pointer is overwritten even on failure, with null.
  template <typename T>
  bool TryFindBuilding(T*& building, const Predicate<T>& predicate = {}) const {
    building = FindBuilding<T>(predicate);
    return building != nullptr;
  }
  template <typename T>
  std::vector<T*> FindBuildings(const Predicate<T>& predicate = {}) const {
    return FindAllIn<T>(_buildings, predicate);
  }
  template <typename T>
  bool HasBuilding(const Predicate<T>& predicate = {}) const {
    return FindBuilding<T>(predicate) != nullptr;
  }
  // Collects all matches in order to count them; HasBuilding stops at the first one and is cheaper
  // when only presence matters.
  template <typename T>
  std::int32_t GetBuildingCount(const Predicate<T>& predicate = {}) const {
    return static_cast<std::int32_t>(FindBuildings<T>(predicate).size());
  }

  // An object that is an IBuilding is sorted as a building first, so it is never found here.
  template <typename T>
  T* FindSpecialBuilding(const Predicate<T>& predicate = {}) const {
    return FindIn<T>(_specialBuildings, predicate);
  }
  template <typename T>
  bool TryFindSpecialBuilding(T*& building, const Predicate<T>& predicate = {}) const {
    building = FindSpecialBuilding<T>(predicate);
    return building != nullptr;
  }
  template <typename T>
  std::vector<T*> FindSpecialBuildings(const Predicate<T>& predicate = {}) const {
    return FindAllIn<T>(_specialBuildings, predicate);
  }
  template <typename T>
  bool HasSpecialBuilding(const Predicate<T>& predicate = {}) const {
    return FindSpecialBuilding<T>(predicate) != nullptr;
  }

  // Each building counts as the first of commercial, happiness and residential that it is.
  IslandStats CalculateIslandStats(std::int32_t baseHappiness) const;

 private:
  // The cast follows the object's dynamic type, so T may be an interface that Item knows nothing
  // of. The null test comes first because the predicate takes a reference.
  template <typename T, typename Item>
  static T* FindIn(const std::vector<Item*>& items, const Predicate<T>& predicate) {
    for (Item* item : items) {
      T* candidate = dynamic_cast<T*>(item);
      if (candidate != nullptr && (!predicate || predicate(*candidate))) return candidate;
    }
    return nullptr;
  }
  template <typename T, typename Item>
  static std::vector<T*> FindAllIn(const std::vector<Item*>& items, const Predicate<T>& predicate) {
    std::vector<T*> found;
    for (Item* item : items) {
      T* candidate = dynamic_cast<T*>(item);
      if (candidate != nullptr && (!predicate || predicate(*candidate))) found.push_back(candidate);
    }
    return found;
  }

  std::vector<IGridObject*> _gridObjects;
  std::vector<IBuilding*> _buildings;
  std::vector<IGridObject*> _specialBuildings;
  std::vector<IGridObject*> _roads;
};

}  // namespace isle
