/*
 * Pins down how a StorageDictionary reads and writes its tree: strict kinds, defaults for absent
 * keys, the wording of errors, and what is shared as against copied. A dictionary is a view of a
 * shared map, so child views and maps inside lists write into the same tree, while texts, numbers
 * and collections are copied. Objects pass through Counter, which turns itself into a map in
 * Serialize and is rebuilt from one by its constructor. Several tests look at InternalDictionary
 * or Contains afterwards, because some reads add the absent key and others must not.
 */
#include "src/storage/storage_dictionary/storage_dictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"

namespace isle {
namespace {

// A minimal model for the object tests. Serialize and the storage constructor must agree on the
// key "Count" and on int32; a map without that key gives a count of 0.
class Counter : public IStorable {
 public:
  explicit Counter(std::int32_t count) : _count(count) {}
  explicit Counter(const StorageDictionary& storage) : _count(storage.Get<std::int32_t>("Count", 0)) {}
  std::int32_t Count() const { return _count; }
  void Increment() { ++_count; }
  StorageDictionary Serialize() const override {
    StorageDictionary storage;
    storage.Set("Count", _count);
    return storage;
  }

 private:
  std::int32_t _count;
};

// Stormy is 7 rather than 2, so a test can tell the stored value of an enumerator from its
// position.
enum class Weather : std::int32_t { Sunny = 0, Rainy = 1, Stormy = 7 };

engine::Decimal OnePointFive() { return *engine::Decimal::FromBits({15, 0, 0, 0x10000}); }

// One sample of every scalar kind; each must read back as itself and as no other kind.
auto Samples() {
  // The unsigned samples are too large for the signed type of the same width (200 for int8, 60000
  // for int16), and the int64 sample does not fit an int32, so a read that converted between kinds
  // would also damage the value.
  return std::make_tuple(std::string("text"), true, char16_t{0x263A}, 1.5f, 2.25, std::int8_t{-8}, std::uint8_t{200},
                         std::int16_t{-1600}, std::uint16_t{60000}, std::int32_t{-5}, std::uint32_t{4000000000u},
                         std::int64_t{-1} << 40, std::uint64_t{1} << 63, OnePointFive());
}

// The second argument picks the type to read and also serves as the default. When both types
// match, it is the same sample that was stored, so the first check alone would pass even if the
// read fell back to its default; the optional read with an empty default rules that out.
template <class Stored, class Read>
void ExpectExactRead(const Stored& sample, const Read& other) {
  StorageDictionary storage;
  storage.Set("v", sample);
  if constexpr (std::is_same_v<Stored, Read>) {
    EXPECT_EQ(storage.Get<Read>("v", other), sample);
    EXPECT_EQ(storage.Get<std::optional<Read>>("v", std::nullopt), sample);
  } else {
    EXPECT_THROW(storage.Get<Read>("v", other), StorageDictionaryError)
        << KindName(kStorageKindOf<Stored>) << " read as " << KindName(kStorageKindOf<Read>);
    // An optional read is no softer: a value of another kind throws instead of coming back empty.
    EXPECT_THROW(storage.Get<std::optional<Read>>("v", std::nullopt), StorageDictionaryError);
  }
}

// Reads one stored sample as the type of each tuple element in turn; the fold over the comma
// operator runs the checks from left to right.
template <class Stored, class Tuple>
void ExpectReadsOf(const Stored& stored, const Tuple& samples) {
  std::apply([&](const auto&... read) { (ExpectExactRead(stored, read), ...); }, samples);
}

TEST(StorageDictionaryTest, ReadsOnlyTheExactKindThatWasStored) {
  auto samples = Samples();
  // Pairs each of the 14 samples with all 14: 14 pairs must read back and the other 182 must
  // throw.
  std::apply([&](const auto&... stored) { (ExpectReadsOf(stored, samples), ...); }, samples);
}

TEST(StorageDictionaryTest, AbsentKeysGiveDefaultsAndStoreNothing) {
  StorageDictionary storage;
  EXPECT_EQ(storage.Get<std::int32_t>("a", 7), 7);
  EXPECT_EQ(storage.Get<std::optional<std::int32_t>>("a", std::nullopt), std::nullopt);
  EXPECT_EQ(storage.Get<std::string>("a", "none"), "none");
  EXPECT_EQ(storage.GetEnum("a", Weather::Rainy), Weather::Rainy);
  EXPECT_EQ(storage.GetNullableEnum<Weather>("a"), std::nullopt);
  EXPECT_FALSE(storage.TryGetStorageDict("a").has_value());
  // Without a fallback function, an absent model is the default value of the result type, here a
  // null pointer, and the reader function is not needed.
  EXPECT_EQ(storage.GetModelOrDefault<std::unique_ptr<Counter>>(
                "a", [](StorageDictionary s) { return std::make_unique<Counter>(s); }),
            nullptr);
  EXPECT_EQ(storage.GetOrCreateModel<Counter>(
                    "a", [](StorageDictionary s) { return Counter(s); }, [] { return Counter(3); })
                .Count(),
            3);
  // Unlike GetList or GetStorageDict, none of the reads above may leave an entry behind.
  EXPECT_EQ(storage.InternalDictionary().Count(), 0u);
}

// A tree as a loaded file may hold it: a null in a list and in a map.
StorageDictionary LoadedTree() {
  // Set refuses null pointers, so the nulls are put in as bare StorageValue objects, and the
  // dictionary is then laid over the finished map.
  auto map = std::make_shared<StorageMap>();
  map->Set("count", StorageValue(std::int32_t{4}));
  map->Set("names", StorageValue(StorageList{StorageValue("a"), StorageValue(), StorageValue("c")}));
  auto prices = std::make_shared<StorageMap>();
  prices->Set("a", StorageValue(std::int32_t{1}));
  prices->Set("b", StorageValue("two"));
  map->Set("prices", StorageValue(prices));
  map->Set("nothing", StorageValue());
  return StorageDictionary(map);
}

// Runs each operation on one shared tree and compares the whole message. Positions inside a
// collection are part of the key: the null at index 1 of names is reported as names[1], and the
// text under b in prices as prices[b].
TEST(StorageDictionaryTest, FailuresNameTheKeyAndBothKinds) {
  StorageDictionary tree = LoadedTree();
  Counter counter(1);
  const IStorable* none = nullptr;
  struct Case {
    const char* name;
    std::function<void()> operation;
    const char* message;
  };
  const Case cases[] = {
      {"wider integer", [&] { tree.Get<std::int64_t>("count", 0); },
       "Found type 'int32' at count, but 'int64' was expected."},
      {"stored null", [&] { tree.Get<std::string>("nothing", ""); },
       "Found type 'null' at nothing, but 'string' was expected."},
      {"null list element", [&] { tree.GetList<std::string>("names"); },
       "Found type 'null' at names[1], but 'string' was expected."},
      {"not a list", [&] { tree.GetList<std::int32_t>("count"); },
       "Found type 'int32' at count, but 'list' was expected."},
      {"map entry", [&] { tree.GetDictionary<std::int32_t>("prices"); },
       "Found type 'string' at prices[b], but 'int32' was expected."},
      {"not a map", [&] { tree.GetStorageDict("count"); }, "Found type 'int32' at count, but 'map' was expected."},
      {"list as models", [&] { tree.GetModels<Counter>("count", [](StorageDictionary s) { return Counter(s); }); },
       "Found type 'int32' at count, but 'list' was expected."},
      {"null object", [&] { tree.Set("count", none); }, "'null' cannot be stored for 'count'."},
      {"null text", [&] { tree.Set("count", static_cast<const char*>(nullptr)); },
       "'null' cannot be stored for 'count'."},
      {"null element", [&] { tree.Set("count", std::vector<const IStorable*>{&counter, nullptr}); },
       "'null' cannot be stored for 'count[1]'."},
      {"null map value",
       [&] { tree.Set("count", std::map<std::string, std::shared_ptr<Counter>>{{"a", nullptr}}); },
       "'null' cannot be stored for 'count[a]'."},
      {"null map", [&] { tree.SetDictionary("count", StorageMapPtr()); }, "'null' cannot be stored for 'count'."},
      {"not a date",
       [&] {
         // The number is a valid int64 and is stored without complaint; it fails on reading
         // because it lies past the last tick a date can have.
         tree.Set("count", engine::DateTime::kMaxTicks + 1);
         tree.GetDateTime("count", engine::DateTime());
       },
       "Found type 'int64' at count, but 'date-time' was expected."},
  };
  for (const Case& c : cases) {
    // Restored before each case, because the date case replaces count with an int64 and the
    // refused writes are checked against the value 4.
    tree.Set("count", std::int32_t{4});
    try {
      c.operation();
      // Without this line an operation that throws nothing would pass unnoticed.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const StorageDictionaryError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.name;
    }
    // A failed write leaves what was there.
    if (c.message[0] == '\'') {
      // Messages of refused writes start with a quote and those of failed reads with "Found",
      // which is how the writes are picked out here. For the null element case this also shows
      // that the good element at index 0 is not stored on its own.
      EXPECT_EQ(tree.Get<std::int32_t>("count", 0), 4) << c.name;
    }
  }
}

TEST(StorageDictionaryTest, ChildViewsWriteIntoTheParentTree) {
  StorageDictionary root;
  // Asking for an absent child creates its map in the parent at once, before anything is written
  // to it.
  StorageDictionary child = root.GetStorageDict("child");
  ASSERT_TRUE(root.Contains("child"));
  child.Set("n", 1);
  child.GetStorageDict("grandchild").Set("m", 2);
  EXPECT_EQ(root.GetStorageDict("child").Get<std::int32_t>("n", 0), 1);
  EXPECT_EQ(root.TryGetStorageDict("child")->GetStorageDict("grandchild").Get<std::int32_t>("m", 0), 2);

  // A view stored with Set is shared, not copied.
  StorageDictionary shared;
  root.Set("shared", shared);
  shared.Set("late", true);
  EXPECT_TRUE(root.GetStorageDict("shared").Get<bool>("late", false));

  // Maps inside lists are the tree's maps too.
  std::vector<StorageDictionary> items{StorageDictionary(), StorageDictionary()};
  root.Set("items", items);
  // The returned vector is a temporary copy, but its elements are views of the maps in the tree,
  // so the write outlives the vector.
  root.GetList<StorageDictionary>("items")[1].Set("picked", true);
  EXPECT_TRUE(root.GetModels<bool>("items", [](StorageDictionary s) { return s.Get<bool>("picked", false); })[1]);
}

TEST(StorageDictionaryTest, ObjectsAreWrittenAsTheyAreAtTheCall) {
  StorageDictionary root;
  Counter counter(1);
  root.Set("counter", counter);
  // Set has already called Serialize, so this change reaches the tree only with the next Set: the
  // stored count stays 1 and then becomes 2.
  counter.Increment();
  EXPECT_EQ(Counter(root.GetStorageDict("counter")).Count(), 1);
  // Passing the object by a pointer to its interface serializes it in the same way as passing it
  // by reference.
  root.Set("counter", static_cast<const IStorable*>(&counter));
  EXPECT_EQ(Counter(root.GetStorageDict("counter")).Count(), 2);
}

TEST(StorageDictionaryTest, CollectionsAreCopiedOnReadAndWrite) {
  StorageDictionary root;
  EXPECT_TRUE(root.GetList<std::string>("names").empty());
  // GetList leaves an empty list under an absent key, so the entry now exists although nothing was
  // set.
  EXPECT_TRUE(root.InternalDictionary().Find("names")->Is<StorageList>());

  std::vector<std::string> names{"b", "a", "b"};
  root.Set("names", names);
  names.push_back("c");
  std::vector<std::string> read = root.GetList<std::string>("names");
  EXPECT_EQ(read, (std::vector<std::string>{"b", "a", "b"}));
  read.clear();
  EXPECT_EQ(root.GetList<std::string>("names").size(), 3u);
  // The stored list b, a, b has three elements but two distinct ones.
  EXPECT_EQ(root.GetHashSet<std::string>("names").size(), 2u);
  // The key holds a list, so the error comes from its elements: a string is not read as a single
  // character.
  EXPECT_THROW(root.GetList<char16_t>("names"), StorageDictionaryError);

  OrderedMap<std::string, std::int64_t> prices{{"z", 3}, {"a", 1}};
  root.Set("prices", prices);
  // Added after the write, so the stored map must still have two entries.
  prices.Set("m", 2);
  auto readPrices = root.GetDictionary<std::int64_t>("prices");
  ASSERT_EQ(readPrices.Count(), 2u);
  EXPECT_EQ(readPrices.At(0).first, "z");  // the stored order, not a sorted one
  EXPECT_EQ(readPrices.At(1).first, "a");
  EXPECT_TRUE(root.GetDictionary<double>("absent").Empty());
  // Reading an absent dictionary also creates the key, as GetList does.
  EXPECT_TRUE(root.Contains("absent"));

  // The plain list and map forms store the given value itself.
  auto map = std::make_shared<StorageMap>();
  root.SetDictionary("raw", map);
  map->Set("x", StorageValue(true));
  EXPECT_TRUE(root.GetStorageDict("raw").Get<bool>("x", false));
}

TEST(StorageDictionaryTest, MapsWithOtherKeysGoThroughKeyFunctions) {
  StorageDictionary root;
  std::map<Weather, std::int32_t> days{{Weather::Sunny, 3}, {Weather::Stormy, 1}};
  // Keys in the tree are texts, so the caller turns Stormy into "7" here and back with stoi below.
  // The two functions must undo each other, or entries come back under other keys.
  root.Set("days", days, [](Weather w) { return std::to_string(static_cast<int>(w)); });
  EXPECT_EQ(root.GetStorageDict("days").Get<std::int32_t>("7", 0), 1);
  auto read = root.GetDictionary<std::int32_t>("days", [](const std::string& key) {
    return static_cast<Weather>(std::stoi(key));
  });
  EXPECT_EQ(*read.Find(Weather::Sunny), 3);
  EXPECT_EQ(*read.Find(Weather::Stormy), 1);
}

TEST(StorageDictionaryTest, DateTimesKeepTicksAndKind) {
  StorageDictionary storage;
  // The first two differ in nothing but their kind, which catches a kind lost on the way. The two
  // local times lie in January and July, so in a zone with daylight saving time they can have
  // different offsets from UTC.
  const engine::DateTime times[] = {
      engine::DateTime(2024, 5, 1, 12, 30, 0, engine::DateTimeKind::Utc),
      engine::DateTime(2024, 5, 1, 12, 30, 0, engine::DateTimeKind::Unspecified),
      engine::DateTime(2024, 1, 15, 8, 0, 0, engine::DateTimeKind::Local),
      engine::DateTime(2024, 7, 15, 8, 0, 0, engine::DateTimeKind::Local),
  };
  for (const engine::DateTime& time : times) {
    storage.SetDateTime("t", time);
    // Ticks and kind share one int64 entry; there is no second key for the kind.
    EXPECT_TRUE(storage.InternalDictionary().Find("t")->Is<std::int64_t>());
    engine::DateTime read = storage.GetDateTime("t", engine::DateTime());
    EXPECT_EQ(read.Ticks(), time.Ticks());
    EXPECT_EQ(read.Kind(), time.Kind());
    // With an optional default, a present date comes back filled and an absent key gives the empty
    // default, as checked after the loop.
    EXPECT_EQ(storage.GetDateTime("t", std::optional<engine::DateTime>())->Ticks(), time.Ticks());
  }
  EXPECT_EQ(storage.GetDateTime("absent", std::optional<engine::DateTime>()), std::nullopt);
  EXPECT_EQ(storage.GetDateTime("absent", times[0]), times[0]);

  storage.SetDateTimes("all", {times[0], times[2]});
  std::vector<engine::DateTime> all = storage.GetDateTimes("all");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].Ticks(), times[2].Ticks());
  EXPECT_EQ(all[1].Kind(), engine::DateTimeKind::Local);
  EXPECT_TRUE(storage.GetDateTimes("none").empty());
}

TEST(StorageDictionaryTest, SetOrRemove) {
  Counter counter(5);
  struct Case {
    const char* name;
    std::function<void(StorageDictionary&)> operation;
    bool present;
  };
  // An empty optional or a null pointer removes the key, and a value replaces it. The flag in the
  // "object removed" case removes the key even though an object is given.
  const Case cases[] = {
      {"empty int", [](StorageDictionary& s) { s.SetOrRemove("k", std::optional<std::int32_t>()); }, false},
      {"int", [](StorageDictionary& s) { s.SetOrRemove("k", std::optional<std::int32_t>(2)); }, true},
      {"empty text", [](StorageDictionary& s) { s.SetOrRemove("k", std::optional<std::string>()); }, false},
      {"text", [](StorageDictionary& s) { s.SetOrRemove("k", std::optional<std::string>("x")); }, true},
      {"empty time", [](StorageDictionary& s) { s.SetOrRemove("k", std::optional<engine::DateTime>()); }, false},
      {"time", [](StorageDictionary& s) { s.SetOrRemove("k", std::optional(engine::DateTime::UnixEpoch)); }, true},
      {"null object", [](StorageDictionary& s) { s.SetOrRemove("k", static_cast<const IStorable*>(nullptr)); },
       false},
      {"object", [&](StorageDictionary& s) { s.SetOrRemove("k", &counter); }, true},
      {"object removed", [&](StorageDictionary& s) { s.SetOrRemove("k", &counter, true); }, false},
      {"empty enum", [](StorageDictionary& s) { s.SetOrRemoveEnum("k", std::optional<Weather>()); }, false},
      {"enum", [](StorageDictionary& s) { s.SetOrRemoveEnum("k", std::optional(Weather::Stormy)); }, true},
  };
  for (const Case& c : cases) {
    StorageDictionary storage;
    // The key starts out filled, so its absence afterwards proves a removal and not merely a
    // skipped write. It also starts as a text, so the writes must cope with an entry of another
    // kind.
    storage.Set("k", "old");
    c.operation(storage);
    EXPECT_EQ(storage.Contains("k"), c.present) << c.name;
  }
}

TEST(StorageDictionaryTest, EnumerationsAreSigned32BitIntegers) {
  StorageDictionary storage;
  storage.SetEnum("w", Weather::Stormy);
  EXPECT_EQ(storage.Get<std::int32_t>("w", 0), 7);
  EXPECT_EQ(storage.GetEnum("w", Weather::Sunny), Weather::Stormy);
  EXPECT_EQ(storage.GetNullableEnum<Weather>("w"), Weather::Stormy);
  storage.SetEnums("ws", std::vector<Weather>{Weather::Rainy, Weather::Sunny});
  EXPECT_EQ(storage.GetList<std::int32_t>("ws"), (std::vector<std::int32_t>{1, 0}));
  EXPECT_EQ(storage.GetEnums<Weather>("ws"), (std::vector<Weather>{Weather::Rainy, Weather::Sunny}));
  storage.Set("wide", std::int64_t{7});
  // The number 7 is the value of Stormy, but it was stored as an int64 and enumerations are read
  // from int32 entries alone.
  EXPECT_THROW(storage.GetEnum("wide", Weather::Sunny), StorageDictionaryError);
}

TEST(StorageDictionaryTest, ModelReaders) {
  StorageDictionary root;
  root.Set("counters", std::vector<Counter>{Counter(1), Counter(-2), Counter(3), Counter(-4), Counter(5)});
  // The reader drops a model by returning an empty optional: 1, -2, 3, -4, 5 becomes 1, 3, 5 with
  // the order kept.
  auto positive = root.GetModelsWithoutNulls<Counter>("counters", [](StorageDictionary s) -> std::optional<Counter> {
    Counter counter(s);
    if (counter.Count() < 0) return std::nullopt;
    return counter;
  });
  ASSERT_EQ(positive.size(), 3u);
  EXPECT_EQ(positive[0].Count(), 1);
  EXPECT_EQ(positive[1].Count(), 3);
  EXPECT_EQ(positive[2].Count(), 5);

  auto nonNull = root.GetModelsWithoutNulls<std::unique_ptr<Counter>>(
      "counters", [](StorageDictionary s) -> std::optional<std::unique_ptr<Counter>> {
        auto counter = std::make_unique<Counter>(s);
        // This gives a filled optional that holds a null pointer, a different case from the empty
        // optional above; it has to be dropped as well.
        if (counter->Count() < 0) return std::unique_ptr<Counter>();
        return counter;
      });
  EXPECT_EQ(nonNull.size(), 3u);

  EXPECT_TRUE(root.GetModels<Counter>("none", [](StorageDictionary s) { return Counter(s); }).empty());
  // Reading models from an absent key leaves an entry behind, just as GetList does.
  EXPECT_TRUE(root.Contains("none"));

  OrderedMap<std::string, Counter> byName;
  byName.Set("b", Counter(2));
  byName.Set("a", Counter(1));
  root.Set("byName", byName);
  auto read = root.GetDictionaryModels<Counter>("byName", [](StorageDictionary s) { return Counter(s); });
  ASSERT_EQ(read.Count(), 2u);
  EXPECT_EQ(read.At(0).first, "b");
  EXPECT_EQ(read.Find("a")->Count(), 1);

  // The map under byName has the keys b and a but no "Count", so the Counter built from it is 0. A
  // filled result shows that the reader ran, since the default would be an empty optional.
  EXPECT_EQ(root.GetModelOrDefault<std::optional<Counter>>("byName",
                                                            [](StorageDictionary s) {
                                                              return std::optional<Counter>(Counter(s));
                                                            })
                ->Count(),
            0);
}

}  // namespace
}  // namespace isle
