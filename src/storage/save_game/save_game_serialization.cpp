/*
 * Turns a save tree into tagged value bytes and back, keeping no state between calls.
 */
#include "src/storage/save_game/save_game_serialization.h"

#include "src/storage/tagged_value/tagged_value_error.h"
#include "src/storage/tagged_value/tagged_value_reader.h"
#include "src/storage/tagged_value/tagged_value_writer.h"

namespace isle {

std::vector<std::uint8_t> SaveGameSerialization::Serialize(const StorageMap& map) {
  std::vector<std::uint8_t> bytes;
  TaggedValueWriter(bytes).SerializeObject(map);
  return bytes;
}

StorageMapPtr SaveGameSerialization::Deserialize(std::span<const std::uint8_t> bytes) {
  StorageValue value = TaggedValueReader::Read(bytes);
  StorageMapPtr* map = value.As<StorageMapPtr>();
  if (map == nullptr) throw TaggedValueFormatError("Stream doesn't start with root dictionary.");
  // Moving the pointer out of the local value hands the caller the decoded map itself, without
  // copying the tree.
  return std::move(*map);
}

}  // namespace isle
