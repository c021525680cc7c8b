/*
 * Checks the offering order, the currency matching, the registry and the loading of the balance
 * data behind the order. The manager tests share a fixture with a player at level 2 and fake
 * features whose type, unlock level and currencies come from table rows. Register builds them and
 * hands them to a manager made in the test, and Types reduces the resulting lists to types for
 * comparison. The properties tests need no player: they parse small texts, or the shipped file,
 * and look records up.
 */
#include "src/quests/gameplay_features/gameplay_features_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/economy/testing/level_world.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using T = GameplayFeatureType;

// Derives from the plain interface, so the comparer's dynamic_cast finds no level requirement and
// the feature ranks as unlocked.
class FakeFeature : public IGameplayFeature {
 public:
  FakeFeature(T type, std::vector<CurrencyType> currencies) : _type(type), _currencies(std::move(currencies)) {}
  isle::GameplayFeatureType GameplayFeatureType() const override { return _type; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return _currencies; }
  void OnCallToAction() override {}

 private:
  T _type;
  std::vector<CurrencyType> _currencies;
};

// Carries a real XPLevelRequirement on the level it is given, so locked or unlocked follows from
// the experience earned there rather than from a flag.
class FakeLevelFeature : public IGameplayFeatureWithLevelRequirement {
 public:
  FakeLevelFeature(T type, std::vector<CurrencyType> currencies, XPLevel& level, std::int32_t unlockLevel)
      : _type(type), _currencies(std::move(currencies)), _requirement(level, unlockLevel) {}
  isle::GameplayFeatureType GameplayFeatureType() const override { return _type; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return _currencies; }
  void OnCallToAction() override {}
  const XPLevelRequirement& LevelRequirement() const override { return _requirement; }

 private:
  T _type;
  std::vector<CurrencyType> _currencies;
  XPLevelRequirement _requirement;
};

// A feature of a test: its type, its unlock level (none: no requirement) and what it pays.
struct FeatureRow {
  T type;
  std::optional<std::int32_t> unlockLevel;
  // A row that leaves this out pays Cash; a row that writes {} pays nothing at all.
  std::vector<CurrencyType> currencies = {CurrencyType::Cash};
};

// With 110 experience, unlock levels 0 to 2 are open while 3 and 4 are locked, which the rows in
// the tests rely on.
class GameplayFeaturesManagerTest : public ::testing::Test, protected testing::LevelWorld {
 protected:
  // The player stands at level 2 (levels 0 to 4 need 0, 10, 110, 310 and 610 experience).
  GameplayFeaturesManagerTest() { balance.EarnCurrencies(Currency::XPCurrency(110), CurrenciesEarnedReason::Unknown); }

  // Registers the features in the order given.
  void Register(GameplayFeaturesManager& manager, const std::vector<FeatureRow>& rows) {
    for (const FeatureRow& row : rows) {
      if (row.unlockLevel) {
        features.push_back(std::make_unique<FakeLevelFeature>(row.type, row.currencies, *xpLevel, *row.unlockLevel));
      } else {
        features.push_back(std::make_unique<FakeFeature>(row.type, row.currencies));
      }
      // The vector owns the features and the manager gets only their addresses. Growing the vector
      // moves the owning pointers, not the features, so addresses registered earlier stay valid.
      manager.RegisterFeature(*features.back());
    }
  }

  static std::vector<T> Types(const std::vector<IGameplayFeature*>& list) {
    std::vector<T> types;
    for (const IGameplayFeature* feature : list) types.push_back(feature->GameplayFeatureType());
    return types;
  }

  // Built before the constructor body pays in the 110 experience, and declared before the features
  // so that it is destroyed after the requirements built on it.
  std::unique_ptr<XPLevel> xpLevel = MakeXPLevel();
  std::vector<std::unique_ptr<IGameplayFeature>> features;
};

// Types left out of the pairs get no record, which the missing-record test uses; naming a type
// twice would throw.
GameplayFeaturesProperties SortOrders(const std::vector<std::pair<T, std::int32_t>>& orders) {
  std::vector<GameplayFeatureProperties> records;
  for (const auto& [type, order] : orders) records.push_back({.Type = type, .SortOrder = order});
  return GameplayFeaturesProperties(records);
}

TEST_F(GameplayFeaturesManagerTest, FeaturesAreOfferedUnlockedFirstThenByLevelThenBySortOrderThenByType) {
  // DailyRewards and DailyQuests have the largest orders, so a locked one coming last shows that
  // unlock state outranks priority; the two equal 30s force the fallback to the type.
  const GameplayFeaturesProperties orders = SortOrders({{T::Achievements, 10},
                                                        {T::BuildingProfit, 50},
                                                        {T::DailyQuests, 90},
                                                        {T::TreasureChests, 70},
                                                        {T::WheelOfFortune, 30},
                                                        {T::ExpansionChests, 30},
                                                        {T::DailyRewards, 100}});
  struct Case {
    std::string name;
    std::vector<FeatureRow> registered;
    std::vector<T> offered;
  };
  // The mixed case, traced at level 2: WheelOfFortune (unlock level 1) ties with Achievements (no
  // requirement), and order 30 beats 10. Both precede the locked pair, where level 3 goes before
  // level 4 although DailyRewards has order 100 against 90.
  const std::vector<Case> cases = {
      {"without requirements the larger sort order first",
       {{T::Achievements, {}}, {T::DailyQuests, {}}, {T::BuildingProfit, {}}},
       {T::DailyQuests, T::BuildingProfit, T::Achievements}},
      {"equal sort orders: the lower type first",
       {{T::WheelOfFortune, {}}, {T::ExpansionChests, {}}},
       {T::ExpansionChests, T::WheelOfFortune}},
      {"a locked low level after every unlocked feature and before a locked higher level, whatever the sort order",
       {{T::DailyRewards, 4}, {T::DailyQuests, 3}, {T::Achievements, {}}, {T::WheelOfFortune, 1}},
       {T::WheelOfFortune, T::Achievements, T::DailyQuests, T::DailyRewards}},
      {"two unlocked: the lower unlock level first, whatever the sort order",
       {{T::DailyRewards, 2}, {T::Achievements, 1}},
       {T::Achievements, T::DailyRewards}},
      {"two locked: the lower unlock level first, whatever the sort order",
       {{T::DailyRewards, 4}, {T::Achievements, 3}},
       {T::Achievements, T::DailyRewards}},
      {"an unlocked requirement ties with none, so the sort order decides",
       {{T::Achievements, 0}, {T::TreasureChests, {}}},
       {T::TreasureChests, T::Achievements}},
      {"a locked one after one without requirement",
       {{T::DailyRewards, 3}, {T::Achievements, {}}},
       {T::Achievements, T::DailyRewards}},
      {"the same unlock level falls back to the sort order",
       {{T::Achievements, 3}, {T::TreasureChests, 3}},
       {T::TreasureChests, T::Achievements}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sort is stable, so a tie left undecided by the rules would show up as a different result
    // for the reversed registration.
    for (const bool reversed : {false, true}) {
      std::vector<FeatureRow> registered = c.registered;
      if (reversed) std::reverse(registered.begin(), registered.end());
      GameplayFeaturesManager manager(orders);
      Register(manager, registered);
      EXPECT_EQ(Types(manager.GetGameplayFeaturesForCurrency(CurrencyType::Cash)), c.offered)
          << (reversed ? "registered in reverse" : "registered in order");
      // The registry itself keeps the order of registration.
      std::vector<T> kept;
      for (const FeatureRow& row : registered) kept.push_back(row.type);
      EXPECT_EQ(Types(manager.Features()), kept);
    }
  }
}

TEST_F(GameplayFeaturesManagerTest, AFeatureIsOfferedForTheCurrenciesItPaysAndExperienceAlsoForLevelRewards) {
  // The orders fall from 50 to 10 in the order of registration, so each expected list is simply
  // the matching rows from top to bottom.
  const GameplayFeaturesProperties orders = SortOrders({{T::Achievements, 50},
                                                        {T::BuildingProfit, 40},
                                                        {T::DailyQuests, 30},
                                                        {T::WheelOfFortune, 20},
                                                        {T::DailyRewards, 10}});
  GameplayFeaturesManager manager(orders);
  Register(manager, {{T::Achievements, {}, {CurrencyType::LevelPercentage}},
                     {T::BuildingProfit, {}, {CurrencyType::Cash}},
                     {T::DailyQuests, {}, {CurrencyType::Gold, CurrencyType::LevelUp}},
                     {T::WheelOfFortune, {}, {CurrencyType::XP, CurrencyType::Cash}},
                     {T::DailyRewards, {}, {}}});
  struct Case {
    CurrencyType asked;
    std::vector<T> offered;
  };
  // XP finds Achievements through LevelPercentage, DailyQuests through LevelUp and WheelOfFortune
  // directly. DailyRewards pays nothing and appears nowhere; a currency that no feature pays gives
  // an empty list, not an error.
  const std::vector<Case> cases = {
      {CurrencyType::XP, {T::Achievements, T::DailyQuests, T::WheelOfFortune}},
      {CurrencyType::Cash, {T::BuildingProfit, T::WheelOfFortune}},
      {CurrencyType::Gold, {T::DailyQuests}},
      // Level rewards count for experience only, not the other way round.
      {CurrencyType::LevelUp, {T::DailyQuests}},
      {CurrencyType::SilverKey, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Types(manager.GetGameplayFeaturesForCurrency(c.asked)), c.offered) << static_cast<int>(c.asked);
  }
}

// An event island registers its features while its event runs; a second registration of the same
// object must not be swallowed, nor one unregistering take both away.
TEST_F(GameplayFeaturesManagerTest, AFeatureRegisteredTwiceIsListedTwiceAndUnregisteringTakesOneAway) {
  GameplayFeaturesManager manager(SortOrders({{T::DailyQuests, 1}, {T::Achievements, 2}}));
  Register(manager, {{T::DailyQuests, {}}, {T::Achievements, {}}});
  IGameplayFeature& daily = *features[0];
  manager.RegisterFeature(daily);
  // Achievements leads with order 2 against 1 although it registered second. The two DailyQuests
  // entries are the same object, compare equal and both stay.
  EXPECT_EQ(Types(manager.GetGameplayFeaturesForCurrency(CurrencyType::Cash)),
            (std::vector<T>{T::Achievements, T::DailyQuests, T::DailyQuests}));

  // The registry holds DailyQuests, Achievements, DailyQuests here; the first entry goes, which is
  // why DailyQuests ends up behind Achievements.
  manager.UnregisterFeature(daily);
  EXPECT_EQ(Types(manager.Features()), (std::vector<T>{T::Achievements, T::DailyQuests}));
  manager.UnregisterFeature(daily);
  manager.UnregisterFeature(daily);  // no longer there: nothing happens
  EXPECT_EQ(Types(manager.Features()), (std::vector<T>{T::Achievements}));
}

TEST_F(GameplayFeaturesManagerTest, AMissingRecordFailsOnlyWhenTheSortOrderIsNeeded) {
  const GameplayFeaturesProperties orders = SortOrders({{T::Achievements, 10}});
  {
    GameplayFeaturesManager manager(orders);
    // Level 1 is unlocked and level 4 is not, so the comparison ends before a sort order is read,
    // though neither type has a record.
    Register(manager, {{T::DailyRewards, 4}, {T::DailyQuests, 1}});
    EXPECT_EQ(Types(manager.GetGameplayFeaturesForCurrency(CurrencyType::Cash)),
              (std::vector<T>{T::DailyQuests, T::DailyRewards}));
  }
  GameplayFeaturesManager manager(orders);
  // Without requirements the unlock stage ties, and looking up the sort order of DailyQuests
  // throws.
  Register(manager, {{T::Achievements, {}}, {T::DailyQuests, {}}});
  EXPECT_THROW(manager.GetGameplayFeaturesForCurrency(CurrencyType::Cash), PropertiesException);
}

TEST(GameplayFeaturesPropertiesTest, RecordsReadByTypeNameAndBrokenOrDoubleRecordsFailTheLoad) {
  struct Case {
    std::string text;
    std::string error;  // empty: loads, with Achievements at 7
  };
  const std::string achievements = "gameplayFeatures.Achievements.type = gameplayFeature\n"
                                   "gameplayFeatures.Achievements.sortOrder = 7\n";
  // The key "achievements" is separate but parses to the same type as "Achievements", so it fails
  // as a double. "99" is rejected like the unknown name "Museum". The last text has no
  // gameplayFeatures section at all.
  const std::vector<Case> cases = {
      {achievements, ""},
      // Another type of nested dictionary is no record.
      {achievements + "gameplayFeatures.note.type = other\ngameplayFeatures.note.sortOrder = x\n", ""},
      {achievements +
           "gameplayFeatures.achievements.type = gameplayFeature\ngameplayFeatures.achievements.sortOrder = 3\n",
       "Two gameplayFeature records for Achievements"},
      {achievements + "gameplayFeatures.Museum.type = gameplayFeature\ngameplayFeatures.Museum.sortOrder = 3\n",
       "gameplayFeatures.Museum"},
      {achievements + "gameplayFeatures.99.type = gameplayFeature\ngameplayFeatures.99.sortOrder = 3\n",
       "gameplayFeatures.99"},
      {"gameplayFeatures.Achievements.type = gameplayFeature\n", "gameplayFeatures.Achievements.sortOrder"},
      {"gameplayFeatures.Achievements.type = gameplayFeature\ngameplayFeatures.Achievements.sortOrder = high\n",
       "gameplayFeatures.Achievements.sortOrder"},
      {"other.value = 1\n", "gameplayFeatures"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto root = PropertiesFileParser::ParsePropertyFileFormat(c.text, nullptr);
    if (c.error.empty()) {
      const GameplayFeaturesProperties loaded(*root);
      EXPECT_EQ(loaded.GetGameplayFeatureProperties(T::Achievements).SortOrder, 7);
      // A type without a record does not stop the load; only asking for it throws.
      EXPECT_THROW(loaded.GetGameplayFeatureProperties(T::DailyQuests), PropertiesException);
      continue;
    }
    // Spelled out instead of using EXPECT_THROW because the message is checked too: it has to
    // contain the key or text given in the case. Reaching ADD_FAILURE means the broken text
    // loaded.
    try {
      const GameplayFeaturesProperties loaded(*root);
      ADD_FAILURE() << "loaded";
    } catch (const PropertiesException& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
    }
  }
}

// A type without a record would break the dialog for a missing currency as soon as it lists that feature.
TEST(GameplayFeaturesPropertiesTest, TheShippedBalanceDataHasARecordForEveryFeatureType) {
  const LoadedProperties shipped = PropertiesFileParser::LoadProperties("Properties/raxo.objects.properties", nullptr);
  const GameplayFeaturesProperties properties(*shipped.root);
  // Walks the name table, so a type added there is checked without touching this test; one missing
  // from the table would go unnoticed.
  for (const auto& entry : EnumNames<GameplayFeatureType>::kValues) {
    EXPECT_NO_THROW(properties.GetGameplayFeatureProperties(entry.value)) << entry.name;
  }
}

}  // namespace
}  // namespace isle
