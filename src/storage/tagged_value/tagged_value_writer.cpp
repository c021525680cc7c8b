#include "src/storage/tagged_value/tagged_value_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <exception>
#include <limits>
#include <string>
#include <variant>

#include "engine/base/format.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/tagged_value/tagged_value_error.h"
#include "src/storage/tagged_value/tagged_value_tags.h"

namespace isle {

namespace tags = tagged_value_tags;

namespace {

// Room enough for the longest length: five groups of seven bits.
constexpr size_t kLengthRoom = 5;
// The longest text that ShortTextOf holds.
constexpr size_t kShortTextSize = 16;

template <class T>
std::uint8_t* PutBigEndian(std::uint8_t* at, T bits) {
  static_assert(std::is_unsigned_v<T>);
  for (size_t i = 0; i < sizeof(T); ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * (sizeof(T) - 1 - i)));
  return at + sizeof(T);
}

std::uint8_t* PutLength(std::uint8_t* at, std::uint32_t value) {
  while (value >= 0x80) {
    *at++ = static_cast<std::uint8_t>(value | 0x80);
    value >>= 7;
  }
  *at++ = static_cast<std::uint8_t>(value);
  return at;
}

[[noreturn]] void ThrowCountTooLarge(size_t count) {
  throw TaggedValueFormatError(engine::Format("A count of {0} does not fit the format.", count));
}

// Out of the way of the checks, which are made at every value.
[[noreturn]] void ThrowLimit(const char* message, size_t limit) {
  throw TaggedValueFormatError(engine::Format(message, limit));
}

std::uint32_t CheckedCount(size_t count) {
  if (count > std::numeric_limits<std::uint32_t>::max()) [[unlikely]] ThrowCountTooLarge(count);
  return static_cast<std::uint32_t>(count);
}

template <class T>
const T& Get(const StorageVariant& value) {
  return *std::get_if<T>(&value);
}

std::uint64_t Load8(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof(word));
  return word;
}

std::uint64_t Load4(const char* at) {
  std::uint32_t word;
  std::memcpy(&word, at, sizeof(word));
  return word;
}

// A text of up to 16 bytes as two words that together hold every byte: the first and last eight,
// or four, which overlap for shorter texts, or the first, middle and last byte. With the length,
// equal words mean equal texts.
struct ShortText {
  std::uint64_t first;
  std::uint64_t last;
};

ShortText ShortTextOf(const char* at, size_t size) {
  if (size >= 8) return {Load8(at), Load8(at + size - 8)};
  if (size >= 4) return {Load4(at), Load4(at + size - 4)};
  if (size == 0) return {0, 0};
  const auto byte = [&](size_t i) { return std::uint64_t{static_cast<unsigned char>(at[i])}; };
  return {byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16, 0};
}

// Only ever compared within one write, so it need not be stable across machines: a word at a time,
// the tail read as an overlapping word, mixed well enough for the low bits to place a text.
std::uint32_t HashText(std::string_view text) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
  const char* at = text.data();
  const size_t size = text.size();
  std::uint64_t hash = size * kMultiplier;
  if (size > kShortTextSize) {
    const char* last = at + size - 8;
    for (; at < last; at += 8) {
      hash = (hash ^ Load8(at)) * kMultiplier;
      hash ^= hash >> 29;
    }
    hash = (hash ^ Load8(last)) * kMultiplier;
  } else {
    const ShortText words = ShortTextOf(at, size);
    hash = (hash ^ words.first) * kMultiplier;
    hash = (hash ^ (hash >> 29) ^ words.last) * kMultiplier;
  }
  hash ^= hash >> 32;
  hash *= 0xD6E8FEB86659FD93u;
  hash ^= hash >> 32;
  return static_cast<std::uint32_t>(hash);
}

}  // namespace

// Room past the output that a write taken from the size hint may keep rather than be copied again.
constexpr size_t kKeptRoom = size_t{64} << 10;

class TaggedValueWriter::Session {
 public:
  explicit Session(TaggedValueWriter& writer) : _writer(writer) {
    std::uint8_t* end = writer._output.data() + writer._output.size();
    writer._cursor = end;
    writer._end = end;
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    std::vector<std::uint8_t>& output = _writer._output;
    output.resize(static_cast<size_t>(_writer._cursor - output.data()));
    _writer._cursor = nullptr;
    _writer._end = nullptr;
    const size_t written = output.size() - _writer._start;
    Spare().lastSize = written;
    if (_writer._roomFromHint && output.capacity() - _writer._start > 2 * written + kKeptRoom) {
      output.shrink_to_fit();
      _writer._roomFromHint = false;
    }
  }

 private:
  TaggedValueWriter& _writer;
};

TaggedValueWriter::TaggedValueWriter(std::vector<std::uint8_t>& output, const TaggedValueLimits& limits)
    : _output(output), _limits(limits), _start(output.size()) {
  // A writer made while another lives on this thread finds nothing spare and starts empty.
  Tables& spare = Spare();
  _texts.swap(spare.texts);
  _tags.swap(spare.tags);
  _places.swap(spare.places);
  _knownKeys.swap(spare.knownKeys);
  _texts.clear();
  std::fill(_tags.begin(), _tags.end(), kEmptyTag);
  _knownKeys.assign(kKnownDepths, {});
  _sizeHint = spare.lastSize;
}

TaggedValueWriter::~TaggedValueWriter() {
  // Held for the thread's next write whatever their size: they are a small part of the tree they
  // served, and a game writes trees of much the same size again and again.
  Tables& spare = Spare();
  spare.texts = std::move(_texts);
  spare.tags = std::move(_tags);
  spare.places = std::move(_places);
  spare.knownKeys = std::move(_knownKeys);
}

TaggedValueWriter::Tables& TaggedValueWriter::Spare() {
  thread_local Tables spare;
  return spare;
}

void TaggedValueWriter::SerializeObject(const StorageValue& value) {
  Session session(*this);
  WriteValue(value, 0);
}

void TaggedValueWriter::SerializeObject(const StorageMap& map) {
  Session session(*this);
  try {
    CountValue();
    WriteMap(map, 1);
  } catch (const CaughtException&) {
    throw;
  } catch (...) {
    throw CaughtException("SerializeObject exception of object of type map", std::current_exception());
  }
}

std::vector<std::uint8_t> TaggedValueWriter::Write(const StorageDictionary& root, const TaggedValueLimits& limits) {
  std::vector<std::uint8_t> output;
  TaggedValueWriter writer(output, limits);
  writer.SerializeObject(root.InternalDictionary());
  return output;
}

void TaggedValueWriter::WriteLength(std::vector<std::uint8_t>& output, std::uint32_t value) {
  std::array<std::uint8_t, kLengthRoom> bytes;
  std::uint8_t* end = PutLength(bytes.data(), value);
  output.insert(output.end(), bytes.data(), end);
}

void TaggedValueWriter::WriteInt(std::vector<std::uint8_t>& output, std::uint32_t value) {
  std::array<std::uint8_t, 4> bytes;
  PutBigEndian(bytes.data(), value);
  output.insert(output.end(), bytes.begin(), bytes.end());
}

void TaggedValueWriter::Grow(size_t count) {
  // Four times larger at each step, so that the steps of one write add up to a third more than
  // the last rather than to twice it: what a write frees is taken again by the next instead of
  // going back to the system and being faulted in anew. A vector has no room that is not an
  // element, so a stretch ahead of the writer is zeroed by resize and written over; the rest of
  // the capacity is not touched. The stretch is small enough to be written over while still in the
  // core's own caches: of a larger one, much was pushed out by the reading of the tree meanwhile
  // and fetched again from memory (a 20 MB write took a twentieth longer with 256 kB).
  constexpr size_t kStretch = size_t{32} << 10;
  //
  // The steps of a large tree end beyond the size up to which the allocator keeps freed memory for
  // reuse (32 MB), so each write of it mapped fresh memory and faulted in every page: two fifths of
  // the time of a 20 MB write. The first step therefore takes the size of the thread's last write
  // with an eighth more, one allocation that the allocator takes back and hands out again.
  const size_t used = static_cast<size_t>(_cursor - _output.data());
  if (used + count > _output.capacity()) {
    size_t room = std::max({used + count, 4 * _output.capacity(), size_t{4} << 10});
    _roomFromHint = false;
    if (_sizeHint != 0) {
      const size_t hinted = _start + _sizeHint + _sizeHint / 8;
      if (hinted > room) {
        room = hinted;
        _roomFromHint = true;
      }
      _sizeHint = 0;
    }
    _output.reserve(room);
  }
  _output.resize(std::max(used + count, std::min(_output.capacity(), used + kStretch)));
  _cursor = _output.data() + used;
  _end = _output.data() + _output.size();
}

void TaggedValueWriter::PutTagAndLength(std::uint8_t tag, std::uint32_t length) {
  std::uint8_t* at = Room(1 + kLengthRoom);
  *at = tag;
  _cursor = PutLength(at + 1, length);
}

template <class T>
void TaggedValueWriter::PutNumber(std::uint8_t tag, T bits) {
  std::uint8_t* at = Room(1 + sizeof(T));
  *at = tag;
  _cursor = PutBigEndian(at + 1, bits);
}

void TaggedValueWriter::WriteValue(const StorageValue& value, size_t depth) {
  try {
    CountValue();
    WriteItem(value, depth);
    CheckSize();
  } catch (const CaughtException&) {
    throw;
  } catch (...) {
    WrapFailure(value);
  }
}

void TaggedValueWriter::RethrowTellingTheKind(const StorageValue* current) {
  if (current == nullptr) throw;
  WrapFailure(*current);
}

void TaggedValueWriter::WrapFailure(const StorageValue& value) {
  throw CaughtException(std::string("SerializeObject exception of object of type ") + KindName(value.Kind()),
                        std::current_exception());
}

inline void TaggedValueWriter::WriteItem(const StorageValue& value, size_t depth) {
  // A switch on the kind rather than a visit: the writing of every plain kind stays inline in the
  // loops over maps and lists, which call out only for strings and nested trees.
  static_assert(std::variant_size_v<StorageVariant> == 17, "every kind of the tree has a tag");
  const StorageVariant& raw = value.Raw();
  switch (value.Kind()) {
    case StorageKind::Null: PutTag(tags::kNull); break;
    case StorageKind::String: WriteString(Get<StorageText>(raw)); break;
    case StorageKind::Bool: PutTag(Get<bool>(raw) ? tags::kTrue : tags::kFalse); break;
    case StorageKind::Char: PutNumber(tags::kChar, static_cast<std::uint16_t>(Get<char16_t>(raw))); break;
    case StorageKind::Float: PutNumber(tags::kFloat, std::bit_cast<std::uint32_t>(Get<float>(raw))); break;
    case StorageKind::Double: PutNumber(tags::kDouble, std::bit_cast<std::uint64_t>(Get<double>(raw))); break;
    case StorageKind::Int8: PutNumber(tags::kInt8, static_cast<std::uint8_t>(Get<std::int8_t>(raw))); break;
    case StorageKind::UInt8: PutNumber(tags::kUInt8, Get<std::uint8_t>(raw)); break;
    case StorageKind::Int16: PutNumber(tags::kInt16, static_cast<std::uint16_t>(Get<std::int16_t>(raw))); break;
    case StorageKind::UInt16: PutNumber(tags::kUInt16, Get<std::uint16_t>(raw)); break;
    case StorageKind::Int32: PutNumber(tags::kInt32, static_cast<std::uint32_t>(Get<std::int32_t>(raw))); break;
    case StorageKind::UInt32: PutNumber(tags::kUInt32, Get<std::uint32_t>(raw)); break;
    case StorageKind::Int64: PutNumber(tags::kInt64, static_cast<std::uint64_t>(Get<std::int64_t>(raw))); break;
    case StorageKind::UInt64: PutNumber(tags::kUInt64, Get<std::uint64_t>(raw)); break;
    case StorageKind::Decimal: {
      std::uint8_t* at = Room(1 + 4 * sizeof(std::uint32_t));
      *at++ = tags::kDecimal;
      for (std::int32_t word : Get<engine::Decimal>(raw).GetBits()) {
        at = PutBigEndian(at, static_cast<std::uint32_t>(word));
      }
      _cursor = at;
      break;
    }
    case StorageKind::Map: WriteMap(*Get<StorageMapPtr>(raw), depth + 1); break;
    case StorageKind::List: WriteList(Get<StorageListBox>(raw).List(), depth + 1); break;
    default: throw std::bad_variant_access();  // a value left without one by a failed assignment
  }
}

void TaggedValueWriter::WriteMap(const StorageMap& map, size_t depth) {
  // A map that holds itself would otherwise recurse until the stack ends.
  if (depth > _limits.MaxDepth) [[unlikely]] ThrowLimit("Nesting deeper than {0} levels.", _limits.MaxDepth);
  const std::uint32_t count = CheckedCount(map.Count());
  PutTagAndLength(tags::kMap, count);
  // Counted at once: the limit is on the whole tree, so the same trees are refused.
  CountValues(2 * size_t{count});
  // A failure is told with the kind of the value being written; one in a key is the map's own.
  const StorageValue* current = nullptr;
  try {
    size_t place = 0;
    for (const auto& [key, value] : map) {
      current = nullptr;
      WriteKey(key, depth, place++);
      current = &value;
      WriteItem(value, depth);
    }
  } catch (const CaughtException&) {
    throw;
  } catch (...) {
    RethrowTellingTheKind(current);
  }
  CheckSize();
}

void TaggedValueWriter::WriteList(const StorageList& list, size_t depth) {
  if (depth > _limits.MaxDepth) [[unlikely]] ThrowLimit("Nesting deeper than {0} levels.", _limits.MaxDepth);
  const std::uint32_t count = CheckedCount(list.size());
  PutTagAndLength(tags::kList, count);
  CountValues(count);
  const StorageValue* current = nullptr;
  try {
    for (const StorageValue& element : list) {
      current = &element;
      WriteItem(element, depth);
    }
  } catch (const CaughtException&) {
    throw;
  } catch (...) {
    RethrowTellingTheKind(current);
  }
  CheckSize();
}

void TaggedValueWriter::WriteKey(std::string_view key, size_t depth, size_t place) {
  if (depth >= kKnownDepths || place >= kKnownPlaces || key.size() > kKnownLength) {
    WriteString(key);
    return;
  }
  static_assert(kKnownLength <= kShortTextSize);
  const ShortText text = ShortTextOf(key.data(), key.size());
  KnownKey& known = _knownKeys[depth][place];
  if (known.length == key.size() && known.first == text.first && known.last == text.last) {
    // Written before, so a reference, as the table would have answered.
    CountStringBytes(key.size());
    WriteReference(known.index);
    return;
  }
  known.index = WriteString(key);
  known.length = static_cast<std::uint32_t>(key.size());
  known.first = text.first;
  known.last = text.last;
}

std::uint32_t TaggedValueWriter::WriteString(std::string_view text) {
  CountStringBytes(text.size());
  const auto [index, added] = Intern(text);
  if (!added) {
    WriteReference(index);
    return index;
  }
  const std::uint32_t length = CheckedCount(text.size());
  std::uint8_t* at = Room(1 + kLengthRoom + text.size());
  *at = tags::kString;
  at = PutLength(at + 1, length);
  if (!text.empty()) std::memcpy(at, text.data(), text.size());
  _cursor = at + text.size();
  CheckSize();
  return index;
}

void TaggedValueWriter::WriteReference(std::uint32_t index) { PutTagAndLength(tags::kStringReference, index); }

std::pair<std::uint32_t, bool> TaggedValueWriter::Intern(std::string_view text) {
  if (_tags.empty()) GrowTable();
  const std::uint32_t hash = HashText(text);
  const std::uint8_t tag = TagOf(hash);
  const bool isShort = text.size() <= kShortTextSize;
  const ShortText words = isShort ? ShortTextOf(text.data(), text.size()) : ShortText{0, 0};
  const size_t mask = _tags.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint8_t found = _tags[i];
    if (found == kEmptyTag) {
      if (_texts.size() >= kNoText) throw TaggedValueFormatError("More strings than the format can index.");
      const auto index = static_cast<std::uint32_t>(_texts.size());
      _tags[i] = tag;
      _places[i] = index;
      _texts.push_back(Text{.view = text, .first = words.first, .last = words.last, .hash = hash});
      // Kept at most half full, so that a text met for the first time ends its probe soon.
      if (2 * _texts.size() > _tags.size()) GrowTable();
      return {index, true};
    }
    if (found == tag) {
      const std::uint32_t index = _places[i];
      const Text& known = _texts[index];
      if (known.view.size() == text.size() &&
          (isShort ? known.first == words.first && known.last == words.last
                   : std::memcmp(known.view.data(), text.data(), text.size()) == 0)) {
        return {index, false};
      }
    }
  }
}

void TaggedValueWriter::GrowTable() {
  const size_t size = _tags.empty() ? 4096 : 2 * _tags.size();
  _tags.assign(size, kEmptyTag);
  _places.resize(size);
  const size_t mask = size - 1;
  for (std::uint32_t index = 0; index < _texts.size(); ++index) {
    const std::uint32_t hash = _texts[index].hash;
    size_t i = hash & mask;
    while (_tags[i] != kEmptyTag) i = (i + 1) & mask;
    _tags[i] = TagOf(hash);
    _places[i] = index;
  }
}

void TaggedValueWriter::CountStringBytes(size_t count) {
  _stringBytes += count;
  if (_stringBytes > _limits.MaxStringBytes) [[unlikely]] ThrowLimit("Strings larger than {0} bytes in all.", _limits.MaxStringBytes);
}

void TaggedValueWriter::CountValue() { CountValues(1); }

void TaggedValueWriter::CountValues(size_t count) {
  _values += count;
  if (_values > _limits.MaxValues) [[unlikely]] ThrowLimit("More than {0} values.", _limits.MaxValues);
}

void TaggedValueWriter::CheckSize() const {
  if (static_cast<size_t>(_cursor - _output.data()) - _start > _limits.MaxBytes) [[unlikely]] {
    ThrowLimit("Larger than {0} bytes.", _limits.MaxBytes);
  }
}

}  // namespace isle
