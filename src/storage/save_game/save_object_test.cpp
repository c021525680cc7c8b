/*
 * Exercises the typed save view on trees held in memory. The tests cover exact kinds and defaults,
 * removal through empty values, and which views share a map with the tree. They also cover round
 * trips of collections and the log text. Entry serves as the stored object wherever a nested map
 * is needed.
 */
#include "src/storage/save_game/save_object.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace isle {
namespace {

// A minimal stored object. Serialize and the SaveObject constructor must use the same key, or the
// name would be lost on a round trip.
struct Entry final : ICanSerialize {
  std::string name;
  explicit Entry(std::string n) : name(std::move(n)) {}
  explicit Entry(const SaveObject& storage) : name(storage.Get("Name", "")) {}
  SaveObject Serialize() const override {
    SaveObject storage;
    storage.Set("Name", name);
    return storage;
  }
};

// The underlying type matches the signed 32-bit integer that SetEnum casts to, so Denied is stored
// as 2.
enum class Consent : std::int32_t { Unknown = 0, Granted = 1, Denied = 2 };

TEST(SaveObjectTest, ScalarsKeepTheirKindAndDefaultsFillAbsentKeys) {
  SaveObject storage;
  storage.Set("s", "text");
  storage.Set("b", true);
  storage.Set("f", 1.5f);
  storage.Set("i", std::int32_t{-3});
  // This value needs more than 32 bits, so any narrowing on the way in or out would change it.
  storage.Set("l", std::int64_t{1} << 40);
  storage.SetEnum("c", Consent::Denied);

  EXPECT_EQ(storage.Get("s", "none"), "text");
  EXPECT_EQ(storage.Get("absent", "none"), "none");
  EXPECT_TRUE(storage.Get<bool>("b", false));
  // The default's type is not deduced, so the template argument must be spelled out; the integer 0
  // then converts to float.
  EXPECT_EQ(storage.Get<float>("f", 0), 1.5f);
  EXPECT_EQ(storage.Get<std::int32_t>("i", 0), -3);
  EXPECT_EQ(storage.Get<std::int64_t>("l", 0), std::int64_t{1} << 40);
  EXPECT_EQ(storage.GetEnum("c", Consent::Unknown), Consent::Denied);
  // The default goes through its integer form as well: Granted becomes 1 and is cast back.
  EXPECT_EQ(storage.GetEnum("absent", Consent::Granted), Consent::Granted);

  // A 32-bit value is not a 64-bit one: the typed read fails, the TryGet form reports absence.
  EXPECT_THROW(storage.Get<std::int64_t>("i", 0), SaveObjectError);
  EXPECT_EQ(storage.TryGet<std::int64_t>("i"), std::nullopt);
  EXPECT_EQ(storage.TryGet<std::int64_t>("l"), std::int64_t{1} << 40);
  EXPECT_EQ(storage.TryGet<std::string>("s"), "text");
  EXPECT_EQ(storage.TryGet<std::string>("b"), std::nullopt);
}

TEST(SaveObjectTest, EmptyOptionalsAndNullsRemoveTheKey) {
  SaveObject storage;
  // An engaged optional holding false must be stored. Only the lack of a value removes the key,
  // which is why the read below has to give false and not nullopt.
  storage.Set("flag", std::optional<bool>(false));
  storage.Set("ratio", std::optional<double>(0.25));
  storage.Set("count", std::optional<std::int64_t>(9));
  EXPECT_EQ(storage.Get<std::optional<bool>>("flag", std::nullopt), false);
  EXPECT_EQ(storage.Get<std::optional<double>>("ratio", std::nullopt), 0.25);
  EXPECT_EQ(storage.Get<std::optional<std::int64_t>>("count", std::nullopt), 9);

  storage.Set("flag", std::optional<bool>());
  storage.Set("count", std::optional<std::int64_t>());
  // The key holds a double at this point, so a null text removes a value whatever its kind. The
  // cast picks the overload, because a bare nullptr would fit both pointer versions.
  storage.Set("ratio", static_cast<const char*>(nullptr));
  // This key was never set; removing an absent key has no effect.
  storage.Set("entry", static_cast<const ICanSerialize*>(nullptr));
  EXPECT_TRUE(storage.Data()->Empty());
  EXPECT_EQ(storage.Get<std::optional<std::int64_t>>("count", 4), 4);
}

TEST(SaveObjectTest, AnAbsentBranchIsAViewOutsideTheTree) {
  SaveObject storage;
  SaveObject detached = storage.GetStorageDict("child");
  // The write lands in a fresh map that only this view owns, so the tree does not gain the branch.
  detached.Set("x", std::int32_t{1});
  EXPECT_FALSE(storage.Contains("child"));

  Entry entry("first");
  storage.Set("child", &entry);
  // The view is a temporary, yet its write lasts because it points at the map stored in the tree.
  storage.GetStorageDict("child").Set("x", std::int32_t{2});
  EXPECT_EQ(storage.TryGet<SaveObject>("child")->Get<std::int32_t>("x", 0), 2);
  EXPECT_EQ(storage.GetModel<Entry>(
                "child", [](SaveObject s) { return Entry(s); }, [] { return Entry("new"); })
                .name,
            "first");
  EXPECT_EQ(storage.GetModel<Entry>(
                "none", [](SaveObject s) { return Entry(s); }, [] { return Entry("new"); })
                .name,
            "new");
  EXPECT_FALSE(storage.Contains("none"));
  storage.Set("text", "t");
  // Only an absent key gives an empty view; a present value of another kind throws.
  EXPECT_THROW(storage.GetStorageDict("text"), SaveObjectError);
}

TEST(SaveObjectTest, QueuesAndMapsOfObjectsRoundTrip) {
  SaveObject storage;
  // Elements held by unique_ptr take the pointer branch of ToValue, while the map of plain Entry
  // objects further down takes the value branch.
  std::deque<std::unique_ptr<Entry>> queue;
  // The names are deliberately not in sorted order: reading "c" at the front and "b" at the back
  // shows that queue order is kept.
  for (const char* name : {"c", "a", "b"}) queue.push_back(std::make_unique<Entry>(name));
  storage.Set("queue", queue);
  std::deque<Entry> read = storage.GetQueueModel<Entry>("queue", [](SaveObject s) { return Entry(s); });
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read.front().name, "c");
  EXPECT_EQ(read.back().name, "b");
  EXPECT_TRUE(storage.GetQueueModel<Entry>("absent", [](SaveObject s) { return Entry(s); }).empty());

  std::map<std::string, Entry> entries{{"x", Entry("ex")}, {"y", Entry("why")}};
  storage.Set("entries", entries);
  auto models = storage.GetDictionaryModel<Entry>("entries", [](SaveObject s) { return Entry(s); });
  EXPECT_EQ(models.Count(), 2u);
  EXPECT_EQ(models.Find("y")->name, "why");

  // 4000000000 is above the signed 32-bit maximum of 2147483647 but fits an unsigned one, so a
  // signed conversion would be caught.
  std::map<std::string, std::uint32_t> counts{{"ads", 3}, {"opens", 4000000000u}};
  storage.Set("counts", counts);
  auto readCounts = storage.GetDictionaryUInt("counts");
  EXPECT_EQ(*readCounts.Find("opens"), 4000000000u);
  EXPECT_TRUE(storage.GetDictionaryUInt("absent").Empty());
  // The entries are nested maps, so the first one already fails the unsigned integer check.
  EXPECT_THROW(storage.GetDictionaryUInt("entries"), SaveObjectError);
}

TEST(SaveObjectTest, ToStringWritesTheTreeForLogs) {
  SaveObject storage;
  storage.Set("a", std::int32_t{1});
  storage.Set("b", true);
  // SetNullable takes a ready-made StorageValue, which allows a list of mixed kinds; the queue
  // overload of Set stores elements of one type.
  storage.SetNullable("c", StorageValue(StorageList{StorageValue("x"), StorageValue(2.5)}));
  SaveObject child = SaveObject();
  child.Set("d", "e");
  storage.SetNullable("m", StorageValue(child.Data()));
  EXPECT_EQ(storage.ToString(), "{a:1,b:True,c:[x,2.5],m:{d:e}}");
}

}  // namespace
}  // namespace isle
