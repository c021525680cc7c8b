// Buying a building pack through the game's store flow: the pack's own product, bought, failed,
// cancelled or interrupted by a quit, grants its buildings, road and currencies exactly once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/wallet/balance.h"
#include "src/economy/building_packs/building_pack_manager.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

// Winter() compares this with the game product name of the available packs, so if the pack is sold
// under another name Buy() stops at its assertion.
constexpr std::string_view kWinterPack = "building_pack_winter_holiday";

// A test installs a store with UseStore() and then plays one run of the game per Session. A second
// Session in the same test starts from the same fixture, which is how a restart is acted out.
class BuildingPackPurchaseTest : public testing::GameFixture {
 protected:
  // The installed SDK is shared by the whole process, so it is cleared here; otherwise the next
  // test would start with this test's store.
  ~BuildingPackPurchaseTest() override { sdk::PurchasingSdk::Set(nullptr); }

  // Call this before making a Session: Answer() casts the installed SDK to this type, and the
  // Session's constructor already uses it.
  std::shared_ptr<sdk::LocalPurchasingSdk> UseStore() {
    sdk::LocalStoreSettings settings;
    settings.answerDelaySeconds = 0;
    auto store = std::make_shared<sdk::LocalPurchasingSdk>(settings);
    sdk::PurchasingSdk::Set(store);
    return store;
  }

  // One run of the game with its own model and purchase handler. The constructor syncs the store
  // and delivers its answers before the handler exists.
  struct Session {
    explicit Session(BuildingPackPurchaseTest& test) : test(test), model(test.trusted, test.clock) {
      game = &model.StartGame();
      store = &model.GetForever().GetGameServer().IAPStore();
      EXPECT_TRUE(testing::RunToEnd(test.trustedClock.loop, model.GetForever().ForeverRoutineRunner(),
                                    store->SyncWithServer(false)));
      Answer();
      object = engine::GameObject::Create("PurchaseHandler");
      handler = object->AddComponent<PurchaseHandler>();
      handler->Initialize(*store, game->PopupManager(), game->CriticalProcesses(), game->GameStats(),
                          model.GetStorageController(), game->ProductConsumers());
    }
    // The handler was initialized with the store and parts of the game, so its object is destroyed
    // and the loop played for 0.02 s before the model behind them is released.
    ~Session() {
      engine::Destroy(object);
      test.trustedClock.Play(0.02);
      model.Release();
    }
    void Answer() { std::dynamic_pointer_cast<sdk::LocalPurchasingSdk>(sdk::PurchasingSdk::Get())->DeliverAnswers(); }
    const BuildingPack* Winter() const {
      for (const auto& pack : game->BuildingPackManager().AvailableBuildingPacks()) {
        if (pack->Properties().GameProductName() == kWinterPack) return pack.get();
      }
      return nullptr;
    }
    // ASSERT_NE leaves Buy() alone, not the test, so after a missing pack the caller still runs
    // its own checks. Answer() delivers the outcome before Buy() returns.
    void Buy() {
      const BuildingPack* pack = Winter();
      ASSERT_NE(pack, nullptr);
      handler->InitiatePurchase(pack->GetStoreProduct(false), IapSource::BuildingPack, {});
      Answer();
    }
    // Acts out the player's tap on the reward popup. False means the topmost popup is no reward,
    // which the tests also use to show that nothing is left to collect.
    bool Collect() {
      std::shared_ptr<PopupRequest> top = game->PopupManager().TopPopupRequest();
      auto* popup = dynamic_cast<ReceiveRewardPopupRequest*>(top.get());
      if (popup == nullptr) return false;
      EXPECT_EQ(popup->BuildingObtainSource(), BuildingObtainSource::BuildingPack);
      // The distributor gets the reward first, then the popup's callback runs if there is one, and
      // the popup closes last. The shared pointer in top keeps the request alive until then.
      game->RewardDistributor().AddPendingReward(popup->Reward(), popup->BuildingObtainSource(),
                                                 popup->CurrenciesEarnedReason());
      if (popup->OnCollect()) popup->OnCollect()(popup->Reward());
      game->PopupManager().ClosePopup(top, true);
      return true;
    }
    // The pack's lantern posts in the warehouse (two a pack) and its gold (50 a pack).
    std::int32_t Lanterns() const {
      return game->BuildingWarehouseManager().GetBuildingCount("lanternPost", BuildingObtainSource::BuildingPack);
    }
    // This is the whole balance, starting gold included, so the tests compare it with a value read
    // before the purchase.
    std::int64_t Gold() const { return game->Balance().GetValue(CurrencyType::Gold); }

    BuildingPackPurchaseTest& test;
    Model model;
    Game* game = nullptr;
    IAPStore* store = nullptr;
    engine::GameObject* object = nullptr;
    PurchaseHandler* handler = nullptr;
  };
};

TEST_F(BuildingPackPurchaseTest, ABoughtPackGrantsItsContentsOnceAcrossRestarts) {
  UseStore();
  std::int64_t gold = 0;
  {
    Session run(*this);
    gold = run.Gold();
    run.Buy();
    EXPECT_EQ(run.Lanterns(), 0) << "nothing before the player collects";
    ASSERT_TRUE(run.Collect());
    EXPECT_FALSE(run.Collect());
    EXPECT_EQ(run.Lanterns(), 2);
    EXPECT_EQ(run.Gold(), gold + 50);
  }
  // A new store object plays the platform after the restart. A second grant would show here as 4
  // lanterns and 100 more gold instead of 2 and 50.
  auto platform = UseStore();
  Session run(*this);
  EXPECT_TRUE(platform->PendingTransactions().empty());
  EXPECT_FALSE(run.Collect());
  EXPECT_EQ(run.Lanterns(), 2);
  EXPECT_EQ(run.Gold(), gold + 50);
}

TEST_F(BuildingPackPurchaseTest, AQuitBeforeCollectingGrantsThePackOnceAfterTheRestart) {
  UseStore();
  std::int64_t gold = 0;
  {
    Session run(*this);
    gold = run.Gold();
    run.Buy();
    ASSERT_NE(dynamic_cast<ReceiveRewardPopupRequest*>(run.game->PopupManager().TopPopupRequest().get()), nullptr);
    // Quit here: nothing is saved from now on.
  }
  auto platform = UseStore();
  // The new store object still lists the purchase, so a pending transaction outlives the store
  // object it was made in. The second run's reward depends on it.
  ASSERT_EQ(platform->PendingTransactions().size(), 1u);
  {
    Session run(*this);
    EXPECT_EQ(run.Lanterns(), 0);
    ASSERT_TRUE(run.Collect());
    EXPECT_FALSE(run.Collect());
    EXPECT_EQ(run.Lanterns(), 2);
    EXPECT_EQ(run.Gold(), gold + 50);
    EXPECT_TRUE(platform->PendingTransactions().empty());
  }
  UseStore();
  Session run(*this);
  EXPECT_FALSE(run.Collect());
  EXPECT_EQ(run.Lanterns(), 2);
}

TEST_F(BuildingPackPurchaseTest, AFailedOrCancelledPurchaseGrantsNothing) {
  for (sdk::PurchaseOutcome outcome : {sdk::PurchaseOutcome::Cancel(),
                                       sdk::PurchaseOutcome::Failure(sdk::PurchaseFailureReason::PaymentDeclined),
                                       sdk::PurchaseOutcome::Failure(sdk::PurchaseFailureReason::DuplicateTransaction)}) {
    auto platform = UseStore();
    // The outcome has to be scripted before Buy() asks for the purchase. Gold is read afresh in
    // each round because the rounds share one fixture.
    platform->ScriptOutcome(outcome);
    Session run(*this);
    const std::int64_t gold = run.Gold();
    run.Buy();
    EXPECT_FALSE(run.Collect());
    EXPECT_EQ(run.Lanterns(), 0);
    EXPECT_EQ(run.Gold(), gold);
    EXPECT_TRUE(platform->PendingTransactions().empty());
  }
}

}  // namespace
}  // namespace isle
