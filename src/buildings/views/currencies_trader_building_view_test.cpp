// The trader's stall on the island view: its own view and footprint colour, its boat moored exactly
// while an offer stands, and no stall at all while the trader is switched off.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "src/buildings/currency_buildings/currencies_trader_building.h"
#include "src/buildings/testing/kinds_world.h"
#include "src/buildings/views/building_kind_views.h"
#include "src/buildings/views/building_view_templates.h"
#include "src/core/input_filters/input_filters.h"
#include "src/economy/currencies_trader/currencies_trader.h"
#include "src/economy/currencies_trader/currencies_trader_properties.h"
#include "src/grid/island/view/island_input.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

// The minimum and maximum refresh interval are the same, which leaves no range to vary in. The
// boat test earns 1000 Cash, well above the excess threshold of 100 set here.
constexpr const char* kTrader = R"(
currenciesTrader.unlockLevel = 0
currenciesTrader.currencyHierarchy = [Cash,Gold]
currenciesTrader.missingCurrencyAmountMultiplier = 0.5
currenciesTrader.excessCurrencyAmountMultiplier = 0.5
currenciesTrader.fromCurrencyOwnedAmountMultiplier = 1
currenciesTrader.offerDurationSeconds = 600
currenciesTrader.refreshIntervalSecondsMin = 30
currenciesTrader.refreshIntervalSecondsMax = 30
currenciesTrader.splitFromCurrenciesIterations = 0
currenciesTrader.Cash.type = currenciesTraderCurrency
currenciesTrader.Cash.conversionMultiplier = 0.01
currenciesTrader.Cash.excessCurrencyThreshold = 100
)";

// Sets up an island with its view and a trader for the stall. The KindsWorld base is built before
// the members below, so their initialisers can already use its clock, runner and balance.
class CurrenciesTraderBuildingViewTest : public ::testing::Test, protected testing::KindsWorld {
 protected:
  CurrenciesTraderBuildingViewTest() {
    island = NewIsland();
    root = engine::GameObject::Create("Island View");
    input = root->AddComponent<IslandInput>();
    input->Initialize(*disableRequests, mask);
    grid = engine::GameObject::Create("Grid", root->transform())->AddComponent<IsometricGridView>();
    dependencies.Templates = &templates;
    // The dependency field wants a pointer to a non-const Timing, while the clock hands out a
    // const one.
    dependencies.Timing = const_cast<Timing*>(&clock.timing());
    dependencies.RoutineRunner = &runner;
    GridTileViewIslandViewDependencies islandViewDependencies;
    islandViewDependencies.IsometricGridView = grid;
    grid->Initialize(*island, filters, *input, dependencies, islandViewDependencies);
  }
  // This body runs before any member is destroyed. The views go first, and a short frame is played
  // after that, while the island and the trader they were built on still exist; only then is the
  // trader released.
  ~CurrenciesTraderBuildingViewTest() override {
    engine::Destroy(root);
    clock.Play(0.01);
    trader.Release();
  }
  // Gives null if the island refuses the tile or if its view is of another type, so callers check
  // the result before using it.
  CurrenciesTraderBuildingView* PlaceStall() {
    auto building = std::make_unique<CurrenciesTraderBuilding>(
        StorageDictionary(),
        GridTileInstanceData<CurrenciesTraderBuildingProperties>(stallProperties, {6, 6}, GameContext::Default),
        traderDependencies);
    // The raw pointer is taken before the move, because the unique pointer is empty afterwards and
    // the view is looked up by this address.
    IIslandGridObject* placed = building.get();
    if (!island->AddGridTile(std::move(building))) return nullptr;
    return dynamic_cast<CurrenciesTraderBuildingView*>(grid->GetGridObjectView(placed));
  }

  // Members are initialised in the order they are declared: the parsed text comes first, then the
  // properties read from it, then the trader that takes them. Moving one of them up would use an
  // object not yet built.
  std::unique_ptr<PropertyDictionary> traderRoot = PropertiesFileParser::ParsePropertyFileFormat(kTrader, nullptr);
  CurrenciesTraderProperties traderProperties{*traderRoot};
  // The trader is built with this switch on; a test turns it off before it places the stall.
  PersistentProperty<bool> enabled{true};
  CurrenciesTrader trader{StorageDictionary(), traderProperties, popups, balance, xpLevel, runner, enabled,
                          clock.trusted.clock()};
  // The lambda is called on the spot to take the shared services and add this fixture's trader
  // before the dependencies are built.
  BuildingDependencies traderDependencies{[this] {
    BuildingDependencies::Services services = Services();
    services.CurrenciesTrader = &trader;
    return services;
  }()};
  CurrenciesTraderBuildingProperties stallProperties{static_cast<const IPropertyDictionaryRoot&>(*catalogue.root)};
  std::unique_ptr<Island> island;
  std::shared_ptr<InputDisableRequestHandler> disableRequests = std::make_shared<InputDisableRequestHandler>();
  IslandInputLayerMask mask;
  InputFilters filters;
  BuildingViewTemplates templates;
  GridTileViewDependencies dependencies;
  // The input sits on this object and the grid on its child, so destroying the root takes both
  // along and neither pointer may be used afterwards.
  engine::GameObject* root = nullptr;
  IslandInput* input = nullptr;
  IsometricGridView* grid = nullptr;
};

TEST_F(CurrenciesTraderBuildingViewTest, TheBoatIsMooredWhileAnOfferStands) {
  // The Cash is earned before the stall is placed, so the balance is already there when the first
  // offer is made.
  balance.EarnCurrencies(Currency(CurrencyType::Cash, 1000), CurrenciesEarnedReason::Unknown);
  CurrenciesTraderBuildingView* view = PlaceStall();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->gameObject()->activeSelf());
  EXPECT_EQ(view->UnderlayColor(), (engine::Color{1, 1, 1, 0.35f}));
  ASSERT_NE(view->Boat(), nullptr);
  // The open island reported the land at once: the first offer comes with the next frame.
  EXPECT_EQ(trader.UnlockState(), CurrenciesTrader::UnlockStateType::Unlocked);
  // No frame has been played yet, so there is no offer and the boat is still away.
  EXPECT_FALSE(view->Boat()->activeSelf());
  clock.Play(0.1);
  ASSERT_NE(trader.CurrentOffer(), nullptr);
  EXPECT_TRUE(view->Boat()->activeSelf());
  trader.CurrentOffer()->Purchase(nullptr);
  // No frame is played after the purchase, so the boat has to leave within the call itself.
  EXPECT_FALSE(view->Boat()->activeSelf());
}

TEST_F(CurrenciesTraderBuildingViewTest, ASwitchedOffTraderHasNoStall) {
  enabled.Value = false;
  CurrenciesTraderBuildingView* view = PlaceStall();
  ASSERT_NE(view, nullptr);
  // The building is still placed and has a view; only the view's object is inactive.
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace
}  // namespace isle
