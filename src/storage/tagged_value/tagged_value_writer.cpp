#include "src/storage/tagged_value/tagged_value_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "engine/base/format.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/tagged_value/tagged_value_error.h"
#include "src/storage/tagged_value/tagged_value_tags.h"

namespace isle {

namespace tags = tagged_value_tags;

namespace {

// A cheap hash read eight bytes at a time; the keys and ids of a save are short.
std::uint64_t Hash(std::string_view text) {
  std::uint64_t h = text.size() * 0x9E3779B97F4A7C15ull;
  const char* at = text.data();
  size_t left = text.size();
  for (; left >= 8; left -= 8, at += 8) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  }
  if (left > 0) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, left);
    h = (h ^ word) * 0x94D049BB133111EBull;
    h ^= h >> 29;
  }
  return h ^ (h >> 32);
}

// Restores the output to exactly what was written, however the write ends.
struct TrimOnExit {
  std::vector<std::uint8_t>& output;
  const size_t& position;
  ~TrimOnExit() { output.resize(position); }
};

std::uint32_t CheckedCount(size_t count) {
  if (count > std::numeric_limits<std::uint32_t>::max()) {
    throw TaggedValueFormatError(engine::Format("A count of {0} does not fit the format.", count));
  }
  return static_cast<std::uint32_t>(count);
}

}  // namespace

TaggedValueWriter::TaggedValueWriter(std::vector<std::uint8_t>& output, const TaggedValueLimits& limits)
    : _output(output), _limits(limits), _start(output.size()), _position(output.size()), _knownKeys(kKnownDepths) {}

void TaggedValueWriter::SerializeObject(const StorageValue& value) {
  _position = _output.size();
  TrimOnExit trim{_output, _position};
  WriteValue(value, 0);
}

void TaggedValueWriter::SerializeObject(const StorageMap& map) {
  _position = _output.size();
  TrimOnExit trim{_output, _position};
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

std::uint32_t TaggedValueWriter::StringTable::Intern(std::string_view text, std::uint64_t hash, bool& added) {
  if ((_count + 1) * 2 > _slots.size()) Grow();
  const size_t mask = _slots.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& slot = _slots[i];
    if (slot.index == kNone) {
      if (_count >= kNone) throw TaggedValueFormatError("More strings than the format can index.");
      slot = {hash, text.data(), text.size(), static_cast<std::uint32_t>(_count++)};
      added = true;
      return slot.index;
    }
    if (slot.hash == hash && slot.length == text.size() && std::memcmp(slot.text, text.data(), text.size()) == 0) {
      added = false;
      return slot.index;
    }
  }
}

void TaggedValueWriter::StringTable::Grow() {
  std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(std::max<size_t>(1024, _slots.size() * 2)));
  const size_t mask = _slots.size() - 1;
  for (const Slot& slot : old) {
    if (slot.index == kNone) continue;
    size_t i = slot.hash & mask;
    while (_slots[i].index != kNone) i = (i + 1) & mask;
    _slots[i] = slot;
  }
}

std::uint8_t* TaggedValueWriter::Room(size_t n) {
  if (_output.size() - _position < n) {
    _output.resize(std::max(_position + n, std::max<size_t>(_output.size() * 2, 4096)));
  }
  return _output.data() + _position;
}

void TaggedValueWriter::PutLength(std::uint32_t value) {
  std::uint8_t* at = Room(5);
  size_t count = 0;
  while (value >= 0x80) {
    at[count++] = static_cast<std::uint8_t>(value | 0x80);
    value >>= 7;
  }
  at[count++] = static_cast<std::uint8_t>(value);
  _position += count;
}

template <class T>
void TaggedValueWriter::PutBigEndian(std::uint8_t tag, T bits) {
  static_assert(std::is_unsigned_v<T>);
  std::uint8_t* at = Room(1 + sizeof(T));
  at[0] = tag;
  for (size_t i = 0; i < sizeof(T); ++i) at[sizeof(T) - i] = static_cast<std::uint8_t>(bits >> (8 * i));
  _position += 1 + sizeof(T);
}

void TaggedValueWriter::WriteLength(std::vector<std::uint8_t>& output, std::uint32_t value) {
  std::array<std::uint8_t, 5> bytes;
  size_t count = 0;
  while (value >= 0x80) {
    bytes[count++] = static_cast<std::uint8_t>(value | 0x80);
    value >>= 7;
  }
  bytes[count++] = static_cast<std::uint8_t>(value);
  output.insert(output.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

void TaggedValueWriter::WriteInt(std::vector<std::uint8_t>& output, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) output.push_back(static_cast<std::uint8_t>(value >> shift));
}

void TaggedValueWriter::WriteValue(const StorageValue& value, size_t depth) {
  try {
    CountValue();
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            Put(tags::kNull);
          } else if constexpr (std::is_same_v<T, StorageMapPtr>) {
            WriteMap(*v, depth + 1);
          } else if constexpr (std::is_same_v<T, StorageList>) {
            WriteList(v, depth + 1);
          } else if constexpr (std::is_same_v<T, std::string>) {
            WriteString(v);
          } else if constexpr (std::is_same_v<T, bool>) {
            Put(v ? tags::kTrue : tags::kFalse);
          } else if constexpr (std::is_same_v<T, char16_t>) {
            PutBigEndian(tags::kChar, static_cast<std::uint16_t>(v));
          } else if constexpr (std::is_same_v<T, float>) {
            PutBigEndian(tags::kFloat, std::bit_cast<std::uint32_t>(v));
          } else if constexpr (std::is_same_v<T, double>) {
            PutBigEndian(tags::kDouble, std::bit_cast<std::uint64_t>(v));
          } else if constexpr (std::is_same_v<T, std::int8_t>) {
            PutBigEndian(tags::kInt8, static_cast<std::uint8_t>(v));
          } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            PutBigEndian(tags::kUInt8, v);
          } else if constexpr (std::is_same_v<T, std::int16_t>) {
            PutBigEndian(tags::kInt16, static_cast<std::uint16_t>(v));
          } else if constexpr (std::is_same_v<T, std::uint16_t>) {
            PutBigEndian(tags::kUInt16, v);
          } else if constexpr (std::is_same_v<T, std::int32_t>) {
            PutBigEndian(tags::kInt32, static_cast<std::uint32_t>(v));
          } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            PutBigEndian(tags::kUInt32, v);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            PutBigEndian(tags::kInt64, static_cast<std::uint64_t>(v));
          } else if constexpr (std::is_same_v<T, std::uint64_t>) {
            PutBigEndian(tags::kUInt64, v);
          } else if constexpr (std::is_same_v<T, engine::Decimal>) {
            Put(tags::kDecimal);
            for (std::int32_t word : v.GetBits()) {
              std::uint8_t* at = Room(4);
              for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(word) >> (24 - 8 * i));
              _position += 4;
            }
          } else {
            static_assert(detail::kAlwaysFalse<T>, "every kind of the tree has a tag");
          }
        },
        value.Raw());
    CheckSize();
  } catch (const CaughtException&) {
    throw;
  } catch (...) {
    throw CaughtException(std::string("SerializeObject exception of object of type ") + KindName(value.Kind()),
                          std::current_exception());
  }
}

void TaggedValueWriter::WriteMap(const StorageMap& map, size_t depth) {
  // A map that holds itself would otherwise recurse until the stack ends.
  if (depth > _limits.MaxDepth) {
    throw TaggedValueFormatError(engine::Format("Nesting deeper than {0} levels.", _limits.MaxDepth));
  }
  Put(tags::kMap);
  PutLength(CheckedCount(map.Count()));
  size_t place = 0;
  for (const auto& [key, value] : map) {
    CountValue();
    WriteKey(key, depth, place++);
    WriteValue(value, depth);
  }
}

void TaggedValueWriter::WriteList(const StorageList& list, size_t depth) {
  if (depth > _limits.MaxDepth) {
    throw TaggedValueFormatError(engine::Format("Nesting deeper than {0} levels.", _limits.MaxDepth));
  }
  Put(tags::kList);
  PutLength(CheckedCount(list.size()));
  for (const StorageValue& element : list) WriteValue(element, depth);
}

void TaggedValueWriter::WriteKey(std::string_view key, size_t depth, size_t place) {
  if (depth >= kKnownDepths || place >= kKnownPlaces || key.size() > KnownKey{}.text.size()) {
    WriteString(key);
    return;
  }
  KnownKey& known = _knownKeys[depth][place];
  if (known.length == key.size() && std::memcmp(known.text.data(), key.data(), key.size()) == 0) {
    CountStringBytes(key.size());
    WriteReference(known.index);
    return;
  }
  known.index = WriteString(key);
  known.length = static_cast<std::uint32_t>(key.size());
  std::memcpy(known.text.data(), key.data(), key.size());
}

std::uint32_t TaggedValueWriter::WriteString(std::string_view text) {
  CountStringBytes(text.size());
  bool added = false;
  const std::uint32_t index = _strings.Intern(text, Hash(text), added);
  if (added) {
    WriteNew(text);
  } else {
    WriteReference(index);
  }
  return index;
}

void TaggedValueWriter::WriteNew(std::string_view text) {
  Put(tags::kString);
  PutLength(CheckedCount(text.size()));
  std::memcpy(Room(text.size()), text.data(), text.size());
  _position += text.size();
  CheckSize();
}

void TaggedValueWriter::WriteReference(std::uint32_t index) {
  Put(tags::kStringReference);
  PutLength(index);
}

void TaggedValueWriter::CountStringBytes(size_t count) {
  _stringBytes += count;
  if (_stringBytes > _limits.MaxStringBytes) {
    throw TaggedValueFormatError(engine::Format("Strings larger than {0} bytes in all.", _limits.MaxStringBytes));
  }
}

void TaggedValueWriter::CountValue() {
  if (++_values > _limits.MaxValues) {
    throw TaggedValueFormatError(engine::Format("More than {0} values.", _limits.MaxValues));
  }
}

void TaggedValueWriter::CheckSize() const {
  if (_position - _start > _limits.MaxBytes) {
    throw TaggedValueFormatError(engine::Format("Larger than {0} bytes.", _limits.MaxBytes));
  }
}

}  // namespace isle
