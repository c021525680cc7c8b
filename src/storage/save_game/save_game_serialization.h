// The root map of a package's save file in the tagged value format.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "src/storage/storage_dictionary/storage_value.h"

namespace isle {

struct SaveGameSerialization {
  // Throws CaughtException for a tree beyond the format's limits.
  static std::vector<std::uint8_t> Serialize(const StorageMap& map);
  // Throws TaggedValueFormatError for malformed bytes and for a value that is not a map
  // ("Stream doesn't start with root dictionary.").
  static StorageMapPtr Deserialize(std::span<const std::uint8_t> bytes);
};

}  // namespace isle
