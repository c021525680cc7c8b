/*
 * Tests the local store through a recording listener: the order of answers, transactions kept
 * across a restart, delivery by the loop, and the parsing of outcome names. Tests without a loop
 * call DeliverAnswers to empty the queue by hand; the loop test steps frames instead. The fixture
 * gives the store tests a temporary data folder, which is where the pending file goes.
 */
#include "sdk/purchasing/purchasing_sdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/loop.h"
#include "engine/core/testing/temp_folder.h"

namespace sdk {
namespace {

// Records what the store answers; answers pending unless told otherwise.
class Listener : public IStoreListener {
 public:
  void OnInitialized(const std::vector<StoreProductInfo>& products) override { initialized = products; }
  void OnInitializeFailed(InitializationFailureReason reason, const std::string&) override { failure = reason; }
  // Keeps a copy of the transaction, then answers with `result`. A test sets that field to
  // Complete before delivery to have the store confirm the purchase itself.
  PurchaseProcessingResult ProcessPurchase(const StoreTransaction& transaction) override {
    delivered.push_back(transaction);
    return result;
  }
  void OnPurchaseFailed(const std::string& id, PurchaseFailureReason reason, const std::string&) override {
    failed.emplace_back(id, reason);
  }
  void OnPurchaseDeferred(const std::string& id) override { deferred.push_back(id); }

  std::vector<StoreProductInfo> initialized;
  std::optional<InitializationFailureReason> failure;
  std::vector<StoreTransaction> delivered;
  std::vector<std::pair<std::string, PurchaseFailureReason>> failed;
  std::vector<std::string> deferred;
  PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
};

class LocalPurchasingSdkTest : public ::testing::Test {
 protected:
  // The folder member is built before this body runs and destroyed after the destructor's body, so
  // the path does not point at a folder that is gone. Each test gets a new fixture, and so starts
  // without pending transactions.
  LocalPurchasingSdkTest() { engine::Application::SetPersistentDataPath(folder.path()); }
  ~LocalPurchasingSdkTest() override { engine::Application::SetPersistentDataPath({}); }
  // Zero delay makes an answer due at once, but it still waits in the queue until something
  // delivers it.
  static LocalStoreSettings Immediate() {
    LocalStoreSettings settings;
    settings.answerDelaySeconds = 0;
    return settings;
  }
  // The second id is not in the catalogue, so an initialisation with both reports one product.
  const std::vector<StoreProductDefinition> products{{"com.isletown.gold.pack1", StoreProductType::Consumable},
                                                     {"com.unknown", StoreProductType::Consumable}};
  engine::testing::TempFolder folder;
};

TEST_F(LocalPurchasingSdkTest, AnswersLaterWithTheCatalogueAndTheScriptedOutcomes) {
  LocalPurchasingSdk store(Immediate());
  Listener listener;
  store.Initialize(listener, products);
  EXPECT_TRUE(listener.initialized.empty());  // never inside the call
  store.DeliverAnswers();
  ASSERT_EQ(listener.initialized.size(), 1u);
  EXPECT_EQ(listener.initialized[0].LocalizedPrice, "1.99");
  EXPECT_FALSE(listener.initialized[0].LocalizedTitle.empty());

  store.ScriptOutcome(PurchaseOutcome::Cancel());
  store.ScriptOutcome(PurchaseOutcome::Deferral());
  // Four purchases meet two scripted outcomes. The first is cancelled, the second deferred, the
  // third succeeds by default, and the unknown product fails as unavailable. That makes two
  // failures, one deferral and one delivery.
  for (int i = 0; i < 3; ++i) store.InitiatePurchase("com.isletown.gold.pack1");
  store.InitiatePurchase("com.unknown");
  store.DeliverAnswers();
  ASSERT_EQ(listener.failed.size(), 2u);
  EXPECT_EQ(listener.failed[0].second, PurchaseFailureReason::UserCancelled);
  EXPECT_EQ(listener.failed[1], (std::pair<std::string, PurchaseFailureReason>{"com.unknown",
                                                                              PurchaseFailureReason::ProductUnavailable}));
  EXPECT_EQ(listener.deferred.size(), 1u);
  ASSERT_EQ(listener.delivered.size(), 1u);
  // The order data is escaped text inside the receipt, but escaping changes the quotes and not the
  // key, so a plain search finds it.
  EXPECT_NE(listener.delivered[0].Receipt.find("orderId"), std::string::npos);
}

// The inner scope stands for the first run of the game: its store is destroyed with the
// transaction unconfirmed, and the file in the data folder is all that carries it over.
TEST_F(LocalPurchasingSdkTest, KeepsUnconfirmedTransactionsAcrossRestartsUntilConfirmed) {
  std::string id;
  {
    LocalPurchasingSdk store(Immediate());
    Listener listener;
    store.Initialize(listener, products);
    store.DeliverAnswers();
    store.InitiatePurchase("com.isletown.gold.pack1");
    store.DeliverAnswers();
    ASSERT_EQ(listener.delivered.size(), 1u);
    id = listener.delivered[0].TransactionId;
  }
  LocalPurchasingSdk restarted(Immediate());
  // The constructor has already read the file, so the transaction is listed before Initialize is
  // called.
  ASSERT_EQ(restarted.PendingTransactions().size(), 1u);
  Listener listener;
  listener.result = PurchaseProcessingResult::Complete;
  restarted.Initialize(listener, products);
  restarted.DeliverAnswers();
  ASSERT_EQ(listener.delivered.size(), 1u);
  EXPECT_EQ(listener.delivered[0].TransactionId, id);
  EXPECT_TRUE(restarted.PendingTransactions().empty());
  // A third store reads the file afresh, which shows that the confirmation reached the disk and
  // not just the memory of the second store.
  EXPECT_EQ(LocalPurchasingSdk(Immediate()).PendingTransactions().size(), 0u);
}

// The store is made with make_shared because the pump holds weak pointers; a store on the stack
// would not be picked up by the frames.
TEST_F(LocalPurchasingSdkTest, TheLoopDeliversAnswersOnceTheirDelayHasPassed) {
  engine::Loop loop;
  LocalStoreSettings settings;
  settings.answerDelaySeconds = 60;
  auto store = std::make_shared<LocalPurchasingSdk>(settings);
  Listener listener;
  store->Initialize(listener, products);
  // The delay counts real time, not the step's length, so 60 seconds are still far off after this
  // frame.
  loop.Step(0.1);
  EXPECT_TRUE(listener.initialized.empty());
  EXPECT_TRUE(store->HasWaitingAnswers());
  store->RemoveListener(listener);
  EXPECT_FALSE(store->HasWaitingAnswers());

  settings.answerDelaySeconds = 0;
  settings.initializationFailure = InitializationFailureReason::AppNotKnown;
  store->SetSettings(settings);
  // The second Initialize reuses the hook and the pump's entry for this store. With zero delay the
  // answer is due by the next frame.
  store->Initialize(listener, products);
  loop.Step(0.1);
  EXPECT_EQ(listener.failure, InitializationFailureReason::AppNotKnown);
}

// "Cancel" goes through its own case and "PaymentDeclined" through the table of reasons, while an
// unknown word gives no outcome. The loaded delay of 0.5 equals the default in the struct.
TEST(PurchaseOutcomeTest, ParsesTheSettingsNames) {
  EXPECT_EQ(PurchaseOutcome::Parse("Cancel")->reason, PurchaseFailureReason::UserCancelled);
  EXPECT_EQ(PurchaseOutcome::Parse("PaymentDeclined")->reason, PurchaseFailureReason::PaymentDeclined);
  EXPECT_EQ(PurchaseOutcome::Parse("Deferral")->kind, PurchaseOutcome::Kind::Deferral);
  EXPECT_FALSE(PurchaseOutcome::Parse("Maybe"));
  EXPECT_EQ(LocalStoreSettings::Load().answerDelaySeconds, 0.5);
}

}  // namespace
}  // namespace sdk
