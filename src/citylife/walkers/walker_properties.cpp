/*
 * Reads walker kinds from property dictionaries and answers lookups over them. A kind resolves its
 * building keys to pointers while it is built, and the list then indexes the finished kinds by
 * building. Lookups hand out pointers into the list's own vector, which isn't changed after
 * construction, so they hold for as long as the list lives.
 */
#include "src/citylife/walkers/walker_properties.h"

#include <utility>

#include "src/buildings/properties/i_building_properties_list.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// Resolves the keys in the order they are listed. An unknown key throws instead of being skipped,
// so the result holds no null. The kind keeps these raw pointers, so the building properties must
// outlive it.
std::vector<const IBuildingProperties*> UnlockBuildingsOf(const IPropertyDictionary& dictionary,
                                                          const IBuildingPropertiesList& list) {
  std::vector<const IBuildingProperties*> buildings;
  for (const std::string& baseKey : dictionary.GetOptionalPropertyList<std::string>("unlockBuildings")) {
    const IBuildingProperties* building = list.GetIBuildingProperties(baseKey);
    if (building == nullptr) {
      throw PropertiesException("The walker '" + dictionary.BaseKey() + "' names the unknown building '" + baseKey +
                                "' in '" + dictionary.GetFullKey("unlockBuildings") + "'");
    }
    buildings.push_back(building);
  }
  return buildings;
}

}  // namespace

WalkerProperties::WalkerProperties(const IPropertyDictionary& dictionary,
                                   const IBuildingPropertiesList& buildingPropertiesList)
    : _baseKey(dictionary.BaseKey()),
      _walkerType(dictionary.GetProperty<isle::WalkerType>("walkerType")),
      _availability(dictionary.GetProperty<WalkerAvailability>("availability")),
      _surfaceType(dictionary.GetProperty<isle::SurfaceType>("surface")),
      _unlockBuildings(UnlockBuildingsOf(dictionary, buildingPropertiesList)) {}

WalkerProperties::WalkerProperties(std::string baseKey, isle::WalkerType walkerType, WalkerAvailability availability,
                                   isle::SurfaceType surfaceType, std::vector<const IBuildingProperties*> unlockBuildings)
    : _baseKey(std::move(baseKey)),
      _walkerType(walkerType),
      _availability(availability),
      _surfaceType(surfaceType),
      _unlockBuildings(std::move(unlockBuildings)) {}

WalkerPropertiesList::WalkerPropertiesList(const IPropertyDictionaryRoot& root,
                                           const IBuildingPropertiesList& buildingPropertiesList)
    : _walkerProperties(root.GetPropertyDictionariesWithType(
          WalkerProperties::TypeKey,
          [&](const IPropertyDictionary& dictionary) { return WalkerProperties(dictionary, buildingPropertiesList); })) {
  BuildIndex();
}

WalkerPropertiesList::WalkerPropertiesList(std::vector<WalkerProperties> walkerProperties)
    : _walkerProperties(std::move(walkerProperties)) {
  BuildIndex();
}

// Runs once _walkerProperties is complete, because it stores the addresses of the vector's
// elements and a later reallocation would leave them dangling. If kinds A and B both name building
// X, X maps to A, B in balance order; a kind that names X twice is listed twice.
void WalkerPropertiesList::BuildIndex() {
  for (const WalkerProperties& kind : _walkerProperties) {
    for (const IBuildingProperties* building : kind.UnlockBuildings()) {
      _walkerPropertiesPerBuilding[building].push_back(&kind);
    }
  }
}

const WalkerProperties* WalkerPropertiesList::GetWalkerProperties(const Predicate& predicate) const {
  for (const WalkerProperties& kind : _walkerProperties) {
    if (predicate(kind)) return &kind;
  }
  return nullptr;
}

std::vector<const WalkerProperties*> WalkerPropertiesList::GetWalkerPropertiesList(const Predicate& predicate) const {
  std::vector<const WalkerProperties*> result;
  for (const WalkerProperties& kind : _walkerProperties) {
    if (predicate(kind)) result.push_back(&kind);
  }
  return result;
}

// Finds the building by address, so an equal copy of its properties has no entry.
const std::vector<const WalkerProperties*>& WalkerPropertiesList::GetWalkerPropertiesListForBuilding(
    const IBuildingProperties& buildingProperties) const {
  // Static, so that a building no kind names can still be answered with a reference that stays
  // valid.
  static const std::vector<const WalkerProperties*> kNone;
  const auto found = _walkerPropertiesPerBuilding.find(&buildingProperties);
  return found == _walkerPropertiesPerBuilding.end() ? kNone : found->second;
}

}  // namespace isle
