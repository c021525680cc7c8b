/*
 * Checks the tagged value writer, reader and text form against fixed bytes and against each other.
 * Expected bytes come from hex literals, parsed by Hex, or from PlainWriter, a simple second
 * implementation of the format that RandomTree supplies with seeded trees. Bad input goes through
 * FormatError, which turns the reader's error into text to compare. Texts are numbered in the
 * order they are first written, so when several trees share a writer, PlainWriter must get the
 * same trees in the same order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/decimal.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/tagged_value/tagged_value_error.h"
#include "src/storage/tagged_value/tagged_value_reader.h"
#include "src/storage/tagged_value/tagged_value_text.h"
#include "src/storage/tagged_value/tagged_value_writer.h"

namespace isle {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Spaces are skipped one at a time and digits are taken in pairs, so "753136 53" and "75 31 36 53"
// give the same four bytes. A single digit left at the end is dropped, because the loop needs two
// characters.
Bytes Hex(const std::string& text) {
  Bytes bytes;
  for (size_t i = 0; i + 1 < text.size();) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return bytes;
}

// Returns the message of a format error, so that a table of cases can compare plain strings. An
// exception of another type is not caught here and fails the calling test.
std::string FormatError(const Bytes& bytes, const TaggedValueLimits& limits = {}) {
  try {
    TaggedValueReader::Read(bytes, limits);
  } catch (const TaggedValueFormatError& error) {
    return error.what();
  }
  return "no error";
}

TEST(TaggedValueTest, WritesTheDocumentedBytes) {
  StorageDictionary example;
  example.Set("a", std::int32_t{1});
  example.Set("b", "a");
  // The key "a" takes index 0 and "b" index 1, so the value "a" under "b" is written as 23 00.
  // Keys and values share one table.
  EXPECT_EQ(TaggedValueWriter::Write(example), Hex("7B 02 24 01 61 69 00 00 00 01 24 01 62 23 00"));
  EXPECT_EQ(TaggedValueWriter::Write(StorageDictionary()), Hex("7B 00"));

  StorageDictionary decimal;
  // The words are low, middle, high and flags. Flags of 0x10000 put a scale of 1 in bits 16 to 23,
  // so 15 stands for 1.5.
  decimal.Set("d", *engine::Decimal::FromBits({15, 0, 0, 0x10000}));
  EXPECT_EQ(TaggedValueWriter::Write(decimal), Hex("7B 01 24 01 64 61 0000000F 00000000 00000000 00010000"));

  // Every kind at its own width, big-endian, never widened.
  StorageDictionary widths;
  widths.Set("u16", std::uint16_t{0x0102});
  widths.Set("c", char16_t{0x263A});
  widths.Set("l", std::int64_t{-2});
  widths.Set("t", true);
  // In 24 01 63 63 263A the first 63 is the key's text and the second is the tag 'c'. The entry
  // "t" ends at its tag 31, since true has no payload.
  EXPECT_EQ(TaggedValueWriter::Write(widths),
            Hex("7B 04 24 03 753136 53 0102 24 01 63 63 263A 24 01 6C 6C FFFFFFFFFFFFFFFE 24 01 74 31"));
}

TEST(TaggedValueTest, EveryDistinctTextIsWrittenOnceAndThenReferencedByItsIndex) {
  // Enough texts to grow the writer's table several times, some sharing long prefixes, one empty.
  std::vector<std::string> texts;
  for (int i = 0; i < 3000; ++i) {
    // The index is part of each text after the first, so all 3000 differ and none turns into a
    // reference during the first round.
    texts.push_back(i == 0 ? "" : i % 2 ? "shared-long-prefix-" + std::to_string(i) : "s" + std::to_string(i));
  }
  StorageList list;
  // The second round repeats the first in the same order, so it must consist of references 0 to
  // 2999, which take two bytes from index 128 on.
  for (int round = 0; round < 2; ++round) {
    for (const std::string& text : texts) list.emplace_back(text);
  }
  Bytes written;
  TaggedValueWriter(written).SerializeObject(StorageValue(list));

  Bytes expected{'['};
  // The count covers both rounds: 6000 is 46 * 128 + 112, written as F0 2E.
  TaggedValueWriter::WriteLength(expected, static_cast<std::uint32_t>(list.size()));
  for (const std::string& text : texts) {
    expected.push_back('$');
    TaggedValueWriter::WriteLength(expected, static_cast<std::uint32_t>(text.size()));
    expected.insert(expected.end(), text.begin(), text.end());
  }
  for (std::uint32_t index = 0; index < texts.size(); ++index) {
    expected.push_back('#');
    TaggedValueWriter::WriteLength(expected, index);
  }
  EXPECT_EQ(written, expected);
}

// The format written the plain way, every text looked up by its content, every kind by itself.
class PlainWriter {
 public:
  // Grows across calls to Value, as does the table, so several trees given to one object are
  // written as one writer would write them.
  Bytes output;

  // Chooses the tag by the exact type the variant holds and recurses into maps and lists. It has
  // no limits, so a map that contains itself would recurse without end.
  void Value(const StorageValue& value) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            output.push_back('n');
          } else if constexpr (std::is_same_v<T, StorageMapPtr>) {
            output.push_back('{');
            TaggedValueWriter::WriteLength(output, static_cast<std::uint32_t>(v->Count()));
            // The key goes out before its value, and entries in the map's own order. Both decide
            // which text gets which index, so changing either would shift later references.
            for (const auto& [key, entry] : *v) {
              Text(key);
              Value(entry);
            }
          } else if constexpr (std::is_same_v<T, StorageListBox>) {
            output.push_back('[');
            TaggedValueWriter::WriteLength(output, static_cast<std::uint32_t>(v.List().size()));
            for (const StorageValue& element : v.List()) Value(element);
          } else if constexpr (std::is_same_v<T, StorageText>) {
            Text(v);
          } else if constexpr (std::is_same_v<T, bool>) {
            output.push_back(v ? '1' : '0');
          } else if constexpr (std::is_same_v<T, char16_t>) {
            Number('c', static_cast<std::uint16_t>(v));
          } else if constexpr (std::is_same_v<T, float>) {
            // The bits are copied, not the number converted, so negative zero and the payload of a
            // NaN survive.
            Number('f', std::bit_cast<std::uint32_t>(v));
          } else if constexpr (std::is_same_v<T, double>) {
            Number('d', std::bit_cast<std::uint64_t>(v));
          } else if constexpr (std::is_same_v<T, std::int8_t>) {
            // The cast to the unsigned type of the same width keeps the two's complement bits: -2
            // becomes FE.
            Number('b', static_cast<std::uint8_t>(v));
          } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            Number('B', v);
          } else if constexpr (std::is_same_v<T, std::int16_t>) {
            Number('s', static_cast<std::uint16_t>(v));
          } else if constexpr (std::is_same_v<T, std::uint16_t>) {
            Number('S', v);
          } else if constexpr (std::is_same_v<T, std::int32_t>) {
            Number('i', static_cast<std::uint32_t>(v));
          } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            Number('I', v);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            Number('l', static_cast<std::uint64_t>(v));
          } else if constexpr (std::is_same_v<T, std::uint64_t>) {
            Number('L', v);
          } else if constexpr (std::is_same_v<T, engine::Decimal>) {
            output.push_back('a');
            // Four words in the order GetBits gives them, with the flags last, each big-endian.
            for (std::int32_t word : v.GetBits()) TaggedValueWriter::WriteInt(output, static_cast<std::uint32_t>(word));
          } else {
            // Reached at run time by a value whose type has no branch above, so a kind added to
            // the variant fails the test that uses it instead of being left out silently.
            ADD_FAILURE() << "a kind the plain writer does not write";
          }
        },
        value.Raw());
  }

 private:
  // Writes the tag and then the bytes of an unsigned number from the highest down. For a 16-bit
  // 0x0102 the shifts are 8 and 0, which gives 01 02. The shift must be signed: it ends the loop
  // by going below zero.
  template <class T>
  void Number(char tag, T bits) {
    output.push_back(static_cast<std::uint8_t>(tag));
    for (int shift = 8 * (sizeof(T) - 1); shift >= 0; shift -= 8) output.push_back(static_cast<std::uint8_t>(bits >> shift));
  }

  void Text(std::string_view text) {
    // The table's size before the call is the index offered to a new text; a known text keeps its
    // own and the offer is dropped. After "a" and "b", a second "a" is offered 2 but is written as
    // '#' with 0.
    auto [entry, added] = _table.try_emplace(std::string(text), static_cast<std::uint32_t>(_table.size()));
    output.push_back(added ? '$' : '#');
    TaggedValueWriter::WriteLength(output, added ? static_cast<std::uint32_t>(text.size()) : entry->second);
    if (added) output.insert(output.end(), text.begin(), text.end());
  }
  // From a text to its index. Nothing is removed, so the size is also the next free index.
  std::map<std::string, std::uint32_t> _table;
};

// Trees of every kind whose texts recur as keys and values, from empty to longer than one length
// byte, some alike but for one byte and some holding a zero byte, with maps wider and deeper than the
// writer remembers keys for, lists past one count byte and enough distinct texts for references of
// three bytes.
class RandomTree {
 public:
  explicit RandomTree(std::uint32_t seed) : _random(seed) {
    for (size_t size : {0, 1, 2, 3, 4, 7, 8, 9, 15, 16, 17, 31, 200}) {
      std::string text(size, 'k');
      // The letters depend on position and size: size 3 gives "dkr". They are all lower case, so
      // the '#' put in below makes a different text.
      for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 7 + size) % 26);
      _texts.push_back(text);
      if (size > 0) {
        text.back() = '#';  // alike but for the last byte
        _texts.push_back(text);
        // Applied after the '#', so this copy differs from the previous one in its first byte. At
        // size 1 first and last are the same byte, and the copy is a single zero byte.
        text.front() = '\0';
        _texts.push_back(text);
      }
    }
    // Must stay the last 40 texts, because Map finds them by counting back from the end.
    for (int i = 0; i < 40; ++i) _texts.push_back("Key" + std::to_string(i));
  }

  // Builds a map whose entries lie one level below the given depth; tests start at 0. Successive
  // calls continue the same random sequence, so they give different trees.
  StorageMapPtr Map(int depth) {
    auto map = std::make_shared<StorageMap>();
    // The root sets 10 to 29 entries. Below it one map in ten sets up to 44, and the others up to
    // 7.
    const size_t count = depth == 0 ? 10 + Below(20) : Below(10) == 0 ? Below(45) : Below(8);
    // A kind of map now and then lists the same keys in the same order, as a save's objects do.
    const bool alike = Below(2) == 0;
    for (size_t i = 0; i < count; ++i) {
      // An alike map takes Key0, Key1 and so on, and starts over after Key39. The reference stays
      // valid through the recursion below, since _texts does not change after construction.
      const std::string& key = alike ? _texts[_texts.size() - 40 + i % 40] : Text();
      map->Set(key, Value(depth + 1));
    }
    return map;
  }

 private:
  StorageValue Value(int depth) {
    // Containers more often near the root, none past a depth, so that trees grow but end.
    switch (Below(depth > 22 ? 17 : depth < 2 ? 26 : 20)) {
      case 0: return StorageValue();
      case 1: return StorageValue(Text());
      // A text not used before by this object, so the string table keeps growing and references
      // get longer.
      case 2: return StorageValue("unique " + std::to_string(_unique++));
      case 3: return StorageValue(Below(2) == 0);
      case 4: return StorageValue(static_cast<char16_t>(Below(0x10000)));
      // Random bits instead of a random number, so that NaNs, infinities and denormals turn up
      // too.
      case 5: return StorageValue(std::bit_cast<float>(static_cast<std::uint32_t>(_random())));
      case 6: return StorageValue(std::bit_cast<double>(Wide()));
      case 7: return StorageValue(static_cast<std::int8_t>(_random()));
      case 8: return StorageValue(static_cast<std::uint8_t>(_random()));
      case 9: return StorageValue(static_cast<std::int16_t>(_random()));
      case 10: return StorageValue(static_cast<std::uint16_t>(_random()));
      case 11: return StorageValue(static_cast<std::int32_t>(_random()));
      case 12: return StorageValue(static_cast<std::uint32_t>(_random()));
      case 13: return StorageValue(static_cast<std::int64_t>(Wide()));
      case 14: return StorageValue(Wide());
      // The scale is drawn from 0 to 28, the range a decimal allows, and shifted to bits 16 to 23
      // of the flags. The result is dereferenced unchecked, so the words must form a valid
      // decimal.
      case 15: return StorageValue(*engine::Decimal::FromBits({static_cast<std::int32_t>(_random()), 0, 0x7F,
                                                               static_cast<std::int32_t>(Below(29) << 16)}));
      case 16: return StorageValue(StorageList{});
      case 17:
      case 18: return StorageValue(Map(depth));
      default: {
        StorageList list;
        // One list in eight has 120 to 419 elements, on both sides of the step from one count byte
        // to two at 128; the others have at most five.
        const size_t count = Below(8) == 0 ? 120 + Below(300) : Below(6);
        for (size_t i = 0; i < count; ++i) list.push_back(Below(3) == 0 ? Value(depth + 1) : StorageValue(Text()));
        return StorageValue(std::move(list));
      }
    }
  }

  const std::string& Text() { return _texts[Below(_texts.size())]; }
  // The distribution includes its upper end, hence bound - 1. The bound must be at least 1, as 0
  // would wrap to the largest size. Standard libraries may draw differently, so a seed names the
  // same tree only within one of them.
  size_t Below(size_t bound) { return std::uniform_int_distribution<size_t>(0, bound - 1)(_random); }
  // The first draw is widened before the shift; a 32-bit value cannot be shifted by 32.
  std::uint64_t Wide() { return std::uint64_t{_random()} << 32 | _random(); }

  std::mt19937 _random;
  std::vector<std::string> _texts;
  // Shared by all maps of this object, so a second tree does not repeat the "unique" texts of the
  // first.
  int _unique = 0;
};

TEST(TaggedValueTest, VariedTreesAreWrittenAsThePlainWriterWritesThem) {
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    RandomTree random(seed);
    const StorageMapPtr first = random.Map(0);
    const StorageMapPtr second = random.Map(0);
    // References need a third byte from index 16384 on, so one seed adds 20000 distinct texts,
    // each twice. One seed is enough for this and keeps the others small.
    if (seed == 1) {
      StorageList many;
      for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 20000; ++i) many.emplace_back("text " + std::to_string(i));
      }
      second->Set("many", StorageValue(std::move(many)));
    }
    PlainWriter plain;
    plain.Value(StorageValue(first));
    plain.Value(StorageValue(second));

    // Appended after what the output held, both trees through one string table.
    const Bytes before = {'x', 'y', 'z'};
    Bytes written = before;
    TaggedValueWriter writer(written);
    // One tree goes in as a map and the other as a value, so both overloads must give the same
    // form and use the same table.
    writer.SerializeObject(*first);
    writer.SerializeObject(StorageValue(second));
    Bytes expected = before;
    expected.insert(expected.end(), plain.output.begin(), plain.output.end());
    ASSERT_EQ(written, expected) << "seed " << seed;

    const Bytes alone = TaggedValueWriter::Write(StorageDictionary(first));
    // Holds only if reading keeps key order, kinds and exact bits. The texts are plain ASCII, some
    // with a zero byte, so the reader's repair of invalid UTF-8 does not alter them.
    EXPECT_EQ(TaggedValueWriter::Write(TaggedValueReader::ReadDictionary(alone)), alone) << "seed " << seed;
  }
}

// Writers hand their working memory on within a thread; what one leaves must never show in the
// next one's output, whether it finished, failed at a limit or still lives beside it.
TEST(TaggedValueTest, WritersOneAfterAnotherOrSideBySideWriteAsAFreshOneWould) {
  RandomTree random(11);
  const StorageMapPtr a = random.Map(0);
  const StorageMapPtr b = random.Map(0);
  const StorageMapPtr c = random.Map(0);
  // Writes the given trees through one PlainWriter, so {a, c} expects c to refer to texts that a
  // introduced.
  const auto plain = [](std::initializer_list<StorageMapPtr> trees) {
    PlainWriter writer;
    for (const StorageMapPtr& tree : trees) writer.Value(StorageValue(tree));
    return writer.output;
  };

  TaggedValueLimits tight;
  tight.MaxValues = 50;
  Bytes failed;
  // Fails part way, with texts already in the writer's memory. The write on the next line would
  // show anything that was left over.
  EXPECT_THROW(TaggedValueWriter(failed, tight).SerializeObject(*a), CaughtException);
  EXPECT_EQ(TaggedValueWriter::Write(StorageDictionary(b)), plain({b}));

  Bytes first;
  Bytes second;
  {
    TaggedValueWriter outer(first);
    outer.SerializeObject(StorageValue(a));
    // Created while outer is still in use, and outer writes again afterwards. Its table must still
    // know the texts of a and none of those of b.
    TaggedValueWriter inner(second);
    inner.SerializeObject(StorageValue(b));
    outer.SerializeObject(StorageValue(c));
  }
  EXPECT_EQ(first, plain({a, c}));
  EXPECT_EQ(second, plain({b}));
  EXPECT_EQ(TaggedValueWriter::Write(StorageDictionary(c)), plain({c}));
}

// A write takes room for as much as the thread's last one wrote; a much smaller write must not
// keep that room, and a caller's own room is the caller's.
TEST(TaggedValueTest, AWriteAfterALargerOneKeepsNoRoomItDoesNotUse) {
  StorageList texts;
  // Each text takes at least 29 bytes: a tag, a length, 26 characters and a digit. That makes
  // 1,160,000 bytes or more, above the 1 MiB asserted below.
  for (int i = 0; i < 40000; ++i) texts.emplace_back("a text of its own, number " + std::to_string(i));
  const auto largeMap = std::make_shared<StorageMap>();
  largeMap->Set("Texts", StorageValue(std::move(texts)));
  const StorageDictionary large(largeMap);
  StorageDictionary small;
  small.Set("Level", std::int32_t{3});

  const Bytes largeBytes = TaggedValueWriter::Write(large);
  // Without a large write first, the check of the small one's capacity would prove nothing.
  ASSERT_GT(largeBytes.size(), size_t{1} << 20);
  const Bytes smallBytes = TaggedValueWriter::Write(small);
  EXPECT_EQ(smallBytes, Hex("7B 01 24 05 4C 65 76 65 6C 69 00 00 00 03"));
  // The content is 14 bytes. The bound leaves room for some reserve, but not for the megabyte of
  // the write before.
  EXPECT_LT(smallBytes.capacity(), size_t{256} << 10);

  (void)TaggedValueWriter::Write(large);
  // Room reserved by the caller, used right after another large write. It must still be there
  // afterwards, although the output fills only 14 bytes of it.
  Bytes reserved;
  reserved.reserve(size_t{2} << 20);
  TaggedValueWriter(reserved).SerializeObject(small.InternalDictionary());
  EXPECT_EQ(reserved, smallBytes);
  EXPECT_GE(reserved.capacity(), size_t{2} << 20);

  EXPECT_EQ(TaggedValueWriter::Write(large), largeBytes);
}

TEST(TaggedValueTest, AWriteBeyondALimitLeavesWhatWasWrittenBeforeIt) {
  RandomTree random(7);
  const auto tree = std::make_shared<StorageMap>();
  Bytes whole;
  // Adds parts until the plain form has 4000 bytes, so that the limits below are met well before
  // the end. It is rewritten from scratch each time, because the entry count at the front changes.
  for (int part = 0; whole.size() < 4000; ++part) {
    tree->Set("part " + std::to_string(part), StorageValue(random.Map(0)));
    PlainWriter plain;
    plain.Value(StorageValue(tree));
    whole = plain.output;
  }

  const struct {
    const char* name;
    // A pointer to the member to tighten; the other limits keep their defaults, so each case fails
    // for its own reason.
    size_t TaggedValueLimits::*limit;
    size_t value;
  } cases[] = {
      {"bytes", &TaggedValueLimits::MaxBytes, 1000},
      {"bytes, at the first key", &TaggedValueLimits::MaxBytes, 1},
      {"values", &TaggedValueLimits::MaxValues, 100},
      {"string bytes", &TaggedValueLimits::MaxStringBytes, 300},
  };
  for (const auto& c : cases) {
    TaggedValueLimits limits;
    limits.*c.limit = c.value;
    Bytes written;
    EXPECT_THROW(TaggedValueWriter(written, limits).SerializeObject(*tree), CaughtException) << c.name;
    // Also guards the next line: std::equal takes its length from the first range and would read
    // past a shorter whole.
    ASSERT_LT(written.size(), whole.size()) << c.name;
    EXPECT_TRUE(std::equal(written.begin(), written.end(), whole.begin())) << c.name;
    // The write stops at the first value past the limit of bytes.
    if (c.limit == &TaggedValueLimits::MaxBytes) {
      // The output may pass the limit by the value that crosses it. With a limit of 1, the root's
      // tag and count already make two bytes.
      EXPECT_GT(written.size(), c.value) << c.name;
    }
  }
}

// Maps of one kind mostly repeat their keys in the same places; the writer must still write what a
// plain lookup of every key would, however the keys move, nest or grow.
TEST(TaggedValueTest, KeysAreWrittenAsAPlainLookupWouldWhereverTheyStand) {
  const std::string longKey = "a key longer than sixteen bytes";
  StorageDictionary first;
  std::vector<StorageDictionary> buildings;
  for (int i = 0; i < 60; ++i) {
    StorageDictionary building;
    // The keys rotate through their places, and now and then one is missing or new.
    std::vector<std::string> keys = {"Id", "U", "V", "shared", longKey};
    // Building 1 starts with "U" and ends with "Id"; building 3 is back at the first order.
    std::rotate(keys.begin(), keys.begin() + i % 3, keys.end());
    // Runs after the rotation, so the missing key varies: "U" in building 0, "V" in building 7 and
    // "shared" in building 14.
    if (i % 7 == 0) keys.erase(keys.begin() + 1);
    if (i % 11 == 0) keys.push_back("New" + std::to_string(i));
    for (const std::string& key : keys) {
      if (key == "Id") {
        building.Set(key, "b" + std::to_string(i));
      } else {
        building.Set(key, std::int32_t{i});
      }
    }
    building.Set("Value", "shared");  // a text first written as a key
    buildings.push_back(building);
  }
  first.Set("Buildings", buildings);
  StorageDictionary wide = first.GetStorageDict("Wide");
  // Only 37 names are distinct; the last three turns set w0, w1 and w2 again.
  for (int i = 0; i < 40; ++i) wide.Set("w" + std::to_string(i % 37), std::int32_t{i});  // past every kept place
  StorageDictionary deep = first.GetStorageDict("Deep");
  for (int level = 0; level < 40; ++level) {
    deep.Set("level", std::int32_t{level});
    // Steps into the child, which becomes the map for the next turn. Forty levels stay below the
    // nesting limit of 128.
    deep = deep.GetStorageDict(level % 2 ? "k" : "U");
  }
  StorageDictionary second;  // written after the first by the same writer, sharing its table
  // Both texts are already in the table from the first tree, so this entry must consist of two
  // references.
  second.Set("U", "Id");
  second.Set(longKey, buildings.front());

  Bytes written;
  TaggedValueWriter writer(written);
  writer.SerializeObject(first.InternalDictionary());
  writer.SerializeObject(second.InternalDictionary());
  PlainWriter plain;
  plain.Value(StorageValue(std::make_shared<StorageMap>(first.InternalDictionary())));
  plain.Value(StorageValue(std::make_shared<StorageMap>(second.InternalDictionary())));
  EXPECT_EQ(written, plain.output);
  // One reader for both trees, since the second refers to texts that only the first spells out.
  TaggedValueReader reader(written);
  EXPECT_NO_THROW({
    reader.DeserializeObject();
    reader.DeserializeObject();
  });
  // Each value must end exactly where the next begins, with no bytes left over.
  EXPECT_EQ(reader.Position(), written.size());
}

TEST(TaggedValueTest, LengthsUseSevenBitGroups) {
  const struct {
    std::uint32_t value;
    const char* bytes;
  } cases[] = {{0, "00"}, {127, "7F"}, {128, "80 01"}, {300, "AC 02"}, {0xFFFFFFFF, "FF FF FF FF 0F"}};
  for (const auto& c : cases) {
    Bytes bytes;
    TaggedValueWriter::WriteLength(bytes, c.value);
    EXPECT_EQ(bytes, Hex(c.bytes)) << c.value;
    TaggedValueReader reader(bytes);
    EXPECT_EQ(reader.ReadLength(), c.value);
    EXPECT_EQ(reader.Position(), bytes.size());
  }
}

TEST(TaggedValueTest, EveryKindRoundTrips) {
  const float negativeZero = -0.0f;
  const double quietNaN = std::bit_cast<double>(std::uint64_t{0x7FF8000000000123});
  // A signaling NaN, whose quiet bit is clear. Arithmetic on the way could set that bit, which the
  // comparison of bits below would show.
  const float signalingNaN = std::bit_cast<float>(std::uint32_t{0x7F800001});
  // The flags 0x801C0000 hold the sign in the top bit and the largest scale, 28.
  engine::Decimal decimal = *engine::Decimal::FromBits({-1, 0x12345678, 7, static_cast<std::int32_t>(0x801C0000)});

  StorageDictionary root;
  root.Set("text", "Grüße 🏝");
  root.Set("empty", "");
  root.Set("yes", true);
  root.Set("no", false);
  root.Set("char", char16_t{0xD83C});  // a lone surrogate code unit is a valid character value
  root.Set("negativeZero", negativeZero);
  root.Set("nanFloat", signalingNaN);
  root.Set("nanDouble", quietNaN);
  root.Set("i8", std::int8_t{-128});
  root.Set("u8", std::uint8_t{255});
  root.Set("i16", std::int16_t{-32768});
  root.Set("u16", std::uint16_t{65535});
  root.Set("i32", std::numeric_limits<std::int32_t>::min());
  root.Set("u32", std::numeric_limits<std::uint32_t>::max());
  root.Set("i64", std::numeric_limits<std::int64_t>::min());
  root.Set("u64", std::numeric_limits<std::uint64_t>::max());
  root.Set("decimal", decimal);
  root.GetStorageDict("child").GetStorageDict("grandchild").Set("text", "Grüße 🏝");
  root.SetCollection("list", StorageList{StorageValue(), StorageValue(std::int32_t{1}), StorageValue("text"),
                                         StorageValue(StorageList{})});

  Bytes bytes = TaggedValueWriter::Write(root);
  StorageDictionary read = TaggedValueReader::ReadDictionary(bytes);

  // The fallbacks here differ from the stored values, so a missing entry or one of the wrong kind
  // cannot pass as a correct read.
  EXPECT_EQ(read.Get<std::string>("text", ""), "Grüße 🏝");
  EXPECT_EQ(read.Get<std::string>("empty", "x"), "");
  EXPECT_TRUE(read.Get<bool>("yes", false));
  EXPECT_FALSE(read.Get<bool>("no", true));
  EXPECT_EQ(read.Get<char16_t>("char", 0), char16_t{0xD83C});
  // Compared as bits because -0.0 == 0.0 holds, and a NaN does not equal itself.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(read.Get<float>("negativeZero", 0)),
            std::bit_cast<std::uint32_t>(negativeZero));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(read.Get<float>("nanFloat", 0)), 0x7F800001u);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(read.Get<double>("nanDouble", 0)), 0x7FF8000000000123u);
  EXPECT_EQ(read.Get<std::int8_t>("i8", 0), -128);
  EXPECT_EQ(read.Get<std::uint8_t>("u8", 0), 255);
  EXPECT_EQ(read.Get<std::int16_t>("i16", 0), -32768);
  EXPECT_EQ(read.Get<std::uint16_t>("u16", 0), 65535);
  EXPECT_EQ(read.Get<std::int32_t>("i32", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(read.Get<std::uint32_t>("u32", 0), std::numeric_limits<std::uint32_t>::max());
  EXPECT_EQ(read.Get<std::int64_t>("i64", 0), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(read.Get<std::uint64_t>("u64", 0), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(read.Get<engine::Decimal>("decimal", engine::Decimal()).GetBits(), decimal.GetBits());
  EXPECT_EQ(read.GetStorageDict("child").GetStorageDict("grandchild").Get<std::string>("text", ""), "Grüße 🏝");
  const StorageList& list = *read.InternalDictionary().Find("list")->As<StorageList>();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_TRUE(list[0].IsNull());
  EXPECT_EQ(*list[1].As<std::int32_t>(), 1);
  EXPECT_EQ(*list[2].As<StorageText>(), "text");
  EXPECT_TRUE(list[3].As<StorageList>()->empty());

  // Order and string table survive: the tree writes back to the very same bytes.
  EXPECT_EQ(TaggedValueWriter::Write(read), bytes);
  std::vector<std::string> keys;
  for (const auto& entry : read.InternalDictionary()) keys.emplace_back(entry.first);
  // The first and last keys set above, in neither alphabetical nor reverse order.
  EXPECT_EQ(keys.front(), "text");
  EXPECT_EQ(keys.back(), "list");
}

TEST(TaggedValueTest, MalformedInputFailsCleanly) {
  // The cases separate neighbouring errors. A key tagged 7A is an unknown type, while 69 is a
  // known type that cannot be a key. In FF FF FF FF 1F the fifth group has five bits where 32 bits
  // leave room for four. A scale of 1D is 29, one above the largest.
  const struct {
    const char* name;
    const char* bytes;
    // Tags are shown as characters encoded in UTF-8, so the byte E9 appears as C3 A9.
    const char* message;
  } cases[] = {
      {"empty", "", "Unexpected end of stream."},
      {"end inside a payload", "7B 01 24 01 61 69 00 00", "Unexpected end of stream."},
      {"end inside a key", "7B 01 24 05 61", "Unexpected end of stream."},
      {"no such tag", "7A", "Unknown type (z) encountered."},
      {"no such tag as a key", "7B 01 7A 00 6E", "Unknown type (z) encountered."},
      {"high byte as a tag", "E9", "Unknown type (\xC3\xA9) encountered."},
      {"string index beyond the table", "5B 04 24 01 61 24 01 62 24 01 63 23 05", "String table index out of bounds."},
      {"reference before any string", "23 00", "String table index out of bounds."},
      {"length of six groups", "5B 80 80 80 80 80", "Invalid length."},
      {"length beyond 32 bits", "5B FF FF FF FF 1F", "Invalid length."},
      {"count beyond the input", "5B FF FF FF FF 0F 6E", "Unexpected end of stream."},
      {"entries beyond the input", "7B 02 24 01 61 6E", "Unexpected end of stream."},
      {"string beyond the input", "24 FF FF FF FF 0F", "Unexpected end of stream."},
      {"key of another kind", "7B 01 69 00 00 00 01 6E", "A map key is not a string."},
      {"decimal scale above 28", "61 00000001 00000000 00000000 001D0000", "Invalid decimal flags."},
      {"decimal with stray flag bits", "61 00000001 00000000 00000000 00000001", "Invalid decimal flags."},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatError(Hex(c.bytes)), c.message) << c.name;
}

TEST(TaggedValueTest, TreesBeyondTheLimitsAreRefused) {
  Bytes deep;
  // Each pair opens a list of one element, so the null ends up inside 129 lists.
  for (int i = 0; i < 129; ++i) deep.insert(deep.end(), {0x5B, 0x01});
  deep.push_back(0x6E);
  EXPECT_EQ(FormatError(deep), "Nesting deeper than 128 levels.");
  // Dropping one pair leaves 128 lists, the deepest nesting allowed.
  Bytes allowed(deep.begin() + 2, deep.end());
  EXPECT_EQ(FormatError(allowed), "no error");

  TaggedValueLimits small;
  small.MaxValues = 4;
  // The case with references spells four bytes once and uses them three times, which makes 12. Its
  // 4 values and 12 input bytes stay within the other two limits, so this one must refuse it.
  small.MaxStringBytes = 10;
  small.MaxBytes = 16;
  // The list counts as a value too, so four nulls make five and three nulls make four.
  EXPECT_EQ(FormatError(Hex("5B 04 6E 6E 6E 6E"), small), "More than 4 values.");
  EXPECT_EQ(FormatError(Hex("5B 03 6E 6E 6E"), small), "no error");
  // A short reference stands for a long string; the copies count, not the bytes of the file.
  EXPECT_EQ(FormatError(Hex("5B 03 24 04 61616161 23 00 23 00"), small), "Strings larger than 10 bytes in all.");
  // The first null would be a complete value, so the size of the whole input is checked and not
  // just the part that is read.
  EXPECT_EQ(FormatError(Bytes(17, 0x6E), small), "Input larger than 16 bytes.");
  // 24 Base64 characters decode to 18 bytes, over the limit of 16. The spaces hold no data at all
  // and must still end in a format error.
  for (const std::string& text : {std::string(60, ' '), std::string(24, 'A')}) {
    EXPECT_THROW(StringToDict(text, small), TaggedValueFormatError);
  }
}

TEST(TaggedValueTest, WriterRefusesWhatTheReaderWouldRefuse) {
  StorageDictionary loop;
  // The map now contains itself, and only the nesting limit ends the write.
  loop.Set("self", loop);
  try {
    TaggedValueWriter::Write(loop);
    ADD_FAILURE() << "no error";
  } catch (const CaughtException& error) {
    EXPECT_STREQ(error.what(), "SerializeObject exception of object of type map");
    try {
      // Rethrown so that its type can be caught: the outer error names what was being written, the
      // cause says why it failed.
      std::rethrow_exception(error.Cause());
    } catch (const TaggedValueFormatError& cause) {
      EXPECT_STREQ(cause.what(), "Nesting deeper than 128 levels.");
    }
  }
  loop.Remove("self");  // lets the map go

  TaggedValueLimits small;
  small.MaxStringBytes = 10;
  StorageDictionary repeated;
  // The text is spelled out once and then referred to, but the writer counts all three uses, 12
  // bytes, as the reader would.
  repeated.Set("k", std::vector<std::string>{"aaaa", "aaaa", "aaaa"});
  EXPECT_THROW(TaggedValueWriter::Write(repeated, small), CaughtException);
}

TEST(TaggedValueTest, ReaderToleratesWhatOlderWritersLeft) {
  // A fixed-length array reads as a list; a repeated key keeps one entry with the later value.
  StorageDictionary read = TaggedValueReader::ReadDictionary(Hex("7B 03 24 01 61 5D 01 31 24 01 62 30 23 01 31"));
  EXPECT_EQ(read.GetList<bool>("a"), std::vector<bool>{true});
  // The input announces three entries, but the third key, 23 01, is "b" again. Its value 31
  // replaces the earlier 30.
  EXPECT_EQ(read.InternalDictionary().Count(), 2u);
  EXPECT_TRUE(read.Get<bool>("b", false));
}

TEST(TaggedValueTest, InvalidUtf8BecomesReplacementCharacters) {
  // A sequence that starts correctly but is cut short becomes one replacement character: E2 82
  // gives one. A byte that cannot stand where it is gets its own, so C0 AF gives two and the
  // surrogate ED A0 80 gives three.
  const struct {
    const char* name;
    std::string stored;
    std::string read;
  } cases[] = {
      {"valid", "é€😀", "é€😀"},
      {"stray continuation", "a\x80z", "a\uFFFDz"},
      {"cut short", "a\xE2\x82", "a\uFFFD"},
      {"overlong", "\xC0\xAF", "\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"above the last code point", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"cut four-byte", "\xF0\x9F\x98z", "\uFFFDz"},
  };
  for (const auto& c : cases) {
    // The length counts stored bytes, before repair, and must stay below 128 to fit in this one
    // byte.
    Bytes bytes{0x24, static_cast<std::uint8_t>(c.stored.size())};
    bytes.insert(bytes.end(), c.stored.begin(), c.stored.end());
    StorageValue value = TaggedValueReader::Read(bytes);
    ASSERT_NE(value.As<StorageText>(), nullptr) << c.name;
    EXPECT_EQ(*value.As<StorageText>(), c.read) << c.name;
  }
}

TEST(TaggedValueTest, AReferenceReadsWhatItsFirstOccurrenceRead) {
  // Enough strings that the table grows several times while earlier texts are still referred to;
  // every other one needs repair, and the long ones do not fit in a string's own buffer.
  constexpr std::uint8_t kCount = 40;
  // 80 elements, still below 128, so the count fits in one byte.
  Bytes bytes{'[', 2 * kCount};
  std::vector<std::string> expected;
  for (std::uint8_t i = 0; i < kCount; ++i) {
    std::string stored = "text number " + std::to_string(i) + " of the table";
    std::string read = stored;
    // A lone continuation byte at the end, one byte in the input but three once replaced by
    // U+FFFD.
    if (i % 2 == 1) {
      stored += '\x80';
      read += "\uFFFD";
    }
    bytes.push_back('$');
    bytes.push_back(static_cast<std::uint8_t>(stored.size()));
    bytes.insert(bytes.end(), stored.begin(), stored.end());
    expected.push_back(read);
  }
  for (std::uint8_t i = 0; i < kCount; ++i) {
    bytes.push_back('#');
    bytes.push_back(i);
  }
  const StorageValue value = TaggedValueReader::Read(bytes);
  ASSERT_NE(value.As<StorageList>(), nullptr);
  const StorageList& list = *value.As<StorageList>();
  ASSERT_EQ(list.size(), 2u * kCount);
  for (std::uint8_t i = 0; i < kCount; ++i) {
    ASSERT_NE(list[i].As<StorageText>(), nullptr);
    EXPECT_EQ(*list[i].As<StorageText>(), expected[i]);
    ASSERT_NE(list[kCount + i].As<StorageText>(), nullptr);
    // A reference must give the repaired text, not the bytes as they stand in the input.
    EXPECT_EQ(*list[kCount + i].As<StorageText>(), expected[i]) << "reference " << int{i};
  }

  // A key met again as a value, and a value met again as a key.
  StorageDictionary map = TaggedValueReader::ReadDictionary(Hex("7B 02 24 03 6B C0 79 24 01 76 23 01 23 00"));
  // C0 cannot occur in UTF-8, so the key 6B C0 79 is repaired. The second entry, 23 01 23 00,
  // swaps the two texts and must use the repaired form as its value.
  EXPECT_EQ(map.Get<std::string>("k\uFFFDy", ""), "v");
  EXPECT_EQ(map.Get<std::string>("v", ""), "k\uFFFDy");
}

TEST(TaggedValueTest, TextFormIsBase64OfTheBytes) {
  StorageDictionary example;
  example.Set("a", std::int32_t{1});
  example.Set("b", "a");
  // The 15 bytes of the first test make 20 characters without padding; the empty map's two bytes
  // need one '='.
  EXPECT_EQ(DictToString(example), "ewIkAWFpAAAAASQBYiMA");
  EXPECT_EQ(DictToString(StorageDictionary()), "ewA=");

  // The line break inside the text is skipped.
  StorageDictionary read = StringToDict("ewIkAWFp\r\nAAAAASQBYiMA");
  EXPECT_EQ(read.Get<std::int32_t>("a", 0), 1);
  EXPECT_EQ(read.Get<std::string>("b", ""), "a");
  EXPECT_EQ(StringToDict("ewA=").InternalDictionary().Count(), 0u);

  // The first four texts break Base64 itself: a wrong length, a foreign character, too much
  // padding, and padding before the end. The others decode, but to no bytes, to an int32, to a
  // null, and to a map that stops after the tag of its first value.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"ewI", "The input is not a valid Base-64 string."},
      {"ew!=", "The input is not a valid Base-64 string."},
      {"e===", "The input is not a valid Base-64 string."},
      {"ew=A", "The input is not a valid Base-64 string."},
      {"", "Unexpected end of stream."},
      {"aQAAAAE=", "Found int32 where a map was expected."},
      {"bg==", "Found null where a map was expected."},
      {"ewIkAWFp", "Unexpected end of stream."},
  };
  for (const auto& c : cases) {
    try {
      StringToDict(c.text);
      ADD_FAILURE() << c.text << ": no error";
    } catch (const TaggedValueFormatError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.text;
    }
  }
}

}  // namespace
}  // namespace isle
