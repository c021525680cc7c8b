// Links delivered to a running game open their screens, and a code pays once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/testing/screenshot_folder.h"
#include "sdk/native/deep_link_sdk.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/receive_reward_popup.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/popups/generic_popup/generic_popup.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/services/deep_linking/deep_linking_manager.h"

namespace isle {
namespace {

// The fixture builds the game with the popup templates and real style. Links go through the
// process-wide sdk::DeepLinks instance, which the destructor resets instead of leaving it to the
// next test.
class DeepLinkOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  DeepLinkOffscreenTest() {
    // A fixed seed makes the random draws the same in each run, so screenshots of two runs can be
    // compared.
    engine::Random::InitState(17);
    auto style = std::make_shared<const PopupStyle>(PopupStyle::Load());
    Build(popup_builders::RewardPopupTemplates(style));
  }
  ~DeepLinkOffscreenTest() override { sdk::DeepLinks::Set(nullptr); }

  engine::testing::ScreenshotFolder shots;
};

// The cases share one game and run in order: already-redeemed gets the notice because reward, just
// before it, used the same code.
TEST_F(DeepLinkOffscreenTest, EachFormOpensItsScreenAndACodePaysOnce) {
  // The codes of the shipped balance data.
  struct Case {
    const char* name;
    const char* link;
    const char* screen;  // the popup on top afterwards; none for a link that only logs
  };
  const Case cases[] = {
      {"reward", "isletown://open?code=WELCOME2027", "ReceiveRewardPopup"},
      {"already-redeemed", "isletown://open?code=WELCOME2027", "GenericPopup"},
      {"buildings-and-roads", "isletown:?code=GARDEN", "ReceiveRewardPopup"},
      {"unknown-code", "isletown:?code=welcome2027", nullptr},
      {"no-code", "isletown://open", nullptr},
      {"other-scheme", "https://example.org/?code=GARDEN", nullptr},
  };
  // Cash is checked as a difference over the whole run, so the starting balance doesn't matter: a
  // start of 500 must end at 1500.
  const std::int64_t cashBefore = game->Balance().GetValue("Cash");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    sdk::DeepLinks::Get()->Deliver(test.link);
    Run(40);
    if (test.screen == nullptr) {
      EXPECT_FALSE(view->IsShowingPopup());
      continue;
    }
    // Asserted, not just expected, as the next lines dereference the popup.
    ASSERT_NE(view->TopPopup(), nullptr);
    EXPECT_EQ(view->TopPopup()->Request()->PopupType().Name(), test.screen);
    ASSERT_TRUE(renderer->Screenshot(shots / (std::string("deep-link-") + test.name + ".png")));
    if (auto* notice = Shown<GenericPopup>()) {
      auto request = std::dynamic_pointer_cast<GenericPopupRequest>(notice->Request());
      ASSERT_NE(request, nullptr);
      EXPECT_EQ(request->AnalyticsScreenName(), "deeplink_already_redeemed");
    }
    // The popup is closed before the next link. One left open would fail the cases that expect
    // none, and could be taken for the popup of a later link.
    game->PopupManager().ClosePopup(view->TopPopup()->Request(), false);
    Run(90);
    EXPECT_FALSE(view->IsShowingPopup());
  }
  EXPECT_EQ(game->Balance().GetValue("Cash"), cashBefore + 1000);
  EXPECT_TRUE(game->DeepLinkingManager().IsRedeemed("WELCOME2027"));
  EXPECT_TRUE(game->DeepLinkingManager().IsRedeemed("GARDEN"));
}

}  // namespace
}  // namespace isle
