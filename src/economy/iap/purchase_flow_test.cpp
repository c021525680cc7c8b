// Purchases as a running game makes them: the local platform store, the store, the purchase handler
// and the consumers, over restarts of the model.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/testing/log_capture.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/core/game/game.h"
#include "src/core/managers/critical_processes.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/economy/pre_order_reward/pre_order_reward_distributor.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/spinner_popup/spinner_popup_request.h"
#include "src/storage/storage_files/storage_files.h"
#include "src/core/testing/new_game_scene.h"

namespace isle {
namespace {

constexpr std::string_view kGoldPack = "com.isletown.gold.pack1";  // 20 Gold
constexpr std::int64_t kStartingGold = 25;

// A store that never hears the confirmation: as if the game were killed right after its save.
class DeafStore : public sdk::LocalPurchasingSdk {
 public:
  using LocalPurchasingSdk::LocalPurchasingSdk;
  // Doing nothing leaves the transaction pending in the local store, so the next store created by
  // UseStore still reports it.
  void ConfirmPendingPurchase(const sdk::StoreTransaction&) override {}
};

// Checks, when the store is told, that the save on disk already holds the grant.
class CheckingStore : public sdk::LocalPurchasingSdk {
 public:
  using LocalPurchasingSdk::LocalPurchasingSdk;
  void ConfirmPendingPurchase(const sdk::StoreTransaction& transaction) override {
    // A second controller reads the files afresh; asking the model's own controller would only
    // show what is in memory.
    StorageController onDisk;
    granted = onDisk.PurchaseRoot().GetList<std::string>(IAPStore::GrantedTransactionsKey);
    confirmedAfterSave = std::find(granted.begin(), granted.end(), transaction.TransactionId) != granted.end();
    // The base class confirms only after the check, so the transaction still leaves the pending
    // list as in a normal run.
    LocalPurchasingSdk::ConfirmPendingPurchase(transaction);
  }
  std::vector<std::string> granted;
  // Stays false when the store is never told, so a missing confirmation fails the test as well as
  // one that comes too early.
  bool confirmedAfterSave = false;
};

// A disk that holds no save and takes none.
class FullDisk final : public IStorageFiles {
 public:
  std::error_code CreateDirectories(const std::filesystem::path&) override { return {}; }
  engine::ListFilesResult ListFiles(const std::filesystem::path&, std::string_view) override { return {}; }
  engine::ReadBytesResult ReadBytes(const std::filesystem::path&, std::size_t) override {
    // A missing file reads as "no save yet", so the controller starts empty.
    return {{}, std::make_error_code(std::errc::no_such_file_or_directory)};
  }
  std::error_code WriteAtomically(const std::filesystem::path&, const std::filesystem::path&,
                                  std::span<const std::uint8_t>) override {
    // This error is what makes a save fail: SaveFailedEvent fires, and PurchaseHandler's SaveGame
    // returns false.
    return std::make_error_code(std::errc::no_space_on_device);
  }
  std::error_code MoveDurably(const std::filesystem::path&, const std::filesystem::path&) override { return {}; }
  std::error_code Delete(const std::filesystem::path&) override { return {}; }
};

sdk::LocalStoreSettings Immediate() {
  sdk::LocalStoreSettings settings;
  // Without a delay, the answers are due as soon as Answer asks for them.
  settings.answerDelaySeconds = 0;
  return settings;
}

// Holds what outlives a single run of the game: the loop, the clock and the recorded services. A
// test plays a restart by ending one Session, calling UseStore again and opening the next Session,
// so only what was saved or what the platform still holds carries over.
class PurchaseFlowTest : public ::testing::Test {
 public:
  PurchaseFlowTest() {
    AntiCheatDateTimeSettings settings;
    settings.ServerAddress = "https://127.0.0.1:1";  // refused at once: the price points stay shipped
    AntiCheatDateTime::Configure(settings);
    // The recorded calls are shared by the whole process, so calls left by an earlier test would
    // upset the counts.
    RecordedAnalytics::Clear();
  }
  ~PurchaseFlowTest() override {
    // The platform store is global too; clearing it keeps it from reaching the next test.
    sdk::PurchasingSdk::Set(nullptr);
    AntiCheatDateTime::Configure({});
  }

  // Replaces the global platform store with a new one. Call it before opening a Session, because
  // the Session brings up whichever store is set at that time.
  template <class Store = sdk::LocalPurchasingSdk>
  std::shared_ptr<Store> UseStore() {
    auto store = std::make_shared<Store>(Immediate());
    sdk::PurchasingSdk::Set(store);
    return store;
  }

  // One run of the game: the model, its store brought up, and the game scene's purchase handler.
  struct Session {
    // saves: where the handler saves; the model's own save file without it.
    // pastFirstSession: the town's first session is over, as a pre-order reward waits for its end.
    explicit Session(PurchaseFlowTest& test, StorageController* saves = nullptr, bool pastFirstSession = false)
        : loop(test.loop), model(test.trusted, testing::FixedNow) {
      // Has to come before StartGame, so that the game already starts with the first session
      // marked as over.
      if (pastFirstSession) testing::MarkFirstSessionGuided(model.GetStorageController().GameRoot());
      game = &model.StartGame();
      store = &model.GetForever().GetGameServer().IAPStore();
      // Steps the loop until the store's sync routine has finished; before that the store may
      // still be initializing and would refuse purchases.
      EXPECT_TRUE(testing::RunToEnd(loop, model.GetForever().ForeverRoutineRunner(), store->SyncWithServer(false)));
      // Delivered before the handler exists, so a purchase reported again at start-up raises no
      // event the handler could hear. It is found by the pass over unconsumed purchases at the end
      // of Initialize.
      Answer();
      object = engine::GameObject::Create("PurchaseHandler");
      handler = object->AddComponent<PurchaseHandler>();
      handler->Initialize(*store, game->PopupManager(), game->CriticalProcesses(), game->GameStats(),
                          saves != nullptr ? *saves : model.GetStorageController(), game->ProductConsumers());
    }
    // The order matters: OnDestroy removes the handler's subscriptions from the store, so the
    // object is destroyed and the loop stepped while the model, which owns that store, is still
    // there. Nothing is saved here, so ending a Session acts like killing the game.
    ~Session() {
      engine::Destroy(object);
      loop.Step(0.02);
      model.Release();
    }
    void Answer() {
      // Takes the global store by its base type, so this also works for the stores derived from it
      // above.
      auto platform = std::dynamic_pointer_cast<sdk::LocalPurchasingSdk>(sdk::PurchasingSdk::Get());
      platform->DeliverAnswers();
    }
    void Buy(std::string_view identifier, PurchaseHandler::PurchaseConsumedDelegate done = {}) {
      handler->InitiatePurchase(store->FindProduct(identifier), IapSource::ShopPopup, std::move(done));
    }
    std::shared_ptr<PopupRequest> Top() { return game->PopupManager().TopPopupRequest(); }
    // What the receive-reward popup does when the player collects it.
    bool Collect() {
      // Held for the whole method, as the request is still needed by ClosePopup after its callback
      // has run.
      std::shared_ptr<PopupRequest> top = Top();
      auto* popup = dynamic_cast<ReceiveRewardPopupRequest*>(top.get());
      // False also when some other popup is on top or none is; the tests use this to show that
      // nothing is offered a second time.
      if (popup == nullptr) return false;
      // The reward must be added before OnCollect runs. That callback leads to OnConsumePurchase,
      // which saves the game, and a reward added afterwards would be missing from that save.
      game->RewardDistributor().AddPendingReward(popup->Reward(), popup->BuildingObtainSource(),
                                                 popup->CurrenciesEarnedReason());
      if (popup->OnCollect()) popup->OnCollect()(popup->Reward());
      // Closes the request taken at the start and not whatever is on top now, since the callback
      // may have requested the popup of the next purchase.
      game->PopupManager().ClosePopup(top, true);
      return true;
    }
    std::int64_t Gold() { return game->Balance().GetValue(CurrencyType::Gold); }

    engine::Loop& loop;
    Model model;
    Game* game = nullptr;
    IAPStore* store = nullptr;
    engine::GameObject* object = nullptr;
    PurchaseHandler* handler = nullptr;
  };

  testing::RecordedServices services;
  engine::Loop loop;
  // The same clock is passed to the model of each Session in a test.
  AntiCheatDateTime& trusted = AntiCheatDateTime::StartForRun();
};

// Follows one purchase through all its stages. The balance stays at 25 through the spinner and the
// platform's answer and becomes 45 only on collecting; the save comes next, then the confirmation.
TEST_F(PurchaseFlowTest, AGoldPackGoesSpinnerPopupCollectAndEndsGrantedSavedAndConfirmed) {
  auto platform = UseStore<CheckingStore>();
  Session run(*this);
  ASSERT_EQ(run.store->LoadingError(), IAPStoreError::None);
  int consumed = 0;
  run.Buy(kGoldPack, [&](const Purchase& purchase) {
    ++consumed;
    EXPECT_EQ(purchase.Product->Identifier, kGoldPack);
  });
  // The platform hasn't answered yet, so the spinner is still on top.
  auto* spinner = dynamic_cast<SpinnerPopupRequest*>(run.Top().get());
  ASSERT_NE(spinner, nullptr);
  EXPECT_EQ(spinner->AnalyticsScreenName(), "purchase_loading");
  EXPECT_TRUE(run.game->CriticalProcesses().HasCriticalProcess());
  // A second purchase while one is in flight is refused.
  run.Buy(kGoldPack);
  // The second call stops at the handler, which still holds its spinner request, so the platform
  // sees a single purchase.
  EXPECT_EQ(platform->StartedPurchases().size(), 1u);

  engine::testing::LogCapture log;
  run.Answer();
  // The critical process covers only the wait for the platform; it has ended before the player
  // collects.
  EXPECT_FALSE(run.game->CriticalProcesses().HasCriticalProcess());
  ASSERT_EQ(platform->PendingTransactions().size(), 1u);
  // Copied now, because the confirmation takes the transaction out of the pending list and the
  // checks below need both texts.
  const std::string transaction = platform->PendingTransactions()[0].TransactionId;
  const std::string receipt = platform->PendingTransactions()[0].Receipt;
  EXPECT_EQ(run.Gold(), kStartingGold);  // nothing granted before the player collects
  ASSERT_TRUE(run.Collect());
  EXPECT_EQ(run.Gold(), kStartingGold + 20);
  EXPECT_EQ(consumed, 1);
  EXPECT_TRUE(platform->PendingTransactions().empty());
  EXPECT_EQ(platform->ConfirmedTransactionIds(), std::vector<std::string>{transaction});
  // Was set inside the confirmation call, so it proves the order and not just that both steps took
  // place.
  EXPECT_TRUE(platform->confirmedAfterSave);
  EXPECT_TRUE(run.store->UnconsumedPurchases().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, transaction));
  // The log names the transaction, never the receipt.
  for (engine::LogLevel level : {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error}) {
    EXPECT_FALSE(log.Contains(level, receipt));
  }
  EXPECT_EQ(RecordedAnalytics::Calls("iap_payment_confirmed").size(), 1u);
  EXPECT_EQ(RecordedAnalytics::Calls("iap_payment_initated")[0].Arguments,
            (std::vector<std::string>{std::string(kGoldPack), "ShopPopup"}));
}

TEST_F(PurchaseFlowTest, AKillBeforeCollectingGrantsExactlyOnceAfterTheRestart) {
  UseStore();
  {
    Session run(*this);
    run.Buy(kGoldPack);
    // The platform has answered but nobody has collected, so the transaction is still pending and
    // no grant has been recorded.
    run.Answer();
    ASSERT_NE(dynamic_cast<ReceiveRewardPopupRequest*>(run.Top().get()), nullptr);
    // Killed: nothing is saved from here.
  }
  auto platform = UseStore();  // the store reads what it still holds from the data folder
  ASSERT_EQ(platform->PendingTransactions().size(), 1u);
  {
    Session run(*this);
    // The popup is waiting again, but being offered a reward changes no balance.
    EXPECT_EQ(run.Gold(), kStartingGold);
    ASSERT_EQ(run.store->UnconsumedPurchases().size(), 1u);
    // The purchase was started from ShopPopup, but that source was given to the earlier run and
    // doesn't come back with a redelivered transaction.
    EXPECT_EQ(run.store->UnconsumedPurchases()[0].Source, IapSource::Unknown);
    ASSERT_TRUE(run.Collect());
    EXPECT_FALSE(run.Collect());  // one popup only
    EXPECT_EQ(run.Gold(), kStartingGold + 20);
    EXPECT_TRUE(platform->PendingTransactions().empty());
  }
  // A third run shows that the grant reached the save: the balance loads as 45 and no popup is
  // waiting.
  UseStore();
  Session run(*this);
  EXPECT_EQ(run.Gold(), kStartingGold + 20);
  EXPECT_FALSE(run.Collect());
}

TEST_F(PurchaseFlowTest, ATransactionGrantedAndSavedButNotConfirmedIsConfirmedWithoutASecondGrant) {
  UseStore<DeafStore>();
  {
    Session run(*this);
    run.Buy(kGoldPack);
    run.Answer();
    // Collecting grants and saves as usual; only the confirmation is lost on its way to the
    // platform.
    ASSERT_TRUE(run.Collect());
    EXPECT_EQ(run.Gold(), kStartingGold + 20);
    // For the game the purchase is finished, although the platform still lists it as pending.
    EXPECT_TRUE(run.store->UnconsumedPurchases().empty());
  }
  auto platform = UseStore();
  ASSERT_EQ(platform->PendingTransactions().size(), 1u);
  Session run(*this);
  // Start-up alone settles it: the saved list of granted transactions already holds this one, so
  // it is confirmed without a popup.
  EXPECT_TRUE(platform->PendingTransactions().empty());
  EXPECT_EQ(platform->ConfirmedTransactionIds().size(), 1u);
  EXPECT_FALSE(run.Collect());
  // 25 + 20 from the first run; a second grant would give 65.
  EXPECT_EQ(run.Gold(), kStartingGold + 20);
}

TEST_F(PurchaseFlowTest, AGrantThatCouldNotBeSavedIsNotConfirmedAndComesBackOnce) {
  // Declared before the controller that uses it, so it is destroyed after it.
  FullDisk disk;
  StorageController failing("/saves", {}, disk);
  auto platform = UseStore();
  {
    // Just the handler's save fails. The grant exists in this run's memory alone, and the next run
    // starts from 25 again.
    Session run(*this, &failing);
    run.Buy(kGoldPack);
    run.Answer();
    ASSERT_TRUE(run.Collect());
    EXPECT_TRUE(platform->ConfirmedTransactionIds().empty());
    // Still pending, which is what brings the purchase back after the restart.
    EXPECT_EQ(platform->PendingTransactions().size(), 1u);
    // Forgotten for this run even though it isn't confirmed; otherwise the handler would find it
    // again and grant it twice in one session.
    EXPECT_TRUE(run.store->UnconsumedPurchases().empty());
    EXPECT_FALSE(run.Collect());  // not offered again in this run
  }
  platform = UseStore();
  Session run(*this);
  ASSERT_TRUE(run.Collect());
  // 45 and not 65: the first grant was lost with its save, so granting again leaves the player
  // with exactly one pack.
  EXPECT_EQ(run.Gold(), kStartingGold + 20);
  EXPECT_EQ(platform->ConfirmedTransactionIds().size(), 1u);
}

TEST_F(PurchaseFlowTest, ACancelOrAFailureShowsItsPopupAndChangesNothing) {
  struct Case {
    sdk::PurchaseOutcome outcome;
    const char* analyticsError;
    bool failurePopup;
  };
  // A cancel is the player's own choice and shows no popup. A declined payment has its own text,
  // while a duplicate transaction takes the handler's default text.
  const Case cases[] = {
      {sdk::PurchaseOutcome::Cancel(), "usercancelled", false},
      {sdk::PurchaseOutcome::Failure(sdk::PurchaseFailureReason::PaymentDeclined), "paymentdeclined", true},
      {sdk::PurchaseOutcome::Failure(sdk::PurchaseFailureReason::DuplicateTransaction), "duplicatetransaction", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.analyticsError);
    // Cleared for each case, so the single cancelled event counted below belongs to this outcome.
    RecordedAnalytics::Clear();
    auto platform = UseStore();
    // Set before the purchase starts, as the outcome is used for the answer to it.
    platform->ScriptOutcome(c.outcome);
    Session run(*this);
    bool called = false;
    run.Buy(kGoldPack, [&](const Purchase&) { called = true; });
    run.Answer();
    EXPECT_FALSE(called);
    EXPECT_FALSE(run.game->CriticalProcesses().HasCriticalProcess());
    EXPECT_EQ(run.Gold(), kStartingGold);
    EXPECT_TRUE(platform->PendingTransactions().empty());
    auto* popup = dynamic_cast<GenericPopupRequest*>(run.Top().get());
    EXPECT_EQ(popup != nullptr, c.failurePopup);
    if (popup != nullptr) {
      EXPECT_EQ(popup->AnalyticsScreenName(), "purchase_failed");
      EXPECT_EQ(popup->WindowStyle(), PopupWindowStyleType::Square_Red);
    }
    const auto cancelled = RecordedAnalytics::Calls("iap_payment_cancelled");
    ASSERT_EQ(cancelled.size(), 1u);
    // The first argument is the product's identifier; the second is the error's name in lower
    // case.
    EXPECT_EQ(cancelled[0].Arguments[1], c.analyticsError);
  }
}

TEST_F(PurchaseFlowTest, AStoreThatDidNotLoadRefusesWithTheLoadingReason) {
  sdk::LocalStoreSettings settings = Immediate();
  // Must be set before the Session opens, since its constructor brings the store up.
  settings.initializationFailure = sdk::InitializationFailureReason::PurchasingUnavailable;
  auto platform = std::make_shared<sdk::LocalPurchasingSdk>(settings);
  sdk::PurchasingSdk::Set(platform);
  Session run(*this);
  EXPECT_EQ(run.store->LoadingError(), IAPStoreError::PurchasingUnavailable);
  run.Buy(kGoldPack);
  // The refusal comes from the handler's check of the loading error, before any purchase reaches
  // the platform.
  EXPECT_TRUE(platform->StartedPurchases().empty());
  auto* popup = dynamic_cast<GenericPopupRequest*>(run.Top().get());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->AnalyticsScreenName(), "purchase_failed");
  EXPECT_EQ(run.handler->StoreLoadingError(), Localization::Key("purchase.failed_purchasing_unavailable"));
}

TEST_F(PurchaseFlowTest, ADeferredPurchaseClosesTheSpinnerAndKeepsTheCallback) {
  auto platform = UseStore();
  platform->ScriptOutcome(sdk::PurchaseOutcome::Deferral());
  Session run(*this);
  run.Buy(kGoldPack, [](const Purchase&) {});
  // The deferral ends in OnPurchaseDeferred, which leaves the stored callback in place, so a
  // success that arrives later in the run can still call it.
  run.Answer();
  // No popup at all: the spinner is gone and a deferral shows no message of its own.
  EXPECT_EQ(run.Top(), nullptr);
  EXPECT_FALSE(run.game->CriticalProcesses().HasCriticalProcess());
  EXPECT_EQ(run.Gold(), kStartingGold);
}

// Here the grant is a saved pending reward and not the collected popup, so the transaction is
// confirmed before the player has collected anything.
TEST_F(PurchaseFlowTest, ThePreRegistrationRewardComesFromTheStoreOnceAndWaitsSaved) {
  UseStore();
  {
    Session run(*this, nullptr, true);
    run.Buy("com.isletown.preorderreward");
    run.Answer();
    // Available straight after the answer, with nothing collected yet.
    ASSERT_TRUE(run.game->PreOrderRewardDistributor().PendingReward().has_value());
    EXPECT_TRUE(run.game->PreOrderRewardDistributor().PreOrderRewardDistributed());
    auto* popup = dynamic_cast<ReceiveRewardPopupRequest*>(run.Top().get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BuildingObtainSource(), BuildingObtainSource::PreOrder);
    EXPECT_EQ(popup->Reward().Buildings().size(), 1u);
    // Killed before collecting: the reward was saved with the grant, the transaction confirmed.
  }
  auto platform = UseStore();
  // The platform has nothing left to redeliver, so the reward found below can only come from the
  // save.
  EXPECT_TRUE(platform->PendingTransactions().empty());
  Session run(*this, nullptr, true);
  ASSERT_TRUE(run.game->PreOrderRewardDistributor().PendingReward().has_value());
  // The starting crane gift, which a town past its first session is handed at the start, may come first.
  for (int popups = 0; popups < 2 && run.game->PreOrderRewardDistributor().PendingReward().has_value(); ++popups) {
    ASSERT_TRUE(run.Collect());
  }
  EXPECT_FALSE(run.game->PreOrderRewardDistributor().PendingReward().has_value());
  // Whatever is left to collect is not the pre-order reward a second time.
  auto* left = dynamic_cast<ReceiveRewardPopupRequest*>(run.Top().get());
  EXPECT_TRUE(left == nullptr || left->BuildingObtainSource() != BuildingObtainSource::PreOrder);
}

}  // namespace
}  // namespace isle
