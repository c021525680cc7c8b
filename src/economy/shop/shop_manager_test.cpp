/*
 * Checks how ShopManager pairs pack definitions with store products, follows a running sale and
 * rebuilds after store initialisation, and how the tab conversions fall back. Each test gets a
 * fresh store from the fixture and writes its own pack definitions. The shop keeps references to
 * these, so they are declared before it and outlive it.
 */
#include "src/economy/shop/shop_manager.h"

#include <gtest/gtest.h>

#include "engine/core/testing/log_capture.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/economy/shop/shop_enum_extensions.h"
#include "src/liveops/events/i_discount_event.h"

namespace isle {
namespace {

using engine::LogLevel;

class HalfPrice final : public IDiscountEvent {
 public:
  engine::Decimal DiscountMultiplier() const override { return engine::Decimal::Parse("0.5"); }
};

// A sale the test switches through running: it covers any product asked about, but gold as the
// only currency.
class Sales final : public IShopSaleQueries {
 public:
  const IDiscountEvent* ActiveProductSale(const LumoStoreProduct&) const override { return running ? &sale : nullptr; }
  const IDiscountEvent* ActiveCurrencySale(CurrencyType type) const override {
    return running && type == CurrencyType::Gold ? &sale : nullptr;
  }
  bool running = false;
  HalfPrice sale;
};

class ShopManagerTest : public ::testing::Test {
 protected:
  testing::RecordedServices services;
  engine::Loop loop;
  RoutineRunner runner{"ShopRunner"};
  StorageController controller;
  IAPStore store{controller.PurchaseRoot(), std::nullopt, runner, controller, testing::LumoFactory(),
                 testing::FixedNow, nullptr};
};

TEST_F(ShopManagerTest, BuildsOneBundlePerEnabledPackKeepingThePositionsOfDisabledOnes) {
  // Each entry gives the identifier, whether it is enabled and whether it is new; the second gold
  // pack is the disabled one.
  const CurrencyIapsProperties gold({{"gold_pack_1", true, false}, {"gold_pack_2", false, false}, {"gold_pack_3", true, true}});
  const CurrencyIapsProperties cash({{"cash_pack_1", true, false}, {"no_such_pack", true, false}});
  engine::testing::LogCapture log;
  ShopManager shop(store, nullptr, cash, gold);
  ASSERT_EQ(shop.GoldBundles().size(), 2u);
  EXPECT_EQ(shop.GoldBundles()[0]->Index, 0u);
  EXPECT_EQ(shop.GoldBundles()[1]->Index, 2u);
  EXPECT_TRUE(shop.GoldBundles()[1]->IsNew);
  EXPECT_EQ(shop.GoldBundles()[1]->NormalCurrency(), Currency::GoldCurrency(240));
  // The pack without a store product is logged and left out, and the one beside it is still built.
  ASSERT_EQ(shop.CashBundles().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "There is no LumoStoreProduct in StoreProductCategory Shop with GameProductName 'no_such_pack'"));
  // Without sale queries nothing is on sale, whatever sale products the store holds.
  EXPECT_FALSE(shop.GoldBundles()[0]->IsOnSale());
  // The addresses are compared: the lookup hands out the list itself, not a copy.
  EXPECT_EQ(&shop.GetShopBundles(CurrencyType::Cash), &shop.CashBundles());
  EXPECT_TRUE(shop.GetShopBundles(CurrencyType::GoldKey).empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't determine CurrencyShopProductBundle for currency GoldKey"));
  LumoStoreProduct& pack = shop.GoldBundles()[1]->ActiveProduct();
  EXPECT_EQ(shop.GetShopBundleForStoreProduct(pack), shop.GoldBundles()[1]);
}

TEST_F(ShopManagerTest, TheSaleProductIsSoldExactlyWhileTheSaleRuns) {
  const CurrencyIapsProperties gold({{"gold_pack_1", true, false}});
  const CurrencyIapsProperties cash({});
  Sales sales;
  ShopManager shop(store, &sales, cash, gold);
  ASSERT_EQ(shop.GoldBundles().size(), 1u);
  // The same bundle serves the whole test: ActiveProduct asks about the sale at each call, so
  // switching running needs no rebuild.
  const CurrencyShopProductBundle& bundle = *shop.GoldBundles()[0];
  ASSERT_NE(bundle.SaleStoreProduct, nullptr);
  EXPECT_EQ(bundle.ActiveProduct().Identifier, "com.isletown.gold.pack1");
  sales.running = true;
  EXPECT_EQ(bundle.ActiveProduct().Identifier, "com.isletown.gold.pack1.sale");
  EXPECT_TRUE(bundle.IsCurrencyTypeOnSale());
  // The lookup finds a bundle by its sale product as well as by its normal one.
  EXPECT_EQ(shop.GetShopBundleForStoreProduct(bundle.ActiveProduct()), shop.GoldBundles()[0]);
  sales.running = false;
  EXPECT_EQ(bundle.ActiveProduct().Identifier, "com.isletown.gold.pack1");
}

TEST_F(ShopManagerTest, RebuildsWhenTheStoreHasInitialised) {
  const CurrencyIapsProperties gold({{"gold_pack_1", true, false}});
  const CurrencyIapsProperties cash({});
  ShopManager shop(store, nullptr, cash, gold);
  int changes = 0;
  // Added after the constructor's own build, so that one is not counted.
  shop.ShopProductBundlesChangedEvent.Add([&] { ++changes; });
  // Holding the old bundle keeps its address taken, so the new bundle cannot land there and pass
  // for the same one.
  const auto before = shop.GoldBundles()[0];
  // A failed initialisation rebuilds the packs too, since the store raises its event in this case
  // as well.
  store.OnInitializeFailed(sdk::InitializationFailureReason::AppNotKnown, "");
  EXPECT_EQ(changes, 1);
  EXPECT_NE(shop.GoldBundles()[0], before);
  shop.Release();
  // The released shop no longer hears the store, so the count stays at 1.
  store.OnInitializeFailed(sdk::InitializationFailureReason::AppNotKnown, "");
  EXPECT_EQ(changes, 1);
}

TEST(ShopEnumExtensionsTest, ConvertsTabsAndTypesAndLogsTheRest) {
  EXPECT_EQ(ShopEnumExtensions::ToCurrencyType(ShopMenuTabs::Gold), CurrencyType::Gold);
  EXPECT_EQ(ShopEnumExtensions::ToBuildingType(ShopMenuTabs::Decorations), BuildingType::Decoration);
  EXPECT_EQ(ShopEnumExtensions::ToShopMenuTab(BuildingType::Community), ShopMenuTabs::Community);
  engine::testing::LogCapture log;
  EXPECT_EQ(ShopEnumExtensions::ToCurrencyType(ShopMenuTabs::Chests), CurrencyType::Unknown);
  // Gold is a tab without buildings, so it takes the fallback.
  EXPECT_EQ(ShopEnumExtensions::ToBuildingType(ShopMenuTabs::Gold), BuildingType::Residential);
  EXPECT_EQ(ShopEnumExtensions::ToShopMenuTab(BuildingType::Landmark), ShopMenuTabs::Residential);
  // The number in the message is the enum value of the Chests tab.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot convert ShopMenuTabs to CurrencyType: 4"));
}

}  // namespace
}  // namespace isle
