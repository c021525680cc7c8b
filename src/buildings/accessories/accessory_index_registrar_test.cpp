/*
 * Drives the registrar, the claims and the accessory utilities together, with fake building kinds
 * and either seeded or scripted random numbers. The fixture installs its own table of variant
 * counts in the global slot, and Kind adds an entry to it for every kind it makes. Place then runs
 * the full cycle of asking for a variant, claiming it and registering the claim. Kinds and placed
 * claims belong to the fixture, so they outlive the registrars, which are locals of the test
 * bodies.
 */
#include "src/buildings/accessories/accessory_index_registrar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/buildings/accessories/accessory_index_usage.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/accessories/i_accessory_group_counts.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/foundations/korv_linq/i_random_provider.h"
#include "src/foundations/korv_linq/system_random_provider.h"
#include "src/foundations/testing/scripted_random_provider.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {
namespace {

using testing::ScriptedRandomProvider;

// Only the key and the prefab name matter to these tests: the registrar groups claims by the key,
// while the variant count is looked up by the prefab name. The other answers are fixed fillers.
class FakeTileProperties final : public IGridTileProperties {
 public:
  FakeTileProperties(std::string key, std::string prefab) : _key(std::move(key)), _prefab(std::move(prefab)) {}
  const std::string& BaseKey() const override { return _key; }
  const std::string& PrefabName() const override { return _prefab; }
  isle::SurfaceType SurfaceType() const override { return isle::SurfaceType{}; }
  GridSize Size() const override { return {1, 1}; }
  bool IgnoreBuildableArea() const override { return false; }
  bool CanMirror() const override { return false; }

 private:
  std::string _key;
  std::string _prefab;
};

// Installs the counts for one test and takes them away again.
class AccessoryTest : public ::testing::Test {
 protected:
  struct Counts final : IAccessoryGroupCounts {
    // The transparent comparison lets a string_view be looked up without building a string first.
    std::map<std::string, std::int32_t, std::less<>> byPrefab;
    std::int32_t GetAccessoryGroupCount(std::string_view prefabName) const override {
      auto found = byPrefab.find(prefabName);
      return found == byPrefab.end() ? 0 : found->second;
    }
  };

  AccessoryTest() { AccessoryUtilities::SetAccessoryGroupCounts(&counts); }
  // The slot is global and does not own the counts, so it has to be emptied before the member it
  // points at is destroyed.
  ~AccessoryTest() override { AccessoryUtilities::SetAccessoryGroupCounts(nullptr); }

  // A building kind whose picture has that many variants.
  const FakeTileProperties& Kind(const std::string& key, std::int32_t variants) {
    counts.byPrefab[key + "Prefab"] = variants;
    // Each kind is allocated on its own, so the returned reference stays good when the vector
    // grows.
    return *kinds.emplace_back(std::make_unique<FakeTileProperties>(key, key + "Prefab"));
  }

  // Places a copy the way a building joining an island does: asks for a variant, then claims it.
  const AccessoryIndexUsage& Place(AccessoryIndexRegistrar& registrar, const IGridTileProperties& kind) {
    // The claim must stay at one address from registration on, since the registrar stores that
    // address; the unique_ptr keeps it there while the list grows.
    const AccessoryIndexUsage& usage =
        *usages.emplace_back(std::make_unique<AccessoryIndexUsage>(kind, registrar.GetNextAccessoryIndex(kind)));
    registrar.RegisterAccessoryIndexUsage(usage);
    return usage;
  }

  Counts counts;
  std::vector<std::unique_ptr<FakeTileProperties>> kinds;
  std::vector<std::unique_ptr<AccessoryIndexUsage>> usages;
};

TEST_F(AccessoryTest, CopiesTakeTheVariantsInTurnThenARandomOne) {
  SystemRandomProvider seeded(7);
  // A twin generator predicts the registrar's draw. The first three placements find a free variant
  // and draw nothing, so the fourth placement uses the first number of the sequence, just as the
  // twin does below.
  SystemRandomProvider sameSeed(7);
  AccessoryIndexRegistrar registrar("Game", &seeded);
  const FakeTileProperties& cottage = Kind("cottage", 3);

  EXPECT_EQ(Place(registrar, cottage).AccessoryIndex(), 0);
  const AccessoryIndexUsage& second = Place(registrar, cottage);
  EXPECT_EQ(second.AccessoryIndex(), 1);
  EXPECT_EQ(Place(registrar, cottage).AccessoryIndex(), 2);
  IRandomProvider& expected = sameSeed;
  const std::int32_t fourth = Place(registrar, cottage).AccessoryIndex();
  EXPECT_EQ(fourth, expected.Range(0, 3));
  ASSERT_NE(fourth, 1) << "the seed must leave variant 1 to the second copy alone";

  // Variant 1 had a single claim, so its bit clears and the mask goes from 0b111 to 0b101, whose
  // lowest free index is 1.
  registrar.DeregisterAccessoryIndexUsage(second);
  EXPECT_EQ(registrar.GetNextAccessoryIndex(cottage), 1);
  EXPECT_EQ(registrar.GetNextAccessoryIndex(Kind("bakery", 3)), 0) << "kinds keep their own variants";
}

TEST_F(AccessoryTest, AVariantStaysUsedWhileAnyClaimOnItRemains) {
  ScriptedRandomProvider random;
  AccessoryIndexRegistrar registrar("Game", &random);
  const FakeTileProperties& shop = Kind("shop", 2);
  const AccessoryIndexUsage first(shop, 0);
  const AccessoryIndexUsage second(shop, 0);
  const AccessoryIndexUsage other(shop, 1);
  registrar.RegisterAccessoryIndexUsage(first);
  registrar.RegisterAccessoryIndexUsage(second);
  registrar.RegisterAccessoryIndexUsage(other);
  // Registered twice on purpose: variant 1 then needs two removals before it is free.
  registrar.RegisterAccessoryIndexUsage(other);

  // One claim remains on each variant after these two removals, so the mask is still 0b11 and the
  // next pick has to draw.
  registrar.DeregisterAccessoryIndexUsage(first);
  registrar.DeregisterAccessoryIndexUsage(other);
  random.ints = {1};
  EXPECT_EQ(registrar.GetNextAccessoryIndex(shop), 1) << "both variants still claimed: a random one";
  EXPECT_EQ(random.Draws(), 1u);

  registrar.DeregisterAccessoryIndexUsage(first);  // no longer registered: nothing happens
  // The last claim on variant 0 goes, leaving the mask at 0b10, so 0 is handed out without a draw.
  registrar.DeregisterAccessoryIndexUsage(second);
  EXPECT_EQ(registrar.GetNextAccessoryIndex(shop), 0);
  // Now the mask is empty though the kind's entry remains; an empty mask gives 0 just as a missing
  // one does.
  registrar.DeregisterAccessoryIndexUsage(other);
  EXPECT_EQ(registrar.GetNextAccessoryIndex(shop), 0);
  EXPECT_EQ(random.Draws(), 1u);

  // This kind never had a registration, so the removal finds no entry and must not create or touch
  // one.
  registrar.DeregisterAccessoryIndexUsage(AccessoryIndexUsage(Kind("unknown", 2), 0));
}

// No claim is registered here, so the registrar has no mask for these kinds: the next index is 0
// whenever variants exist, and the unused pick is a plain draw over the whole range.
TEST_F(AccessoryTest, BuildingsWithoutOrWithOneVariant) {
  ScriptedRandomProvider random;
  AccessoryIndexRegistrar registrar("Game", &random);
  struct Case {
    std::int32_t variants, next, random, unused, defaultIndex;
  };
  // The rows differ in how they say "no variants": the next, random and default indices give -1,
  // but the unused pick gives 0. With one variant the clamp leaves 0 as the only possible result.
  const Case cases[] = {
      {0, -1, -1, 0, -1},
      {1, 0, 0, 0, 0},
      {3, 0, 2, 2, -1},
  };
  for (const Case& c : cases) {
    const FakeTileProperties& kind = Kind("kind" + std::to_string(c.variants), c.variants);
    // One number for GetRandomAccessoryIndex and one for GetRandomUnusedAccessoryIndex;
    // GetNextAccessoryIndex draws nothing here. The script is set again for each row because the
    // row without variants uses none of it.
    random.ints = {2, 2};
    EXPECT_EQ(registrar.GetNextAccessoryIndex(kind), c.next) << c.variants;
    EXPECT_EQ(AccessoryUtilities::GetRandomAccessoryIndex(kind, &random), c.random) << c.variants;
    EXPECT_EQ(registrar.GetRandomUnusedAccessoryIndex(kind), c.unused) << c.variants;
    EXPECT_EQ(AccessoryUtilities::GetDefaultAccessoryIndex(kind), c.defaultIndex) << c.variants;
  }
}

TEST_F(AccessoryTest, RandomUnusedVariantsPreferTheFreeOnes) {
  ScriptedRandomProvider random;
  AccessoryIndexRegistrar registrar("Game", &random);
  const FakeTileProperties& tower = Kind("tower", 4);
  const AccessoryIndexUsage zero(tower, 0);
  const AccessoryIndexUsage two(tower, 2);
  registrar.RegisterAccessoryIndexUsage(zero);
  registrar.RegisterAccessoryIndexUsage(two);

  // The mask is 0b0101, so the free list is {1, 3} and a draw of 1 selects its second entry.
  random.ints = {1};
  EXPECT_EQ(registrar.GetRandomUnusedAccessoryIndex(tower), 3);
  EXPECT_EQ(random.intDraws.back(), std::make_pair(0, 2)) << "a choice among the free 1 and 3";

  const AccessoryIndexUsage one(tower, 1);
  const AccessoryIndexUsage three(tower, 3);
  registrar.RegisterAccessoryIndexUsage(one);
  registrar.RegisterAccessoryIndexUsage(three);
  // With the mask at 0b1111 no free list is built and the drawn number is the variant itself.
  random.ints = {2};
  EXPECT_EQ(registrar.GetRandomUnusedAccessoryIndex(tower), 2);
  EXPECT_EQ(random.intDraws.back(), std::make_pair(0, 4)) << "all taken: any variant";
}

TEST_F(AccessoryTest, IndicesAndCountsBeyondTheMaskAreKeptInside) {
  ScriptedRandomProvider random;
  AccessoryIndexRegistrar registrar("Game", &random);
  // A save or another player's island may name any index.
  const FakeTileProperties& saved = Kind("saved", 3);
  // Covers both sides of the valid range, with 32 as the first index too high. Each becomes
  // NoAccessory in the claim, so registering and removing it leave the registrar unchanged.
  for (std::int32_t index : {-5, 32, 1000, std::numeric_limits<std::int32_t>::min()}) {
    const AccessoryIndexUsage usage(saved, index);
    EXPECT_EQ(usage.AccessoryIndex(), AccessoryIndexUsage::NoAccessory) << index;
    registrar.RegisterAccessoryIndexUsage(usage);
    registrar.DeregisterAccessoryIndexUsage(usage);
  }
  // The highest bit of the mask is still a valid index, even for a kind with only 3 variants,
  // because a claim checks against the mask's range and not the kind's count.
  EXPECT_EQ(AccessoryIndexUsage(saved, 31).AccessoryIndex(), 31);
  EXPECT_EQ(registrar.GetNextAccessoryIndex(saved), 0);

  const FakeTileProperties& many = Kind("many", 40);
  EXPECT_EQ(AccessoryUtilities::GetAccessoryGroupCount(many), 32);
  // The last placement sets bit 31 and fills the mask, the case where the full-mask check needs
  // its 64-bit shift.
  for (int i = 0; i < 32; ++i) EXPECT_EQ(Place(registrar, many).AccessoryIndex(), i);
  random.ints = {31};
  EXPECT_EQ(registrar.GetNextAccessoryIndex(many), 31);
  EXPECT_EQ(random.intDraws.back(), std::make_pair(0, 32));

  // A provider answering outside its bounds cannot pick a variant that does not exist.
  random.ints = {99};
  // The answer 99 is clamped to count - 1, which is 31.
  EXPECT_EQ(registrar.GetNextAccessoryIndex(many), 31);
}

TEST_F(AccessoryTest, ARestartRebuildsTheRegistryFromTheSavedVariants) {
  const FakeTileProperties& cottage = Kind("cottage", 3);
  std::vector<StorageDictionary> saved;
  {
    // No provider is needed for a predictable result, since three copies of a three-variant kind
    // take 0, 1 and 2 without a draw. The inner scope ends this registrar, so only the saved
    // indices carry over.
    AccessoryIndexRegistrar before("Game");
    for (int i = 0; i < 3; ++i) {
      StorageDictionary& branch = saved.emplace_back();
      branch.Set("AccessoryIndex", Place(before, cottage).AccessoryIndex());
    }
  }
  // The second building's save was damaged; the others keep their variants.
  saved[1].Set("AccessoryIndex", std::int32_t{77});

  AccessoryIndexRegistrar after("Game");
  std::vector<std::unique_ptr<AccessoryIndexUsage>> readBack;
  for (const StorageDictionary& branch : saved) {
    // A missing entry would read as -1, which the claim treats the same way as a damaged index.
    readBack.push_back(std::make_unique<AccessoryIndexUsage>(cottage, branch.Get<std::int32_t>("AccessoryIndex", -1)));
    after.RegisterAccessoryIndexUsage(*readBack.back());
  }
  EXPECT_EQ(readBack[0]->AccessoryIndex(), 0);
  EXPECT_EQ(readBack[1]->AccessoryIndex(), AccessoryIndexUsage::NoAccessory);
  EXPECT_EQ(readBack[2]->AccessoryIndex(), 2);
  // The claims read back set bits 0 and 2 only, so the variant lost with the damaged save is the
  // lowest free one.
  EXPECT_EQ(after.GetNextAccessoryIndex(cottage), 1);
}

TEST_F(AccessoryTest, WithoutInstalledCountsNoBuildingHasVariants) {
  const FakeTileProperties& cottage = Kind("cottage", 3);
  // Kind has just stored a count of 3, so the zero below comes from the emptied slot and not from
  // an unknown prefab.
  AccessoryUtilities::SetAccessoryGroupCounts(nullptr);
  AccessoryIndexRegistrar registrar("Game");
  EXPECT_EQ(AccessoryUtilities::GetAccessoryGroupCount(cottage), 0);
  EXPECT_EQ(registrar.GetNextAccessoryIndex(cottage), -1);
}

}  // namespace
}  // namespace isle
