/*
 * Lists every object of an island and sorts it into at most one further list: buildings, special
 * buildings or roads. Adding and removing test the kinds in the same order, so an object is taken
 * from the lists it went into. The island's totals are summed afresh from the buildings on each
 * call.
 */
#include "src/grid/island/grid_object_collection.h"

#include <algorithm>

#include "src/grid/island/i_building.h"
#include "src/grid/island/i_city_stat_buildings.h"
#include "src/citylife/roads/road.h"
#include "src/grid/i_grid_object.h"

namespace isle {
namespace {

bool IsIslandSetupBuilding(const IGridObject& gridObject) {
  return gridObject.Kind() == GridObjectKind::PortalBuilding ||
         gridObject.Kind() == GridObjectKind::CurrenciesTraderBuilding;
}

// Keeps the order of the remaining items; an item that is not listed changes nothing.
template <typename T>
void RemoveFirst(std::vector<T*>& items, T* item) {
  if (auto found = std::find(items.begin(), items.end(), item); found != items.end()) items.erase(found);
}

}  // namespace

void GridObjectCollection::AddGridObject(IGridObject& gridObject) {
  _gridObjects.push_back(&gridObject);
  if (auto* building = dynamic_cast<IBuilding*>(&gridObject)) {
    _buildings.push_back(building);
  } else if (IsIslandSetupBuilding(gridObject)) {
    _specialBuildings.push_back(&gridObject);
  } else if (dynamic_cast<Road*>(&gridObject) != nullptr) {
    _roads.push_back(&gridObject);
  }
}

// Has to run while the object is whole: the casts and Kind() depend on its dynamic type, which a
// base destructor no longer sees as the derived one.
void GridObjectCollection::RemoveGridObject(IGridObject& gridObject) {
  RemoveFirst(_gridObjects, &gridObject);
  if (auto* building = dynamic_cast<IBuilding*>(&gridObject)) {
    RemoveFirst(_buildings, building);
  } else if (IsIslandSetupBuilding(gridObject)) {
    RemoveFirst(_specialBuildings, &gridObject);
  } else if (dynamic_cast<Road*>(&gridObject) != nullptr) {
    RemoveFirst(_roads, &gridObject);
  }
}

IslandStats GridObjectCollection::CalculateIslandStats(std::int32_t baseHappiness) const {
  // Sums wrap rather than overflow: a broken save may hold any per-building numbers.
  auto add = [](std::int32_t& total, std::int32_t value) {
    // Unsigned addition is defined to wrap, so 2147483647 + 1 becomes -2147483648; the same sum on
    // signed numbers would be undefined.
    total = static_cast<std::int32_t>(static_cast<std::uint32_t>(total) + static_cast<std::uint32_t>(value));
  };
  IslandStats stats;
  stats.happiness = baseHappiness;
  for (IBuilding* building : _buildings) {
    if (auto* commercial = dynamic_cast<const ICommercialBuilding*>(building)) {
      add(stats.employees, commercial->Employees());
      add(stats.jobs, commercial->Jobs());
    } else if (auto* happy = dynamic_cast<const IHappinessBuilding*>(building)) {
      add(stats.happiness, happy->CurrentHappiness());
    } else if (auto* residential = dynamic_cast<const IResidentialBuilding*>(building)) {
      add(stats.population, residential->People());
      add(stats.housing, residential->Housing());
    }
  }
  return stats;
}

}  // namespace isle
