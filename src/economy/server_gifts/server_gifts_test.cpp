/*
 * Drives ServerGifts the way a running game would: a WebService is started from a stored answer,
 * later answers are announced by firing its PullRequestCompletedEvent, and the resulting gifts are
 * read back from the popups requested on a PopupManager. The fixture owns the user, the web
 * service and the popups, while each test makes its own ServerGifts, so a test can play a second
 * start over the same popups. Popup requests pile up during a test, so several checks compare the
 * gold requested before and after a step.
 */
#include "src/economy/server_gifts/server_gifts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <fstream>

#include "engine/core/application.h"
#include "engine/core/loop.h"
#include "engine/core/testing/temp_folder.h"
#include "sdk/firebase/firebase_sdk.h"
#include "src/adsanalytics/firebase/firebase_manager.h"
#include "src/adsanalytics/firebase/firebase_messaging.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/model/device/user.h"
#include "src/core/model/game_server/web_service.h"
#include "src/core/properties_root/properties.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

using Pull = OrderedMap<std::string, std::string>;

class ServerGiftsTest : public ::testing::Test {
 protected:
  // Make dereferences webService, so a stored answer must be in force before a test makes its
  // gifts.
  ServerGiftsTest() { Answered("userId = 5\nuserKey = key\n"); }

  // The web service as a start finds it: its stored answer in force, whose ids the user takes.
  void Answered(std::string_view lastResponse) {
    StorageDictionary stored;
    stored.Set(WebService::LastResponseKey, lastResponse);
    // Assigning destroys the previous web service, to which ServerGifts keeps a reference, so call
    // this only while no gifts made with it are alive.
    webService = std::make_unique<WebService>(stored, user, nullptr, [] { return engine::DateTime(); });
  }

  std::unique_ptr<ServerGifts> Make(StorageDictionary storage = StorageDictionary()) {
    return std::make_unique<ServerGifts>(std::move(storage), user, *webService, popups,
                                         properties.BuildingPropertiesList());
  }
  // A pull as the web service announces it.
  void Pulled(const Pull& pull) { webService->PullRequestCompletedEvent.Fire(pull); }

  engine::Loop loop;
  Properties properties{nullptr};
  User user{StorageDictionary(), [] { return engine::DateTime(2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc); }};
  std::unique_ptr<WebService> webService;
  PopupManager popups;
};

std::int64_t Gold(const Reward& reward) { return reward.Currencies().GetValue(CurrencyType::Gold); }

// Uses the popup search as a visitor: the predicate answers false to each request, so the search
// goes on and the sum covers all reward popups asked for so far, collected or not.
std::int64_t GoldRequested(const PopupManager& popups) {
  std::int64_t gold = 0;
  popups.IsPopupRequested<ReceiveRewardPopupRequest>([&gold](const ReceiveRewardPopupRequest& request) {
    gold += Gold(request.Reward());
    return false;
  });
  return gold;
}

TEST_F(ServerGiftsTest, ANewOwnerGetsNoneOfTheGiftsOnOfferThenEachNewKeyOnce) {
  // The gifts start from empty storage, so user 5 is a new owner: both listed keys are marked
  // consumed without a popup.
  Answered("userId = 5\nuserKey = key\ngift.a = G5\ngift.b = G7\n");
  std::unique_ptr<ServerGifts> gifts = Make();
  EXPECT_EQ(GoldRequested(popups), 0);
  EXPECT_EQ(gifts->ConsumedGiftIds(), (std::vector<std::string>{"gift.a", "gift.b"}));

  struct Step {
    const char* name;
    Pull pull;
    std::int64_t granted;
  };
  // The steps run in order on the same gifts. A pull that no longer lists a key makes it new
  // again, which is why gift.a pays 5 after the pull without gifts though it paid nothing in the
  // first step. The prefix must match exactly: "Gift.d" has a capital and "gifts" has no dot.
  const Step steps[] = {
      {"the same gifts again", {{"gift.a", "G5"}, {"gift.b", "G7"}}, 0},
      {"a new gift beside them", {{"gift.a", "G5"}, {"gift.b", "G7"}, {"gift.c", "G11"}}, 11},
      {"a pull without gifts", {{"abgroup", "3a"}}, 0},
      {"a gift that comes back", {{"gift.a", "G5"}}, 5},
      {"a key that only looks like a gift", {{"Gift.d", "G13"}, {"gifts", "G13"}}, 0},
  };
  for (const Step& step : steps) {
    const std::int64_t before = GoldRequested(popups);
    Pulled(step.pull);
    EXPECT_EQ(GoldRequested(popups) - before, step.granted) << step.name;
  }
}

TEST_F(ServerGiftsTest, AnotherUserOnTheDeviceStartsOverWithoutTheGiftsOnOffer) {
  std::unique_ptr<ServerGifts> gifts = Make();
  // The owner changes from 5 to 6 between pulls, so the next pull only records its two keys
  // instead of paying 12.
  user.SetTavikServerIds(6, "other");
  Pulled({{"gift.a", "G5"}, {"gift.b", "G7"}});
  EXPECT_EQ(GoldRequested(popups), 0);
  user.SetTavikServerIds(-1, "");
  Pulled({{"gift.c", "G9"}});
  EXPECT_EQ(GoldRequested(popups), 0);
  // Once the owner is known again, its new gifts come.
  user.SetTavikServerIds(7, "third");
  // The first pull under user 7 records gift.c as already on offer; the second pays for gift.d
  // alone, hence 3 in total.
  Pulled({{"gift.c", "G9"}});
  Pulled({{"gift.c", "G9"}, {"gift.d", "G3"}});
  EXPECT_EQ(GoldRequested(popups), 3);
}

TEST_F(ServerGiftsTest, AGiftThatNamesAStoreProductGivesWhatBuyingItGives) {
  StorageController controller;
  RoutineRunner runner{"ServerGiftsStore"};
  // The shipped price points only: the shop's first gold pack gives 20 gold.
  IAPStore store(controller.PurchaseRoot(), std::nullopt, runner, controller, testing::LumoFactory(),
                 testing::FixedNow, nullptr);
  // The amounts below rest on this pack giving 20 gold, so the test stops here if the price data
  // differs.
  ASSERT_EQ(store.FindProduct("com.isletown.gold.pack1")->Currencies.GetValue(CurrencyType::Gold), 20);
  std::unique_ptr<ServerGifts> gifts = std::make_unique<ServerGifts>(
      StorageDictionary(), user, *webService, popups, properties.BuildingPropertiesList(), &store);
  struct Case {
    const char* gift;
    std::int64_t granted;
  };
  // A reward text can join a product and plain currency: 20 from the pack and 5 beside it make 25.
  // A product that is not found adds nothing.
  const Case cases[] = {
      {"IAP_S_gold_pack_1", 20},
      {"IAP_S_gold_pack_1,G5", 25},
      {"IAP_S_no_such_pack", 0},
      {"IAP_C_gold_pack_1", 0},  // the name of a shop product, asked for as a chest
  };
  int key = 0;
  for (const Case& c : cases) {
    const std::int64_t before = GoldRequested(popups);
    // A fresh key for each case, gift.1 to gift.4, since a key repeated from the pull before would
    // count as consumed.
    Pulled({{"gift." + std::to_string(++key), c.gift}});
    EXPECT_EQ(GoldRequested(popups) - before, c.granted) << c.gift;
  }
  // An unavailable product is no gift.
  store.FindProduct("com.isletown.gold.pack1")->Available = false;
  const std::int64_t before = GoldRequested(popups);
  Pulled({{"gift.unavailable", "IAP_S_gold_pack_1"}});
  EXPECT_EQ(GoldRequested(popups), before);
}

TEST_F(ServerGiftsTest, AGiftShownButNotCollectedComesBackAtTheNextStart) {
  StorageDictionary saved;
  {
    std::unique_ptr<ServerGifts> gifts = Make();
    Pulled({{"gift.a", "G5"}});
    EXPECT_EQ(Gold(gifts->PendingReward()), 5);
    // Saved while the popup is still uncollected, so the 5 gold and the consumed key both go into
    // the save.
    saved = gifts->Serialize();
  }
  // The next start finds the last pull, which still lists the gift.
  Answered("userId = 5\nuserKey = key\ngift.a = G5\n");
  // The first game's request is still among the popups, so the count starts at 5 and the restart
  // brings it to 10.
  const std::int64_t before = GoldRequested(popups);
  std::unique_ptr<ServerGifts> next = Make(saved);
  // Shown again at once, and not granted a second time by the next pull.
  EXPECT_EQ(GoldRequested(popups) - before, 5);
  Pulled({{"gift.a", "G5"}});
  EXPECT_EQ(GoldRequested(popups) - before, 5);

  // Collecting it empties what a save keeps (the first game's popup answers nobody).
  popups.IsPopupRequested<ReceiveRewardPopupRequest>([](const ReceiveRewardPopupRequest& request) {
    // The callback gets the request's own reward back, as when the player collects it; false moves
    // the search on to the next request.
    if (request.OnCollect()) request.OnCollect()(request.Reward());
    return false;
  });
  EXPECT_TRUE(next->PendingReward().IsEmpty());
  EXPECT_TRUE(GetReward(next->Serialize(), ServerGifts::UndeliveredKey, properties.BuildingPropertiesList()).IsEmpty());
}

TEST_F(ServerGiftsTest, AnAddedGiftWaitsUntilReceivedAndADamagedBranchCostsOnlyItsGifts) {
  std::unique_ptr<ServerGifts> gifts = Make();
  gifts->AddGift(Currencies{Currency::GoldCurrency(20)});
  // AddGift only stores the reward; the popup waits for ReceiveUndeliveredGifts.
  EXPECT_EQ(GoldRequested(popups), 0);
  gifts->ReceiveUndeliveredGifts();
  EXPECT_EQ(GoldRequested(popups), 20);

  StorageDictionary damaged;
  // Both values have the wrong type: text where the owner's number belongs, and a number where the
  // list of ids belongs.
  damaged.Set(ServerGifts::OwnerIdKey, std::string_view("five"));
  damaged.Set(ServerGifts::ConsumedGiftIdsKey, std::int64_t{3});
  EXPECT_NO_THROW(Make(damaged));
}

// Sets done once the inner routine has finished. The flag must outlive the coroutine, which writes
// through the pointer after the yield.
engine::Routine RunToEnd(engine::Routine routine, bool* done) {
  co_yield routine;
  *done = true;
}

// Push gifts: those waiting when the game starts and those that come later, each granted once.
TEST_F(ServerGiftsTest, PushGiftsAreGrantedOnceWhetherTheyCameBeforeTheGameOrDuringIt) {
  engine::testing::TempFolder folder;
  engine::Application::SetPersistentDataPath(folder.path());
  std::filesystem::create_directories(folder.path() / "platform");
  // Written before the SDK is made, as messages that came while the game was closed: a gift of 100
  // gold, a gift with one bad entry beside 5 cash, and a message that is no gift.
  std::ofstream(folder.path() / sdk::LocalFirebaseSdk::PushMessagesFile)
      << R"([{"type": "gift", "goldgift": "100"}, {"type": "gift", "giftgold": "ten", "cashgift": "5"},)"
      << R"( {"type": "openpopup", "popup": "nothing"}])";
  auto firebase = std::make_shared<sdk::LocalFirebaseSdk>();
  sdk::FirebaseSdk::Set(firebase);
  RoutineRunner runner("PushGiftsRunner");
  bool started = false;
  runner.StartRoutine(RunToEnd(FirebaseManager::Initialize(true), &started));
  // At most five steps, so a start that never finishes fails the assertion below instead of
  // hanging the test.
  for (int i = 0; i < 5 && !started; ++i) loop.Step(0.02);
  ASSERT_TRUE(started);
  // Delivered once: the file is gone, so a later run finds nothing to give again.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / sdk::LocalFirebaseSdk::PushMessagesFile));

  std::unique_ptr<ServerGifts> gifts = Make();
  EXPECT_EQ(GoldRequested(popups), 100);  // the gift's bad entry adds nothing, its good one still counts
  EXPECT_EQ(gifts->PendingReward().Currencies().GetValue(CurrencyType::Cash), 5);
  std::unique_ptr<ServerGifts> nextGame = Make();
  EXPECT_TRUE(nextGame->PendingReward().IsEmpty());
  // Gone before the next delivery, so that only the first gifts listen and its gold is counted
  // once.
  nextGame.reset();

  // Keys differ by case: "Type" does not hide "type", so this is still a gift, and its 7 gold
  // bring 100 to 107.
  firebase->Deliver({PushData{{"Type", "ignored"}, {"type", "gift"}, {"xpgift", "20"}, {"goldgift", "7"}}});
  EXPECT_EQ(GoldRequested(popups), 107);
  gifts->Release();
  firebase->Deliver({PushData{{"type", "gift"}, {"goldgift", "9"}}});
  EXPECT_EQ(GoldRequested(popups), 107);  // a released game hears no more of them
  // The SDK and the data path are set for the whole process, so both are put back before the
  // folder goes away.
  sdk::FirebaseSdk::Set(nullptr);
  engine::Application::SetPersistentDataPath({});
}

}  // namespace
}  // namespace isle
