/*
 * Drives IAPStore through loading, purchase, grant and failure against a local purchasing SDK. The
 * fixture owns the storage, the routine runner and the platform; MakeStore builds a store over
 * them and Start brings it to the loaded state. A test that needs a loaded store calls Start
 * first, while others check what the store answers before that. Because the stores of one test
 * share the controller's purchase root, a second store can show what the first one saved.
 */
#include "src/economy/iap/iap_store.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/testing/log_capture.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/economy/iap/store_product_property_extensions.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

class IAPStoreTest : public ::testing::Test {
 protected:
  IAPStoreTest() {
    // The answer delay is zero, so Start can deliver the platform's answers straight after the
    // sync without waiting.
    sdk::LocalStoreSettings settings;
    settings.answerDelaySeconds = 0;
    platform = std::make_shared<sdk::LocalPurchasingSdk>(settings);
    // The recorder is reached through static calls, so it is emptied here to keep one test's calls
    // out of the next test's counts.
    RecordedAnalytics::Clear();
  }
  // Each call passes the same PurchaseRoot and platform, which is what lets a test drop a store
  // and make another over the saved data.
  std::unique_ptr<IAPStore> MakeStore() {
    return std::make_unique<IAPStore>(controller.PurchaseRoot(), std::nullopt, runner, controller,
                                      testing::LumoFactory(), testing::FixedNow, platform);
  }
  void Start(IAPStore& store) {
    // A failed ASSERT here leaves only Start, not the test that called it, so a test that depends
    // on loading also checks LoadingError.
    ASSERT_TRUE(testing::RunToEnd(loop, runner, store.SyncWithServer(false)));
    platform->DeliverAnswers();
  }
  static sdk::StoreTransaction Transaction(std::string id) {
    return {std::move(id), "com.isletown.gold.pack1", sdk::StoreProductType::Consumable, "{}"};
  }

  // Members are destroyed in reverse order and after the test body's locals, so a store made in a
  // test goes before the controller, runner and loop it was given.
  testing::RecordedServices services;
  engine::Loop loop;
  RoutineRunner runner{"StoreRunner"};
  StorageController controller;
  std::shared_ptr<sdk::LocalPurchasingSdk> platform;
};

TEST_F(IAPStoreTest, APurchaseBeforeTheStoreLoadedFailsButIsCounted) {
  std::unique_ptr<IAPStore> store = MakeStore();
  EXPECT_EQ(store->LoadingError(), IAPStoreError::ProductsNotLoaded);
  std::vector<IAPStorePurchaseFailedError> failures;
  store->PurchaseFailedEvent.Add([&](LumoStoreProduct*, IAPStorePurchaseFailedError error) { failures.push_back(error); });
  store->InitiatePurchase(store->FindProduct("com.isletown.gold.pack1"), IapSource::ShopPopup);
  store->InitiatePurchase(nullptr, IapSource::ShopPopup);
  // The first attempt fails for the store's state and not for a null product, so FindProduct
  // already knows the gold pack before loading.
  EXPECT_EQ(failures, (std::vector{IAPStorePurchaseFailedError::StoreLoadingError, IAPStorePurchaseFailedError::ProductNull}));
  EXPECT_EQ(RecordedAnalytics::Calls("iap_payment_initated").size(), 1u);
  // A purchase the platform reports before the store loaded stays pending with it.
  EXPECT_EQ(store->ProcessPurchase(Transaction("T-early")), sdk::PurchaseProcessingResult::Pending);
  EXPECT_TRUE(store->UnconsumedPurchases().empty());
}

TEST_F(IAPStoreTest, KeepsATransactionOnceUntilConfirmedAndRemembersItsGrant) {
  std::unique_ptr<IAPStore> store = MakeStore();
  Start(*store);
  ASSERT_EQ(store->LoadingError(), IAPStoreError::None);
  int successes = 0;
  store->PurchaseSuccessEvent.Add([&](const Purchase&) { ++successes; });
  EXPECT_EQ(store->ProcessPurchase(Transaction("T-1")), sdk::PurchaseProcessingResult::Pending);
  EXPECT_EQ(store->ProcessPurchase(Transaction("T-1")), sdk::PurchaseProcessingResult::Pending);
  EXPECT_EQ(successes, 1);
  ASSERT_EQ(store->UnconsumedPurchases().size(), 1u);
  // Taken by value, since consuming the purchase empties the list and the same purchase is used
  // once more below.
  const Purchase purchase = store->UnconsumedPurchases()[0];
  EXPECT_EQ(purchase.OrderId, "T-1");

  store->RecordGrantedTransaction("T-1");
  store->MarkPurchaseAsConsumed(purchase);
  EXPECT_TRUE(store->UnconsumedPurchases().empty());
  // The capture starts after the first consume, so the error it holds comes from the second one.
  engine::testing::LogCapture log;
  store->MarkPurchaseAsConsumed(purchase);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "purchase not found in the unconsumed list"));
  // Delivered again, the granted transaction is confirmed at once and not granted again.
  EXPECT_EQ(store->ProcessPurchase(Transaction("T-1")), sdk::PurchaseProcessingResult::Complete);
  EXPECT_EQ(successes, 1);

  // The newest 500 grants are kept, in the purchase root.
  for (int i = 0; i < 600; ++i) store->RecordGrantedTransaction("G-" + std::to_string(i));
  // T-1 and G-0 to G-599 make 601 grants, so the oldest 101 go: T-1 and G-0 to G-99. G-100 is the
  // first one kept.
  store->Serialize();
  store.reset();
  std::unique_ptr<IAPStore> again = MakeStore();
  EXPECT_FALSE(again->WasGranted("T-1"));
  EXPECT_FALSE(again->WasGranted("G-99"));
  EXPECT_TRUE(again->WasGranted("G-100"));
  EXPECT_TRUE(again->WasGranted("G-599"));
  EXPECT_EQ(controller.PurchaseRoot().GetList<std::string>(IAPStore::GrantedTransactionsKey).size(), 500u);
}

TEST_F(IAPStoreTest, AWatcherFollowsTheStoresInitialisation) {
  std::unique_ptr<IAPStore> store = MakeStore();
  IAPWatcher watcher(*store, [](const LumoStoreProduct& product) { return product.Category == StoreProductCategory::PreOrderReward; });
  // The watcher has its product before Start, so the single change counted below comes from the
  // initialisation and not from the first lookup.
  ASSERT_NE(watcher.StoreProduct(), nullptr);
  int changes = 0;
  watcher.StoreProductChangedEvent.Add([&](LumoStoreProduct*) { ++changes; });
  Start(*store);
  EXPECT_EQ(changes, 1);
  watcher.Release();
  // The store still takes in the failure, as LoadingError shows, but the released watcher no
  // longer passes a change on.
  store->OnInitializeFailed(sdk::InitializationFailureReason::NoProductsAvailable, "");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(store->LoadingError(), IAPStoreError::NoProductsAvailable);
}

TEST_F(IAPStoreTest, ABalanceKeyNamesAStoreProductOfItsCategory) {
  std::unique_ptr<IAPStore> store = MakeStore();
  std::unique_ptr<PropertyDictionary> balance = PropertiesFileParser::ParsePropertyFileFormat(
      "offers.gold = gold_pack_1\n"
      "offers.unknown = no_such_pack\n",
      nullptr);
  const IPropertyDictionary& offers = balance->GetPropertyDictionary("offers");
  const LumoStoreProduct& gold =
      StoreProductPropertyExtensions::GetStoreProduct(offers, "gold", StoreProductCategory::Shop, *store);
  EXPECT_EQ(gold.GameProductName, "gold_pack_1");
  EXPECT_EQ(gold.Category, StoreProductCategory::Shop);

  // The two ways to miss: gold_pack_1 exists but under Shop and not Chest, and no_such_pack has
  // the right category but no product. Both messages must name the full key, including the offers
  // prefix.
  const struct {
    const char* key;
    StoreProductCategory category;
    std::string message;
  } missing[] = {
      {"gold", StoreProductCategory::Chest,
       "LumoStoreProduct in the category 'Chest' for property key 'offers.gold' does not exist: 'gold_pack_1'."},
      {"unknown", StoreProductCategory::Shop,
       "LumoStoreProduct in the category 'Shop' for property key 'offers.unknown' does not exist: 'no_such_pack'."},
  };
  for (const auto& c : missing) {
    try {
      StoreProductPropertyExtensions::GetStoreProduct(offers, c.key, c.category, *store);
      // ADD_FAILURE does not end the test, so the remaining case still runs.
      ADD_FAILURE() << c.key << " was found";
    } catch (const PropertiesException& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace isle
