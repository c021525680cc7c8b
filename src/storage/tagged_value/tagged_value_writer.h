// Writes a save tree in the tagged value format: one tag byte per value, big-endian numbers,
// variable-length counts, and every string after its first occurrence as an index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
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
  ~TaggedValueWriter();
  TaggedValueWriter(const TaggedValueWriter&) = delete;
  TaggedValueWriter& operator=(const TaggedValueWriter&) = delete;

  void SerializeObject(const StorageValue& value);
  void SerializeObject(const StorageMap& map);

  // The whole tree with a fresh string table.
  static std::vector<std::uint8_t> Write(const StorageDictionary& root, const TaggedValueLimits& limits = {});

  static void WriteLength(std::vector<std::uint8_t>& output, std::uint32_t value);
  static void WriteInt(std::vector<std::uint8_t>& output, std::uint32_t value);

 private:
  static constexpr std::uint32_t kNoText = 0xFFFFFFFFu;

  // The keys last written at each place of the maps at each depth: maps of one kind list the same
  // keys in the same order, so most keys are found by comparing two words instead of a lookup. A
  // key of up to 16 bytes is its first and last eight (or four, or three) bytes and its length.
  struct KnownKey {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    std::uint32_t length = kNoText;
    std::uint32_t index = 0;
  };
  static constexpr size_t kKnownDepths = 16;
  static constexpr size_t kKnownPlaces = 32;
  static constexpr size_t kKnownLength = 16;

  // The string table: open addressing over two arrays, a byte of the text's hash a place (its top
  // seven bits, with the high bit set; zero is empty) and the text's index. A probe reads bytes, so
  // a text met for the first time, as most ids are, misses in a small array that stays in cache.
  static constexpr std::uint8_t kEmptyTag = 0;
  static std::uint8_t TagOf(std::uint32_t hash) { return static_cast<std::uint8_t>(0x80 | hash >> 25); }

  // Lets the writer fill the output through a pointer during one call, and leaves the output sized
  // to what was written when the call ends, by a throw or not.
  class Session;

  void WriteValue(const StorageValue& value, size_t depth);
  // Writes one value of a map or a list, whose loop has counted it.
  void WriteItem(const StorageValue& value, size_t depth);
  [[noreturn]] static void WrapFailure(const StorageValue& value);
  // In a handler: the failure told with the kind of the value being written, or as it came when
  // current is null.
  [[noreturn]] static void RethrowTellingTheKind(const StorageValue* current);
  void WriteMap(const StorageMap& map, size_t depth);
  void WriteList(const StorageList& list, size_t depth);
  void WriteKey(std::string_view key, size_t depth, size_t place);
  // The text's index in the string table.
  std::uint32_t WriteString(std::string_view text);
  void WriteReference(std::uint32_t index);
  void CountStringBytes(size_t count);
  void CountValue();
  void CountValues(size_t count);
  void CheckSize() const;

  // Room for count more bytes at _cursor.
  std::uint8_t* Room(size_t count) {
    if (static_cast<size_t>(_end - _cursor) < count) [[unlikely]] Grow(count);
    return _cursor;
  }
  void Grow(size_t count);
  void PutTag(std::uint8_t tag) {
    *Room(1) = tag;
    ++_cursor;
  }
  void PutTagAndLength(std::uint8_t tag, std::uint32_t length);
  template <class T>
  void PutNumber(std::uint8_t tag, T bits);

  // The index of text, and whether this lookup added it.
  std::pair<std::uint32_t, bool> Intern(std::string_view text);
  void GrowTable();

  std::vector<std::uint8_t>& _output;
  TaggedValueLimits _limits;
  size_t _start;
  size_t _values = 0;
  size_t _stringBytes = 0;
  // Between _output's elements while a call writes.
  std::uint8_t* _cursor = nullptr;
  std::uint8_t* _end = nullptr;
  // A text of the table: a view into the tree being written, which does not change during the
  // write; a short text's two words (see ShortTextOf), so that a text met again is compared without
  // reading the tree; and its hash, so that the table grows without hashing anew.
  struct Text {
    std::string_view view;
    std::uint64_t first;
    std::uint64_t last;
    std::uint32_t hash;
  };
  // The writer's working memory, handed from one writer to the next on a thread: a game saves
  // often, and memory taken afresh each time is faulted in afresh each time.
  struct Tables {
    std::vector<Text> texts;
    std::vector<std::uint8_t> tags;
    std::vector<std::uint32_t> places;
    std::vector<std::array<KnownKey, kKnownPlaces>> knownKeys;
    // What the thread's last writer wrote.
    size_t lastSize = 0;
  };
  static Tables& Spare();

  std::vector<Text> _texts;
  std::vector<std::uint8_t> _tags;
  std::vector<std::uint32_t> _places;
  std::vector<std::array<KnownKey, kKnownPlaces>> _knownKeys;
  // The output's first growth takes room for what the thread's last writer wrote; a write much
  // smaller than that gives back what it did not use.
  size_t _sizeHint = 0;
  bool _roomFromHint = false;
};

}  // namespace isle
