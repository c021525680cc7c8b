// Which popup a building request leads to, and what its requests chain and report.
#include "src/builder/building_builder/building_builder_request_processor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "src/builder/building_builder/building_builder_request.h"
#include "src/builder/building_builder/testing/builder_world.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/grid/island/island_properties.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/popups/build_confirm_popup/build_confirm_popup_request.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/services/localization/localization.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {
namespace {

// Members are built in this order and destroyed in reverse: the processor comes last because it
// keeps references to the island manager, the popups and the wallet. The last two come from the
// base, which is built before any member.
class BuildingBuilderRequestProcessorTest : public ::testing::Test, protected testing::BuilderWorld {
 protected:
  // Takes the first request of the sequence queued last. Null means either an empty queue or a
  // request of another type, so one null check in a test covers both.
  template <class T>
  std::shared_ptr<T> LastPopup() const {
    if (popups.QueuedSequences().empty()) return nullptr;
    return std::dynamic_pointer_cast<T>(popups.QueuedSequences().back().front());
  }

  // A single island of one uniform ground. The kiosk test needs this ground to offer no beach, and
  // the exploring test needs the manager to start with one island.
  IslandPropertiesList islandProperties{{IslandProperties{.IslandId = IslandId::IslandA}}};
  std::unique_ptr<IslandsManager> islands = std::make_unique<IslandsManager>(
      StorageDictionary(), islandServices, islandProperties,
      std::vector<std::shared_ptr<const IslandSetup>>{
          std::make_shared<const IslandSetup>(testing::UniformSetup(10, 10, 'G', IslandId::IslandA))});
  BuildingBuilderRequestProcessor processor{*islands, popups, balance};
};

TEST_F(BuildingBuilderRequestProcessorTest, AnAffordableBuildingOpensTheConfirmBar) {
  balance.EarnCurrencies(Currency::CashCurrency(100), CurrenciesEarnedReason::Unknown);
  processor.RequestBuildingBuilder(Shop("hut"));
  auto confirm = LastPopup<BuildConfirmPopupRequest>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_TRUE(confirm->MoveCameraToTarget());
  // Compares addresses, so the request has to refer to the current island's own builder and not
  // merely to an equal one.
  EXPECT_EQ(&confirm->BuildingBuilder(), &dynamic_cast<Island*>(islands->CurrentIsland())->BuildingBuilder());
  EXPECT_EQ(confirm->Dismissable(), PopupDismissableType::None);
  EXPECT_FALSE(confirm->ShowModalBackground());
  EXPECT_FALSE(confirm->HiddenHudRegion().HUDRegionFlags().Contains(HUDRegionType::CurrencyBars));
  EXPECT_TRUE(confirm->HiddenHudRegion().HUDRegionFlags().Contains(HUDRegionType::HUDIAPButtons));
}

// The wallet holds 6 and a flowerbed costs 10. The popup reports the whole price of 10, not the
// missing 4.
TEST_F(BuildingBuilderRequestProcessorTest, AMissingAmountAsksForItAndBuyingItLeadsOnToTheConfirmBar) {
  balance.EarnCurrencies(Currency::CashCurrency(6), CurrenciesEarnedReason::Unknown);
  processor.RequestBuildingBuilder(Shop("flowerbed"));
  auto notEnough = LastPopup<NotEnoughCurrencyPopupRequest>();
  ASSERT_NE(notEnough, nullptr);
  EXPECT_EQ(notEnough->Currency(), Currency::CashCurrency(10));
  EXPECT_EQ(notEnough->MaxGoldCost(), Kind("flowerbed").GoldCostAtMax());
  // The test credits the purchase itself: 6 + 4 is exactly the price of 10, so the callback must
  // look at the wallet again and must accept an amount equal to the price.
  balance.EarnCurrencies(Currency::CashCurrency(4), CurrenciesEarnedReason::Unknown);
  notEnough->PurchasedExtraCallback()();
  EXPECT_NE(LastPopup<BuildConfirmPopupRequest>(), nullptr);

  // A move request carries no valid price: it never reaches the confirm bar through here.
  processor.RequestBuildingBuilder(std::make_shared<ShopBuildingBuilderRequest>(Kind("hut"), nullptr, Currency::Invalid, 0, true));
  // The check before left a confirm request at the back of the queue, so finding this type there
  // shows that the second call queued a request of its own. The wallet still holds 10, so it is
  // the invalid price that leads here.
  EXPECT_NE(LastPopup<NotEnoughCurrencyPopupRequest>(), nullptr);
}

// The missing ground has to decide the popup, so the wallet is filled first. The expected texts
// are built from the same keys the popup uses, which keeps the test independent of the wording in
// the loaded language.
TEST_F(BuildingBuilderRequestProcessorTest, ABeachBuildingOnAnIslandWithoutBeachExplainsWhy) {
  balance.EarnCurrencies(Currency::CashCurrency(100), CurrenciesEarnedReason::Unknown);
  processor.RequestBuildingBuilder(Shop("kiosk"));
  auto explain = LastPopup<GenericPopupRequest>();
  ASSERT_NE(explain, nullptr);
  EXPECT_EQ(explain->AnalyticsScreenName(), "unavailable_surface");
  const LocalizedString beach = Localization::Key("surface_type_beach");
  EXPECT_EQ(explain->Body(), Localization::Format(Localization::Key("no_x_available_explore"), {beach}));
  ASSERT_TRUE(explain->Subtitle().has_value());
  EXPECT_EQ(*explain->Subtitle(), Localization::Format(Localization::Key("has_to_be_built_on_x"), {beach}));
  ASSERT_TRUE(explain->LeftButton().has_value());
  ASSERT_TRUE(explain->RightButton().has_value());
  // Explaining the missing ground must not charge for the building.
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 100);
}

TEST_F(BuildingBuilderRequestProcessorTest, ExploringWithASecondIslandOpenLeavesForTheWorldMap) {
  processor.ExploreAction(Kind("kiosk"));
  EXPECT_NE(islands->CurrentIsland(), nullptr) << "with one island open there is nowhere else to go";

  IslandPropertiesList two{{IslandProperties{.IslandId = IslandId::IslandA}, IslandProperties{.IslandId = IslandId::IslandB}}};
  IslandsManager world(StorageDictionary(), islandServices, two,
                       {std::make_shared<const IslandSetup>(testing::UniformSetup(10, 10, 'G', IslandId::IslandA)),
                        std::make_shared<const IslandSetup>(testing::UniformSetup(10, 10, 'B', IslandId::IslandB))});
  world.Islands().GetIsland(IslandId::IslandB)->InstantUnlock();
  BuildingBuilderRequestProcessor explorer(world, popups, balance);
  // Asserted before exploring, so that a failed unlock is not mistaken for a failed exploration.
  // The fixture's processor is bound to the one-island manager, hence the second processor.
  ASSERT_EQ(world.UnlockedIslandsCount(), 2);
  explorer.ExploreAction(Kind("kiosk"));
  // No current island is how the manager shows that the player has left for the world map.
  EXPECT_EQ(world.CurrentIsland(), nullptr);
}

TEST(BuildingBuilderRequests, EverySurfaceMaskNamesItsGroundWithAKeyOfItsOwn) {
  // The last two masks are combined by cast, 2 | 8 giving 10 and 32 | 1 giving 33, and their keys
  // join two ground names with an underscore. The order of the operands cannot matter, since the
  // mask is the same either way.
  const struct {
    SurfaceType surface;
    const char* key;
  } cases[] = {
      {SurfaceType::Beach, "surface_type_beach"},
      {SurfaceType::AnyTypeOfLand, "surface_type_anytypeofland"},
      {SurfaceType::All, "surface_type_all"},
      {static_cast<SurfaceType>(2 | 8), "surface_type_beach_sand"},
      {static_cast<SurfaceType>(32 | 1), "surface_type_grass_mud"},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildingBuilderRequestProcessor::SurfaceNameKey(c.surface), c.key);
}

// The popup of a building on ground the island lacks names that ground: the shipped buildings'
// masks, combined ones too, have a text in every shipped language.
TEST(BuildingBuilderRequests, EveryShippedSurfaceHasItsNameInEveryLanguage) {
  const std::filesystem::path data(ISLE_DATA_DIR);
  std::ifstream balance(data / "Properties" / "raxo.objects.properties");
  ASSERT_TRUE(balance.good());
  std::set<std::string> keys;
  for (std::string line; std::getline(balance, line);) {
    const std::size_t at = line.find(".surface = ");
    // The search result is tested first: an empty line has no match and is skipped before front()
    // could be called on an empty string. Lines that start with # are left out too.
    if (at == std::string::npos || line.front() == '#') continue;
    std::uint32_t mask = 0;
    // The searched text is 11 characters long, so at + 11 is the first character of the value. If
    // that text changes, this number has to change with it.
    std::stringstream names(line.substr(at + 11));
    for (std::string name; std::getline(names, name, ',');) {
      // Pieces after a comma start with a space, and the last one may end in a carriage return;
      // both must go, as the names are compared exactly. A piece of spaces alone becomes empty.
      name.erase(0, name.find_first_not_of(' '));
      name.erase(name.find_last_not_of(" \r") + 1);
      for (const auto& entry : EnumNames<SurfaceType>::kValues) {
        if (entry.name == name) mask |= static_cast<std::uint32_t>(entry.value);
      }
    }
    // The set keeps one entry for buildings that share a mask, so each key is checked once per
    // language.
    keys.insert(BuildingBuilderRequestProcessor::SurfaceNameKey(static_cast<SurfaceType>(mask)));
  }
  // Proves that the parsing found a combined mask. With an empty set the loop over the keys below
  // would check nothing and still pass.
  ASSERT_TRUE(keys.count("surface_type_beach_sand"));
  int languages = 0;
  for (const auto& file : std::filesystem::directory_iterator(data / "Localization")) {
    if (file.path().extension() != ".txt") continue;
    ++languages;
    std::ifstream texts(file.path());
    std::set<std::string> present;
    // Keeps the part before the separator. A line without one is stored whole, because substr then
    // runs to the line's end.
    for (std::string line; std::getline(texts, line);) present.insert(line.substr(0, line.find(" = ")));
    for (const std::string& key : keys) EXPECT_TRUE(present.count(key)) << key << " in " << file.path().filename();
  }
  // Guards against a folder with no texts, where the loop would pass without checking a language;
  // at least 21 files are needed.
  EXPECT_GT(languages, 20);
}

TEST(BuildingBuilderRequests, OnlyShopDecorationsThatMayBeBoughtAgainChain) {
  testing::BuilderWorld world;
  std::shared_ptr<BuildingBuilderRequest> next;
  EXPECT_TRUE(world.Shop("flowerbed", true)->TryCreateNextRequest(next));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(&next->BuildingProperties(), &world.Kind("flowerbed"));
  EXPECT_EQ(next->Price(), Currency::CashCurrency(10));
  EXPECT_EQ(next->BuildingObtainSource(), BuildingObtainSource::ShopCash);
  // The same flowerbed is refused once the flag is off, and the hut is refused with the flag on,
  // so both the kind of building and the flag have to allow the chain.
  EXPECT_FALSE(world.Shop("flowerbed", false)->TryCreateNextRequest(next));
  EXPECT_FALSE(world.Shop("hut", true)->TryCreateNextRequest(next));
  // The first call left a request in this variable, so null here shows that a refusal clears the
  // out parameter instead of leaving the old request in it.
  EXPECT_EQ(next, nullptr);
}

}  // namespace
}  // namespace isle
