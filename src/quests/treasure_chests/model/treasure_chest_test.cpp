// Treasure chests on a whole game: the loot that the balance data's chests give against the odds they
// show, the generation rules on small contents, the video chest's cool-down on the trusted clock, keys
// chests and the wallet, and rewards that wait, saved, until they are collected.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/testing/log_capture.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/ads.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/testing/building_sections.h"
#include "src/buildings/testing/text_catalogue.h"
#include "src/core/game/game.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/properties_root/properties.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_properties.h"
#include "src/quests/treasure_chests/model/treasure_chest_rewards.h"
#include "src/quests/treasure_chests/treasure_chest_popup_request.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "engine/core/game_object.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/economy/shop/shop_product_bundle.h"

namespace isle {
namespace {

using engine::testing::LogCapture;

// Raises the player to the level by earning just the XP still missing, then collects the levels
// reached on the way. A player already at or past the level earns nothing, so the call cannot
// lower anyone.
void ReachLevel(Game& game, std::int32_t level) {
  const std::int64_t missing = game.XPLevel().GetXpRequiredForLevel(level) - game.XPLevel().CurrentXP();
  if (missing > 0) game.Balance().EarnCurrencies(Currency::XPCurrency(missing), CurrenciesEarnedReason::Unknown);
  testing::CollectReachedLevels(game);
}

// Whether one generated reward holds the item the contents popup lists.
bool Holds(const Reward& reward, const TreasureChestItemProperties& item) {
  // Every kind other than a building is looked up by the item's key among the reward's currencies.
  // Any amount above zero counts, so 1 coin and 500 coins are the same hit.
  if (item.Kind() != TreasureChestItemKind::Building) return reward.Currencies().GetValue(item.Key()) > 0;
  // A building key stands for a rarity and not for one building. Whatever is neither the common
  // nor the rare key is taken as legendary, so a new building key would need its own branch here.
  const BuildingRarity rarity = item.Key() == TreasureChestContentProperties::BuildingCommonKey ? BuildingRarity::Common
                                : item.Key() == TreasureChestContentProperties::BuildingRareKey ? BuildingRarity::Rare
                                                                                                 : BuildingRarity::Legendary;
  // One match is enough: the odds under test are those of getting at least one building of this
  // rarity, not of how many come.
  for (const auto& building : reward.Buildings()) {
    if (building->BuildingProperties().BuildingRarity() == rarity) return true;
  }
  return false;
}

// Starts a whole game for each test on the fixture's clocks. The game pointer is borrowed from the
// model and must not be used once TearDown has released it.
class TreasureChestGameTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    // Seeded before the game starts, so that random draws made while starting are the same on each
    // run too.
    engine::Random::InitState(561);
    game = &model.StartGame();
  }
  void TearDown() override { model.Release(); }

  Model model{trusted, clock};
  Game* game = nullptr;
};

// Over many openings at the chest's own unlock level, each listed item turns up about as often as
// the odds shown to the player say.
TEST_F(TreasureChestGameTest, TheBalanceDataChestsGiveWhatTheirShownOddsSay) {
  TreasureChestManager& chests = game->TreasureChestManager();
  // An ASSERT, because the comparison of the order below and the loop over the chests say little
  // if a chest is missing.
  ASSERT_EQ(chests.AllTreasureChests().size(), 4u);
  std::vector<TreasureChestType> order;
  for (const TreasureChest* chest : chests.AllTreasureChests()) order.push_back(chest->TreasureChestType());
  // The list runs from Diamond down to Wooden, and the vector comparison checks the order as well
  // as the contents.
  EXPECT_EQ(order, (std::vector<TreasureChestType>{TreasureChestType::Diamond, TreasureChestType::Gold,
                                                    TreasureChestType::Silver, TreasureChestType::Wooden}));
  const TreasureChestBuildingsManager buildings(game->XPLevel(), game->Properties().BuildingPropertiesList());
  // The list of levels holds one entry, 10. Further levels have to be added in rising order, since
  // ReachLevel cannot take the player back down.
  for (std::int32_t level : {10}) {
    ReachLevel(*game, level);
    for (const TreasureChest* chest : chests.AllTreasureChests()) {
      const TreasureChestContentProperties& content = chest->Properties().ContentProperties();
      // The items are the ones the chest's content lists for display, so what is measured is what
      // the player is told and not the raw properties.
      const std::vector<const TreasureChestItemProperties*> items = chest->Content().GetAllRewards();
      ASSERT_FALSE(items.empty());
      std::map<std::string, int> hits;
      // With 600 openings the standard error of a share is at most sqrt(0.25 / 600), about 0.02.
      // The tolerance of 0.08 below is some four times that, so fewer seeds would call for a wider
      // tolerance.
      constexpr int kSeeds = 600;
      for (int seed = 1; seed <= kSeeds; ++seed) {
        // Each opening has its own fixed seed, so the 600 results are repeatable: a chest that
        // fails here fails again on the next run with the same data.
        engine::Random::InitState(seed);
        const TreasureChestGenerator generator(game->Balance(), game->XPLevel(), buildings);
        const auto rewards = generator.GenerateTreasureChest(content);
        EXPECT_EQ(rewards->TreasureChestType(), chest->TreasureChestType());
        // Holds gives 0 or 1, so one opening adds at most one hit to an item, however much of it
        // came out.
        for (const TreasureChestItemProperties* item : items) hits[item->Key()] += Holds(rewards->Reward(), *item);
      }
      for (const TreasureChestItemProperties* item : items) {
        const double seen = hits[item->Key()] / static_cast<double>(kSeeds);
        // Odds are fractions of 1. Shown odds of 0.3 stand for 180 hits in 600, and counts from
        // about 132 to 228 pass.
        EXPECT_NEAR(seen, item->VisibleOdds().Odds, 0.08)
            << NameOf(chest->TreasureChestType()) << " " << item->Key() << " at level " << level;
      }
    }
  }
}

// A small catalogue and content written by the test, generated on the game's wallet and level.
struct Content {
  // Buildings and chest are joined into one text and parsed together. The chest section has to be
  // called Silver, as that is the name looked up here. The catalogue is declared before the
  // properties because members are built in that order and the properties are read from its root.
  Content(const std::string& buildings, const std::string& chest)
      : catalogue(buildings + chest), properties(catalogue.root->GetNestedPropertyDictionary("Silver")) {}
  testing::TextCatalogue catalogue;
  TreasureChestContentProperties properties;
};

// Writes a decoration that is available from chests, which is what lets a generated chest pick it.
// The last argument is a whole extra line and carries the price in silver or gold keys.
std::string Building(const std::string& name, const std::string& rarity, const std::string& keys) {
  return testing::BuildingSection(name, "decoration",
                                  {"availability = Chest", "rarity = " + rarity, "constructionXP = 1", keys});
}

// Writes one enabled item of the Silver section as lines of text. All items get the same display
// priority, so these tests must not lean on the order in which items are listed.
std::string Item(const std::string& key, const std::string& type, const std::vector<std::string>& lines) {
  std::string text = "Silver." + key + ".type = " + type + "\nSilver." + key + ".isEnabled = true\nSilver." + key +
                     ".displayPriority = 1\n";
  // Each extra line gets the item's prefix, so the caller passes only the end, such as "chance =
  // 1", which becomes "Silver.Crane.chance = 1" for the key Crane.
  for (const std::string& line : lines) text += "Silver." + key + "." + line + "\n";
  return text;
}

// A building item that by default converts keys one to one, so a price in silver keys counts the
// same against a gold budget until a test passes other rates. The unlock level offset is kept at
// 0.
std::string BuildingItem(const std::string& key, int guaranteed, int min, int max, const std::string& s2g = "1",
                         const std::string& g2s = "1") {
  return Item(key, "treasureChestBuildingItem",
              {"guaranteedAmount = " + std::to_string(guaranteed), "minAmount = " + std::to_string(min),
               "maxAmount = " + std::to_string(max), "maxBuildingUnlockLevelOffset = 0",
               "silverKeyToGoldKeyConversionRate = " + s2g, "goldKeyToSilverKeyConversionRate = " + g2s});
}

// Runs a table of small chests, each over 40 seeds. The expected counts hold for every seed, so a
// rule that is broken only by some draws still shows up.
TEST_F(TreasureChestGameTest, GenerationFollowsTheBudgetRules) {
  const std::string commons = Building("c1", "Common", "constructionCostKeysSilver = 3") +
                              Building("c2", "Common", "constructionCostKeysSilver = 3") +
                              Building("c3", "Common", "constructionCostKeysSilver = 3");
  const std::string rares = Building("r1", "Rare", "constructionCostKeysGold = 50");
  // The amounts are exact, except that a cash of -1 means a range is checked instead. The last
  // field tells whether the shortfall of buildings must be logged.
  struct Case {
    const char* name;
    std::string chest;
    std::int64_t cash, cranes, commons, rares;
    bool errorLogged;
  };
  // In the chance case the crane costs 5 out of a budget of 5. Cash is the fallback currency
  // there, so the expected cash of 0 shows that the crane was really charged: keys left over would
  // have turned into cash. In the unaffordable case a rare costs 50 gold keys against a budget of
  // 10 silver keys at a rate of 1.
  const std::vector<Case> cases = {
      {"no items: nothing", "Silver.value = SilverKey,40\n", 0, 0, 0, 0, false},
      {"chance 1 always hits and pays its cost, chance 0 never",
       "Silver.value = SilverKey,5\n" + Item("Crane", "treasureChestChanceItem", {"chance = 1", "cost = 5"}) +
           Item("Crane12h", "treasureChestChanceItem", {"chance = 0", "cost = 0"}) +
           Item("Cash", "treasureChestCurrencyItem",
                {"guaranteedAmount = 0", "maxAmount = 0", "conversionRate = 10", "isFallbackCurrency = true"}),
       0, 1, 0, 0, false},
      {"min equal to max: exactly that many and no loot draws",
       "Silver.value = SilverKey,100\n" + BuildingItem("BuildingCommon", 0, 2, 2), 0, 0, 2, 0, false},
      {"a rare nobody can afford is dropped and the shortfall logged",
       "Silver.value = SilverKey,10\n" + BuildingItem("BuildingRare", 0, 1, 1), 0, 0, 0, 0, true},
      {"guaranteed buildings cost nothing from the budget",
       "Silver.value = SilverKey,0\n" + BuildingItem("BuildingCommon", 2, 0, 0), 0, 0, 2, 0, false},
      {"a currency's total never passes its maximum",
       "Silver.value = SilverKey,1000\n" +
           Item("Cash", "treasureChestCurrencyItem",
                {"guaranteedAmount = 7", "maxAmount = 500", "conversionRate = 100", "isFallbackCurrency = false"}),
       -1, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets both sets of buildings, so a chest that should give only commons could also
    // be caught giving a rare.
    const Content content(commons + rares, c.chest);
    // Built on the case's own list, so the game's real buildings cannot turn up in the reward,
    // while the level still comes from the running game.
    const TreasureChestBuildingsManager buildings(game->XPLevel(), content.catalogue.list);
    for (int seed = 1; seed <= 40; ++seed) {
      engine::Random::InitState(seed);
      // A new capture for each seed, so an error logged by one opening is not counted for the
      // next.
      LogCapture log;
      const auto rewards = TreasureChestGenerator(game->Balance(), game->XPLevel(), buildings)
                               .GenerateTreasureChest(content.properties);
      const Reward& reward = rewards->Reward();
      // Buildings are counted by rarity and not by name, because which of the three commons comes
      // out depends on the seed.
      std::int64_t commonCount = 0, rareCount = 0;
      for (const auto& building : reward.Buildings()) {
        (building->BuildingProperties().BuildingRarity() == BuildingRarity::Rare ? rareCount : commonCount) += 1;
      }
      // A negative value marks the case whose cash depends on the draws. The other cases must
      // match to the coin.
      if (c.cash >= 0) {
        EXPECT_EQ(reward.Currencies().GetValue(CurrencyType::Cash), c.cash);
      } else {
        // The guaranteed 7 come on top of at most 500 from the loot table.
        EXPECT_GE(reward.Currencies().GetValue(CurrencyType::Cash), 7);
        // The maximum of 500 caps what is drawn, and the guaranteed 7 are added outside it, so the
        // highest total is 507 although the budget of 1000 keys could pay for more.
        EXPECT_LE(reward.Currencies().GetValue(CurrencyType::Cash), 507);
      }
      EXPECT_EQ(reward.Currencies().GetValue(CurrencyType::Crane), c.cranes);
      // Checked in every case, but it matters for the item with a chance of 0 and a cost of 0:
      // being free must not be enough to win it.
      EXPECT_EQ(reward.Currencies().GetValue(CurrencyType::Crane12h), 0);
      EXPECT_EQ(commonCount, c.commons);
      EXPECT_EQ(rareCount, c.rares);
      // Compares both ways: the shortfall must be logged when a building is dropped, and must not
      // be logged in the cases that get all they ask for.
      EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Failed to generate minimum required buildings"), c.errorLogged);
    }
  }
}

TEST_F(TreasureChestGameTest, AGoldKeyBudgetPricesCommonsAtTheirSilverPriceTimesTheRate) {
  // Two commons of 4 silver keys at 0.5 gold keys each: a budget of 4 gold keys buys both, and the
  // last, forced attempt still gives a third that the budget cannot pay.
  const Content content(Building("c1", "Common", "constructionCostKeysSilver = 4") +
                            Building("c2", "Common", "constructionCostKeysSilver = 4") +
                            Building("c3", "Common", "constructionCostKeysSilver = 40"),
                        "Silver.value = GoldKey,4\n" + BuildingItem("BuildingCommon", 0, 2, 2, "0.5", "1"));
  // The list belongs to the content above, which therefore has to stay alive as long as this
  // manager is used.
  const TreasureChestBuildingsManager buildings(game->XPLevel(), content.catalogue.list);
  const TreasureChestBuildingItemProperties& item =
      *content.properties.TryGetBuildingItemProperties(TreasureChestContentProperties::BuildingCommonKey);
  // With the second argument false the price is converted for the gold budget: 4 silver keys at
  // 0.5 make 2 gold keys.
  EXPECT_EQ(item.GetBuildingKeyCost(*content.catalogue.list.GetBuildingProperties("c1"), false, true), 2);
  // With the second argument true the same building keeps its listed price of 4, so the rate is
  // not applied.
  EXPECT_EQ(item.GetBuildingKeyCost(*content.catalogue.list.GetBuildingProperties("c1"), true, true), 4);
  for (int seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    const auto rewards = TreasureChestGenerator(game->Balance(), game->XPLevel(), buildings)
                             .GenerateTreasureChest(content.properties);
    // The minimum and the maximum are both 2, so the number of buildings is fixed while the choice
    // of them varies. At the same rate c3 alone would cost 20 gold keys, far above the budget of
    // 4.
    EXPECT_EQ(rewards->Reward().Buildings().size(), 2u) << seed;
  }
}

// A video chest with a free ads service of its own, on the game's wallet, level and clock.
class VideoChestTest : public TreasureChestGameTest {
 protected:
  // The video is made ready and the level reached before the manager is built, so the chest starts
  // out openable and the recorded changes begin with what the test itself does.
  void SetUp() override {
    TreasureChestGameTest::SetUp();
    videos->SetReady(true);
    ReachLevel(*game, 2);
    // Built from an empty dictionary, so no chest has a saved opening time. It has its own video
    // ads but uses the game's wallet, level and statistics, which is why tests can read the effect
    // from the game. The services these tests do without are passed as null.
    manager = std::make_unique<TreasureChestManager>(
        StorageDictionary(), game->Properties().TreasureChestManagerProperties(),
        TreasureChestManager::Dependencies{.Balance = game->Balance(),
                                           .XPLevel = game->XPLevel(),
                                           .Notifications = nullptr,
                                           .RoutineRunner = game->GameRoutineRunner(),
                                           .PopupManager = game->PopupManager(),
                                           .GameStats = game->GameStats(),
                                           .BuildingPropertiesList = game->Properties().BuildingPropertiesList(),
                                           .VideoAdsManager = ads,
                                           .SaleQueries = nullptr,
                                           .Store = nullptr,
                                           .RewardDistributor = game->RewardDistributor(),
                                           .GameplayFeaturesManager = nullptr,
                                           .Clock = trusted});
    // The cast gives null if the wooden chest is not a video chest, and the assertion then stops
    // the test before the pointer is used.
    chest = dynamic_cast<VideoTreasureChest*>(manager->GetTreasureChest(TreasureChestType::Wooden));
    ASSERT_NE(chest, nullptr);
    // Records each announced state in order. Tests compare the whole list, so one announcement too
    // many fails just like a missing one.
    chest->OpenableChangedEvent.Add([this](bool openable) { changes.push_back(openable); });
  }
  // The manager was built on the game's wallet, level and routines, so it has to go before the
  // base class releases the game.
  void TearDown() override {
    manager.reset();
    TreasureChestGameTest::TearDown();
  }

  std::shared_ptr<sdk::LocalRewardedVideoSdk> videos = std::make_shared<sdk::LocalRewardedVideoSdk>();
  // Declared after the videos it is built from and before the manager that uses it, so
  // construction and destruction run in the right order.
  VideoAds2Manager ads{videos};
  std::unique_ptr<TreasureChestManager> manager;
  VideoTreasureChest* chest = nullptr;
  std::vector<bool> changes;
};

TEST_F(VideoChestTest, AVideoStartsTheCooldownOnTheTrustedClockAndItEndsWithoutTheUser) {
  // Never opened: due at once.
  EXPECT_EQ(chest->CooldownTime(), trusted.UtcNow());
  EXPECT_TRUE(chest->HasCooldownExpired());
  EXPECT_TRUE(chest->IsOpenable());
  EXPECT_TRUE(chest->GetNotifications().empty());

  // Read before the video starts, so the later comparison shows that the recorded time comes from
  // the trusted clock.
  const engine::DateTime openedAt = trusted.UtcNow();
  // A true result says only that the video was started. The reward, the time and the statistic
  // follow once the video has been watched to the end.
  ASSERT_TRUE(chest->TryOpenWithAd());
  ASSERT_TRUE(videos->FinishShowing());
  ASSERT_EQ(manager->RewardDistributor().UnconsumedRewards().size(), 1u);
  EXPECT_EQ(chest->LastCollectTime(), openedAt);
  // Closed at once, with no clock time played in between, so a second video cannot be started in
  // the same moment.
  EXPECT_FALSE(chest->IsOpenable());
  EXPECT_EQ(game->GameStats().TreasureChestsOpenedWithVideo(), 1);

  // Not openable while it cools down; a second try is refused with the error.
  {
    LogCapture log;
    EXPECT_FALSE(chest->TryOpenWithAd());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot open wooden chest with video"));
  }
  // An hour and a half plus 30.9 seconds. The odd fraction is there to show how the remaining time
  // is rounded.
  trustedClock.Play(90 * 60 + 30.9);
  ASSERT_EQ(chest->GetNotifications().size(), 1u);
  // Of 14400 seconds 5430.9 have passed, which leaves 8969.1. The notification carries whole
  // seconds rounded down: 14400 - 5430 - 1 = 8969.
  EXPECT_EQ(chest->GetNotifications()[0].Seconds, 4 * 3600 - 5430 - 1);
  // Brings the time since the opening to 14399 seconds, one short of the end, to show that the
  // chest does not open early.
  trustedClock.Play(4 * 3600 - (90 * 60 + 30.9) - 1);
  EXPECT_FALSE(chest->IsOpenable());
  // Passes the end by half a second. Nobody touches the chest, so its opening here comes from time
  // alone.
  trustedClock.Play(1.5);
  EXPECT_TRUE(chest->IsOpenable());
  // Closed by the video, told again as the cool-down starts (so timers show), opened when it ends.
  EXPECT_EQ(changes, (std::vector<bool>{false, false, true}));

  // A chest given away does not start the cool-down.
  chest->OpenForFree(false);
  EXPECT_TRUE(chest->IsOpenable());
  // The free opening adds its rewards next to those of the video, which are still waiting to be
  // collected.
  EXPECT_EQ(manager->RewardDistributor().UnconsumedRewards().size(), 2u);
}

TEST_F(VideoChestTest, ACooldownThatEndsWithoutAnAdStaysClosedButTellsTheViewsOnce) {
  ASSERT_TRUE(chest->TryOpenWithAd());
  ASSERT_TRUE(videos->FinishShowing());
  // Withdrawn after the video was watched, so the cool-down runs as usual but ends with no further
  // video to offer.
  videos->SetReady(false);
  // A second is played first so that the changes caused by the opening itself arrive before the
  // list is cleared.
  trustedClock.Play(1);
  changes.clear();
  trustedClock.Play(4 * 3600);
  EXPECT_FALSE(chest->IsOpenable());
  // One entry, and it is false: views hear that the cool-down is over and can drop their timer,
  // though the chest remains closed.
  EXPECT_EQ(changes, std::vector<bool>{false});
  videos->SetReady(true);
  trustedClock.Play(0.1);
  EXPECT_TRUE(chest->IsOpenable());
}

TEST_F(VideoChestTest, ASkippedVideoRecordsNothing) {
  // Set before the video is shown, as the outcome is used when the showing finishes.
  videos->ScriptOutcome(sdk::RewardedVideoOutcome::Skipped);
  ASSERT_TRUE(chest->TryOpenWithAd());
  ASSERT_TRUE(videos->FinishShowing());
  // The time is optional, and stays empty rather than zero, so a skipped video costs the player
  // neither the chance nor the wait.
  EXPECT_FALSE(chest->LastCollectTime().has_value());
  EXPECT_TRUE(manager->RewardDistributor().UnconsumedRewards().empty());
  EXPECT_TRUE(chest->IsOpenable());
  // Saved without a time while it was never opened with a video.
  EXPECT_FALSE(chest->Serialize().Contains(VideoTreasureChest::LastCollectTimeKey));
}

TEST_F(TreasureChestGameTest, AKeysChestFollowsTheWalletAndPaysBeforeItOpens) {
  // The silver chest is locked at the level a new game starts with, so keys alone would not make
  // it openable.
  ReachLevel(*game, 4);
  auto* silver = dynamic_cast<KeysTreasureChest*>(game->TreasureChestManager().GetTreasureChest(TreasureChestType::Silver));
  ASSERT_NE(silver, nullptr);
  const Currency cost = silver->KeysProperties().Cost();
  ASSERT_EQ(cost, Currency::SilverKeyCurrency(10));
  Balance& wallet = game->Balance();
  // The wallet may already hold silver keys at this point. Emptying it makes the 9 keys earned
  // next exactly one short of the price of 10.
  wallet.SpendCurrencies(wallet.GetCurrency(CurrencyType::SilverKey), CurrenciesSpentReason::Unknown);
  wallet.EarnCurrencies(Currency::SilverKeyCurrency(9), CurrenciesEarnedReason::Unknown);
  EXPECT_FALSE(silver->IsOpenable());
  wallet.EarnCurrencies(Currency::SilverKeyCurrency(1), CurrenciesEarnedReason::Unknown);
  EXPECT_TRUE(silver->IsOpenable());

  std::vector<std::string> steps;
  // Notes the wallet at the moment of the intent. The 10 expected below shows that the event comes
  // before the keys are taken.
  silver->OpenIntentEvent.Add([&] { steps.push_back("intent:" + std::to_string(wallet.GetValue(CurrencyType::SilverKey))); });
  // Notes how many rewards are waiting. The 1 expected below shows that they are already stored
  // when listeners hear of the opening, so a listener may look them up.
  silver->OpenedEvent.Add([&](TreasureChestType) {
    steps.push_back("opened:" +
                    std::to_string(game->TreasureChestManager().RewardDistributor().UnconsumedRewards().size()));
  });
  silver->BuyWithKeys();
  EXPECT_EQ(steps, (std::vector<std::string>{"intent:10", "opened:1"}));
  EXPECT_EQ(wallet.GetValue(CurrencyType::SilverKey), 0);
  EXPECT_FALSE(silver->IsOpenable());
  EXPECT_EQ(game->GameStats().TreasureChestsPurchasedWithKeys(), 1);

  // Refused by the wallet: the intent only, no rewards.
  steps.clear();
  silver->BuyWithKeys();
  // The list holds no opened entry, and the 0 is what the first purchase left in the wallet.
  // Listeners to the intent must therefore not take it as a sale.
  EXPECT_EQ(steps, std::vector<std::string>{"intent:0"});
  EXPECT_EQ(game->TreasureChestManager().RewardDistributor().UnconsumedRewards().size(), 1u);
  // Saved empty.
  EXPECT_TRUE(silver->Serialize().InternalDictionary().Empty());
}

TEST_F(TreasureChestGameTest, EarnedChestsWaitUncollectedAcrossARestartAndAreCollectedOnce) {
  TreasureChestManager& chests = game->TreasureChestManager();
  chests.EarnTreasureChest(TreasureChestType::Silver, 3);
  // An amount of 0 is accepted and gives nothing, so three rewards are expected and not four, in
  // the statistics as well.
  chests.EarnTreasureChest(TreasureChestType::Gold, 0);
  ASSERT_EQ(chests.RewardDistributor().UnconsumedRewards().size(), 3u);
  EXPECT_EQ(game->GameStats().TreasureChestsRewarded(), 3);
  // Below its unlock level the chest still opens when given.
  EXPECT_FALSE(chests.GetTreasureChest(TreasureChestType::Silver)->LevelRequirement().IsUnlocked());
  // Kept as text before anything is doubled. The entry at index 1 changes on the next step and is
  // left out of the later comparison for that reason.
  std::vector<std::string> saved;
  for (const auto& rewards : chests.RewardDistributor().UnconsumedRewards()) saved.push_back(rewards->Reward().ToString());
  chests.RewardDistributor().UnconsumedRewards()[1]->DoubleRewards();

  const StorageDictionary branch = chests.Serialize();
  // All four kinds have their entry in the branch, including those that were never opened.
  for (TreasureChestType type : {TreasureChestType::Wooden, TreasureChestType::Silver, TreasureChestType::Gold,
                                 TreasureChestType::Diamond}) {
    EXPECT_TRUE(branch.Contains(TreasureChestManager::GetStorageKey(type))) << NameOf(type);
  }
  EXPECT_EQ(TreasureChestManager::GetStorageKey(TreasureChestType::Gold), "TreasureChest_Gold");

  // A new game on the saved branch shows the three again, in order, the doubled one doubled.
  PopupManager popups;
  // Gets a popup manager of its own, so a request found there can only come from restoring and not
  // from the game that earned the chests.
  TreasureChestManager restored(
      branch, game->Properties().TreasureChestManagerProperties(),
      TreasureChestManager::Dependencies{.Balance = game->Balance(),
                                         .XPLevel = game->XPLevel(),
                                         .Notifications = nullptr,
                                         .RoutineRunner = game->GameRoutineRunner(),
                                         .PopupManager = popups,
                                         .GameStats = game->GameStats(),
                                         .BuildingPropertiesList = game->Properties().BuildingPropertiesList(),
                                         .VideoAdsManager = game->Ads().VideoAds2Manager(),
                                         .SaleQueries = nullptr,
                                         .Store = nullptr,
                                         .RewardDistributor = game->RewardDistributor(),
                                         .GameplayFeaturesManager = nullptr,
                                         .Clock = trusted});
  const auto& again = restored.RewardDistributor().UnconsumedRewards();
  ASSERT_EQ(again.size(), 3u);
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i]->TreasureChestType(), TreasureChestType::Silver);
    // The doubled state has to be saved along with the amounts, as it is what stops a second
    // doubling after a restart.
    EXPECT_EQ(again[i]->IsDoubled(), i == 1);
    if (i != 1) {
      EXPECT_EQ(again[i]->Reward().ToString(), saved[i]);
    }
  }
  EXPECT_TRUE(popups.IsPopupRequested<TreasureChestPopupRequest>(
      [&](const TreasureChestPopupRequest& request) { return request.Rewards() == again[2]; }));

  // Collecting hands the reward over once and forgets it.
  const std::shared_ptr<TreasureChestRewards> first = again[0];
  restored.ConsumeRewards(*first);
  // The second call finds nothing to remove. Three less one leaves two, so the neighbour is not
  // consumed in its place.
  restored.ConsumeRewards(*first);
  EXPECT_EQ(restored.RewardDistributor().UnconsumedRewards().size(), 2u);
  restored.Release();
}

TEST_F(TreasureChestGameTest, DoublingTouchesOnlyCurrenciesAndOnlyOnce) {
  TreasureChestRewards rewards(TreasureChestType::Wooden);
  // 150 gold becomes 300 when doubled once. Doubling twice would give 600.
  rewards.MutableReward().AddCurrency(Currency::GoldCurrency(150));
  for (const BuildingProperties* building : game->Properties().BuildingPropertiesList().GetAllBuildingProperties()) {
    // Takes the first two buildings of the balance data, whichever they are, since only their
    // number matters here.
    if (rewards.Reward().Buildings().size() < 2) rewards.MutableReward().AddBuilding(*building);
  }
  int doubled = 0;
  rewards.RewardsDoubledEvent.Add([&] { ++doubled; });
  rewards.DoubleRewards();
  rewards.DoubleRewards();
  EXPECT_EQ(rewards.Reward().Currencies().GetValue(CurrencyType::Gold), 300);
  EXPECT_EQ(rewards.Reward().Buildings().size(), 2u);
  EXPECT_EQ(doubled, 1);
  LogCapture log;
  // Refused because the rewards are already doubled, whichever way that happened: here it was done
  // without a video.
  EXPECT_FALSE(rewards.MultiplyRewardsWithVideo(game->Ads().VideoAds2Manager()));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot multiply chest rewards with video, as it is already multiplied!"));
}

TEST_F(TreasureChestGameTest, ChestsThatReachTheWalletAreOpened) {
  // Treasure chests can be earned as a currency. The wallet is back at 0 right after, with two
  // rewards waiting, so each unit was turned into one opened chest.
  game->Balance().EarnCurrencies(Currency(CurrencyType::GoldTreasureChest, 2), CurrenciesEarnedReason::Unknown);
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::GoldTreasureChest), 0);
  const auto& unconsumed = game->TreasureChestManager().RewardDistributor().UnconsumedRewards();
  ASSERT_EQ(unconsumed.size(), 2u);
  EXPECT_EQ(unconsumed[0]->TreasureChestType(), TreasureChestType::Gold);
}

// The keys chests are also sold in the store: once the store is up each has its normal and sale
// product, and buying one opens that chest once, even when the game is killed before collecting.
class TreasureChestStoreTest : public testing::GameFixture {
 protected:
  // The purchasing service is global, so it is taken away here to keep it from reaching other
  // tests. A destructor runs even when an assertion has left the test early.
  ~TreasureChestStoreTest() override { sdk::PurchasingSdk::Set(nullptr); }
};

TEST_F(TreasureChestStoreTest, AKeysChestBoughtInTheStoreOpensOnceAcrossARestart) {
  testing::GameFixture& fixture = *this;
  sdk::LocalStoreSettings immediate;
  // With no delay, an answer is ready as soon as it is asked for, and the test decides when it
  // arrives by calling DeliverAnswers.
  immediate.answerDelaySeconds = 0;
  // Looks the service up on each call, because every run below installs a new one.
  const auto answer = [] { std::dynamic_pointer_cast<sdk::LocalPurchasingSdk>(sdk::PurchasingSdk::Get())->DeliverAnswers(); };
  // One launch of the app, from start to end. The destructor saves nothing, so leaving the scope
  // without an explicit save acts like killing the app.
  struct Run {
    Run(testing::GameFixture& fixture, const std::function<void()>& answer)
        : fixture(fixture), model(fixture.trusted, fixture.clock) {
      game = &model.StartGame();
      store = &model.GetForever().GetGameServer().IAPStore();
      // The store has to finish its sync and receive its answers before the handler is attached
      // and the products are read.
      EXPECT_TRUE(testing::RunToEnd(fixture.trustedClock.loop, model.GetForever().ForeverRoutineRunner(),
                                    store->SyncWithServer(false)));
      answer();
      object = engine::GameObject::Create("PurchaseHandler");
      handler = object->AddComponent<PurchaseHandler>();
      handler->Initialize(*store, game->PopupManager(), game->CriticalProcesses(), game->GameStats(),
                          model.GetStorageController(), game->ProductConsumers());
      // Points at the live list of this run's game, so it shows later changes without being
      // fetched again, and is valid only within the run.
      chests = &game->TreasureChestManager().RewardDistributor().UnconsumedRewards();
    }
    ~Run() {
      engine::Destroy(object);
      // The handler goes before the store it listens to.
      fixture.trustedClock.Play(0.02);
      model.Release();
    }
    testing::GameFixture& fixture;
    Model model;
    Game* game = nullptr;
    IAPStore* store = nullptr;
    engine::GameObject* object = nullptr;
    PurchaseHandler* handler = nullptr;
    const std::vector<std::shared_ptr<TreasureChestRewards>>* chests = nullptr;
  };
  sdk::PurchasingSdk::Set(std::make_shared<sdk::LocalPurchasingSdk>(immediate));
  {
    Run run(fixture, answer);
    // The wooden chest is left out because it opens with a video and not with keys.
    for (TreasureChestType type : {TreasureChestType::Silver, TreasureChestType::Gold, TreasureChestType::Diamond}) {
      auto* keys = dynamic_cast<KeysTreasureChest*>(run.game->TreasureChestManager().GetTreasureChest(type));
      ASSERT_NE(keys, nullptr);
      ASSERT_NE(keys->ShopProductBundle(), nullptr) << NameOf(type);
      EXPECT_EQ(keys->ShopProductBundle()->NormalStoreProduct->Category, StoreProductCategory::Chest);
      EXPECT_EQ(keys->ShopProductBundle()->SaleStoreProduct->Category, StoreProductCategory::ChestSale);
    }
    auto* silver = dynamic_cast<KeysTreasureChest*>(run.game->TreasureChestManager().GetTreasureChest(TreasureChestType::Silver));
    // Saved before the purchase, so this save holds neither the purchase nor its chest.
    run.game->Serialize();
    run.model.GetStorageController().Save();
    run.handler->InitiatePurchase(&silver->ShopProductBundle()->ActiveProduct(), IapSource::TreasureChestPopup, {});
    answer();
    fixture.trustedClock.Play(0.1);
    ASSERT_EQ(run.chests->size(), 1u);
    EXPECT_EQ(run.chests->at(0)->TreasureChestType(), TreasureChestType::Silver);
    // Killed before collecting: nothing more is saved.
  }
  // A new service for the new launch, so answers still held by the old one cannot reach it.
  sdk::PurchasingSdk::Set(std::make_shared<sdk::LocalPurchasingSdk>(immediate));
  {
    Run run(fixture, answer);
    fixture.trustedClock.Play(0.1);
    // Exactly one: the chest paid for before the end of the first run is not lost, and it is not
    // given twice.
    ASSERT_EQ(run.chests->size(), 1u);
    EXPECT_EQ(run.chests->at(0)->TreasureChestType(), TreasureChestType::Silver);
    // This time the waiting chest itself is saved, which sets up the opposite risk for the last
    // run: the same chest from the save and once more from the store.
    run.game->Serialize();
    run.model.GetStorageController().Save();
  }
  sdk::PurchasingSdk::Set(std::make_shared<sdk::LocalPurchasingSdk>(immediate));
  {
    Run run(fixture, answer);
    fixture.trustedClock.Play(0.1);
    EXPECT_EQ(run.chests->size(), 1u);
  }
}

TEST(TreasureChestEnumTest, AnUnknownKindIsNoCurrency) {
  LogCapture log;
  EXPECT_EQ(TreasureChestEnumExtensions::ToCurrencyType(TreasureChestType::Diamond), CurrencyType::DiamondTreasureChest);
  // 7 matches no kind of chest. The conversion answers Unknown and logs the number, so a bad value
  // in saved data can be traced.
  EXPECT_EQ(TreasureChestEnumExtensions::ToCurrencyType(static_cast<TreasureChestType>(7)), CurrencyType::Unknown);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No CurrencyType found for TreasureChestType 7."));
}

}  // namespace
}  // namespace isle
