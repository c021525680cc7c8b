// Reads one value in the tagged value format. The input may come from anywhere (a damaged file, a
// cloud save, another player's island), so every count, length and index is checked against what
// remains, and the tree is bounded by TaggedValueLimits; bad input throws TaggedValueFormatError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "src/storage/storage_dictionary/storage_value.h"
#include "src/storage/tagged_value/tagged_value_limits.h"

namespace isle {

class StorageDictionary;

class TaggedValueReader {
 public:
  explicit TaggedValueReader(std::span<const std::uint8_t> input, const TaggedValueLimits& limits = {});

  // One value and everything below it; bytes after it are left unread.
  StorageValue DeserializeObject();
  std::uint32_t ReadLength();
  std::uint32_t ReadInt();

  size_t Position() const { return _position; }

  // One value with a fresh string table.
  static StorageValue Read(std::span<const std::uint8_t> input, const TaggedValueLimits& limits = {});
  // One value that must be a map, as every save file and text form holds.
  static StorageDictionary ReadDictionary(std::span<const std::uint8_t> input, const TaggedValueLimits& limits = {});

 private:
  StorageValue ReadValue(size_t depth);
  StorageValue ReadTagged(std::uint8_t tag, size_t depth);
  StorageMapPtr ReadMap(size_t depth);
  StorageList ReadList(size_t depth);
  // Valid until the reader is destroyed: a view into the input, or into _decodedStrings.
  std::string_view ReadString(std::uint8_t tag);
  std::uint8_t ReadByte();
  template <class T>
  T ReadBigEndian();
  size_t Remaining() const { return _input.size() - _position; }
  void CountValue();
  void CountStringBytes(size_t count);
  void EnterContainer(size_t depth) const;

  std::span<const std::uint8_t> _input;
  TaggedValueLimits _limits;
  size_t _position = 0;
  size_t _values = 0;
  size_t _stringBytes = 0;
  // Each text once, however often it is referred to; the tree copies it where it is used.
  std::vector<std::string_view> _stringTable;
  // Texts that needed repair; a deque, so that views into earlier ones stay valid.
  std::deque<std::string> _decodedStrings;
};

}  // namespace isle
