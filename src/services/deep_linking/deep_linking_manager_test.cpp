/*
 * Drives the manager with a popup manager but no screen, checking its state, the popups requested,
 * the warnings and the analytics. Make builds a manager on the fixture's storage, popups and
 * rewards, so a test can write storage and call Make again to play the next run. Collecting is
 * simulated by calling the request's callback and closing the popup. A separate table test at the
 * end checks which links the SDK itself lets through.
 */
#include "src/services/deep_linking/deep_linking_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "sdk/native/deep_link_sdk.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

class DeepLinkingManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before a manager exists, because the constructor subscribes to whichever instance is
    // current.
    sdk::DeepLinks::Set(std::make_shared<sdk::DeepLinkSdk>());
    RecordedAnalytics::Clear();
    rewards.emplace_back("ABC", Reward(Currencies("Cash", 100)));
    rewards.emplace_back("XYZ", Reward(Currencies("Gold", 3)));
  }
  void TearDown() override { sdk::DeepLinks::Set(nullptr); }

  std::unique_ptr<DeepLinkingManager> Make() {
    return std::make_unique<DeepLinkingManager>(storage, popups, rewards);
  }

  // The open reward popup's request, or null.
  std::shared_ptr<ReceiveRewardPopupRequest> OpenReward() const {
    for (const auto& request : popups.OpenedPopupRequests()) {
      if (auto reward = std::dynamic_pointer_cast<ReceiveRewardPopupRequest>(request)) return reward;
    }
    return nullptr;
  }
  int Count(std::string_view typeName) const {
    int count = 0;
    // The predicate counts and answers false, so the search doesn't stop at a match and goes on to
    // the other requests.
    popups.IsPopupRequestedWhere([&](const PopupRequest& request) {
      if (request.PopupType().Name() == typeName) ++count;
      return false;
    });
    return count;
  }
  void Collect() {
    auto reward = OpenReward();
    ASSERT_NE(reward, nullptr);
    // Runs the callback the manager gave the popup, which is what marks the code as redeemed.
    reward->OnCollect()(reward->Reward());
    popups.ClosePopup(reward, true);
  }

  // The storage, popups and rewards are members, so they outlive the managers, which are locals of
  // the tests and refer to the last two.
  StorageDictionary storage;
  PopupManager popups;
  std::vector<DeepLinkRewardProperties> rewards;
};

TEST_F(DeepLinkingManagerTest, AKnownCodeIsGrantedOnceAndThenShowsTheNotice) {
  auto manager = Make();
  manager->OnDeepLinkActivated("isletown://open?code=ABC");
  auto reward = OpenReward();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->Reward().Currencies().GetValue("Cash"), 100);
  EXPECT_EQ(reward->CurrenciesEarnedReason(), CurrenciesEarnedReason::DeepLink);
  EXPECT_EQ(reward->BuildingObtainSource(), BuildingObtainSource::DeepLink);
  EXPECT_TRUE(manager->IsProcessing("ABC"));

  Collect();
  EXPECT_TRUE(manager->IsRedeemed("ABC"));
  EXPECT_FALSE(manager->IsProcessing("ABC"));
  ASSERT_EQ(RecordedAnalytics::Calls("Analytics.DeepLinkRewardClaimed").size(), 1u);

  // Capturing starts here, so the warning found below comes from the second link.
  LogCapture log;
  manager->OnDeepLinkActivated("isletown://open?code=ABC");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[DeepLinkingManager] Deep link code was already redeemed"));
  EXPECT_EQ(OpenReward(), nullptr);
  ASSERT_FALSE(popups.OpenedPopupRequests().empty());
  auto notice = std::dynamic_pointer_cast<GenericPopupRequest>(popups.OpenedPopupRequests().back());
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->AnalyticsScreenName(), "deeplink_already_redeemed");
  EXPECT_EQ(notice->WindowStyle(), PopupWindowStyleType::Square_Orange);
}

// Near misses of the known code ABC: a wrong letter case, an encoded letter, and links whose
// parameters give no usable value for code.
TEST_F(DeepLinkingManagerTest, LinksThatGrantNothingOnlyLog) {
  struct Case {
    const char* link;
    const char* warning;
  };
  const Case cases[] = {
      {"isletown://open?code=abc", "The code could not be recognized"},  // letter case counts
      {"isletown://open?code=A%42C", "The code could not be recognized"},  // compared encoded
      {"isletown://open", "Deep link did not contain the expected key"},
      {"isletown://open?gift=ABC", "Deep link did not contain the expected key"},
      {"isletown://open?code", "Deep link did not contain the expected key"},
      {"isletown://open?code=A=BC", "Deep link did not contain the expected key"},
  };
  auto manager = Make();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.link);
    LogCapture log;
    manager->OnDeepLinkActivated(test.link);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, test.warning));
    EXPECT_TRUE(popups.OpenedPopupRequests().empty());
  }
  EXPECT_EQ(manager->Serialize().GetList<std::string>(DeepLinkingManager::RedeemedCodesKey).size(), 0u);
}

// The second link arrives before Collect, so the code is still in process and a single popup must
// remain.
TEST_F(DeepLinkingManagerTest, ASecondLinkWhileTheRewardIsOpenOnlyLogs) {
  auto manager = Make();
  manager->OnDeepLinkActivated("isletown:?code=ABC");
  LogCapture log;
  manager->OnDeepLinkActivated("isletown:?code=ABC");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[DeepLinkingManager] Deep link code is already being processed"));
  EXPECT_EQ(Count(ReceiveRewardPopupRequest::PopupTypeName), 1);
}

TEST_F(DeepLinkingManagerTest, RedeemedCodesAreSavedAndAnUncollectedOneIsNot) {
  {
    // The scope ends the first manager before the second is made, as a restart would.
    auto manager = Make();
    manager->OnDeepLinkActivated("isletown:?code=ABC");
    Collect();
    manager->OnDeepLinkActivated("isletown:?code=XYZ");  // closed before collecting
    // Saved while the XYZ reward is still uncollected, so the save must hold ABC alone.
    storage = manager->Serialize();
    manager->Release();
  }
  EXPECT_EQ(storage.GetList<std::string>(DeepLinkingManager::RedeemedCodesKey), std::vector<std::string>{"ABC"});
  // The fixture's popups outlive the first manager and may still hold its XYZ request; without
  // clearing them, OpenReward below could find the old popup and prove nothing.
  popups.RemovePopupRequestsWhere(true, [](const PopupRequest&) { return true; });

  auto again = Make();
  EXPECT_TRUE(again->IsRedeemed("ABC"));
  again->OnDeepLinkActivated("isletown:?code=XYZ");
  EXPECT_NE(OpenReward(), nullptr);
}

TEST_F(DeepLinkingManagerTest, TheLinkThatOpenedTheAppAndLaterLinksReachTheManager) {
  // Delivered before a manager exists: the SDK keeps the link, and the constructor picks it up
  // through AbsoluteURL.
  ASSERT_TRUE(sdk::DeepLinks::Get()->Deliver("isletown:?code=ABC"));
  auto manager = Make();
  EXPECT_TRUE(manager->IsProcessing("ABC"));

  // The scheme matches whatever its letter case, unlike the code.
  EXPECT_TRUE(sdk::DeepLinks::Get()->Deliver("ISLETOWN://x?code=XYZ"));
  EXPECT_TRUE(manager->IsProcessing("XYZ"));

  manager->Release();
  // Deliver still returns true: it tells that the address was accepted, not that someone heard it.
  EXPECT_TRUE(sdk::DeepLinks::Get()->Deliver("isletown:?code=ABC"));  // no one listens any more
}

TEST(DeepLinkSdkTest, OnlyTheGamesOwnAddressFormGetsThrough) {
  struct Case {
    std::string link;
    bool accepted;
  };
  // Refused are other schemes, an empty link, a space, control characters, bytes outside ASCII and
  // a link over MaxLength. The length 19 is 15 characters of prefix, the zero byte and ABC;
  // without it the string would end at the zero byte.
  const Case cases[] = {
      {"isletown:?code=ABC", true},
      {"isletown://open/path?code=ABC&x=1", true},
      {"IsleTown:?code=ABC", true},
      {"isletown:", true},
      {"https://example.org/?code=ABC", false},
      {"isletow:?code=ABC", false},
      {"", false},
      {"isletown:?code=A BC", false},
      {"isletown:?code=ABC\n[DeepLinkingManager] forged", false},
      {std::string("isletown:?code=\0ABC", 19), false},
      {"isletown:?code=\xC3\xA9", false},
      {"isletown:?code=" + std::string(sdk::DeepLinkSdk::MaxLength, 'A'), false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.link);
    // A new instance for each case, since AbsoluteURL keeps the last accepted link.
    sdk::DeepLinkSdk links;
    int heard = 0;
    links.DeepLinkActivatedEvent.Add([&](const std::string&) { ++heard; });
    LogCapture log;
    EXPECT_EQ(links.Deliver(test.link), test.accepted);
    EXPECT_EQ(heard, test.accepted ? 1 : 0);
    EXPECT_EQ(links.AbsoluteURL(), test.accepted ? test.link : "");
    EXPECT_EQ(log.Contains(LogLevel::Warning, "[DeepLinks] Ignored"), !test.accepted);
  }
}

}  // namespace
}  // namespace isle
