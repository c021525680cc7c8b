// The rating dialogs as the player sees them, answered with taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/screenshot_folder.h"
#include "sdk/native/native_bindings_sdk.h"
#include "sdk/native/store_page_screen.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/popups/generic_popup/generic_popup.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/services/rating_requester/rating_requester.h"

namespace isle {
namespace {

// Drives the requester owned by a running game through real popups and taps, and takes a
// screenshot at each stage. Run lets frames pass so that a popup can open or close before the next
// check.
class RatingRequesterOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  RatingRequesterOffscreenTest() { Build({}); }

  // Gives the analytics name of the open dialog, or an empty string when no generic popup is open,
  // which is how the tests see that the chain has ended.
  std::string Screen() const {
    auto* popup = Shown<GenericPopup>();
    if (popup == nullptr || !popup->IsOpen()) return {};
    return std::dynamic_pointer_cast<GenericPopupRequest>(popup->Request())->AnalyticsScreenName();
  }
  // Finds the button by its localization key, so a press also proves that the dialog offers that
  // answer.
  void Press(const char* key) {
    auto* popup = Shown<GenericPopup>();
    ASSERT_NE(popup, nullptr);
    LumoButton* button = ButtonLabelled(*popup, key);
    ASSERT_NE(button, nullptr) << key;
    Tap(button);
    Run(40);
  }

  engine::testing::ScreenshotFolder shots;
};

TEST_F(RatingRequesterOffscreenTest, TheQuestionLeadsToTheStoreOrToTheFeedbackAddress) {
  RatingRequester& requester = game->RatingRequester();
  requester.RequestRating();
  Run(40);
  EXPECT_EQ(Screen(), "rating_request");
  ASSERT_TRUE(renderer->Screenshot(shots / "rating-question.png"));

  Press("rating_not_really");
  EXPECT_EQ(Screen(), "rating_dislike");
  ASSERT_TRUE(renderer->Screenshot(shots / "rating-dislike.png"));
  // Agreeing to write feedback still counts as not reviewed.
  Press("rating_will_do");
  EXPECT_EQ(Screen(), "");
  EXPECT_FALSE(requester.IsShowingRatingRequest());
  EXPECT_FALSE(requester.HasReviewed());

  // Works without a new token because RequestRating does not look at the qualification that the
  // first answer cleared.
  requester.RequestRating();
  Run(40);
  Press("rating_yes");
  EXPECT_EQ(Screen(), "rating_like");
  ASSERT_TRUE(renderer->Screenshot(shots / "rating-like.png"));
  Press("rating_yeah_sure");
  EXPECT_EQ(Screen(), "");
  EXPECT_TRUE(requester.HasReviewed());
  // Exactly one page in the list shows that the feedback path before it opened none.
  EXPECT_EQ(services.nativeBindings->StorePagesOpened(),
            std::vector<std::string>{sdk::RecordingNativeBindingsSdk::StorePageUrl(LumoGameConstants::StoreIdentifier())});
}

TEST_F(RatingRequesterOffscreenTest, APlayerWhoAgreesSeesTheStorePageAndRatesThere) {
  auto desktop = std::make_shared<sdk::DesktopNativeBindingsSdk>(std::vector<std::filesystem::path>{});
  // Replaces the fixture's recording bindings with ones that show a store page on screen; the last
  // line puts the fixture's back.
  sdk::NativeBindingsSdk::Set(desktop);
  RatingRequester& requester = game->RatingRequester();
  requester.RequestRating();
  Run(40);
  Press("rating_yes");
  Press("rating_yeah_sure");
  sdk::StorePageScreen* page = desktop->StorePage();
  ASSERT_NE(page, nullptr) << "the store's page opens";
  ASSERT_TRUE(renderer->Screenshot(shots / "rating-store-page.png"));
  // Index 3 is the fourth star, hence the rating of 4 below.
  Tap(page->StarButtons()[3]);
  EXPECT_EQ(page->ChosenStars(), 4);
  ASSERT_TRUE(renderer->Screenshot(shots / "rating-store-page-four-stars.png"));
  Tap(page->SubmitButton());
  Run(5);
  EXPECT_EQ(desktop->StorePage(), nullptr) << "sending the rating closes the page";
  EXPECT_EQ(desktop->StorePagesOpened(),
            std::vector<std::string>{sdk::RecordingNativeBindingsSdk::StorePageUrl(LumoGameConstants::StoreIdentifier())});
  sdk::NativeBindingsSdk::Set(services.nativeBindings);
}

}  // namespace
}  // namespace isle
