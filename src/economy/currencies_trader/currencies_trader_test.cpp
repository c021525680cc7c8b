// The currencies trader: its prices for a few wallets, the two-digit rounding, the level scaling,
// and its life on a stepped loop: locked by level and land, an offer at each refresh time, buying,
// viewing, and what it saves.
#include "src/economy/currencies_trader/currencies_trader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/economy/currencies_trader/currencies_trader_properties.h"
#include "src/economy/testing/level_world.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/popups/character_with_message_popup/character_with_message_popup_request.h"
#include "src/popups/currencies_trader_popup/currencies_trader_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

// Cash buys gold at 100 to 1, gold buys silver keys at 10 to 1.
constexpr const char* kTrader = R"(
currenciesTrader.unlockLevel = 2
currenciesTrader.currencyHierarchy = [Cash,Gold,SilverKey]
currenciesTrader.missingCurrencyAmountMultiplier = 0.5
currenciesTrader.excessCurrencyAmountMultiplier = 0.25
currenciesTrader.fromCurrencyOwnedAmountMultiplier = 0.8
currenciesTrader.offerDurationSeconds = 600
currenciesTrader.refreshIntervalSecondsMin = 30.9
currenciesTrader.refreshIntervalSecondsMax = 31.2
currenciesTrader.splitFromCurrenciesIterations = 2
currenciesTrader.Cash.type = currenciesTraderCurrency
currenciesTrader.Cash.conversionMultiplier = 0.01
currenciesTrader.Cash.excessCurrencyThreshold = 1000
currenciesTrader.Cash.excessCurrencyMinimumAmount = 500
currenciesTrader.Cash.minimumOfferAmount = 100
currenciesTrader.Cash.maximumOfferAmount = 5000
currenciesTrader.Gold.type = currenciesTraderCurrency
currenciesTrader.Gold.conversionMultiplier = 0.1
currenciesTrader.Gold.missingCurrencyThreshold = 20
currenciesTrader.Gold.missingCurrencyMinimumAmount = 5
currenciesTrader.Gold.excessCurrencyThreshold = 100
currenciesTrader.Gold.excessCurrencyMinimumAmount = 10
currenciesTrader.SilverKey.type = currenciesTraderCurrency
currenciesTrader.SilverKey.missingCurrencyThreshold = 3
)";

// A key that appears twice takes its later value, so a test changes one setting of kTrader by
// appending a line: an added offerDurationSeconds = -5 replaces the 600 above it.
std::unique_ptr<PropertyDictionary> Parse(const std::string& text) {
  return PropertiesFileParser::ParsePropertyFileFormat(text, nullptr);
}

// Amounts from 10 to 99 go to whole tens, longer ones keep two digits, and those below 10 go to
// whole numbers. A half goes to the even neighbour: 45 lies between 40 and 50 and gives 40, 55
// gives 60, 15 gives 20 and 2.5 gives 2. The sign is kept, so -45 gives -40.
TEST(CurrenciesTraderRoundingTest, KeepsTwoSignificantDigitsWithHalvesToEven) {
  const struct {
    const char* amount;
    std::int64_t rounded;
  } cases[] = {{"7", 7},       {"45", 40},        {"55", 60},          {"99", 100},          {"150", 150},
               {"1234", 1200}, {"12345", 12000},  {"1234567", 1200000}, {"0.4", 0},          {"2.5", 2},
               {"15", 20},     {"-45", -40},      {"999999", 1000000},  {"1e2", 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    // Amounts are parsed from text so that a case such as 0.4 or 2.5 is an exact decimal and a
    // half really is a half.
    EXPECT_EQ(CurrenciesTrader::RoundCurrencyAmount(engine::Decimal::Parse(c.amount)), c.rounded);
  }
}

TEST(CurrenciesTraderPropertiesTest, AmountsGrowWithTheLevelUpToTheirLastLevel) {
  // The scale factor is appended here because kTrader leaves it out, which keeps the prices in the
  // other tests independent of the level.
  auto root = Parse(std::string(kTrader) + "currenciesTrader.Cash.scaleFactor = 0.1\n"
                                          "currenciesTrader.Cash.maxScaleFactorLevel = 5\n");
  CurrenciesTraderProperties properties(*root);
  // 1000 x e^0.3 = 1349.9 and 1000 x e^0.5 = 1648.7, each kept to two digits; level 20 counts as 5.
  EXPECT_EQ(properties.GetExcessCurrencyThreshold("Cash", 0), engine::Decimal(1000));
  EXPECT_EQ(properties.GetExcessCurrencyThreshold("Cash", 3), engine::Decimal(1300));
  EXPECT_EQ(properties.GetExcessCurrencyThreshold("Cash", 5), engine::Decimal(1600));
  EXPECT_EQ(properties.GetExcessCurrencyThreshold("Cash", 20), engine::Decimal(1600));
  // The way back divides by the same capped factor: 1600 / e^0.5 = 970.4, kept as 970. Both
  // directions round, so scaling 1000 up and back down does not return 1000.
  EXPECT_EQ(properties.InverseScale("Cash", engine::Decimal(1600), 20), engine::Decimal(970));
  // Gold has no scale factor: only the rounding applies.
  EXPECT_EQ(properties.GetMissingCurrencyThreshold("Gold", 20), engine::Decimal(20));
  // A currency the data does not describe.
  EXPECT_EQ(properties.GetExcessCurrencyThreshold("Token", 3), engine::Decimal(0));
  // An undescribed currency converts one to one, while its thresholds and its inverse scale read
  // as zero.
  EXPECT_EQ(properties.GetConversionMultiplier("Token"), engine::Decimal(1));
  EXPECT_EQ(properties.InverseScale("Token", engine::Decimal(500), 3), engine::Decimal(0));
  EXPECT_EQ(properties.GetNextCurrencyInHierarchy("SilverKey"), "Invalid");
  // A currency outside the chain acts as if it stood just before the first one: the next currency
  // is Cash, and there is none before it. Both ends of the chain answer with the text Invalid
  // instead of throwing.
  EXPECT_EQ(properties.GetNextCurrencyInHierarchy("Token"), "Cash");
  EXPECT_EQ(properties.GetPreviousCurrencyInHierarchy("Cash"), "Invalid");
  EXPECT_EQ(properties.GetPreviousCurrencyInHierarchy("Token"), "Invalid");
}

TEST(CurrenciesTraderPropertiesTest, ACurrencyDescribedTwiceOrANegativeDurationIsRefused) {
  auto twice = Parse(std::string(kTrader) + "currenciesTrader.Cash2.type = currenciesTraderCurrency\n");
  EXPECT_NO_THROW(CurrenciesTraderProperties{*twice});  // base keys differ: Cash2 is another currency
  auto negative = Parse(std::string(kTrader) + "currenciesTrader.offerDurationSeconds = -5\n");
  EXPECT_THROW(CurrenciesTraderProperties{*negative}, PropertiesException);
  // Without the hierarchy, the multipliers and the times the properties cannot be built, so
  // incomplete data fails at construction and not at the first offer.
  auto missing = Parse("currenciesTrader.unlockLevel = 2\n");
  EXPECT_THROW(CurrenciesTraderProperties{*missing}, PropertiesException);
}

// A trader over a small level table on the fake trusted clock's stepped loop.
class CurrenciesTraderTest : public ::testing::Test {
 protected:
  // The recorded calls are static and outlive a fixture. Without clearing them, the tests that
  // count log events would also count those of earlier tests.
  CurrenciesTraderTest() { RecordedAnalytics::Clear(); }

  // The random source is replaced by one that notes the range asked for and returns its lower end,
  // so the first candidate is picked and the shortest wait is drawn. It captures the fixture, so a
  // trader must not outlive it; the tests hold theirs in locals, which go first.
  std::unique_ptr<CurrenciesTrader> Make(StorageDictionary storage = StorageDictionary()) {
    return std::make_unique<CurrenciesTrader>(std::move(storage), properties, world.popups, world.balance, *xpLevel,
                                              world.runner, enabled, trusted, [this](int min, int max) {
                                                draws.push_back({min, max});
                                                return min;
                                              });
  }
  void Earn(CurrencyType type, std::int64_t amount) {
    world.balance.EarnCurrencies(Currency(type, amount), CurrenciesEarnedReason::Unknown);
  }
  // The XP comes first, then the claim of level 2's reward: 110 XP is enough for that level in the
  // test world's table. Level 2 is also the trader's unlockLevel.
  void ReachLevel2() {
    Earn(CurrencyType::XP, 110);
    xpLevel->EarnLevelUpReward(2, {});
  }
  // Sets the balances to exact amounts by earning or spending the difference, so one wallet can
  // follow another in the same world. Going from 5000 cash to 0 spends 5000; an amount already
  // right causes no transaction.
  void Wallet(std::int64_t cash, std::int64_t gold, std::int64_t keys) {
    const std::pair<CurrencyType, std::int64_t> wanted[] = {
        {CurrencyType::Cash, cash}, {CurrencyType::Gold, gold}, {CurrencyType::SilverKey, keys}};
    for (const auto& [type, amount] : wanted) {
      const std::int64_t held = world.balance.GetValue(type);
      if (amount > held) Earn(type, amount - held);
      if (amount < held) world.balance.SpendCurrencies(Currency(type, held - amount), CurrenciesSpentReason::Unknown);
    }
  }
  // The request of the last popup the trader showed.
  template <class T>
  std::shared_ptr<T> LastPopup() const {
    // Null means either an empty queue or a last popup of another type, since the cast below fails
    // softly. Callers assert on the result before they read it.
    if (world.popups.QueuedSequences().empty()) return nullptr;
    return std::dynamic_pointer_cast<T>(world.popups.QueuedSequences().back().front());
  }
  // Splits the time into equal frames, because the trader looks at its times once a frame:
  // Play(120, 12) is twelve steps of ten seconds, Play(0.1) a single short one.
  void Play(double seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) trustedClock.Play(seconds / frames);
  }

  // Members are built in this order and destroyed in reverse, and several need an earlier one: the
  // clock before the reference to its time, the world before its levels, and the parsed root
  // before the properties read from it.
  testing::FakeTrustedClock trustedClock;
  AntiCheatDateTime& trusted = trustedClock.Started();
  testing::LevelWorld world;
  std::unique_ptr<XPLevel> xpLevel = world.MakeXPLevel();
  std::unique_ptr<PropertyDictionary> root = Parse(kTrader);
  CurrenciesTraderProperties properties{*root};
  PersistentProperty<bool> enabled{true};
  std::vector<std::pair<int, int>> draws;
};

// One expected offer, price first. Both sides are compared as text, so the order of the currencies
// within a price counts too.
struct Candidate {
  Currencies from;
  Currencies to;
};

// The first wallet traced: 4000 cash above the threshold, a quarter asked, is 1000 cash for 10
// gold. Gold is 20 short, half of that is 10, which costs the same 1000 cash. Keys are 3 short,
// half is 1.5, worth 15 gold, which rounds to 20 and buys 2 keys; the split offer asks 7 of those
// 15 gold plus the minimum of 100 cash. In the balanced wallet cash sits exactly on its threshold,
// which is not yet excess.
TEST_F(CurrenciesTraderTest, OffersForFixedWallets) {
  auto trader = Make();
  using C = Currency;
  const struct {
    const char* wallet;
    std::int64_t cash, gold, keys;
    std::vector<Candidate> offers;
  } cases[] = {
      // Cash beyond 1000 is excess (a quarter of it asked), gold and keys are missing.
      {"rich in cash",
       5000,
       0,
       0,
       {{{C("Cash", 1000)}, {C("Gold", 10)}},
        {{C("Cash", 1000)}, {C("Gold", 10)}},
        {{C("Gold", 20)}, {C("SilverKey", 2)}},
        {{C("Gold", 7), C("Cash", 100)}, {C("SilverKey", 2)}}}},
      // With nothing owned the cash price is held at its minimum.
      {"empty",
       0,
       0,
       0,
       {{{C("Cash", 100)}, {C("Gold", 1)}},
        {{C("Gold", 20)}, {C("SilverKey", 2)}},
        {{C("Gold", 7), C("Cash", 100)}, {C("SilverKey", 2)}}}},
      // Gold beyond 100 is excess: 25 rounds to 20, its half 12 to 10.
      {"rich in gold",
       0,
       200,
       0,
       {{{C("Gold", 20)}, {C("SilverKey", 2)}},
        {{C("Gold", 10), C("Cash", 100)}, {C("SilverKey", 2)}},
        {{C("Gold", 20)}, {C("SilverKey", 2)}},
        {{C("Gold", 7), C("Cash", 100)}, {C("SilverKey", 2)}}}},
      {"balanced", 1000, 25, 5, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wallet);
    // The trader is shared by the cases and reads the wallet at each collection, so changing the
    // balances is enough to change its offers.
    Wallet(c.cash, c.gold, c.keys);
    const std::vector<CurrenciesTraderOfferCurrencies> offers = trader->CollectAvailableOffers(1);
    // The sizes must match before the loop runs, as it indexes the expected offers by the position
    // of the actual ones.
    ASSERT_EQ(offers.size(), c.offers.size());
    for (std::size_t i = 0; i < offers.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(offers[i].FromCurrencies.ToString(), c.offers[i].from.ToString());
      EXPECT_EQ(offers[i].ToCurrencies.ToString(), c.offers[i].to.ToString());
    }
  }
}

TEST_F(CurrenciesTraderTest, PricingEdges) {
  auto trader = Make();
  // A share smaller than the split turns into the lower bound of 1; an undescribed currency is
  // never clamped and converts to 1 since its inverse scale is 0.
  const std::vector<CurrenciesTraderOfferCurrencies> split = trader->GenerateOffers("Gold", 1, 1);
  // Index 0 is the price in gold alone and index 1 the one that moves a part of it to cash.
  ASSERT_EQ(split.size(), 2u);
  EXPECT_EQ(split[1].FromCurrencies.ToString(), (Currencies{Currency("Gold", 1), Currency("Cash", 100)}.ToString()));
  // Only the rounding touches this price, 4567 to 4600: the currency has no minimum or maximum to
  // hold it to.
  EXPECT_EQ(trader->CalculateOffer(Currencies{Currency("Token", 4567)}, "Gold", 1).FromCurrencies.GetValue("Token"), 4600);
  EXPECT_EQ(trader->ConvertFromCurrencyAmountToToCurrencyAmount("Token", engine::Decimal(4600), "Gold", 1),
            engine::Decimal(1));
  // A price in the first currency has no split offers.
  EXPECT_EQ(trader->GenerateOffers("Cash", 5000, 1).size(), 1u);

  // A one-currency chain yields no prices at all.
  auto single = Parse(std::string(kTrader) + "currenciesTrader.currencyHierarchy = [Cash]\n");
  // Declared before the trader that is built over it, so that it is destroyed after it.
  CurrenciesTraderProperties alone(*single);
  CurrenciesTrader lonely(StorageDictionary(), alone, world.popups, world.balance, *xpLevel, world.runner, enabled,
                          trusted);
  // 100000 cash is far beyond the threshold of 1000, so the empty result comes from the missing
  // next currency and not from a poor wallet.
  Wallet(100000, 0, 0);
  EXPECT_TRUE(lonely.CollectAvailableOffers(1).empty());
  lonely.Release();
}

TEST_F(CurrenciesTraderTest, LockedByLevelThenByLandAndShowsWhatUnlocksIt) {
  // The texts are static state shared between tests; the reset gives the comparisons below a known
  // start.
  Localization::ResetForTests();
  auto trader = Make();
  EXPECT_EQ(trader->UnlockState(), CurrenciesTrader::UnlockStateType::LevelLocked);
  // The same call that shows an offer explains the lock while there is one, so what it queues
  // depends on the unlock state.
  trader->ShowOffer();
  auto message = LastPopup<CharacterWithMessagePopupRequest>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->CharacterType(), CharacterType::CurrencyTrader);
  EXPECT_TRUE(message->MirrorCharacter());
  EXPECT_FALSE(message->ButtonText().has_value());
  // The digit is the unlockLevel of the data; searching for it leaves the wording of the text free
  // to change.
  EXPECT_NE(Localization::Translate(message->BodyText()).find('2'), std::string::npos);

  std::vector<CurrenciesTrader::UnlockStateType> states;
  // Added after the first state is known, so the list holds later changes alone.
  trader->UnlockStateChangedEvent.Add([&](CurrenciesTrader::UnlockStateType state) { states.push_back(state); });
  // The new state is there without a frame being played: while the feature is on, the trader
  // follows the level by event.
  ReachLevel2();
  EXPECT_EQ(trader->UnlockState(), CurrenciesTrader::UnlockStateType::ExpansionLocked);
  trader->ShowOffer();
  message = LastPopup<CharacterWithMessagePopupRequest>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(Localization::Translate(message->BodyText()),
            Localization::Translate(Localization::Key("purchase_expansion_to_unlock_building")));
  // Without the land, no offer is ever made.
  Play(120, 12);
  // Two minutes is four times the wait between offers, so the lock is what holds the offer back
  // and not the refresh time.
  EXPECT_EQ(trader->CurrentOffer(), nullptr);

  trader->SetExpansionUnlocked();
  EXPECT_EQ(trader->UnlockState(), CurrenciesTrader::UnlockStateType::Unlocked);
  EXPECT_EQ(states, (std::vector<CurrenciesTrader::UnlockStateType>{CurrenciesTrader::UnlockStateType::ExpansionLocked,
                                                                    CurrenciesTrader::UnlockStateType::Unlocked}));
}

TEST_F(CurrenciesTraderTest, ALevelUpWhileTheFeatureWasNeverOnChangesNothingUntilTheNextCheck) {
  enabled.Value = false;
  auto trader = Make();
  ReachLevel2();
  // The unlock state is stored and not worked out on reading. With the feature off nobody told the
  // trader to look again, so it still says LevelLocked although level 2 is reached.
  EXPECT_EQ(trader->UnlockState(), CurrenciesTrader::UnlockStateType::LevelLocked);
  // Reporting the land checks the level as well, so the state goes from LevelLocked straight to
  // Unlocked without passing through ExpansionLocked.
  trader->SetExpansionUnlocked();
  EXPECT_EQ(trader->UnlockState(), CurrenciesTrader::UnlockStateType::Unlocked);
  // Once seen enabled, it stays so whatever the flag says.
  trader->SetIsCurrenciesTraderEnabled(true);
  // The flag itself is still false here; what is saved is the trader's own memory of having been
  // on. The second argument is the value for an absent key, so a missing one fails the test.
  EXPECT_TRUE(trader->Serialize().Get<bool>(CurrenciesTrader::WasCurrenciesTraderEnabledKey, false));
}

TEST_F(CurrenciesTraderTest, AnOfferAppearsAtItsRefreshTimeAndBuyingItStartsTheWaitAgain) {
  ReachLevel2();
  // The wallet is the first case of OffersForFixedWallets. With the lowest draw its first
  // candidate is taken: 1000 cash for 10 gold.
  Wallet(5000, 0, 0);
  auto trader = Make();
  std::vector<std::shared_ptr<CurrenciesTraderOffer>> changes;
  trader->CurrentOfferChangedEvent.Add([&](const std::shared_ptr<CurrenciesTraderOffer>& offer) { changes.push_back(offer); });
  trader->SetExpansionUnlocked();
  // The first refresh time is the moment of the first start: the next frame makes the offer.
  Play(0.1);
  // The test keeps its own share of the offer, since the trader drops it on purchase and the
  // checks below still read it.
  const std::shared_ptr<CurrenciesTraderOffer> offer = trader->CurrentOffer();
  ASSERT_NE(offer, nullptr);
  ASSERT_EQ(draws.size(), 1u);
  // The upper end of a draw is excluded: 0 to 4 covers the indexes 0 to 3.
  EXPECT_EQ(draws[0], (std::pair<int, int>{0, 4}));  // picks among the four candidates
  EXPECT_EQ(offer->FromCurrencies().ToString(), Currencies{Currency("Cash", 1000)}.ToString());
  EXPECT_EQ(offer->ToCurrencies().ToString(), Currencies{Currency("Gold", 10)}.ToString());
  // The offer was made within the 0.1 seconds just played, so its end lies at most 600 seconds
  // ahead and well over 599.
  EXPECT_GT(offer->EndTime(), trusted.UtcNow().AddSeconds(599));
  EXPECT_LE(offer->EndTime(), trusted.UtcNow().AddSeconds(600));
  EXPECT_TRUE(offer->CouldAffordOfferImmediately());
  EXPECT_TRUE(trader->RequiresAttention());
  EXPECT_TRUE(trader->CanAffordOffer());

  trader->ShowOffer();
  auto request = LastPopup<CurrenciesTraderPopupRequest>();
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->CurrentOffer(), offer);
  EXPECT_TRUE(request->IsValid());

  // Time stands still between calls to Play, so the moment read here equals the one the purchase
  // stores.
  const engine::DateTime bought = trusted.UtcNow();
  offer->Purchase(nullptr);
  EXPECT_TRUE(offer->HasPurchasedOffer());
  // A popup still waiting in the queue loses its validity once its offer is bought.
  EXPECT_FALSE(request->IsValid());
  EXPECT_EQ(world.balance.GetValue(CurrencyType::Cash), 4000);
  EXPECT_EQ(world.balance.GetValue(CurrencyType::Gold), 10);
  EXPECT_EQ(trader->CurrentOffer(), nullptr);
  EXPECT_FALSE(trader->RequiresAttention());
  // 30.9 to 31.2 seconds is always 30 whole seconds, drawn from the moment of purchase.
  EXPECT_EQ(trader->PreviousOfferEndTime(), bought);
  EXPECT_EQ(trader->RefreshTime(), bought.AddSeconds(30));
  ASSERT_EQ(draws.size(), 2u);
  // The bounds 30.9 and 31.2 are cut to 30 and 31 before the draw, and with 31 excluded just 30 is
  // left.
  EXPECT_EQ(draws[1], (std::pair<int, int>{30, 31}));
  offer->Purchase(nullptr);     // a bought offer cannot be bought twice
  EXPECT_EQ(world.balance.GetValue(CurrencyType::Gold), 10);
  // One call proves two things: the refused second purchase logs nothing, and ShowOffer by itself
  // does not count as viewing, which would be logged as well.
  ASSERT_EQ(RecordedAnalytics::Calls("Analytics.LogEvent").size(), 1u);
  EXPECT_EQ(RecordedAnalytics::Calls("Analytics.LogEvent")[0].Arguments,
            (std::vector<std::string>{"trader_accepted_offer", "trader_afford_immediately=true",
                                      "trader_offer={[Cash, 1000]} -> {[Gold, 10]}", "True", "True"}));

  // Half a second short of the 30 second wait; the next second carries the clock across it. The
  // 4000 cash left is still beyond the threshold, so there is something to offer again.
  Play(29.5, 30);
  EXPECT_EQ(trader->CurrentOffer(), nullptr);
  Play(1, 2);
  ASSERT_NE(trader->CurrentOffer(), nullptr);
  EXPECT_EQ(changes.size(), 3u);  // made, cleared, made again

  // An offer nobody buys is cleared once it has expired, and the wait starts from then.
  Play(602, 60);
  // The 602 seconds end just after the offer's 600 but well within the following wait of 30, so
  // the offer is gone and no new one has replaced it yet.
  EXPECT_EQ(trader->CurrentOffer(), nullptr);
  EXPECT_GT(trader->RefreshTime(), trusted.UtcNow());
}

TEST_F(CurrenciesTraderTest, WithoutCandidatesItRetriesEveryFrameUntilTheWalletAllowsAnOffer) {
  ReachLevel2();
  Wallet(1000, 25, 5);
  auto trader = Make();
  trader->SetExpansionUnlocked();
  // Ten frames pass with the refresh time already due and nothing to offer.
  Play(5, 10);
  EXPECT_EQ(trader->CurrentOffer(), nullptr);
  // Spending the keys makes them missing; the very next frame offers them.
  world.balance.SpendCurrencies(Currency(CurrencyType::SilverKey, 5), CurrenciesSpentReason::Unknown);
  // A fiftieth of a second is enough because a try without candidates starts no new wait;
  // otherwise the offer would be 30 seconds away.
  Play(0.02);
  ASSERT_NE(trader->CurrentOffer(), nullptr);
  // Three keys are missing, half of that is 1.5, and the half goes to the even 2.
  EXPECT_EQ(trader->CurrentOffer()->ToCurrencies().GetValue(CurrencyType::SilverKey), 2);
}

TEST_F(CurrenciesTraderTest, ARefusedPurchaseLeavesTheOfferAsItWas) {
  ReachLevel2();
  // An empty wallet still gets an offer, 100 cash for 1 gold, as prices are held at their minimum
  // whether or not the player can pay.
  Wallet(0, 0, 0);
  auto trader = Make();
  trader->SetExpansionUnlocked();
  Play(0.1);
  const std::shared_ptr<CurrenciesTraderOffer> offer = trader->CurrentOffer();
  ASSERT_NE(offer, nullptr);
  EXPECT_FALSE(offer->CouldAffordOfferImmediately());
  EXPECT_FALSE(trader->CanAffordOffer());
  offer->Purchase(nullptr);  // the not-enough popup is closed without buying
  EXPECT_FALSE(offer->HasPurchasedOffer());
  // Not just an equal offer but the same object: a refusal neither clears it nor starts the wait.
  EXPECT_EQ(trader->CurrentOffer(), offer);
}

TEST_F(CurrenciesTraderTest, ViewingTwiceLogsTwiceButTellsOnce) {
  ReachLevel2();
  Wallet(5000, 0, 0);
  auto trader = Make();
  trader->SetExpansionUnlocked();
  Play(0.1);
  ASSERT_NE(trader->CurrentOffer(), nullptr);
  int viewed = 0;
  std::vector<bool> attention;
  trader->CurrentOffer()->OfferViewedEvent.Add([&] { ++viewed; });
  trader->AttentionRequiredChangedEvent.Add([&](bool value) { attention.push_back(value); });
  trader->CurrentOffer()->SetOfferViewed();
  trader->CurrentOffer()->SetOfferViewed();
  // The change from unseen to seen is told once, while the analytics count each viewing. Code that
  // reacts to the event can therefore rely on a single call per offer.
  EXPECT_EQ(viewed, 1);
  EXPECT_EQ(attention, std::vector<bool>{false});
  EXPECT_FALSE(trader->RequiresAttention());
  const auto calls = RecordedAnalytics::Calls("Analytics.LogEvent");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].Arguments[0], "trader_offer_viewed");
}

TEST_F(CurrenciesTraderTest, SavesItsKeysAndAStoredOfferComesBackAsItWas) {
  ReachLevel2();
  Wallet(5000, 0, 0);
  auto trader = Make();
  trader->SetExpansionUnlocked();
  Play(0.1);
  ASSERT_NE(trader->CurrentOffer(), nullptr);
  // Viewed and visited are set so that the saved values differ from those of a fresh trader; a
  // restore that lost them would be noticed below.
  trader->CurrentOffer()->SetOfferViewed();
  trader->SetHasVisitedTrader();
  // Copied now, because the first trader is released before the comparison.
  const engine::DateTime endTime = trader->CurrentOffer()->EndTime();
  const engine::DateTime refreshTime = trader->RefreshTime();

  const StorageDictionary saved = trader->Serialize();
  std::vector<std::string> keys;
  for (const auto& entry : saved.InternalDictionary()) keys.emplace_back(entry.first);
  // Sorted because the test is about which keys are saved and not about their order in the
  // dictionary.
  std::sort(keys.begin(), keys.end());
  // These names are the saved format. Storage finds values by their exact spelling, so renaming a
  // key here or in the offer below cuts players off from what they saved.
  EXPECT_EQ(keys, (std::vector<std::string>{"CurrentOffer", "HasVisitedTrader", "PreviousOfferEndTime", "RefreshTime",
                                            "WasCurrenciesTraderEnabled"}));
  std::optional<StorageDictionary> offer = saved.TryGetStorageDict("CurrentOffer");
  ASSERT_TRUE(offer.has_value());
  std::vector<std::string> offerKeys;
  for (const auto& entry : offer->InternalDictionary()) offerKeys.emplace_back(entry.first);
  std::sort(offerKeys.begin(), offerKeys.end());
  EXPECT_EQ(offerKeys, (std::vector<std::string>{"CouldAffordOfferImmedietly", "DidViewOffer", "EndTime",
                                                 "FromCurrency", "HasPurchasedOffer", "ToCurrency"}));
  // The first trader stops before a second one is built over the same wallet, levels and runner.
  trader->Release();

  auto restored = Make(saved);
  ASSERT_NE(restored->CurrentOffer(), nullptr);
  EXPECT_EQ(restored->CurrentOffer()->EndTime(), endTime);
  EXPECT_TRUE(restored->CurrentOffer()->DidViewOffer());
  EXPECT_FALSE(restored->CurrentOffer()->HasPurchasedOffer());
  // Follows from the restored viewed flag: an offer seen before saving does not ask for attention
  // again.
  EXPECT_FALSE(restored->RequiresAttention());
  EXPECT_TRUE(restored->HasVisitedTrader());
  EXPECT_EQ(restored->RefreshTime(), refreshTime);
  // Shown from the start, but the land is not reported yet in this run.
  EXPECT_EQ(restored->UnlockState(), CurrenciesTrader::UnlockStateType::ExpansionLocked);

  // Without an offer the key goes.
  restored->CurrentOffer()->Purchase(nullptr);
  EXPECT_FALSE(restored->Serialize().Contains("CurrentOffer"));
}

}  // namespace
}  // namespace isle
