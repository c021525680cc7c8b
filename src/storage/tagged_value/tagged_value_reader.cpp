/*
 * Decodes the bytes of one tagged value into a StorageValue tree in a single forward pass.
 * ReadValue reads a tag and ReadTagged the payload after it; maps and lists call ReadValue again
 * for their contents, so nesting in the data becomes recursion here. The read position, the string
 * table and the running counts belong to the reader object and carry across the whole tree, so
 * values have to be read in the order they were written. Damaged input and input beyond the limits
 * end in a TaggedValueFormatError.
 */
#include "src/storage/tagged_value/tagged_value_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>

#include "engine/base/format.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/tagged_value/tagged_value_error.h"
#include "src/storage/tagged_value/tagged_value_tags.h"

namespace isle {

namespace tags = tagged_value_tags;

namespace {

constexpr const char* kEndOfStream = "Unexpected end of stream.";
// This and the next constant cap only the memory set aside in advance; larger maps and lists are
// still read and grow as they go.
constexpr size_t kTypicalEntries = 16;
constexpr size_t kReservedListElements = 4096;

// The length of the UTF-8 sequence that starts at bytes[0] (size > 0), and whether it is well formed;
// an ill-formed one is its maximal subpart, which a reader replaces by one U+FFFD.
struct Utf8Sequence {
  size_t length;
  bool valid;
};

// Only the second byte has a narrowed range, which shuts out overlong forms, surrogates and code
// points that are too high. For E2 82 41 the result is length 2 and not valid: 41 does not
// continue the sequence and is looked at afresh.
Utf8Sequence NextUtf8Sequence(const std::uint8_t* bytes, size_t size) {
  const std::uint8_t lead = bytes[0];
  if (lead < 0x80) return {1, true};
  size_t length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  }
  // Reached by bytes that cannot start a sequence: 80 to C1 and F5 to FF. Each is passed over
  // singly.
  if (length == 0) return {1, false};
  size_t valid = 1;
  // Also stops at the end of the input, so a sequence cut off there is reported as ill formed with
  // the bytes it has.
  while (valid < length && valid < size) {
    const std::uint8_t next = bytes[valid];
    const std::uint8_t min = valid == 1 ? low : 0x80;
    const std::uint8_t max = valid == 1 ? high : 0xBF;
    if (next < min || next > max) break;
    ++valid;
  }
  return {valid, valid == length};
}

// How many leading bytes are well-formed UTF-8; all of them in nearly every save.
size_t WellFormedPrefix(const std::uint8_t* bytes, size_t size) {
  size_t i = 0;
  while (i < size) {
    if (bytes[i] < 0x80) {
      ++i;
      continue;
    }
    const Utf8Sequence sequence = NextUtf8Sequence(bytes + i, size - i);
    if (!sequence.valid) break;
    i += sequence.length;
  }
  return i;
}

// Copies UTF-8, replacing each maximal ill-formed subsequence with U+FFFD.
std::string DecodeUtf8(const std::uint8_t* bytes, size_t size) {
  std::string out;
  // A starting size, not a bound: one bad byte becomes three, so 41 FF 42 grows from 3 bytes to 5.
  out.reserve(size);
  size_t i = 0;
  while (i < size) {
    const size_t run = WellFormedPrefix(bytes + i, size - i);
    out.append(reinterpret_cast<const char*>(bytes + i), run);
    i += run;
    if (i == size) break;
    out += "\xEF\xBF\xBD";
    // The run above ended at an ill-formed sequence, whose length is at least 1, so the loop moves
    // on each time.
    i += NextUtf8Sequence(bytes + i, size - i).length;
  }
  return out;
}

// The byte as the character it stands for, written in UTF-8.
std::string ByteAsCharacter(std::uint8_t byte) {
  // Bytes from 80 up become two UTF-8 bytes, which keeps the error message well formed: E9 gives
  // C3 A9.
  std::string text;
  if (byte < 0x80) {
    text += static_cast<char>(byte);
  } else {
    text += static_cast<char>(0xC0 | (byte >> 6));
    text += static_cast<char>(0x80 | (byte & 0x3F));
  }
  return text;
}

TaggedValueFormatError UnknownType(std::uint8_t tag) {
  return TaggedValueFormatError("Unknown type (" + ByteAsCharacter(tag) + ") encountered.");
}

// Lets ReadMap tell a known tag in the wrong place from an unknown byte. The list must match the
// cases of ReadTagged, or a valid tag used as a key would be reported as unknown.
bool IsTag(std::uint8_t byte) {
  switch (byte) {
    case tags::kNull:
    case tags::kMap:
    case tags::kList:
    case tags::kArray:
    case tags::kString:
    case tags::kStringReference:
    case tags::kTrue:
    case tags::kFalse:
    case tags::kChar:
    case tags::kFloat:
    case tags::kDouble:
    case tags::kInt8:
    case tags::kUInt8:
    case tags::kInt16:
    case tags::kUInt16:
    case tags::kInt32:
    case tags::kUInt32:
    case tags::kInt64:
    case tags::kUInt64:
    case tags::kDecimal: return true;
    default: return false;
  }
}

}  // namespace

TaggedValueReader::TaggedValueReader(std::span<const std::uint8_t> input, const TaggedValueLimits& limits)
    : _input(input), _limits(limits) {
  if (_input.size() > _limits.MaxBytes) {
    throw TaggedValueFormatError(engine::Format("Input larger than {0} bytes.", _limits.MaxBytes));
  }
}

StorageValue TaggedValueReader::Read(std::span<const std::uint8_t> input, const TaggedValueLimits& limits) {
  TaggedValueReader reader(input, limits);
  return reader.DeserializeObject();
}

StorageDictionary TaggedValueReader::ReadDictionary(std::span<const std::uint8_t> input,
                                                    const TaggedValueLimits& limits) {
  StorageValue value = Read(input, limits);
  // As gives null when the root is of another kind, so a well-formed list or null is refused here
  // too.
  StorageMapPtr* map = value.As<StorageMapPtr>();
  if (map == nullptr) {
    throw TaggedValueFormatError(engine::Format("Found {0} where a map was expected.", KindName(value.Kind())));
  }
  return StorageDictionary(std::move(*map));
}

// Depth counts the containers around a value, so the root starts at 0 and a root map enters at 1.
StorageValue TaggedValueReader::DeserializeObject() { return ReadValue(0); }

// Seven bits per byte, lowest group first, with the high bit set while more follow: AC 02 is 44 +
// (2 << 7) = 300. Four groups give 28 bits, which leaves 4 for the fifth.
std::uint32_t TaggedValueReader::ReadLength() {
  std::uint32_t value = 0;
  for (int group = 0; group < 5; ++group) {
    std::uint8_t byte = ReadByte();
    // The fifth group carries the top 4 bits; anything above them cannot have been written.
    if (group == 4 && byte > 0x0F) throw TaggedValueFormatError("Invalid length.");
    value |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
    if ((byte & 0x80) == 0) return value;
  }
  throw TaggedValueFormatError("Invalid length.");
}

std::uint32_t TaggedValueReader::ReadInt() { return ReadBigEndian<std::uint32_t>(); }

std::uint8_t TaggedValueReader::ReadByte() {
  if (_position >= _input.size()) throw TaggedValueFormatError(kEndOfStream);
  return _input[_position++];
}

// T is an unsigned type, highest byte first; callers convert the result to signed or floating
// types, so no sign gets in the way of the shifts. FF FE is read as 65534 and becomes -2 as an
// int16.
template <class T>
T TaggedValueReader::ReadBigEndian() {
  if (Remaining() < sizeof(T)) throw TaggedValueFormatError(kEndOfStream);
  T value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) value = static_cast<T>((value << 8) | _input[_position + i]);
  _position += sizeof(T);
  return value;
}

// Called before each value and each map key is read, so a map of two simple entries counts as
// five: itself, two keys and two values.
void TaggedValueReader::CountValue() {
  if (++_values > _limits.MaxValues) {
    throw TaggedValueFormatError(engine::Format("More than {0} values.", _limits.MaxValues));
  }
}

// Repeats must count, because a reference of a few bytes stands for a whole string: one of a
// million bytes, repeated 300 times, exceeds the default limit although the input stays small.
void TaggedValueReader::CountStringBytes(size_t count) {
  _stringBytes += count;
  if (_stringBytes > _limits.MaxStringBytes) {
    throw TaggedValueFormatError(engine::Format("Strings larger than {0} bytes in all.", _limits.MaxStringBytes));
  }
}

// Runs before a container reads its contents, which bounds the recursion and so the stack. With
// the default limit, level 128 passes and 129 is refused.
void TaggedValueReader::EnterContainer(size_t depth) const {
  if (depth > _limits.MaxDepth) {
    throw TaggedValueFormatError(engine::Format("Nesting deeper than {0} levels.", _limits.MaxDepth));
  }
}

StorageValue TaggedValueReader::ReadValue(size_t depth) {
  CountValue();
  return ReadTagged(ReadByte(), depth);
}

StorageValue TaggedValueReader::ReadTagged(std::uint8_t tag, size_t depth) {
  switch (tag) {
    case tags::kNull: return StorageValue();
    case tags::kMap: return StorageValue(ReadMap(depth + 1));
    // The tree has one list kind; a fixed-length array reads as a list.
    case tags::kList:
    case tags::kArray: return StorageValue(ReadList(depth + 1));
    case tags::kString:
    case tags::kStringReference: return StorageValue(ReadString(tag));
    case tags::kTrue: return StorageValue(true);
    case tags::kFalse: return StorageValue(false);
    case tags::kChar: return StorageValue(static_cast<char16_t>(ReadBigEndian<std::uint16_t>()));
    case tags::kFloat: return StorageValue(std::bit_cast<float>(ReadBigEndian<std::uint32_t>()));
    case tags::kDouble: return StorageValue(std::bit_cast<double>(ReadBigEndian<std::uint64_t>()));
    case tags::kInt8: return StorageValue(static_cast<std::int8_t>(ReadBigEndian<std::uint8_t>()));
    case tags::kUInt8: return StorageValue(ReadBigEndian<std::uint8_t>());
    case tags::kInt16: return StorageValue(static_cast<std::int16_t>(ReadBigEndian<std::uint16_t>()));
    case tags::kUInt16: return StorageValue(ReadBigEndian<std::uint16_t>());
    case tags::kInt32: return StorageValue(static_cast<std::int32_t>(ReadBigEndian<std::uint32_t>()));
    case tags::kUInt32: return StorageValue(ReadBigEndian<std::uint32_t>());
    case tags::kInt64: return StorageValue(static_cast<std::int64_t>(ReadBigEndian<std::uint64_t>()));
    case tags::kUInt64: return StorageValue(ReadBigEndian<std::uint64_t>());
    case tags::kDecimal: {
      std::array<std::int32_t, 4> bits;
      for (std::int32_t& word : bits) word = static_cast<std::int32_t>(ReadInt());
      // FromBits gives no value when the four words do not form a decimal, which would otherwise
      // be dereferenced below.
      std::optional<engine::Decimal> value = engine::Decimal::FromBits(bits);
      if (!value) throw TaggedValueFormatError("Invalid decimal flags.");
      return StorageValue(*value);
    }
    default:
      throw UnknownType(tag);
  }
}

StorageMapPtr TaggedValueReader::ReadMap(size_t depth) {
  EnterContainer(depth);
  // With 10 bytes left, at most 3 entries can follow. The check divides because multiplying the
  // count could wrap in 32 bits: 0x55555556 times 3 would come out as 2.
  std::uint32_t count = ReadLength();
  // An entry takes at least three bytes: a key tag, a length or index, and a value tag.
  if (count > Remaining() / 3) throw TaggedValueFormatError(kEndOfStream);
  auto map = std::make_shared<StorageMap>();
  // Room for the entries of a typical object; a larger count is trusted only as it is read.
  map->Reserve(std::min<size_t>(count, kTypicalEntries));
  for (std::uint32_t i = 0; i < count; ++i) {
    CountValue();
    std::uint8_t tag = ReadByte();
    if (tag != tags::kString && tag != tags::kStringReference) {
      if (!IsTag(tag)) throw UnknownType(tag);
      throw TaggedValueFormatError("A map key is not a string.");
    }
    // The view outlives the reading of the value, even if that adds strings to the table: it
    // points to the characters in the input or in _decodedStrings, not to the table's entry.
    const std::string_view key = ReadString(tag);
    StorageValue value = ReadValue(depth);
    map->Set(key, std::move(value));
  }
  return map;
}

StorageList TaggedValueReader::ReadList(size_t depth) {
  EnterContainer(depth);
  std::uint32_t count = ReadLength();
  if (count > Remaining()) throw TaggedValueFormatError(kEndOfStream);
  StorageList list;
  // Each element takes a byte at least, so the count is bounded by the input, but not the memory of
  // the values it would reserve: a larger count is trusted only as it is read.
  list.reserve(std::min<size_t>(count, kReservedListElements));
  for (std::uint32_t i = 0; i < count; ++i) list.push_back(ReadValue(depth));
  return list;
}

// Keys and values share one table, numbered from 0 in the order in which the strings are first
// written out. A reference adds no entry; adding one would shift the index of every later string.
std::string_view TaggedValueReader::ReadString(std::uint8_t tag) {
  if (tag == tags::kStringReference) {
    std::uint32_t index = ReadLength();
    if (index >= _stringTable.size()) throw TaggedValueFormatError("String table index out of bounds.");
    CountStringBytes(_stringTable[index].size());
    return _stringTable[index];
  }
  std::uint32_t length = ReadLength();
  if (length > Remaining()) throw TaggedValueFormatError(kEndOfStream);
  const std::uint8_t* bytes = _input.data() + _position;
  _position += length;
  std::string_view text;
  // Well-formed text is viewed in place, so the input must stay alive while the reader is in use.
  // Only repaired text needs storage of its own, and _decodedStrings must not move its elements,
  // since the table keeps views into them.
  if (WellFormedPrefix(bytes, length) == length) {
    text = std::string_view(reinterpret_cast<const char*>(bytes), length);
  } else {
    text = _decodedStrings.emplace_back(DecodeUtf8(bytes, length));
  }
  // Counts the text after repair, which can be longer than the bytes read.
  CountStringBytes(text.size());
  _stringTable.push_back(text);
  return text;
}

}  // namespace isle
