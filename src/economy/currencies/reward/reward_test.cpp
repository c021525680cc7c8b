/*
 * Tests rewards, their building variants and the three parsers against the shipped catalogue. The
 * fixture installs the accessory counts for each test and offers Logged, which runs an action and
 * returns the messages it logged. Tests of lenient parsing compare both the reward and those
 * messages, so an entry skipped silently differs from one that was reported. Tests of the balance
 * form check the exception texts instead.
 */
#include "src/economy/currencies/reward/reward.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/decimal.h"
#include "engine/core/log.h"
#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/accessories/building_accessories_properties.h"
#include "src/economy/currencies/reward/reward_parser.h"
#include "src/economy/iap/i_store_product_rewards.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {
namespace {

// The shipped catalogue, with its accessory counts installed while the test runs.
class RewardTest : public ::testing::Test {
 protected:
  // The members are complete before this body runs, and the destructor body runs before they are
  // destroyed, so the shared pointer never refers to a dead object.
  RewardTest() { AccessoryUtilities::SetAccessoryGroupCounts(&accessories); }
  ~RewardTest() override { AccessoryUtilities::SetAccessoryGroupCounts(nullptr); }

  // The lookup result is dereferenced unchecked, so these tests rely on the catalogue holding this
  // key.
  const BuildingProperties& House() const { return *catalogue.list.GetBuildingProperties("sprigCottage"); }

  // Collects messages of every level, in order. The handler refers to the local list and so has to
  // be removed before the function returns.
  std::vector<std::string> Logged(const std::function<void()>& action) {
    std::vector<std::string> lines;
    const engine::EventHandle handle =
        engine::Log::AddHandler([&](engine::LogLevel, std::string_view message) { lines.emplace_back(message); });
    action();
    engine::Log::RemoveHandler(handle);
    return lines;
  }

  // Must stay declared before accessories, which is built from it: members are constructed in the
  // order of declaration.
  testing::ShippedCatalogue catalogue;
  BuildingAccessoriesProperties accessories{*catalogue.loaded.root, catalogue.list.GetAllIBuildingProperties()};
};

std::vector<std::string> BaseKeys(const Reward& reward) {
  std::vector<std::string> keys;
  for (const auto& building : reward.Buildings()) keys.push_back(building->BuildingProperties().BaseKey());
  return keys;
}

TEST_F(RewardTest, NeverHoldsAnAmountBelowOne) {
  // Only Gold survives the constructor: 0 and -3 are both below 1.
  Reward reward(Currencies{Currency("Gold", 10), Currency("XP", 0), Currency("Cash", -3)});
  EXPECT_EQ(reward.Currencies().ToString(), "{[Gold, 10]}");
  // 10 - 10 leaves 0, and the entry has to disappear rather than stay with a zero amount.
  reward.AddCurrency(Currency("Gold", -10));
  EXPECT_FALSE(reward.HasCurrencies());
  reward.AddCurrency(Currency::Invalid);
  reward.AddCurrencies(Currencies{Currency("Cash", 5)});
  reward.MultiplyCurrencies(engine::Decimal::Parse("0.1"));  // 0.5 goes to the even 0
  EXPECT_TRUE(reward.IsEmpty());
}

TEST_F(RewardTest, StoredFormKeepsKeysAndRoadsAndDropsUnknownBuildings) {
  Reward reward(Currencies{Currency("Gold", 10)}, std::vector<const IBuildingProperties*>{&House()},
                {RoadType::River, RoadType::Path});
  const StorageDictionary stored = reward.Serialize();
  StorageDictionary copy = stored;
  std::vector<std::string> keys = copy.GetList<std::string>(Reward::BuildingsKey);
  EXPECT_EQ(keys, (std::vector<std::string>{"sprigCottage"}));
  // Stands for a building that was stored once but is no longer in the catalogue.
  keys.push_back("demolishedLongAgo");
  copy.Set(Reward::BuildingsKey, keys);

  std::vector<std::string> errors;
  Reward read;
  // Reading a key that is not in the dictionary must give an empty reward. The messages of this
  // call are not checked; the next call replaces them.
  errors = Logged([&] { read = GetReward(StorageDictionary(), "absent", catalogue.list); });
  EXPECT_TRUE(read.IsEmpty());
  errors = Logged([&] { read = Reward(copy, catalogue.list); });
  // The River and Path order survives storage, and the unknown building is missing without harm to
  // the rest.
  EXPECT_EQ(read.ToString(), "[Currencies: {[Gold, 10]}], [Buildings: sprigCottage], [Roads: River,Path]");
  EXPECT_EQ(errors, (std::vector<std::string>{"Invalid key for BuildingProperties: 'demolishedLongAgo'"}));
}

// Three rewards hold the same kind of house but differ in object identity: copied shares the
// pointers of original, separate has an object of its own, and taken shares just the first
// pointer.
TEST_F(RewardTest, SubtractingRemovesTheSameBuildingObjectsOnly) {
  const Reward original(Currencies{Currency("Gold", 10)}, std::vector<const IBuildingProperties*>{&House(), &House()},
                        {RoadType::River, RoadType::River});
  const Reward copied(original);
  const Reward separate(std::vector<const IBuildingProperties*>{&House()});
  const Reward taken(Currencies(), {original.Buildings()[0]}, {RoadType::River});

  EXPECT_EQ((original - copied).IsEmpty(), true);
  // The house in separate has equal properties but is another object, so both houses of original
  // remain.
  EXPECT_EQ((original - separate).Buildings().size(), 2u);
  const Reward rest = original - taken;
  ASSERT_EQ(rest.Buildings().size(), 1u);
  EXPECT_EQ(rest.Buildings()[0], original.Buildings()[1]);
  // Roads have no identity, so they are subtracted by count: two Rivers less one leave one.
  EXPECT_EQ(rest.Roads(), std::vector<RoadType>{RoadType::River});
  EXPECT_EQ((original + separate).Buildings().back(), separate.Buildings()[0]);
  EXPECT_EQ(Reward(Currencies{Currency("Cash", 1)}, std::vector<Reward::BuildingRewardPtr>{}, {RoadType::Road}).ToString(),
            "[Currencies: {[Cash, 1]}], [Roads: Road]");
}

TEST_F(RewardTest, BuildingVariants) {
  EXPECT_EQ(BuildingReward::WithDefaultAccessory(House())->BuildingImageData().AccessoryIndex(), -1);  // three variants
  // Lives outside the inner block, so that it can be asked again after the rewards in there are
  // destroyed.
  AccessoryIndexRegistrar registrar("Test");
  {
    const auto first = BuildingReward::WithNextAccessory(House(), registrar, true);
    const auto second = BuildingReward::WithNextAccessory(House(), registrar, false);
    EXPECT_EQ(first->BuildingImageData().AccessoryIndex(), 0);
    EXPECT_EQ(second->BuildingImageData().AccessoryIndex(), 1);
    // The second reward is still alive, yet the index is 1 again: with false an index is handed
    // out but not claimed. Only the first reward, made with true, holds one, namely 0.
    EXPECT_EQ(BuildingReward::WithNextAccessory(House(), registrar, false)->BuildingImageData().AccessoryIndex(), 1);
    EXPECT_EQ(first->BuildingImageData().Level(), 0);
  }
  // The claim went with its reward.
  EXPECT_EQ(BuildingReward::WithNextAccessory(House(), registrar, false)->BuildingImageData().AccessoryIndex(), 0);
}

// Covers the three lookup results: a product with a reward, a product known without one, and no
// product at all.
class OneStoreProduct final : public IStoreProductRewards {
 public:
  Lookup FindProductReward(StoreProductCategory category, std::string_view name) const override {
    if (category == StoreProductCategory::ShopSale && name == "goldBag") return {true, Reward(Currency("Gold", 500))};
    if (category == StoreProductCategory::Shop && name == "broken") return {true, std::nullopt};
    return {};
  }
};

TEST_F(RewardTest, ServerGiftStrings) {
  const OneStoreProduct store;
  Reward reward;
  std::vector<std::string> errors =
      Logged([&] { reward = RewardParser::ParseFromServer("XP150,G20,BsprigCottage,RRiver", catalogue.list, &store); });
  EXPECT_TRUE(errors.empty());
  // Currencies appear in the order in which the string first names them, not in the order of the
  // enum or the prefix table.
  EXPECT_EQ(reward.Currencies().ToString(), "{[XP, 150],[Gold, 20]}");
  EXPECT_EQ(BaseKeys(reward), std::vector<std::string>{"sprigCottage"});
  EXPECT_EQ(reward.Roads(), std::vector<RoadType>{RoadType::River});

  errors = Logged([&] {
    // Covers the prefixes that begin alike, such as GK2 beside a gold amount and CR1 beside C5.
    // The 500 Gold come from the store product, and the broken product adds neither content nor a
    // message.
    reward = RewardParser::ParseFromServer("GK2,CR1,C5,IAP_QV_goldBag,IAP_S_broken,L1,SK3,DK4,T7,rriver",
                                           catalogue.list, &store);
  });
  EXPECT_EQ(reward.Currencies().ToString(),
            "{[GoldKey, 2],[Crane, 1],[Cash, 5],[Gold, 500],[LevelUp, 1],[SilverKey, 3],[DiamondKey, 4],[Token, 7]}");
  // Prefixes are case-sensitive, so the lower-case r is refused although the road name after it is
  // fine.
  EXPECT_EQ(errors, (std::vector<std::string>{"Unrecognized currency type: 'rriver'. This value was passed on from the server."}));

  // Amounts below 1 are parsed, yet never granted.
  EXPECT_TRUE(RewardParser::ParseFromServer("G-5", catalogue.list, &store).IsEmpty());
  errors = Logged([&] {
    // Each part fails in a different way. The leading space is not trimmed and hides the G prefix,
    // and the null store turns the product into one that is not found.
    reward = RewardParser::ParseFromServer(" G5,Gx,Bnowhere,RNone,IAP_S_goldBag", catalogue.list, nullptr);
  });
  EXPECT_TRUE(reward.IsEmpty());
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "Unrecognized currency type: ' G5'. This value was passed on from the server.",
                        "Parse error: `x` is not a long. This value was passed on from the server for type `Gold`.",
                        "Parse error: Couldn't find building with name: nowhere. This value was passed on from the server.",
                        "Parse error: Couldn't find road with name: None. This value was passed on from the server.",
                        "Parse error: Couldn't find Shop iap with name: goldBag. This value was passed on from the server.",
                    }));
}

TEST_F(RewardTest, BalanceTextsAndTheirRefusals) {
  // Cash adds up to 500 + 1 = 501. Road and road name the same type and give one road whatever
  // their amounts, while the cottage is listed twice for its amount of 2.
  const Reward reward = RewardParser::ParseFromBalance("[Cash,500,Road,1,sprigCottage,2,road,3,Cash,1]", catalogue.list);
  EXPECT_EQ(reward.Currencies().ToString(), "{[Cash, 501]}");
  EXPECT_EQ(reward.Roads(), std::vector<RoadType>{RoadType::Road});
  EXPECT_EQ(BaseKeys(reward), (std::vector<std::string>{"sprigCottage", "sprigCottage"}));
  // An amount of 0 is accepted and grants no building; the missing brackets do not matter either.
  EXPECT_FALSE(RewardParser::ParseFromBalance("sprigCottage,0", catalogue.list).HasBuildings());
  EXPECT_TRUE(RewardParser::ParseFromBalance("empty", catalogue.list).IsEmpty());

  struct Refused {
    std::string text;
    std::string message;
  };
  // One text for each refusal. The last amount fits into 64 bits, so it passes the number parser
  // and reaches the limit on copies.
  const Refused refused[] = {
      {"[Cash,500,Gold]", "Input string 'Cash,500,Gold' does not contain an even amount of entries."},
      {"Cash,1.5", "The second value of an entry could not be parsed to long: 1.5."},
      {"nowhere,1", "Unknown Reward 'nowhere' found."},
      {"sprigCottage,9999999999999", "A reward of 9999999999999 'sprigCottage' is more than 1000."},
  };
  for (const Refused& r : refused) {
    try {
      RewardParser::ParseFromBalance(r.text, catalogue.list);
      // Reached only if nothing was thrown; without it, a text accepted by mistake would pass
      // unnoticed.
      ADD_FAILURE() << r.text;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), r.message);
    }
  }
}

TEST_F(RewardTest, PushMessageData) {
  const std::vector<std::pair<std::string, std::string>> data = {
      {"GiftGold", "5"}, {"goldgift", "7"}, {"giftxp", "3"}, {"title", "Hello"},
      {"buildingGift", "sprigCottage"}, {"GIFTROADS", "path"}, {"cashgift", "lots"}};
  Reward reward;
  const std::vector<std::string> errors = Logged([&] { reward = RewardParser::ParseFromFirebaseMessage(data, catalogue.list); });
  // GiftGold and goldgift are two spellings of one currency in different case: 5 + 7 = 12.
  EXPECT_EQ(reward.Currencies().ToString(), "{[Gold, 12],[XP, 3]}");
  EXPECT_EQ(BaseKeys(reward), std::vector<std::string>{"sprigCottage"});
  EXPECT_EQ(reward.Roads(), std::vector<RoadType>{RoadType::Path});
  // The one message is for the cash amount "lots"; the unknown key "title" must not log anything.
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace isle
