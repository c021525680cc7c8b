// The form of a building that other players see when they visit: identity and look, not its
// state or processes.
#pragma once

#include "src/backend/visiting/visiting_storage_dictionary.h"

namespace isle {

class Building;

struct VisitingBuilding {
  // The keys every building has; each kind adds its own after them.
  static VisitingStorageDictionary CreateVisitingStorage(const Building& building);
};

}  // namespace isle
