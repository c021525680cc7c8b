// Writes a save tree in the tagged value format: one tag byte per value, big-endian numbers,
// variable-length counts, and every string after its first occurrence as an index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "src/storage/storage_dictionary/storage_value.h"
#include "src/storage/tagged_value/tagged_value_limits.h"

namespace isle {

class StorageDictionary;

class TaggedValueWriter {
 public:
  // Appends to output. Throws CaughtException (wrapping a TaggedValueFormatError) when the tree is
  // beyond the limits; what was written before the failure stays in output.
  explicit TaggedValueWriter(std::vector<std::uint8_t>& output, const TaggedValueLimits& limits = {});

  void SerializeObject(const StorageValue& value);
  void SerializeObject(const StorageMap& map);

  // The whole tree with a fresh string table.
  static std::vector<std::uint8_t> Write(const StorageDictionary& root, const TaggedValueLimits& limits = {});

  static void WriteLength(std::vector<std::uint8_t>& output, std::uint32_t value);
  static void WriteInt(std::vector<std::uint8_t>& output, std::uint32_t value);

 private:
  // The keys last written at each place of the maps at each depth: maps of one kind list the same
  // keys in the same order, so most keys are found by one short compare instead of a hash lookup.
  struct KnownKey {
    std::uint32_t length = 0xFFFFFFFFu;
    std::uint32_t index = 0;
    std::array<char, 16> text{};
  };
  static constexpr size_t kKnownDepths = 16;
  static constexpr size_t kKnownPlaces = 32;

  void WriteValue(const StorageValue& value, size_t depth);
  void WriteMap(const StorageMap& map, size_t depth);
  void WriteList(const StorageList& list, size_t depth);
  void WriteKey(std::string_view key, size_t depth, size_t place);
  // The text's index in the string table.
  std::uint32_t WriteString(std::string_view text);
  void WriteReference(std::uint32_t index);
  void CountStringBytes(size_t count);
  void CountValue();
  void CheckSize() const;

  std::vector<std::uint8_t>& _output;
  TaggedValueLimits _limits;
  size_t _start;
  size_t _values = 0;
  size_t _stringBytes = 0;
  // Views into the tree being written, which does not change during the write.
  std::unordered_map<std::string_view, std::uint32_t> _stringTable;
  std::vector<std::array<KnownKey, kKnownPlaces>> _knownKeys;
};

}  // namespace isle
