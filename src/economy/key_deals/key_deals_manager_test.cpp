// Key deals on a game's wallet, level and trusted clock, over a small catalogue of the test's own:
// which buildings may be picked, their prices, the unseen badge, and a selection that renews on
// time, on payment, and across a restart.
#include "src/economy/key_deals/key_deals_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/testing/log_capture.h"
#include "src/buildings/testing/building_sections.h"
#include "src/buildings/testing/text_catalogue.h"
#include "src/core/game/game.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/game_state/game_state.h"
#include "src/core/properties_root/properties.h"
#include "src/core/wallet/balance.h"
#include "src/economy/key_deals/key_deals_popup_request.h"
#include "src/economy/key_deals/key_deals_properties.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/foundations/korv_linq/i_random_provider.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

// Random source with predictable answers: whole-number draws return the lower bound and the two
// float draws follow fraction, so a test picks the low or high end of the price range by setting
// one field.
class FixedRandom final : public IRandomProvider {
 public:
  float fraction = 0;
  std::int32_t Range(std::int32_t minInclusive, std::int32_t) override { return minInclusive; }
  // Straight interpolation: for the range 0.8 to 1.2, fraction 0 gives 0.8, 0.5 gives 1.0 and 1
  // gives 1.2.
  float Range(float minInclusive, float maxInclusive) override { return minInclusive + (maxInclusive - minInclusive) * fraction; }
  float Range() override { return fraction; }
};

// Text of one catalogue section. The unlocks argument is itself list text, such as "[12,14]" or
// "[]". The costs of 10 silver and 5 gold keys are the bases that the expected prices in the tests
// are multiples of.
std::string Deal(const std::string& name, const std::string& rarity, const std::string& unlocks,
                 const std::string& surface = "Grass") {
  return testing::BuildingSection(name, "decoration",
                                  {"availability = KeyDeal", "rarity = " + rarity, "constructionXP = 1",
                                   "unlocks = " + unlocks, "surface = " + surface, "constructionCostKeysSilver = 10",
                                   "constructionCostKeysGold = 5"});
}

// Runs a manager on the wallet, statistics and popups of a started game, but on the fixture's own
// level, catalogue, settings and random source, so that the expected selection can be worked out
// by hand.
class KeyDealsManagerTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    // A fixed seed keeps whatever draws from the engine's shared generator the same on each run;
    // the manager under test draws from FixedRandom instead.
    engine::Random::InitState(5);
    game = &model.StartGame();
    // A level of its own without a bonus offer, so that each level is collected at once.
    xpLevel = std::make_unique<XPLevel>(StorageDictionary(), game->Properties().XPLevelsProperties(), game->Balance(),
                                        game->GameState(), game->GameStats());
    unlockManager = std::make_unique<XPLevelUnlockableFeatureManager>(*xpLevel);
  }
  // Users go before what they use: the manager refers to the unlock manager and the level, the
  // unlock manager is built on the level, and the level on parts of the game, which the model
  // releases last.
  void TearDown() override {
    manager.reset();
    unlockManager.reset();
    xpLevel.reset();
    model.Release();
  }

  void ReachLevel(std::int32_t level) {
    // Only the difference is earned, so a call for a level already reached adds nothing to the
    // wallet.
    const std::int64_t missing = xpLevel->GetXpRequiredForLevel(level) - xpLevel->CurrentXP();
    if (missing > 0) game->Balance().EarnCurrencies(Currency::XPCurrency(missing), CurrenciesEarnedReason::Unknown);
    // One award can cross several levels, so each level after the last rewarded one is collected
    // in turn, up to the current level.
    for (std::int32_t reached = xpLevel->LastRewardedLevel() + 1; reached <= xpLevel->Level(); ++reached) {
      xpLevel->EarnLevelUpReward(reached, {});
    }
  }

  // Starts a manager as a game start would: empty storage is a first start, a serialized one a
  // restart. The argument is evaluated before the old manager is dropped, so
  // Build(manager->Serialize()) is valid.
  void Build(StorageDictionary storage = {}) {
    manager.reset();
    manager = std::make_unique<KeyDealsManager>(
        storage, properties,
        KeyDealsManager::Dependencies{.BuildingPropertiesList = catalogue.list,
                                      .Balance = game->Balance(),
                                      .XPLevel = *xpLevel,
                                      .UnlockableFeatureManager = *unlockManager,
                                      .GameStats = game->GameStats(),
                                      .PopupManager = game->PopupManager(),
                                      .RoutineRunner = game->GameRoutineRunner(),
                                      .Clock = trusted,
                                      .IsSurfaceUnlocked =
                                          [](const BuildingProperties& building) {
                                            // Snow alone counts as locked ground. It keeps onSnow
                                            // out, whose unlock level of 1 would otherwise be
                                            // within reach.
                                            return building.SurfaceType() != SurfaceType::Snow;
                                          },
                                      .RandomUnusedAccessoryIndex = {}},
        &random);
  }

  // A set drops order and duplicates, so a test that cares about the number of deals has to check
  // the size of KeyDeals() as well.
  std::set<std::string> Picked() const {
    std::set<std::string> keys;
    for (const auto& deal : manager->KeyDeals()) keys.insert(deal->BuildingBaseKey());
    return keys;
  }

  Model model{trusted, clock};
  Game* game = nullptr;
  std::unique_ptr<XPLevel> xpLevel;
  std::unique_ptr<XPLevelUnlockableFeatureManager> unlockManager;
  FixedRandom random;
  // The entries sit on both sides of the limits at level 10: 12 and 14 are just inside for common
  // and rare, 13 and 15 just outside. One building has no unlock level at all.
  testing::TextCatalogue catalogue{Deal("common12", "Common", "[12,14]") + Deal("common13", "Common", "[13]") +
                                   Deal("rare14", "Rare", "[14]") + Deal("rare15", "Rare", "[15]") +
                                   Deal("anytime", "Common", "[]") + Deal("onSnow", "Common", "[1]", "Snow")};
  // Unlock at level 5, renewal for 10 gold, a period of 3600 seconds, a reach of 3 levels for
  // commons and 5 for rarer buildings, 10 deals wanted and factors from 0.8 to 1.2. Ten is more
  // than the six catalogue entries can fill.
  KeyDealsProperties properties{5, Currency::GoldCurrency(10), 3600, 3, 5, 10,
                                Range<engine::Decimal>(engine::Decimal::FromDouble(0.8), engine::Decimal::FromDouble(1.2))};
  std::unique_ptr<KeyDealsManager> manager;
};

TEST_F(KeyDealsManagerTest, OnlyBuildingsSoonWithinReachOnUnlockedGroundArePickedAtPricesInTheRange) {
  ReachLevel(10);
  // Must exist before Build: the level is already high enough, so the selection is made, and its
  // shortage logged, while the manager is being built.
  engine::testing::LogCapture log;
  Build();
  // Level 10: commons below 13, rarer buildings below 15; nothing on locked ground.
  EXPECT_EQ(Picked(), (std::set<std::string>{"common12", "rare14", "anytime"}));
  // Too few candidates is reported but not fatal: the three deals found still form the selection.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Only 3 out of 10 key deals could be created"));
  for (const auto& deal : manager->KeyDeals()) {
    const bool common = deal->BuildingProperties().BuildingRarity() == BuildingRarity::Common;
    // Fraction 0 takes the factor 0.8: 10 silver keys become 8 and 5 gold keys become 4.
    EXPECT_EQ(deal->Price(), common ? Currency::SilverKeyCurrency(8) : Currency::GoldKeyCurrency(4));
  }
  // Fraction 1 takes the factor 1.2, giving 12 and 6. The direct renewal needs no payment and
  // prices the deals afresh.
  random.fraction = 1;
  manager->RefreshKeyDeals();
  for (const auto& deal : manager->KeyDeals()) {
    const bool common = deal->BuildingProperties().BuildingRarity() == BuildingRarity::Common;
    EXPECT_EQ(deal->Price(), common ? Currency::SilverKeyCurrency(12) : Currency::GoldKeyCurrency(6));
  }
}

// Follows one manager through its life: locked, unlocked, seen, saved, renewed by the clock,
// renewed at start, and loaded from a damaged save. Each stage builds on the state the one before
// it left.
TEST_F(KeyDealsManagerTest, TheSelectionWaitsForTheUnlockThenRenewsOnTimeAndSurvivesARestart) {
  Build();
  EXPECT_TRUE(manager->KeyDeals().empty());
  EXPECT_FALSE(manager->RequiresAttention());
  ReachLevel(5);
  ASSERT_EQ(xpLevel->Level(), 5);
  ASSERT_TRUE(manager->UnlockableFeatureLevelRequirement().IsUnlocked());
  // Reaching the level fills the selection without another call. At level 5 commons must open
  // below 8 and rarer buildings below 10, which leaves only the one without an unlock level.
  ASSERT_EQ(Picked(), std::set<std::string>{"anytime"});
  EXPECT_EQ(manager->RefreshTime(), trusted.UtcNow().AddSeconds(3600));
  EXPECT_TRUE(manager->RequiresAttention());
  int attention = 0;
  manager->AttentionRequiredChangedEvent.Add([&] { ++attention; });
  manager->KeyDeals()[0]->OnViewed();
  // The second viewing changes nothing, so the event is expected once, not twice.
  manager->KeyDeals()[0]->OnViewed();
  EXPECT_FALSE(manager->RequiresAttention());
  EXPECT_EQ(attention, 1);

  // Saved and read back before its time: the same deal, still seen.
  const Currency price = manager->KeyDeals()[0]->Price();
  const engine::DateTime refreshTime = manager->RefreshTime();
  Build(manager->Serialize());
  ASSERT_EQ(Picked(), std::set<std::string>{"anytime"});
  EXPECT_EQ(manager->KeyDeals()[0]->Price(), price);
  EXPECT_FALSE(manager->RequiresAttention());
  EXPECT_EQ(manager->RefreshTime(), refreshTime);

  // On time the routine renews it, unseen again.
  trustedClock.Play(3590);
  EXPECT_FALSE(manager->RequiresAttention());
  // 3590 and 11 seconds make 3601, just past the period of 3600.
  trustedClock.Play(11);
  EXPECT_TRUE(manager->RequiresAttention());
  // The new period counts from the renewal, not from the time it was due, which would give a
  // result one second earlier.
  EXPECT_EQ(manager->RefreshTime(), trusted.UtcNow().AddSeconds(3600));

  // A time that passed while the game was closed renews at the next start.
  manager->KeyDeals()[0]->OnViewed();
  StorageDictionary saved = manager->Serialize();
  // Dropped before the clock moves, so its routine cannot renew the deals during the 4000 seconds
  // that stand for a closed game.
  manager.reset();
  trustedClock.Play(4000);
  Build(saved);
  EXPECT_TRUE(manager->RequiresAttention());
  EXPECT_GT(manager->RefreshTime(), trusted.UtcNow());

  // A deal whose building left the catalogue, or that names none, stays in the selection and in the
  // save until the next renewal; it cannot be opened and asks for no attention.
  StorageDictionary broken;
  StorageDictionary gone;
  gone.Set(KeyDeal::BuildingBaseKeyKey, std::string_view("gone"));
  // Unseen on purpose: with the known deal marked seen below, the missing attention shows that a
  // deal without a building is left out of the badge.
  gone.Set(KeyDeal::ViewedKey, false);
  StorageDictionary nameless;
  StorageDictionary known = saved.GetList<StorageDictionary>(KeyDealsManager::KeyDealsKey)[0];
  known.Set(KeyDeal::ViewedKey, true);
  broken.SetCollection(KeyDealsManager::KeyDealsKey, std::vector<StorageDictionary>{gone, nameless, known});
  // Still 100 seconds ahead, so the saved list is loaded as it stands instead of being renewed at
  // start.
  broken.SetDateTime(KeyDealsManager::RefreshTimeKey, trusted.UtcNow().AddSeconds(100));
  Build(broken);
  EXPECT_EQ(Picked(), (std::set<std::string>{"anytime", "gone", std::string(KeyDeal::UnknownBuildingBaseKey)}));
  ASSERT_EQ(manager->KeyDeals().size(), 3u);
  EXPECT_FALSE(manager->KeyDeals()[0]->HasBuilding());
  EXPECT_TRUE(manager->KeyDeals()[2]->HasBuilding());
  EXPECT_FALSE(manager->RequiresAttention());
  manager->ShowKeyDeal(manager->KeyDeals()[0]);
  EXPECT_FALSE(game->PopupManager().IsPopupRequested<KeyDealBuildingPopupRequest>());
  // Saving keeps all three entries in their order; the nameless one now carries the placeholder
  // key it was loaded under.
  const auto resaved = manager->Serialize().GetList<StorageDictionary>(KeyDealsManager::KeyDealsKey);
  ASSERT_EQ(resaved.size(), 3u);
  EXPECT_EQ(resaved[0].Get<std::string>(KeyDeal::BuildingBaseKeyKey, ""), "gone");
  EXPECT_EQ(resaved[1].Get<std::string>(KeyDeal::BuildingBaseKeyKey, ""), KeyDeal::UnknownBuildingBaseKey);
}

TEST_F(KeyDealsManagerTest, APaidRenewalRenewsAFullPeriodOnlyWhenTheWalletPays) {
  ReachLevel(10);
  Build();
  // With every deal seen, attention becomes the sign that a new selection was made.
  for (const auto& deal : manager->KeyDeals()) deal->OnViewed();
  Balance& wallet = game->Balance();
  wallet.SpendCurrencies(wallet.GetCurrency(CurrencyType::Gold), CurrenciesSpentReason::Unknown);
  const engine::DateTime refreshTime = manager->RefreshTime();
  // Moves now away from the first start, so the old renewal time and a full new period differ by
  // 100 seconds and cannot be mistaken for each other.
  trustedClock.Play(100);
  manager->BuyKeyDealsRefresh();
  EXPECT_FALSE(manager->RequiresAttention());
  EXPECT_EQ(manager->RefreshTime(), refreshTime);

  // Exactly the renewal cost, so a balance of 0 afterwards shows that the full price was taken
  // once.
  wallet.EarnCurrencies(Currency::GoldCurrency(10), CurrenciesEarnedReason::Unknown);
  manager->BuyKeyDealsRefresh();
  EXPECT_EQ(wallet.GetValue(CurrencyType::Gold), 0);
  EXPECT_TRUE(manager->RequiresAttention());
  EXPECT_EQ(manager->RefreshTime(), trusted.UtcNow().AddSeconds(3600));

  manager->ShowKeysDeals();
  EXPECT_TRUE(game->PopupManager().IsPopupRequested<KeyDealsPopupRequest>());
}

}  // namespace
}  // namespace isle
