// The trader's building on an island of expansion blocks: it reports its land to the trader once,
// when the last block under it opens, and a press shows what the trader has to say.
#include "src/buildings/currency_buildings/currencies_trader_building.h"

#include <gtest/gtest.h>

#include <memory>

#include "src/economy/currencies_trader/currencies_trader.h"
#include "src/economy/currencies_trader/currencies_trader_properties.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/testing/expansion_world.h"
#include "src/grid/island/island.h"
#include "src/popups/character_with_message_popup/character_with_message_popup_request.h"

namespace isle {
namespace {

// With unlockLevel 0 and the feature enabled in the fixture, the land is the lock that remains, so
// the tests see the trader's state change with the blocks alone.
constexpr const char* kTrader = R"(
currenciesTrader.unlockLevel = 0
currenciesTrader.currencyHierarchy = [Cash,Gold]
currenciesTrader.missingCurrencyAmountMultiplier = 0.5
currenciesTrader.excessCurrencyAmountMultiplier = 0.25
currenciesTrader.fromCurrencyOwnedAmountMultiplier = 0.8
currenciesTrader.offerDurationSeconds = 600
currenciesTrader.refreshIntervalSecondsMin = 30
currenciesTrader.refreshIntervalSecondsMax = 60
currenciesTrader.splitFromCurrenciesIterations = 0
)";

// The order of the members matters, as each is built from earlier ones: the properties from
// traderRoot, the trader from the properties and the flag, and the dependencies from the trader's
// address.
class CurrenciesTraderBuildingTest : public ::testing::Test, protected testing::ExpansionWorld {
 protected:
  // The building joins the island without being handed over to it. The caller keeps ownership,
  // which is why the tests destroy and reset it themselves.
  std::unique_ptr<CurrenciesTraderBuilding> Place(Island& island, GridIndex at) {
    auto building = std::make_unique<CurrenciesTraderBuilding>(
        StorageDictionary(), GridTileInstanceData<CurrenciesTraderBuildingProperties>(buildingProperties, at,
                                                                                      GameContext::Default),
        traderDependencies);
    building->AddToIsland(&island);
    return building;
  }

  std::unique_ptr<PropertyDictionary> traderRoot = PropertiesFileParser::ParsePropertyFileFormat(kTrader, nullptr);
  CurrenciesTraderProperties traderProperties{*traderRoot};
  PersistentProperty<bool> enabled{true};
  CurrenciesTrader trader{StorageDictionary(), traderProperties, popups, balance, xpLevel, runner, enabled,
                          clock.trusted.clock()};
  // Starts from the world's own services and points the trader entry at this fixture's trader, the
  // one whose state the tests read.
  BuildingDependencies traderDependencies{[this] {
    BuildingDependencies::Services services = Services();
    services.CurrenciesTrader = &trader;
    return services;
  }()};
  CurrenciesTraderBuildingProperties buildingProperties{static_cast<const IPropertyDictionaryRoot&>(*catalogue.root)};
};

TEST_F(CurrenciesTraderBuildingTest, TellsTheTraderOnceWhenTheLastBlockUnderItOpens) {
  // Four blocks of 8 x 8; the 2 x 2 building anchored at (8,8) covers (7,7) to (8,8), on all four.
  auto island = MakeIsland(testing::ExpansionWorld::Setup(16, 16, {testing::Block(0, 0, true), testing::Block(1, 0), testing::Block(0, 1),
                                          testing::Block(1, 1)}));
  // Blocks are 8 wide, so 7 / 8 = 0 and 8 / 8 = 1: each of the four cells falls into a different
  // block, and one closed block is enough to keep the area locked.
  auto building = Place(*island, {8, 8});
  int reports = 0;
  building->ExpansionUnlockedEvent.Add([&] { ++reports; });
  EXPECT_EQ(trader.UnlockState(), CurrenciesTrader::UnlockStateType::ExpansionLocked);
  ExpansionManagerBase& blocks = Blocks(*island);
  blocks.GetBlock(1, 0)->TryPurchase(Currency::Invalid);
  blocks.GetBlock(0, 1)->TryPurchase(Currency::Invalid);
  // Three of the four blocks are open by now, still without a report.
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(trader.UnlockState(), CurrenciesTrader::UnlockStateType::ExpansionLocked);
  // Pressed while locked, the building still calls the trader, which queues a character's message;
  // the test reads it from the newest sequence.
  building->OnPressed();
  auto notice = std::dynamic_pointer_cast<CharacterWithMessagePopupRequest>(popups.QueuedSequences().back().front());
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->CharacterType(), CharacterType::CurrencyTrader);

  blocks.GetBlock(1, 1)->TryPurchase(Currency::Invalid);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(trader.UnlockState(), CurrenciesTrader::UnlockStateType::Unlocked);
  // The building holds a plain pointer to the trader, so it goes first and the trader is released
  // last.
  building->Destroy();
  building.reset();
  trader.Release();
}

TEST_F(CurrenciesTraderBuildingTest, OnOpenLandItReportsAsSoonAsItJoinsTheIsland) {
  auto island = MakeIsland(testing::ExpansionWorld::Setup(16, 16, {testing::Block(0, 0, true)}));
  auto building = Place(*island, {2, 2});
  // No block is bought here: the check made on joining finds block (0, 0) open from the start.
  EXPECT_EQ(trader.UnlockState(), CurrenciesTrader::UnlockStateType::Unlocked);
  building->Destroy();
  building.reset();
  trader.Release();
}

}  // namespace
}  // namespace isle
