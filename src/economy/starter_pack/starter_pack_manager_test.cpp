// Starter packs over a whole game and the local platform store: which definition starts and when,
// expiry and replacement, restarts, and buying the pack through the purchase handler, with a
// restart in the middle of the purchase.
#include "src/economy/starter_pack/starter_pack_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/economy/starter_pack/starter_pack_popup_request.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

using ::testing::ElementsAre;

constexpr std::string_view kStarterPack = "com.isletown.starterpack1";
constexpr std::string_view kGoldPack = "com.isletown.gold.pack1";

// With no delay, a purchase can be answered by DeliverAnswers without playing the clock first.
sdk::LocalStoreSettings Immediate() {
  sdk::LocalStoreSettings settings;
  settings.answerDelaySeconds = 0;
  return settings;
}

class StarterPackTest : public testing::GameFixture {
 protected:
  // The recorder is static, so calls of an earlier test would be counted here. It is cleared once
  // per test, not per session, which lets a test count events across restarts.
  StarterPackTest() { RecordedAnalytics::Clear(); }
  // The store is global as well and must not reach the next test.
  ~StarterPackTest() override { sdk::PurchasingSdk::Set(nullptr); }

  // Call this before creating a Session, whose constructor fetches the global store and delivers
  // its answers.
  std::shared_ptr<sdk::LocalPurchasingSdk> UseStore() {
    auto store = std::make_shared<sdk::LocalPurchasingSdk>(Immediate());
    sdk::PurchasingSdk::Set(store);
    return store;
  }

  // One run of the game with its store brought up and the scene's purchase handler.
  struct Session {
    // The steps follow the order of a real start: game, store sync, the store's answers, then the
    // purchase handler, which needs the synced store and the game's services.
    explicit Session(StarterPackTest& test) : test(test), model(test.trusted, test.clock) {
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
    // The handler is destroyed before the model is released, since it was initialised with
    // services that the model's game provides.
    ~Session() {
      engine::Destroy(object);
      test.trustedClock.Play(0.02);
      model.Release();
    }
    void Answer() { std::dynamic_pointer_cast<sdk::LocalPurchasingSdk>(sdk::PurchasingSdk::Get())->DeliverAnswers(); }
    // Reaches the level and collects every level up to it.
    void CollectLevel(std::int32_t level) {
      // The experience is added to what the player already has, so more levels than asked may be
      // reached; the loop below still collects none above the given one.
      game->Balance().EarnCurrencies(Currency(CurrencyType::XP, game->XPLevel().GetXpRequiredForLevel(level)),
                                     CurrenciesEarnedReason::Unknown);
      // Levels are collected one by one from the first uncollected: with 1 collected and 3 asked,
      // it takes 2 and then 3.
      for (int l = game->XPLevel().LastRewardedLevel() + 1; l <= level; ++l) {
        game->XPLevel().EarnLevelUpReward(l, {});
        // A level may first offer its video bonus, which no view shows here: it is declined.
        for (int i = 0; i < 5 && game->XPLevel().LastRewardedLevel() < l; ++i) {
          if (auto top = game->PopupManager().TopPopupRequest()) game->PopupManager().ReportPopupCannotBeShown(top);
        }
      }
    }
    void Save() {
      game->Serialize();
      model.GetStorageController().Save();
    }
    // Plays the part of the reward popup's view: it registers the reward, runs the popup's
    // callback and closes it. With no popup, or another kind on top, it returns false and changes
    // nothing.
    bool Collect() {
      std::shared_ptr<PopupRequest> top = game->PopupManager().TopPopupRequest();
      auto* popup = dynamic_cast<ReceiveRewardPopupRequest*>(top.get());
      if (popup == nullptr) return false;
      game->RewardDistributor().AddPendingReward(popup->Reward(), popup->BuildingObtainSource(),
                                                 popup->CurrenciesEarnedReason());
      if (popup->OnCollect()) popup->OnCollect()(popup->Reward());
      game->PopupManager().ClosePopup(top, true);
      return true;
    }
    // Tells whether an offer is requested, as 1 or 0, and does not count several. The game's own
    // manager uses the same popup manager, so its offer shows up here too.
    int StarterPackPopups() const {
      return game->PopupManager().IsPopupRequested<StarterPackPopupRequest>() ? 1 : 0;
    }
    void CloseAll() { game->PopupManager().CloseAllPopups(true); }
    std::int64_t Gold() { return game->Balance().GetValue(CurrencyType::Gold); }

    StarterPackTest& test;
    Model model;
    Game* game = nullptr;
    IAPStore* store = nullptr;
    engine::GameObject* object = nullptr;
    PurchaseHandler* handler = nullptr;
  };

  // Returns one line for each report of the event, in the order recorded, from the game's own
  // manager as well as from one built by Make.
  std::vector<std::string> Reported(std::string_view event) const {
    std::vector<std::string> found;
    for (const RecordedAnalyticsCall& call : RecordedAnalytics::Calls("Analytics.LogEvent")) {
      if (!call.Arguments.empty() && call.Arguments[0] == event) {
        std::string line;
        // Argument 0 is the event name and 1 to 3 are the id and the two products; the two flags
        // after them are left out. A line reads "id=second iap=starter_pack_1
        // iap_full_price=none".
        for (std::size_t i = 1; i < call.Arguments.size() && i < 4; ++i) line += (i > 1 ? " " : "") + call.Arguments[i];
        found.push_back(line);
      }
    }
    return found;
  }

  // Builds a second manager beside the game's own, with definitions chosen by the test but the
  // same levels, popups and store. Declare it after the session, so that it is destroyed first and
  // can still remove its handlers.
  std::unique_ptr<StarterPackManager> Make(Session& run, std::vector<StarterPackProperties> definitions,
                                           StorageDictionary storage = StorageDictionary()) {
    return std::make_unique<StarterPackManager>(std::move(storage), run.game->XPLevel(), run.game->GameRoutineRunner(),
                                                run.game->PopupManager(), *run.store, std::move(definitions), trusted);
  }
};

TEST_F(StarterPackTest, StartsOnTheCollectedLevelAndTheNextDefinitionWhenTheFirstExpires) {
  UseStore();
  Session run(*this);
  run.CloseAll();
  // The disabled entry comes first and asks for level 0, so only its flag keeps it from starting.
  // The other two both unlock at level 3, which leaves their order to decide.
  auto manager = Make(run, {StarterPackProperties(false, "off", "starter_pack_1", "", 1, 0),
                            StarterPackProperties(true, "first", "starter_pack_1", "starter_pack_1_full", 2, 3),
                            StarterPackProperties(true, "second", "starter_pack_1", "", 1, 3)});
  EXPECT_EQ(manager->ActiveStarterPack(), nullptr);
  // Reached is not enough: the level must be collected.
  run.game->Balance().EarnCurrencies(Currency(CurrencyType::XP, run.game->XPLevel().GetXpRequiredForLevel(3)),
                                     CurrenciesEarnedReason::Unknown);
  EXPECT_EQ(manager->ActiveStarterPack(), nullptr);
  run.CollectLevel(3);
  ASSERT_NE(manager->ActiveStarterPack(), nullptr);
  EXPECT_EQ(manager->ActiveStarterPack()->Id(), "first");
  EXPECT_TRUE(manager->ActiveStarterPack()->CanBeShown());
  EXPECT_EQ(run.StarterPackPopups(), 1);
  // The game's own manager started its pack of the balance data at the same level.
  EXPECT_THAT(Reported("starter_pack_started"),
              ::testing::Contains("id=first iap=starter_pack_1 iap_full_price=starter_pack_1_full"));
  EXPECT_THAT(manager->UsedStarterPackIds(), ElementsAre("first"));

  run.CloseAll();
  // One second past the two hours of "first"; the short step after it gives the expiry routine
  // another turn.
  trustedClock.Play(2 * 3600 + 1);
  trustedClock.Play(0.1);
  ASSERT_NE(manager->ActiveStarterPack(), nullptr);
  EXPECT_EQ(manager->ActiveStarterPack()->Id(), "second");
  // Exactly one entry also means that the game's own pack has not expired in these two hours.
  EXPECT_THAT(Reported("starter_pack_expired"),
              ElementsAre("id=first iap=starter_pack_1 iap_full_price=starter_pack_1_full"));
  // An empty full price names none.
  EXPECT_EQ(Reported("starter_pack_started").back(), "id=second iap=starter_pack_1 iap_full_price=none");
  // The hour of "second" began when "first" expired, not when the level was collected.
  trustedClock.Play(3600 + 1);
  trustedClock.Play(0.1);
  // Both enabled definitions are used up by now, so the evaluation after the expiry finds nothing.
  EXPECT_EQ(manager->ActiveStarterPack(), nullptr);
  EXPECT_THAT(manager->UsedStarterPackIds(), ElementsAre("first", "second"));
}

TEST_F(StarterPackTest, ASavedPackStartsAgainAndOneWhoseProductIsMissingIsNeverShown) {
  UseStore();
  Session run(*this);
  run.CollectLevel(3);
  run.CloseAll();
  StorageDictionary saved;
  {
    auto manager = Make(run, {StarterPackProperties(true, "first", "starter_pack_1", "", 5, 1)});
    ASSERT_NE(manager->ActiveStarterPack(), nullptr);
    // Taken while the pack runs, so the dictionary holds both the pack and its used id. It is
    // passed by value below and can serve for two restarts.
    saved = manager->Serialize();
  }
  run.CloseAll();
  RecordedAnalytics::Clear();
  auto restored = Make(run, {StarterPackProperties(true, "first", "starter_pack_1", "", 5, 1)}, saved);
  ASSERT_NE(restored->ActiveStarterPack(), nullptr);
  // A restored pack is reported as started again. The recorder was cleared just before, so this
  // single report comes from the restore.
  EXPECT_EQ(Reported("starter_pack_started").size(), 1u);
  EXPECT_EQ(run.StarterPackPopups(), 1);
  // Destroyed here so that its own watch does not expire the pack during the hours played below.
  restored.reset();

  // Past its end, a restored pack still starts, is not shown, and expires at once.
  run.CloseAll();
  // Six hours exceed the five the saved pack was given.
  trustedClock.Play(6 * 3600);
  auto late = Make(run, {StarterPackProperties(true, "first", "starter_pack_1", "", 5, 1)}, saved);
  EXPECT_EQ(run.StarterPackPopups(), 0);
  trustedClock.Play(0.1);
  // No successor starts either: the only definition is already in the restored list of used ids.
  EXPECT_EQ(late->ActiveStarterPack(), nullptr);
  // The saved dictionary contained this key and Serialize starts from a copy of it, so the key
  // must have been removed explicitly.
  EXPECT_FALSE(late->Serialize().Contains(StarterPackManager::ActiveStarterPackKey));

  // A pack the store does not sell runs its time and counts as used, but shows nothing.
  auto unsold = Make(run, {StarterPackProperties(true, "ghost", "no_such_product", "", 1, 1)});
  ASSERT_NE(unsold->ActiveStarterPack(), nullptr);
  EXPECT_FALSE(unsold->ActiveStarterPack()->CanBeShown());
  EXPECT_EQ(run.StarterPackPopups(), 0);
  std::string iap, full;
  unsold->ActiveStarterPack()->GetGameProductNames(iap, full);
  EXPECT_EQ(iap, "unknown");
}

// Uses the game's own manager and balance data over three sessions: one killed with the reward
// uncollected, one that collects it, and one that checks what was saved.
TEST_F(StarterPackTest, BuyingThePackEndsItOnceEvenWhenTheGameIsKilledBeforeCollecting) {
  UseStore();
  {
    Session run(*this);
    run.CollectLevel(3);
    ASSERT_NE(run.game->StarterPackManager().ActiveStarterPack(), nullptr);
    run.CloseAll();
    // Another product leaves the pack running.
    run.handler->InitiatePurchase(run.store->FindProduct(kGoldPack), IapSource::ShopPopup, {});
    run.Answer();
    ASSERT_TRUE(run.Collect());
    ASSERT_NE(run.game->StarterPackManager().ActiveStarterPack(), nullptr);
    // The state the next session loads: the gold pack is collected and the starter pack is still
    // running.
    run.Save();
    run.handler->InitiatePurchase(run.store->FindProduct(kStarterPack), IapSource::StarterPackPopup, {});
    run.Answer();
    // The purchase got as far as its reward popup, but the pack ends only when the purchase is
    // consumed.
    ASSERT_NE(dynamic_cast<ReceiveRewardPopupRequest*>(run.game->PopupManager().TopPopupRequest().get()), nullptr);
    // Killed before the player collects: nothing is saved from here.
  }
  std::int64_t gold = 0;
  UseStore();
  {
    Session run(*this);
    // The unfinished purchase has not ended the pack, which comes back from the save.
    ASSERT_NE(run.game->StarterPackManager().ActiveStarterPack(), nullptr);
    gold = run.Gold();
    bool collected = false;
    // Other popups, such as the restored pack's offer, may lie above the reward; up to five are
    // tried, and those that are not the reward are closed.
    for (int i = 0; i < 5 && !collected; ++i) {
      collected = run.Collect();
      if (!collected) run.game->PopupManager().ClosePopup(run.game->PopupManager().TopPopupRequest(), true);
    }
    ASSERT_TRUE(collected);
    // A second reward popup on top would mean the same purchase was about to be given twice.
    EXPECT_FALSE(run.Collect());
    EXPECT_EQ(run.Gold(), gold + 60);
    EXPECT_EQ(run.game->StarterPackManager().ActiveStarterPack(), nullptr);
    // The recorder still holds the killed session's calls, so one report in total shows that
    // session sent none.
    EXPECT_EQ(Reported("starter_pack_purchased").size(), 1u);
    run.Save();  // as the game does when it goes to the background
  }
  UseStore();
  Session run(*this);
  // The gold is the same after another start, so the purchase was not granted again.
  EXPECT_EQ(run.Gold(), gold + 60);
  EXPECT_EQ(run.game->StarterPackManager().ActiveStarterPack(), nullptr);
  EXPECT_THAT(run.game->StarterPackManager().UsedStarterPackIds(), ElementsAre("starter_pack_1"));
}

}  // namespace
}  // namespace isle
