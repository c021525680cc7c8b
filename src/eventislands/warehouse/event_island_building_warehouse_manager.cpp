/*
 * Keeps an event island's unplaced buildings in two lists, new and stored, with the newBuilding
 * flag choosing between them. The constructor fills both from the saved branch, SaveBuilding and
 * RemoveBuilding change them and then fire their events, and Serialize writes them into a copy of
 * the branch. Entries are shared, so a caller may still hold one after it has left its list.
 */
#include "src/eventislands/warehouse/event_island_building_warehouse_manager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "src/eventislands/properties/event_island_building_properties_list.h"

namespace isle {

EventIslandBuildingWarehouseManager::EventIslandBuildingWarehouseManager(
    StorageDictionary storage, const EventIslandBuildingPropertiesList& buildings, AccessoryIndexRegistrar& registrar,
    isle::GameContext gameContext)
    : _storage(std::move(storage)), _buildings(buildings), _registrar(registrar), _gameContext(gameContext) {
  // ReadEntries uses the storage, catalogue and registrar, which the initialiser list has set by
  // now. Loading fires no added event.
  _newBuildings = ReadEntries(NewBuildingsKey);
  _storedBuildings = ReadEntries(StoredBuildingsKey);
}

// The entries give their variants back while the registrar still lives.
EventIslandBuildingWarehouseManager::~EventIslandBuildingWarehouseManager() {
  for (const auto& entry : _newBuildings) entry->Removed();
  for (const auto& entry : _storedBuildings) entry->Removed();
}

std::vector<std::shared_ptr<EventIslandBuildingWarehouseManager::Entry>>
EventIslandBuildingWarehouseManager::ReadEntries(std::string_view key) {
  std::vector<std::shared_ptr<Entry>> entries;
  for (const StorageDictionary& branch : _storage.GetList<StorageDictionary>(key)) {
    const std::string name = branch.Get<std::string>(Entry::NameKey, "");
    const EventIslandBuildingProperties* properties = _buildings.GetBuildingProperties(name);
    if (properties == nullptr) {
      engine::Log::ErrorFormat("The event's warehouse drops the saved building '{0}', which the event does not know.",
                               name);
      // Only this entry is skipped; being in neither list, it is not among those Serialize writes.
      continue;
    }
    // Appended in saved order, which keeps the lists newest first after a reload.
    entries.push_back(std::make_shared<Entry>(branch, *properties, _registrar));
  }
  return entries;
}

std::int32_t EventIslandBuildingWarehouseManager::VacantUnlockedSlots() const {
  // A caller that compares this with a count finds room, but adding to it would overflow.
  return std::numeric_limits<std::int32_t>::max();
}

void EventIslandBuildingWarehouseManager::SaveBuilding(const EventIslandBuildingProperties& properties,
                                                       std::int32_t accessoryIndex, std::int32_t level,
                                                       bool newBuilding, BuildingObtainSource source,
                                                       const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) {
  auto entry = std::make_shared<Entry>(properties, _registrar, accessoryIndex, level, source);
  std::vector<std::shared_ptr<Entry>>& list = newBuilding ? _newBuildings : _storedBuildings;
  // Goes in front to keep the newest first: saving C into B, A gives C, B, A.
  list.insert(list.begin(), entry);
  // Fired after the insertion, so handlers already see the building in the counts. The local entry
  // keeps the image data alive even if a handler removes the building.
  WarehouseBuildingAddedEvent.Fire(properties, entry->BuildingImageData(),
                                   flyingCurrenciesData.value_or(FlyingCurrenciesData::Default()));
}

void EventIslandBuildingWarehouseManager::RemoveBuilding(const Entry& entry, bool newBuilding) {
  std::vector<std::shared_ptr<Entry>>& list = newBuilding ? _newBuildings : _storedBuildings;
  // Compares addresses, since several entries can share a name. The flag must match too: a new
  // entry is not found among the stored ones.
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& kept) { return kept.get() == &entry; });
  if (found == list.end()) return;
  // Kept alive for the handlers: the list may have been its last owner.
  const std::shared_ptr<Entry> removed = *found;
  list.erase(found);
  const std::int32_t total = AllBuildingsCount();
  // Both totals span the two lists: if three buildings remain, handlers get 4 and 3.
  WarehouseBuildingRemovedEvent.Fire(removed->BuildingProperties(), total + 1, total);
}

std::shared_ptr<EventIslandBuildingWarehouseManager::Entry> EventIslandBuildingWarehouseManager::FindBuilding(
    std::string_view name, bool newBuilding) const {
  const std::vector<std::shared_ptr<Entry>>& list = newBuilding ? _newBuildings : _storedBuildings;
  // The first match is the newest building of that name in the chosen list.
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry->Name() == name; });
  return found == list.end() ? nullptr : *found;
}

std::int32_t EventIslandBuildingWarehouseManager::GetBuildingCount(std::string_view name, bool includeStored,
                                                                   bool includeNew) const {
  const auto count = [&](const std::vector<std::shared_ptr<Entry>>& list) {
    return static_cast<std::int32_t>(
        std::count_if(list.begin(), list.end(), [&](const auto& entry) { return entry->Name() == name; }));
  };
  // With two stored and one new of the name, both flags give 3, includeStored alone 2, and neither
  // 0.
  return (includeStored ? count(_storedBuildings) : 0) + (includeNew ? count(_newBuildings) : 0);
}

StorageDictionary EventIslandBuildingWarehouseManager::Serialize() const {
  // Starting from a copy keeps whatever else the branch holds and leaves the manager unchanged.
  StorageDictionary storage = _storage;
  const auto write = [&storage](std::string_view key, const std::vector<std::shared_ptr<Entry>>& list) {
    std::vector<StorageDictionary> branches;
    for (const auto& entry : list) branches.push_back(entry->Serialize());
    storage.SetCollection(key, branches);
  };
  // Both lists are written even when empty; otherwise the copy would still carry the entries it
  // was loaded with.
  write(NewBuildingsKey, _newBuildings);
  write(StoredBuildingsKey, _storedBuildings);
  return storage;
}

}  // namespace isle
