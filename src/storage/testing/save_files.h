// Reading and writing whole save files in tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/tagged_value/tagged_value_reader.h"
#include "src/storage/tagged_value/tagged_value_writer.h"

namespace isle::testing {

inline std::vector<std::uint8_t> SaveBytes(const StorageDictionary& tree) { return TaggedValueWriter::Write(tree); }

// A tree holding one number, enough to tell saves apart.
inline std::vector<std::uint8_t> SaveBytesWith(const std::string& key, std::int32_t value) {
  StorageDictionary tree;
  tree.Set(key, value);
  return SaveBytes(tree);
}

inline StorageDictionary ReadSave(const std::vector<std::uint8_t>& bytes) {
  return TaggedValueReader::ReadDictionary(bytes);
}

}  // namespace isle::testing
