/*
 * Tests conversions at three levels: through a shop on an island, through a single process built
 * without a shop, and through the manager and its properties alone. The shop tests share a fixture
 * with a wallet, a manager and a clock that Play moves on, and follow a conversion from its offer
 * and payment through pauses to the profit that is collected. Managers are released by hand before
 * the wallet and clock they were built with go away.
 */
#include "src/buildings/currency_buildings/currency_conversion_building.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/profit/profit_collect_behaviour.h"
#include "src/buildings/testing/kinds_world.h"
#include "src/buildings/views/building_view_components.h"
#include "src/buildings/views/building_view_overlays.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/core/wallet/i_event_currencies_source.h"
#include "src/economy/currency_conversion/currency_conversion_manager.h"
#include "src/economy/currency_conversion/currency_conversion_process.h"
#include "src/economy/currency_conversion/currency_converter.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

// Six conversions, chosen so that each is in or out for a different reason. A shop gets toGold and
// toKey; toCash would yield its own kind of profit; toShells and fromShells need an event
// currency; forHouses is for residential buildings only. The speed-up type Addition works together
// with the limit of two videos a day.
constexpr const char* kConversions =
    "currencyConversions.enabled = true\n"
    "currencyConversions.unlockLevel = 1\n"
    "currencyConversions.goldSpeedUp = Addition\n"
    "currencyConversions.maximumAmountOfVideosPerDay = 2\n"
    "currencyConversions.toGold.type = currencyConversion\n"
    "currencyConversions.toGold.fromCurrency = Cash,100\n"
    "currencyConversions.toGold.toCurrency = Gold,7\n"
    "currencyConversions.toGold.timeInSeconds = 120\n"
    "currencyConversions.toGold.buildingTypes = Commercial\n"
    "currencyConversions.toGold.buttonStyle = RectangleLarge_Gold\n"
    "currencyConversions.toKey.type = currencyConversion\n"
    "currencyConversions.toKey.fromCurrency = Cash,50\n"
    "currencyConversions.toKey.toCurrency = SilverKey,2\n"
    "currencyConversions.toKey.timeInSeconds = 60\n"
    "currencyConversions.toKey.buildingTypes = Commercial, Residential\n"
    "currencyConversions.toCash.type = currencyConversion\n"
    "currencyConversions.toCash.fromCurrency = Gold,1\n"
    "currencyConversions.toCash.toCurrency = Cash,500\n"
    "currencyConversions.toCash.timeInSeconds = 60\n"
    "currencyConversions.toCash.buildingTypes = Commercial\n"
    "currencyConversions.toShells.type = currencyConversion\n"
    "currencyConversions.toShells.fromCurrency = Cash,60\n"
    "currencyConversions.toShells.toCurrency = EventIsland_Currency1,3\n"
    "currencyConversions.toShells.timeInSeconds = 60\n"
    "currencyConversions.toShells.buildingTypes = Commercial\n"
    "currencyConversions.fromShells.type = currencyConversion\n"
    "currencyConversions.fromShells.fromCurrency = EventIsland_Currency1,5\n"
    "currencyConversions.fromShells.toCurrency = XP,9\n"
    "currencyConversions.fromShells.timeInSeconds = 60\n"
    "currencyConversions.fromShells.buildingTypes = Commercial\n"
    "currencyConversions.forHouses.type = currencyConversion\n"
    "currencyConversions.forHouses.fromCurrency = Cash,10\n"
    "currencyConversions.forHouses.toCurrency = XP,5\n"
    "currencyConversions.forHouses.timeInSeconds = 60\n"
    "currencyConversions.forHouses.buildingTypes = Residential\n"
    "speedupGoldCost.buildingConstruction = []\nspeedupGoldCost.buildingDemolish = []\n"
    "speedupGoldCost.buildingUpgrade = []\nspeedupGoldCost.buildingCurrencyConversion = [1,1|5,3]\n"
    "speedupGoldCost.unlockIsland = []\n";

// A source of event currency that the tests switch by hand. It starts unavailable, so the two
// shell conversions stay out of the offers until a test calls SetAvailable(true).
class EventSource final : public IEventCurrenciesSource {
 public:
  bool IsAvailable() const override { return available; }
  const std::vector<CurrencyType>& CurrencyTypes() const override { return types; }
  engine::Event<IEventCurrenciesSource&>& CurrencyAvailabilityEvent() override { return event; }
  // The flag changes before the event fires, so a listener that asks IsAvailable gets the new
  // value. The event fires even when the value stays the same.
  void SetAvailable(bool value) {
    available = value;
    event.Fire(*this);
  }

  std::vector<CurrencyType> types{CurrencyType::EventIsland_Currency1};
  bool available = false;
  engine::Event<IEventCurrenciesSource&> event;
};

// Shops of the kinds world that convert, as the game wires them.
class ConversionTest : public ::testing::Test, protected testing::KindsWorld {
 protected:
  // The later balances count from these 1000 cash: 900 after paying the 100 for toGold, 80 after
  // spending 920, 10 after spending 990.
  ConversionTest() {
    balance.EarnCurrencies(Currencies{Currency::CashCurrency(1000)}, CurrenciesEarnedReason::Unknown);
  }
  // A destructor's body runs before the members and the base go, so the wallet, the source and the
  // manager all still exist while they are taken apart.
  ~ConversionTest() override {
    balance.DeregisterEventCurrenciesSource(shells);
    manager.Release();
  }

  // Runs as the initialiser of convertingDependencies and takes the addresses of buckets and
  // manager, so both are declared above that member.
  BuildingDependencies::Services WithConversions() {
    BuildingDependencies::Services services = Services();
    services.GoldCostBucketsProperties = &buckets;
    services.CurrencyConversionManager = &manager;
    return services;
  }

  // The road in column 5 passes beside the shop at (4, 4), which gives a shop placed there a road
  // from the start. Without it CanConvertCurrencies would be false and a conversion would stand
  // paused.
  std::unique_ptr<Island> ConvertingIsland() {
    std::unique_ptr<Island> island = LoadIsland(StorageDictionary());
    island->InstantUnlock();
    RoadColumn(*island, 5, 0, 10);
    return island;
  }

  // New and saved islands get the same 20 x 20 setup and the converting factory, so a saved shop
  // is read back with a converter.
  std::unique_ptr<Island> LoadIsland(StorageDictionary saved) {
    return std::make_unique<Island>(std::move(saved), testing::UniformSetup(20, 20, 'G', IslandId::IslandA),
                                    IslandProperties{}, convertingIslands);
  }

  // A working shop at (4, 4); its staff counted in the island.
  CommercialBuilding* Shop(Island& island, StorageDictionary saved = StorageDictionary()) {
    // Values the caller saved are kept. The default is Normal, since a building in another state
    // cannot convert.
    if (!saved.Contains(Building::StateKey)) saved.SetEnum(Building::StateKey, BuildingState::Normal);
    // The island's totals are raised only when the staff is made up here, by the same numbers the
    // shop stores: 2 employees in 4 jobs.
    if (!saved.Contains(CommercialBuilding::EmployeesKey)) {
      saved.Set(CommercialBuilding::EmployeesKey, 2);
      saved.Set(CommercialBuilding::JobsKey, 4);
      island.IslandState().AddEmployees(2);
      island.IslandState().AddJobs(4);
      island.IslandState().AddPopulation(2);
    }
    std::unique_ptr<IIslandGridObject> tile = convertingFactory.DeserializeGridTile(
        saved, catalogue.list.GetGridTileProperties("shop"), {4, 4}, BuildingObtainSource::ShopCash);
    // Taken before the move, after which tile is empty and the island owns the object. The result
    // is null when the island refuses the tile or when it is not a commercial building.
    IIslandGridObject* placed = tile.get();
    if (!island.AddGridTile(std::move(tile))) return nullptr;
    return dynamic_cast<CommercialBuilding*>(placed);
  }

  // Writes each offer as "From>To" in the converter's own order, so a comparison checks the order
  // as well as the content.
  static std::vector<std::string> Offers(const CurrencyConverter& converter) {
    std::vector<std::string> offers;
    for (const CurrencyConversion& c : converter.GetAvailableCurrencyConversions()) {
      offers.push_back(c.FromCurrency.Name() + ">" + c.ToCurrency.Name());
    }
    return offers;
  }

  // Returns the first offer that yields the currency. Without a match it records a failure and
  // falls back to the first offer, which needs a list that is not empty.
  static CurrencyConversion Offer(const CurrencyConverter& converter, CurrencyType to) {
    for (const CurrencyConversion& c : converter.GetAvailableCurrencyConversions()) {
      if (c.ToCurrency.ToCurrencyType() == to) return c;
    }
    ADD_FAILURE() << "no offer into " << static_cast<int>(to);
    return converter.GetAvailableCurrencyConversions().front();
  }

  // Taps until nothing waits; what the taps paid of the currency.
  std::int64_t CollectAll(CommercialBuilding& shop, CurrencyType type) {
    const std::int64_t before = balance.GetValue(type);
    // The limit of 30 taps, 6 seconds of play in all, makes a profit that never runs out end in a
    // failed amount and not in an endless loop.
    for (int tap = 0; tap < 30 && shop.ProfitCollectionHandler()->HasProfit(); ++tap) {
      shop.OnPressed();
      Play(0.2);
    }
    // A difference, so what the wallet held of the currency before does not count.
    return balance.GetValue(type) - before;
  }

  // Members are built in the order they are declared, and the ones below lean on it: the
  // properties read conversionRoot, the manager takes the properties, and the factory and the
  // island dependencies refer to what stands above them.
  std::unique_ptr<PropertyDictionary> conversionRoot{
      PropertiesFileParser::ParsePropertyFileFormat(kConversions, nullptr)};
  MultiplierProperties bucketMultipliers{MultiplierProperties::CreateEmpty()};
  GoldCostBucketsProperties buckets{*conversionRoot, bucketMultipliers};
  CurrencyConversionsProperties conversions{*conversionRoot};
  EventSource shells;
  // The bool exists for the sake of its initialiser, which registers the event source with the
  // wallet before the manager, declared next, is constructed from that wallet.
  bool shellsRegistered = [this] {
    balance.RegisterEventCurrenciesSource(shells);
    return true;
  }();
  CurrencyConversionManager manager{StorageDictionary(), balance, xpLevel, conversions, runner, clock.trusted.clock()};
  BuildingDependencies convertingDependencies{WithConversions()};
  IslandGridTileFactory convertingFactory{convertingDependencies};
  IslandDependencies convertingIslands{convertingFactory, catalogue.list, gameState};
};

TEST_F(ConversionTest, AShopOffersTheAvailableConversionsOfItsKindButNoneIntoItsOwnProfit) {
  std::unique_ptr<Island> island = ConvertingIsland();
  CommercialBuilding* shop = Shop(*island);
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(shop->CurrencyConverter(), nullptr);
  // Two of six remain: the houses' conversion is for another building type, cash is what the shop
  // earns itself, and the shell source is not available yet.
  EXPECT_EQ(Offers(*shop->CurrencyConverter()), (std::vector<std::string>{"Cash>Gold", "Cash>SilverKey"}));

  // Offers in an event currency come first once it is available.
  shells.SetAvailable(true);
  const std::vector<std::string> withShells = Offers(*shop->CurrencyConverter());
  // Only the last two are compared by name. The size of four accounts for the two shell offers in
  // front, whose order among themselves is left open.
  ASSERT_EQ(withShells.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(withShells.begin() + 2, withShells.end()),
            (std::vector<std::string>{"Cash>Gold", "Cash>SilverKey"}));

  EXPECT_TRUE(shop->CurrencyConverter()->CanAffordConversionToCurrency(CurrencyType::Gold));
  // False for want of an offer, not of money: this shop has no conversion into cash.
  EXPECT_FALSE(shop->CurrencyConverter()->CanAffordConversionToCurrency(CurrencyType::Cash));
  // 1000 - 920 leaves 80 cash, too little for the gold at 100 but enough for the keys at 50.
  balance.SpendCurrencies(Currency::CashCurrency(920), CurrenciesSpentReason::Unknown);
  EXPECT_FALSE(shop->CurrencyConverter()->CanAffordConversionToCurrency(CurrencyType::Gold));
  EXPECT_TRUE(shop->CurrencyConverter()->CanAffordConversionToCurrency(CurrencyType::SilverKey));
}

// Follows one 120-second conversion all the way: 60 seconds of work, a road cut for longer than
// the time left, the return of the staff, the end, and the 7 gold collected by tapping.
TEST_F(ConversionTest, AConversionPausesWithoutARoadAndEndsAsMultiTapProfit) {
  std::unique_ptr<Island> island = ConvertingIsland();
  CommercialBuilding* shop = Shop(*island);
  ASSERT_NE(shop, nullptr);
  CurrencyConverter& converter = *shop->CurrencyConverter();
  int stateChanges = 0;
  converter.StateChangedEvent.Add([&](CurrencyConverter&) { ++stateChanges; });

  converter.StartCurrencyConversion(Offer(converter, CurrencyType::Gold));
  // The price is taken at the start: 1000 - 100 = 900.
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 900);
  ASSERT_TRUE(shop->IsConverting());
  EXPECT_EQ(stateChanges, 1);
  // A second start while one runs is ignored.
  converter.StartCurrencyConversion(Offer(converter, CurrencyType::SilverKey));
  // Still 900: had the second start been accepted, the 50 for the keys would have left 850.
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 900);
  EXPECT_FALSE(shop->Destructible());
  // The shop's own profit does not advance beside the conversion: it has either no process or a
  // paused one.
  EXPECT_TRUE(shop->ProfitTimingProcess() == nullptr || shop->ProfitTimingProcess()->Paused());

  Play(60);
  RemoveAt(*island, {5, 4});
  RemoveAt(*island, {5, 3});
  ASSERT_FALSE(shop->HasRoad());
  EXPECT_TRUE(shop->ConversionProcess()->Paused());
  const double left = shop->ConversionProcess()->TimeLeft();
  // 120 - 60 leaves 60 seconds; the tolerance allows for the steps in which time is played.
  EXPECT_NEAR(left, 60, 0.5);
  // Longer than the 60 seconds left, so a conversion that ignored the pause would be over by now.
  Play(100);
  EXPECT_DOUBLE_EQ(shop->ConversionProcess()->TimeLeft(), left);

  // The staff left with the road and come back one by one; the first one restarts the work.
  RoadColumn(*island, 5, 3, 4);
  ASSERT_TRUE(shop->HasRoad());
  // The work restarts somewhere within these 3.5 seconds. The time left must therefore have
  // dropped, but by less than the whole wait: from 60 it lies between 56.5 and 60.
  Play(3.5);
  ASSERT_GE(shop->Employees(), 1);
  EXPECT_FALSE(shop->ConversionProcess()->Paused());
  const double resumed = shop->ConversionProcess()->TimeLeft();
  EXPECT_GT(resumed, left - 3.5);
  EXPECT_LT(resumed, left);
  // Stops one second short of the end to show the conversion still running; the next 1.5 seconds
  // carry it half a second past.
  Play(resumed - 1);
  EXPECT_TRUE(shop->IsConverting());
  Play(1.5);
  EXPECT_FALSE(shop->IsConverting());
  // The start and the end are the two changes. The pause and the resume between them raised no
  // state event.
  EXPECT_EQ(stateChanges, 2);

  auto* profit =
      dynamic_cast<MultiTapProfitCollectBehaviour*>(shop->ProfitCollectionHandler()->CurrentProfitCollectBehaviour());
  ASSERT_NE(profit, nullptr);
  // The yield is not paid into the wallet at the end: the full 7 gold wait in the shop's multi-tap
  // profit.
  EXPECT_EQ(profit->RemainingProfit(), (Currencies{Currency::GoldCurrency(7)}));
  // Uncollected, the result no longer holds the shop back.
  EXPECT_TRUE(shop->Destructible());
  EXPECT_EQ(CollectAll(*shop, CurrencyType::Gold), 7);
}

TEST_F(ConversionTest, ARunningConversionIsSavedAndGoesOnAfterLoading) {
  // Declared outside the block, so the saved data outlives the first island, which is gone before
  // the second one is loaded.
  StorageDictionary saved;
  {
    std::unique_ptr<Island> island = ConvertingIsland();
    CommercialBuilding* shop = Shop(*island);
    ASSERT_NE(shop, nullptr);
    shop->CurrencyConverter()->StartCurrencyConversion(Offer(*shop->CurrencyConverter(), CurrencyType::SilverKey));
    Play(20);
    StorageDictionary process = shop->Serialize()
                                    .GetStorageDict(CurrencyConversionBuilding::CurrencyConverterKey)
                                    .GetStorageDict(CurrencyConverter::CurrencyConversionProcessKey);
    // The saved process carries its own price and yield, here 50 cash and 2 keys.
    EXPECT_EQ(GetCurrencies(process, CurrencyConversionProcess::FromCurrenciesKey),
              (Currencies{Currency::CashCurrency(50)}));
    EXPECT_EQ(GetCurrencies(process, CurrencyConversionProcess::ToCurrenciesKey),
              (Currencies{Currency::SilverKeyCurrency(2)}));
    saved = island->Serialize();
  }
  std::unique_ptr<Island> island = LoadIsland(saved);
  // Loading makes a new shop object, so it is looked up again by its grid position.
  auto* shop = dynamic_cast<CommercialBuilding*>(island->IsometricGrid().GetGridObject(GridIndex(4, 4)));
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->IsConverting());
  // 60 - 20 = 40 seconds are left: no time is played between saving and loading, and the
  // conversion does not start over.
  EXPECT_NEAR(shop->ConversionProcess()->TimeLeft(), 40, 0.5);
  Play(40.5);
  EXPECT_FALSE(shop->IsConverting());
  // The yield arrives in full although the conversion was split across two islands.
  EXPECT_EQ(CollectAll(*shop, CurrencyType::SilverKey), 2);
  // Idle, the branch holds no process.
  EXPECT_FALSE(shop->Serialize()
                   .GetStorageDict(CurrencyConversionBuilding::CurrencyConverterKey)
                   .Contains(CurrencyConverter::CurrencyConversionProcessKey));
}

TEST_F(ConversionTest, AConversionWhoseCurrencyGoesAwayIsCancelledAndItsPriceKeptOnlyWhenItIsGoneToo) {
  // The cash is 1000 in both cases, for different reasons. Into shells, 1000 - 60 is paid and the
  // 60 come back; from shells, the price was 5 shells and the cash was never touched.
  struct Case {
    const char* name;
    CurrencyType to;
    std::int64_t cashAfter;
  };
  // Into shells: the cash price comes back. From shells: the shells are gone with their event.
  for (const Case& c :
       {Case{"into shells", CurrencyType::EventIsland_Currency1, 1000}, Case{"from shells", CurrencyType::XP, 1000}}) {
    SCOPED_TRACE(c.name);
    shells.SetAvailable(true);
    // Five shells are exactly the price of fromShells, so the second case can pay.
    balance.EarnCurrencies(Currencies{Currency(CurrencyType::EventIsland_Currency1, 5)},
                           CurrenciesEarnedReason::Unknown);
    std::unique_ptr<Island> island = ConvertingIsland();
    CommercialBuilding* shop = Shop(*island);
    ASSERT_NE(shop, nullptr);
    CurrencyConverter& converter = *shop->CurrencyConverter();
    converter.StartCurrencyConversion(Offer(converter, c.to));
    ASSERT_TRUE(converter.IsConverting());

    shells.SetAvailable(false);
    // Switching the source off is enough: the conversion ends at once, before any time is played.
    EXPECT_FALSE(converter.IsConverting());
    EXPECT_EQ(balance.GetValue(CurrencyType::Cash), c.cashAfter);
    // One second more than the conversion's 60, so one that had lived on would have left its
    // profit in the shop by now.
    Play(61);
    EXPECT_EQ(
        dynamic_cast<MultiTapProfitCollectBehaviour*>(shop->ProfitCollectionHandler()->CurrentProfitCollectBehaviour()),
        nullptr);
    RemoveAt(*island, {4, 4});
  }
}

TEST_F(ConversionTest, AStartThatCannotBePaidLeavesTheShopIdle) {
  std::unique_ptr<Island> island = ConvertingIsland();
  CommercialBuilding* shop = Shop(*island);
  ASSERT_NE(shop, nullptr);
  // 1000 - 990 leaves 10 cash, short of the 100 that toGold costs.
  balance.SpendCurrencies(Currency::CashCurrency(990), CurrenciesSpentReason::Unknown);
  // The shortfall popup is recorded and closed without a purchase.
  shop->CurrencyConverter()->StartCurrencyConversion(Offer(*shop->CurrencyConverter(), CurrencyType::Gold));
  EXPECT_FALSE(shop->IsConverting());
  // The 10 cash are still there: a start that fails takes no part of the price.
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 10);
}

// Keeps the set of icons on show in place of real overlays. It also expects icons to be set with
// priority, and ignores the floating amounts.
class IconRecorder final : public IBuildingViewOverlays {
 public:
  void SetIcon(BuildingIconType iconType, bool withPriority, BuildingIconSetup /*setup*/) override {
    EXPECT_TRUE(withPriority);
    icons.insert(iconType);
  }
  void RemoveIcon(BuildingIconType iconType) override { icons.erase(iconType); }
  void ShowCurrencyPlings(const Currencies&, const engine::Decimal&) override {}
  void ShowBuildingPropertyPling(BuildingProperty, std::int32_t) override {}
  std::set<BuildingIconType> icons;
};

TEST_F(ConversionTest, TheConversionIconShowsExactlyWhileTheShopConverts) {
  std::unique_ptr<Island> island = ConvertingIsland();
  CommercialBuilding* shop = Shop(*island);
  ASSERT_NE(shop, nullptr);
  IconRecorder overlays;
  engine::GameObject* holder = engine::GameObject::Create("Shop View");
  auto* component = holder->AddComponent<CurrencyConversionBuildingViewComponent>();
  // The component is attached to a bare object and initialised by hand with the recorder as its
  // overlays, so no real building view is needed.
  component->TryInitialize(*shop, {nullptr, &overlays});
  EXPECT_FALSE(overlays.icons.contains(BuildingIconType::CurrencyConversionIcon));

  shop->CurrencyConverter()->StartCurrencyConversion(Offer(*shop->CurrencyConverter(), CurrencyType::SilverKey));
  EXPECT_TRUE(overlays.icons.contains(BuildingIconType::CurrencyConversionIcon));
  // Half a second past the 60 that the key conversion takes.
  Play(60.5);
  EXPECT_FALSE(overlays.icons.contains(BuildingIconType::CurrencyConversionIcon));

  component->Deinitialize();
  // After Deinitialize a new start no longer reaches the recorder, which shows that the component
  // has let go of the shop.
  shop->CurrencyConverter()->StartCurrencyConversion(Offer(*shop->CurrencyConverter(), CurrencyType::SilverKey));
  EXPECT_FALSE(overlays.icons.contains(BuildingIconType::CurrencyConversionIcon));
  engine::Destroy(holder);
}

// Builds processes directly from a manager, without a shop or an island, so cost and permission
// can be asked for yields that the settings do not list.
class SpeedupTest : public ConversionTest {
 protected:
  // The processes differ only in their yield: each costs 10 cash and takes 120 seconds, and the
  // multiplier of 1 leaves the yield as given. The settings name a video source for the speed-up
  // but none for halving the time.
  std::unique_ptr<CurrencyConversionProcess> Process(CurrencyConversionManager& on, Currency yield) {
    const CurrencyConversionProperties offer("offer", Currency::CashCurrency(10), std::move(yield), 120,
                                             BuildingType::Commercial);
    UpspeedableProcess::UpspeedableProcessSettings settings;
    settings.GoldCostBuckets = &buckets.BuildingCurrencyConversionBuckets();
    settings.SpeedupVideoSource = VideoSource::Speedup_CurrencyConversion;
    return std::make_unique<CurrencyConversionProcess>(clock.timing(), DeltaTimeType::Game, videoAds, balance, settings,
                                                       on, CurrencyConversion(offer, engine::Decimal(1)));
  }

  // The test keeps its own hold on the SDK, so it can see which videos were shown and finish them.
  // It is declared before the manager that is built from it.
  std::shared_ptr<sdk::LocalRewardedVideoSdk> videos = std::make_shared<sdk::LocalRewardedVideoSdk>();
  VideoAds2Manager videoAds{videos};
};

TEST_F(SpeedupTest, VideosFirstThenGoldAndNeverAsMuchGoldAsTheConversionYields) {
  // Two minutes left cost 3 gold.
  const auto keys = Process(manager, Currency::SilverKeyCurrency(2));
  const auto threeGold = Process(manager, Currency::GoldCurrency(3));
  const auto fourGold = Process(manager, Currency::GoldCurrency(4));
  EXPECT_EQ(keys->UpspeedCost(), Currency::GoldCurrency(3));
  EXPECT_TRUE(keys->CanSpeedupWithVideo());
  // No gold while a video is still allowed: with the type Addition, gold takes over only when the
  // day's videos are used up.
  EXPECT_FALSE(keys->CanSpeedUpWithCurrency());
  // Fails with no video used yet, unlike the keys: a conversion that yields gold cannot be sped up
  // by video.
  EXPECT_FALSE(fourGold->CanSpeedupWithVideo());
  EXPECT_FALSE(keys->CanHalfTimeWithVideo());

  // The day's two videos, over every building of the manager.
  manager.ConversionSpedUpWithVideo();
  EXPECT_TRUE(keys->CanSpeedupWithVideo());
  manager.ConversionSpedUpWithVideo();
  EXPECT_FALSE(keys->CanSpeedupWithVideo());
  EXPECT_TRUE(keys->CanSpeedUpWithCurrency());
  // Speeding up costs 3 gold. A yield of 4 is more than that and passes; a yield of 3 would only
  // give the cost back and is refused.
  EXPECT_TRUE(fourGold->CanSpeedUpWithCurrency());
  EXPECT_FALSE(threeGold->CanSpeedUpWithCurrency());

  // A game started again counts from nothing.
  CurrencyConversionManager restarted(manager.Serialize(), balance, xpLevel, conversions, runner,
                                      clock.trusted.clock());
  EXPECT_EQ(restarted.ConversionsSpedUpWithVideosToday(), 0);
  EXPECT_TRUE(Process(restarted, Currency::SilverKeyCurrency(2))->CanSpeedupWithVideo());
  // The fixture releases its own manager only, so this second one is released here.
  restarted.Release();
}

TEST_F(SpeedupTest, AVideoSpeedUpEndsTheConversionAndCountsForTheDay) {
  const auto keys = Process(manager, Currency::SilverKeyCurrency(2));
  // True means that the video was started. The conversion's end is checked only after
  // FinishShowing has brought the video to its end.
  ASSERT_TRUE(keys->VideoSpeedup());
  EXPECT_EQ(videos->ShownPlacements(), std::vector<std::string>{"Speedup_CurrencyConversion"});
  videos->FinishShowing();
  EXPECT_TRUE(keys->IsFinished());
  // Ending early by speed-up must not look like a cancellation, which would leave no profit.
  EXPECT_FALSE(keys->Cancelled());
  EXPECT_EQ(manager.ConversionsSpedUpWithVideosToday(), 1);
}

TEST(CurrencyConversionRulesTest, TheGoldSpeedUpTypesAndTheBuildingMultiplier) {
  struct Case {
    const char* type;
    int videos;
    bool video, gold;
  };
  // Enabled allows both ways, Disabled only videos and GoldOnly only gold. Addition depends on the
  // count: 1 of 2 videos used still means video, 2 of 2 means gold.
  for (const Case& c :
       {Case{"Enabled", 0, true, true}, Case{"Disabled", 0, true, false}, Case{"GoldOnly", 0, false, true},
        Case{"Addition", 1, true, false}, Case{"Addition", 2, false, true}}) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.videos));
    // A new world and manager for each case, so videos counted in one do not carry over to the
    // next.
    testing::KindsWorld world;
    const auto root = PropertiesFileParser::ParsePropertyFileFormat(
        std::string("currencyConversions.enabled = true\ncurrencyConversions.unlockLevel = 0\n"
                    "currencyConversions.goldSpeedUp = ") +
            c.type + "\ncurrencyConversions.maximumAmountOfVideosPerDay = 2\n",
        nullptr);
    const CurrencyConversionsProperties properties(*root);
    CurrencyConversionManager manager(StorageDictionary(), world.balance, world.xpLevel, properties, world.runner,
                                      world.clock.trusted.clock());
    for (int i = 0; i < c.videos; ++i) manager.ConversionSpedUpWithVideo();
    EXPECT_EQ(manager.CanSpeedUpConversionWithVideo(), c.video);
    EXPECT_EQ(manager.CanSpeedUpWithGold(), c.gold);
    manager.Release();
  }

  const CurrencyConversionProperties seven("seven", Currency::CashCurrency(10), Currency::GoldCurrency(7), 60,
                                           BuildingType::Commercial);
  // 7 x 1.5 = 10.5 becomes 10 gold, not 11.
  EXPECT_EQ(CurrencyConversion(seven, engine::Decimal::Parse("1.5")).ToCurrency, Currency::GoldCurrency(10));
  // The offer names no button style, so it gets the green default.
  EXPECT_EQ(CurrencyConversion(seven, engine::Decimal::Parse("1.5")).ButtonStyle,
            ButtonStyleType::RectangleLarge_Green);
}

TEST(CurrencyConversionRulesTest, ASwitchedOffFeatureRegistersNothing) {
  testing::KindsWorld world;
  // "enabled = true" is 14 characters long, and its first occurrence is the switch of the whole
  // feature at the top of the settings.
  const auto root = PropertiesFileParser::ParsePropertyFileFormat(
      std::string(kConversions).replace(std::string(kConversions).find("enabled = true"), 14, "enabled = false"),
      nullptr);
  const CurrencyConversionsProperties properties(*root);
  // Switched off, the six conversions are still read; it is the manager that offers none of them.
  EXPECT_EQ(properties.AllCurrencyConversionProperties().size(), 6u);
  CurrencyConversionManager manager(StorageDictionary(), world.balance, world.xpLevel, properties, world.runner,
                                    world.clock.trusted.clock());
  EXPECT_TRUE(manager.GetAvailableConversions().empty());
  // The manager was built while the feature was off, so turning the flag on afterwards brings no
  // conversions in.
  testing::Override(properties.Enabled(), true);
  EXPECT_TRUE(manager.GetAvailableConversions().empty());
  manager.Release();

  // The disabled properties need no settings to read from: they come with the flag off, no gold
  // speed-up and an empty list.
  const CurrencyConversionsProperties disabled = CurrencyConversionsProperties::CreateDisabled();
  EXPECT_FALSE(disabled.Enabled().Value);
  EXPECT_EQ(disabled.GoldSpeedUpType(), GoldSpeedUpType::Disabled);
  EXPECT_TRUE(disabled.AllCurrencyConversionProperties().empty());
}

}  // namespace
}  // namespace isle
