// A save tree that holds only visiting data: what other players see of an island.
#pragma once

#include <string_view>

#include "src/backend/visiting/i_visiting_convertable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class VisitingStorageDictionary : public StorageDictionary {
 public:
  VisitingStorageDictionary() = default;

  // Stores the convertable's visiting form under key.
  void SetVisitingConvertable(std::string_view key, const IVisitingConvertable& convertable) {
    Set(key, static_cast<const StorageDictionary&>(convertable.CreateVisitingStorage()));
  }
};

}  // namespace isle
