#include "src/storage/tagged_value/tagged_value_writer.h"

#include <array>
#include <bit>
#include <cstring>
#include <exception>
#include <limits>
#include <string>

#include "engine/base/format.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/tagged_value/tagged_value_error.h"
#include "src/storage/tagged_value/tagged_value_tags.h"

namespace isle {

namespace tags = tagged_value_tags;

namespace {

template <class T>
void AppendBigEndian(std::vector<std::uint8_t>& output, std::uint8_t tag, T bits) {
  static_assert(std::is_unsigned_v<T>);
  std::array<std::uint8_t, 1 + sizeof(T)> bytes;
  bytes[0] = tag;
  for (size_t i = 0; i < sizeof(T); ++i) {
    bytes[sizeof(T) - i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
  output.insert(output.end(), bytes.begin(), bytes.end());
}

std::uint32_t CheckedCount(size_t count) {
  if (count > std::numeric_limits<std::uint32_t>::max()) {
    throw TaggedValueFormatError(engine::Format("A count of {0} does not fit the format.", count));
  }
  return static_cast<std::uint32_t>(count);
}

}  // namespace

TaggedValueWriter::TaggedValueWriter(std::vector<std::uint8_t>& output, const TaggedValueLimits& limits)
    : _output(output), _limits(limits), _start(output.size()), _knownKeys(kKnownDepths) {}

void TaggedValueWriter::SerializeObject(const StorageValue& value) { WriteValue(value, 0); }

void TaggedValueWriter::SerializeObject(const StorageMap& map) {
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
            _output.push_back(tags::kNull);
          } else if constexpr (std::is_same_v<T, StorageMapPtr>) {
            WriteMap(*v, depth + 1);
          } else if constexpr (std::is_same_v<T, StorageList>) {
            WriteList(v, depth + 1);
          } else if constexpr (std::is_same_v<T, std::string>) {
            WriteString(v);
          } else if constexpr (std::is_same_v<T, bool>) {
            _output.push_back(v ? tags::kTrue : tags::kFalse);
          } else if constexpr (std::is_same_v<T, char16_t>) {
            AppendBigEndian(_output, tags::kChar, static_cast<std::uint16_t>(v));
          } else if constexpr (std::is_same_v<T, float>) {
            AppendBigEndian(_output, tags::kFloat, std::bit_cast<std::uint32_t>(v));
          } else if constexpr (std::is_same_v<T, double>) {
            AppendBigEndian(_output, tags::kDouble, std::bit_cast<std::uint64_t>(v));
          } else if constexpr (std::is_same_v<T, std::int8_t>) {
            AppendBigEndian(_output, tags::kInt8, static_cast<std::uint8_t>(v));
          } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            AppendBigEndian(_output, tags::kUInt8, v);
          } else if constexpr (std::is_same_v<T, std::int16_t>) {
            AppendBigEndian(_output, tags::kInt16, static_cast<std::uint16_t>(v));
          } else if constexpr (std::is_same_v<T, std::uint16_t>) {
            AppendBigEndian(_output, tags::kUInt16, v);
          } else if constexpr (std::is_same_v<T, std::int32_t>) {
            AppendBigEndian(_output, tags::kInt32, static_cast<std::uint32_t>(v));
          } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            AppendBigEndian(_output, tags::kUInt32, v);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            AppendBigEndian(_output, tags::kInt64, static_cast<std::uint64_t>(v));
          } else if constexpr (std::is_same_v<T, std::uint64_t>) {
            AppendBigEndian(_output, tags::kUInt64, v);
          } else if constexpr (std::is_same_v<T, engine::Decimal>) {
            _output.push_back(tags::kDecimal);
            for (std::int32_t word : v.GetBits()) WriteInt(_output, static_cast<std::uint32_t>(word));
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
  _output.push_back(tags::kMap);
  WriteLength(_output, CheckedCount(map.Count()));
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
  _output.push_back(tags::kList);
  WriteLength(_output, CheckedCount(list.size()));
  for (const StorageValue& element : list) WriteValue(element, depth);
}

void TaggedValueWriter::WriteKey(std::string_view key, size_t depth, size_t place) {
  if (depth >= kKnownDepths || place >= kKnownPlaces || key.size() > KnownKey{}.text.size()) {
    WriteString(key);
    return;
  }
  KnownKey& known = _knownKeys[depth][place];
  if (known.length == key.size() && std::memcmp(known.text.data(), key.data(), key.size()) == 0) {
    // Written before, so a reference, as the table would have answered.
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
  auto [entry, added] = _stringTable.try_emplace(text, static_cast<std::uint32_t>(_stringTable.size()));
  if (!added) {
    WriteReference(entry->second);
    return entry->second;
  }
  if (_stringTable.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw TaggedValueFormatError("More strings than the format can index.");
  }
  _output.push_back(tags::kString);
  WriteLength(_output, CheckedCount(text.size()));
  _output.insert(_output.end(), text.begin(), text.end());
  CheckSize();
  return entry->second;
}

void TaggedValueWriter::WriteReference(std::uint32_t index) {
  _output.push_back(tags::kStringReference);
  WriteLength(_output, index);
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
  if (_output.size() - _start > _limits.MaxBytes) {
    throw TaggedValueFormatError(engine::Format("Larger than {0} bytes.", _limits.MaxBytes));
  }
}

}  // namespace isle
