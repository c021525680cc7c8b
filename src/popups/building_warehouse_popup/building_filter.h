// The warehouse lists as the player sees them: a faceted filter over one list of stored buildings
// (by surface type and building type), identical decorations of one level merged into a group with a
// count, and an optional order. The options offered on each facet are those that still match the
// selection on the other one. Generic over the building properties class of the warehouse.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/log.h"
#include "src/buildings/building_warehouse/stored_building.h"
#include "src/buildings/properties/building_enums.h"
#include "src/grid/surface_type.h"

namespace isle {

// What the filter bar and its toggles see of a filter.
class IBuildingFilter {
 public:
  // None keeps the order of the stored list. BuildingType and SurfaceType sort by ascending enum
  // value, Rarity by descending value.
  enum class SortingType : std::int32_t { None = 0, BuildingType = 1, SurfaceType = 2, Rarity = 3 };

  virtual ~IBuildingFilter() = default;
  virtual bool IsEmpty() const = 0;
  // The allowed sets are the player's selection, and an empty one means no restriction on that
  // facet, not that nothing passes. The filterable sets are the options worth offering.
  virtual const std::set<SurfaceType>& AllowedSurfaceTypes() const = 0;
  virtual const std::set<SurfaceType>& FilterableSurfaceTypes() const = 0;
  virtual const std::set<BuildingType>& AllowedBuildingTypes() const = 0;
  virtual const std::set<BuildingType>& FilterableBuildingTypes() const = 0;
  virtual SortingType CurrentSortingType() const = 0;
  bool FilterIsClear() const { return AllowedSurfaceTypes().empty() && AllowedBuildingTypes().empty(); }
  bool SortingIsClear() const { return CurrentSortingType() == SortingType::None; }
  bool IsClear() const { return FilterIsClear() && SortingIsClear(); }
  virtual void AddAllowedSurfaceType(SurfaceType surfaceType) = 0;
  virtual void RemoveAllowedSurfaceType(SurfaceType surfaceType) = 0;
  virtual void AddAllowedBuildingType(BuildingType buildingType) = 0;
  virtual void RemoveAllowedBuildingType(BuildingType buildingType) = 0;
  virtual void SetSortingType(SortingType sortingType) = 0;
  virtual void ResetAll() = 0;
  virtual void ConfirmViewed() = 0;

  // Raised after every change, whether or not the result changed.
  engine::Event<> FilterChangedEvent;

  // Every bit within AnyTypeOfLand: any surface but water.
  static bool IsLandType(SurfaceType surfaceType) {
    const auto bits = static_cast<std::int32_t>(surfaceType);
    constexpr auto land = static_cast<std::int32_t>(SurfaceType::AnyTypeOfLand);
    // Zero has no bit outside the mask and would pass the second test, so it is excluded on its
    // own. If the mask were 0111, then 0010 would pass and 1010 would fail for its highest bit.
    return bits != 0 && (bits & ~land) == 0;
  }
};

// One card's worth of stored buildings. A group starts with one building and can only grow, so it
// is never empty and front() is always valid. AddBuilding does not check that the newcomer
// matches; GroupBuildings does that before calling it.
template <class T>
class GroupedWarehouseBuildings {
 public:
  using Entry = StoredBuilding<T>;

  // The pointer must not be null. Properties and level are read in the initializer list, which
  // runs before the body moves the pointer away.
  explicit GroupedWarehouseBuildings(std::shared_ptr<Entry> storedBuilding)
      : _buildingProperties(&storedBuilding->BuildingProperties()), _level(storedBuilding->Level()) {
    _buildings.push_back(std::move(storedBuilding));
  }

  const T& BuildingProperties() const { return *_buildingProperties; }
  std::int32_t Level() const { return _level; }
  std::int32_t Amount() const { return static_cast<std::int32_t>(_buildings.size()); }
  bool WasViewed() const {
    // One unviewed building is enough to make the whole group count as not viewed.
    return std::all_of(_buildings.begin(), _buildings.end(), [](const auto& b) { return b->WasViewed(); });
  }
  const std::vector<std::shared_ptr<Entry>>& Buildings() const { return _buildings; }

  void AddBuilding(std::shared_ptr<Entry> storedBuilding) { _buildings.push_back(std::move(storedBuilding)); }
  // The building that was added first, which is the earliest of the group in the stored list.
  const std::shared_ptr<Entry>& GetStoredBuilding() const { return _buildings.front(); }
  void SetHasViewed() {
    for (const auto& building : _buildings) building->HasViewed();
  }

  friend bool operator==(const GroupedWarehouseBuildings& a, const GroupedWarehouseBuildings& b) {
    // Compares the shared pointers in order, so two groups are equal only if they hold the very
    // same stored buildings, not merely alike ones.
    return a._buildings == b._buildings;
  }

 private:
  std::vector<std::shared_ptr<Entry>> _buildings;
  // A pointer instead of a reference keeps the group assignable, which the sort in ApplyFilter
  // needs to move groups around.
  const T* _buildingProperties;
  std::int32_t _level;
};

// Each setter changes the selection or the order and then rebuilds everything through ApplyFilter.
// The rebuild replaces the vector of groups, so references or iterators into
// FilteredAndGroupedBuildings do not survive a change.
template <class T>
class BuildingFilter final : public IBuildingFilter {
 public:
  using Entry = StoredBuilding<T>;
  using Group = GroupedWarehouseBuildings<T>;

  // The list is the warehouse manager's own, read live; it outlives the filter.
  explicit BuildingFilter(const std::vector<std::shared_ptr<Entry>>& buildings) : _buildings(buildings) { ApplyFilter(); }

  // Tells whether anything is stored at all. A selection that matches nothing still returns false
  // here, while the filtered list is empty.
  bool IsEmpty() const override { return _buildings.empty(); }
  const std::set<SurfaceType>& AllowedSurfaceTypes() const override { return _allowedSurfaceTypes; }
  const std::set<SurfaceType>& FilterableSurfaceTypes() const override { return _filterableSurfaceTypes; }
  const std::set<BuildingType>& AllowedBuildingTypes() const override { return _allowedBuildingTypes; }
  const std::set<BuildingType>& FilterableBuildingTypes() const override { return _filterableBuildingTypes; }
  SortingType CurrentSortingType() const override { return _currentSortingType; }
  const std::vector<Group>& FilteredAndGroupedBuildings() const { return _filteredAndGroupedBuildings; }

  void AddAllowedSurfaceType(SurfaceType surfaceType) override {
    _allowedSurfaceTypes.insert(surfaceType);
    // Buildings made for any land pass a land selection.
    if (IsLandType(surfaceType)) _allowedSurfaceTypes.insert(SurfaceType::AnyTypeOfLand);
    ApplyFilter();
  }
  void RemoveAllowedSurfaceType(SurfaceType surfaceType) override {
    _allowedSurfaceTypes.erase(surfaceType);
    // AnyTypeOfLand was added along with a land type and has to leave with the last one. With land
    // types A and B selected the set holds A, B and AnyTypeOfLand; removing A keeps the other two,
    // and removing B then empties it. The test skips AnyTypeOfLand itself, which would otherwise
    // keep itself in the set.
    const bool otherLand = std::any_of(_allowedSurfaceTypes.begin(), _allowedSurfaceTypes.end(), [](SurfaceType type) {
      return type != SurfaceType::AnyTypeOfLand && IsLandType(type);
    });
    if (!otherLand) _allowedSurfaceTypes.erase(SurfaceType::AnyTypeOfLand);
    ApplyFilter();
  }
  void AddAllowedBuildingType(BuildingType buildingType) override {
    _allowedBuildingTypes.insert(buildingType);
    ApplyFilter();
  }
  void RemoveAllowedBuildingType(BuildingType buildingType) override {
    _allowedBuildingTypes.erase(buildingType);
    ApplyFilter();
  }
  void SetSortingType(SortingType sortingType) override {
    _currentSortingType = sortingType;
    ApplyFilter();
  }
  // Clears the fields directly and applies once, so listeners hear one event instead of one for
  // each removed option.
  void ResetAll() override {
    _allowedSurfaceTypes.clear();
    _allowedBuildingTypes.clear();
    _currentSortingType = SortingType::None;
    ApplyFilter();
  }
  void ConfirmViewed() override {
    // Covers the whole stored list, including buildings the current filter hides, and raises no
    // event.
    for (const auto& building : _buildings) building->ConfirmViewed();
  }

  // Also after the underlying list changed outside the filter.
  void ApplyFilter() {
    std::vector<Group> groups = GroupBuildings(Filter());
    if (_currentSortingType != SortingType::None) {
      // The stable sort keeps groups that compare equal in the order of the stored list, so cards
      // do not jump about between rebuilds.
      std::stable_sort(groups.begin(), groups.end(),
                       [this](const Group& x, const Group& y) { return Compare(x, y) < 0; });
    }
    _filteredAndGroupedBuildings = std::move(groups);

    _filterableSurfaceTypes.clear();
    _filterableBuildingTypes.clear();
    // Each building is tested against the other facet only, so choosing one option does not remove
    // its neighbours. Say types A and B are stored on surface 1 and type C on surface 2: selecting
    // surface 1 leaves A and B as building types, but still offers both surfaces.
    for (const auto& building : _buildings) {
      const T& properties = building->BuildingProperties();
      if (_allowedSurfaceTypes.empty() || _allowedSurfaceTypes.contains(properties.SurfaceType())) {
        _filterableBuildingTypes.insert(properties.BuildingType());
      }
      if (_allowedBuildingTypes.empty() || _allowedBuildingTypes.contains(properties.BuildingType())) {
        _filterableSurfaceTypes.insert(properties.SurfaceType());
      }
    }
    // Raised last, so handlers already read the new groups and options.
    FilterChangedEvent.Fire();
  }

 private:
  // Within a facet one matching option is enough, but both facets must match. Surfaces are
  // compared as whole values, not bit by bit, so a building for any land passes a land selection
  // only because AnyTypeOfLand is in the set too.
  std::vector<std::shared_ptr<Entry>> Filter() const {
    std::vector<std::shared_ptr<Entry>> filtered;
    for (const auto& building : _buildings) {
      const T& properties = building->BuildingProperties();
      if (!_allowedSurfaceTypes.empty() && !_allowedSurfaceTypes.contains(properties.SurfaceType())) continue;
      if (!_allowedBuildingTypes.empty() && !_allowedBuildingTypes.contains(properties.BuildingType())) continue;
      filtered.push_back(building);
    }
    return filtered;
  }

  // A group stands where its first building stood. If A is groupable, the list A level 1, B, A
  // level 1, A level 2 becomes A level 1 twice, B, A level 2. Buildings that are not groupable get
  // a group each, however alike they are.
  static std::vector<Group> GroupBuildings(const std::vector<std::shared_ptr<Entry>>& filtered) {
    std::vector<Group> groups;
    for (const auto& building : filtered) {
      const T& properties = building->BuildingProperties();
      if (properties.GroupInWarehouse()) {
        auto found = std::find_if(groups.begin(), groups.end(), [&](const Group& group) {
          return group.BuildingProperties().BaseKey() == properties.BaseKey() && group.Level() == building->Level();
        });
        if (found != groups.end()) {
          found->AddBuilding(building);
          continue;
        }
      }
      groups.emplace_back(building);
    }
    return groups;
  }

  // Negative when x belongs before y, zero when the order does not separate them.
  int Compare(const Group& x, const Group& y) const {
    auto order = [](auto a, auto b) {
      const auto l = static_cast<std::int64_t>(a);
      const auto r = static_cast<std::int64_t>(b);
      return l < r ? -1 : (l > r ? 1 : 0);
    };
    switch (_currentSortingType) {
      case SortingType::BuildingType:
        return order(x.BuildingProperties().BuildingType(), y.BuildingProperties().BuildingType());
      case SortingType::SurfaceType:
        return order(x.BuildingProperties().SurfaceType(), y.BuildingProperties().SurfaceType());
      case SortingType::Rarity:
        // The arguments are swapped to put higher values first: for x with rarity 3 and y with
        // rarity 1, order(1, 3) is -1 and x leads.
        return order(y.BuildingProperties().BuildingRarity(), x.BuildingProperties().BuildingRarity());
      case SortingType::None: break;
    }
    // ApplyFilter does not sort for None, so this is reached only by a value outside the enum or a
    // new one without a case. Returning 0 leaves the groups as they were.
    engine::Log::ErrorFormat("{0} `{1}` was not recognized", "SortingType", static_cast<int>(_currentSortingType));
    return 0;
  }

  const std::vector<std::shared_ptr<Entry>>& _buildings;
  std::set<SurfaceType> _allowedSurfaceTypes;
  std::set<SurfaceType> _filterableSurfaceTypes;
  std::set<BuildingType> _allowedBuildingTypes;
  std::set<BuildingType> _filterableBuildingTypes;
  SortingType _currentSortingType = SortingType::None;
  std::vector<Group> _filteredAndGroupedBuildings;
};

}  // namespace isle
