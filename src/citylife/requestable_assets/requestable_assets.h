// Downloadable assets the player asked for, kept on the forever root's branch "RequestableAssets".
#pragma once

#include <cstdint>

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class RoutineRunner;

class RequestableAssets {
 public:
  static constexpr std::int32_t CDNVersion = 4;

  RequestableAssets(StorageDictionary storage, RoutineRunner& routineRunner);

  // The asset requests as kept, and the current CDN version.
  StorageDictionary Serialize() const;

 private:
  StorageDictionary _storage;
};

}  // namespace isle
