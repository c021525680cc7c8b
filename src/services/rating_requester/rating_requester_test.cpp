/*
 * Tests the requester's rules, its token handling and its dialog chain on a real game with
 * recorded analytics and native calls. Each test fills storage, builds a requester from it with
 * Make, and answers dialogs by running the button actions directly instead of tapping. The popup
 * manager belongs to the game and outlives the requesters, so loops close dialogs and release the
 * requester before the next case.
 */
#include "src/services/rating_requester/rating_requester.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/time_span.h"
#include "sdk/native/native_bindings_sdk.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/testing/new_game_scene.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

class RatingRequesterTest : public testing::GameFixture {
 protected:
  // A town past its first session: a running tutorial would hold the request back.
  static Game& Start(Model& model) {
    testing::MarkFirstSessionGuided(model.GetStorageController().GameRoot());
    return model.StartGame();
  }

  RatingRequesterTest() : model(trusted, clock), game(Start(model)) {
    // The bindings are global, so the recorder is installed for each test and taken out again in
    // the destructor.
    sdk::NativeBindingsSdk::Set(bindings);
    RecordedAnalytics::Clear();
  }
  ~RatingRequesterTest() override {
    sdk::NativeBindingsSdk::Set(nullptr);
    model.Release();
  }

  // By default level 1 is enough, no playing time is needed, and a yes blocks the question for 7
  // days.
  std::unique_ptr<RatingRequester> Make(RatingRequesterProperties properties = {1, 0, 7}) {
    return std::make_unique<RatingRequester>(
        storage,
        RatingRequester::Services{game.PopupManager(), game.GameState(), game.XPLevel(),
                                  game.Properties().FeatureFlagProperties(), game.TutorialIntermediary(), trusted},
        properties);
  }
  // Returns the most recently opened popup, or null when none is open or it is of another type.
  std::shared_ptr<GenericPopupRequest> Dialog() const {
    const auto& opened = game.PopupManager().OpenedPopupRequests();
    return opened.empty() ? nullptr : std::dynamic_pointer_cast<GenericPopupRequest>(opened.back());
  }
  void Press(bool left) {
    auto dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    const auto& button = left ? dialog->LeftButton() : dialog->RightButton();
    ASSERT_TRUE(button.has_value());
    // The dialog is closed before its action runs, so a follow-up dialog opened by the action is
    // the one Dialog() finds next. The local pointer keeps the request, and so the button, alive
    // after the closing.
    game.PopupManager().ClosePopup(dialog, true);
    button->Action();
  }

  std::shared_ptr<sdk::RecordingNativeBindingsSdk> bindings = std::make_shared<sdk::RecordingNativeBindingsSdk>();
  // Must stay above game, whose reference is obtained from it: members are initialized in the
  // order of declaration.
  Model model;
  Game& game;
  StorageDictionary storage;
};

TEST_F(RatingRequesterTest, EachNewTokenQualifiesOnceAndOnlyWhileNotQualified) {
  auto requester = Make();
  int raised = 0;
  requester->QualifiedForRatingChangedEvent.Add([&] { ++raised; });
  // Properties without the token key are ignored.
  requester->OnPullRequestCompleted({{"other", "x"}});
  EXPECT_FALSE(requester->QualifiedForRating());
  // "a" qualifies and fires, "b" is only recorded, and the second "a" is already known: one event
  // for three pieces.
  requester->OnPullRequestCompleted({{"adjust_tokens", "a,b,a"}});
  EXPECT_EQ(raised, 1);
  requester->OnPullRequestCompleted({{"adjust_tokens", "a,b,a"}});
  requester->OnPullRequestCompleted({{"adjust_tokens", "c"}});  // recorded, raises nothing
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(requester->Tokens(), (std::vector<std::string>{"a", "b", "c"}));
  // Answering clears the qualification but not the tokens, so the "c" sent next is known and
  // changes nothing.
  requester->DontRateThisApp();
  requester->OnPullRequestCompleted({{"adjust_tokens", "c"}});
  EXPECT_FALSE(requester->QualifiedForRating());
  requester->OnPullRequestCompleted({{"adjust_tokens", ""}});  // an empty piece is a token too
  EXPECT_TRUE(requester->QualifiedForRating());
  EXPECT_EQ(raised, 2);
}

// Each case breaks at most one condition, so a wrong result points to the rule named in it. The
// table covers both sides of the seven-day limit, and a refusal from yesterday that does not
// block.
TEST_F(RatingRequesterTest, TheRulesDecideWhetherToAsk) {
  struct Case {
    const char* name;
    bool qualified;
    bool hasReviewed;
    int daysSinceAnswer;
    RatingRequesterProperties properties;
    bool asks;
  };
  const Case cases[] = {
      {"qualified, nothing in the way", true, false, 1000, {1, 0, 7}, true},
      {"not qualified", false, false, 1000, {1, 0, 7}, false},
      {"agreed six days ago", true, true, 6, {1, 0, 7}, false},
      {"agreed seven days ago", true, true, 7, {1, 0, 7}, true},
      {"declined yesterday", true, false, 1, {1, 0, 7}, true},
      {"below the level", true, false, 1000, {99, 0, 7}, false},
      {"run too short", true, false, 1000, {1, 1'000'000, 7}, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Starts each case from empty storage, so that no value is carried over from the one before.
    storage = StorageDictionary();
    storage.Set(RatingRequester::QualifiedKey, test.qualified);
    storage.Set(RatingRequester::HasReviewedKey, test.hasReviewed);
    // The extra hour keeps the age clear of the day boundary: 6 days and 1 hour count as 6, 7 days
    // and 1 hour as 7.
    storage.SetDateTime(RatingRequester::LastRatingKey,
                        trusted.UtcNow() - engine::TimeSpan::FromDays(test.daysSinceAnswer) - engine::TimeSpan::FromHours(1));
    auto requester = Make(test.properties);
    EXPECT_EQ(requester->CanRequestPopup(), test.asks);
    requester->TryRequestRating();
    EXPECT_EQ(Dialog() != nullptr, test.asks);
    EXPECT_EQ(requester->QualifiedForRating(), test.qualified);  // asking alone changes nothing
    // An open dialog left here would be found by Dialog() in the next case and make it look as if
    // that case had asked.
    if (auto dialog = Dialog()) game.PopupManager().ClosePopup(dialog, true);
    requester->Release();
  }
}

// Follows each path press by press, comparing the screen before each answer and the full list of
// analytics actions at the end.
TEST_F(RatingRequesterTest, TheAnswersLeadThroughTheDialogsToTheStoreOrTheFeedbackAddress) {
  struct Case {
    const char* name;
    std::vector<bool> presses;  // true for the left button
    std::vector<std::string> screens;
    std::vector<std::string> actions;
    bool reviewed;
  };
  const Case cases[] = {
      {"likes and rates", {true, true}, {"rating_request", "rating_like"}, {"like_clicked", "agreed_to_rate_us_clicked"}, true},
      {"likes, not now", {true, false}, {"rating_request", "rating_like"}, {"like_clicked", "denied_to_rate_us_clicked"}, false},
      {"dislikes, will write", {false, true}, {"rating_request", "rating_dislike"},
       {"dislike_clicked", "agreed_to_give_feedback_clicked"}, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    RecordedAnalytics::Clear();
    storage = StorageDictionary();
    storage.Set(RatingRequester::QualifiedKey, true);
    auto requester = Make();
    requester->TryRequestRating();
    for (std::size_t i = 0; i < test.presses.size(); ++i) {
      ASSERT_NE(Dialog(), nullptr);
      EXPECT_EQ(Dialog()->AnalyticsScreenName(), test.screens[i]);
      EXPECT_EQ(Dialog()->Dismissable(), PopupDismissableType::None);
      EXPECT_TRUE(requester->IsShowingRatingRequest());
      // The request must still count as showing before each press, including the second, since
      // only the final answer ends it.
      Press(test.presses[i]);
    }
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(requester->IsShowingRatingRequest());
    EXPECT_FALSE(requester->QualifiedForRating());
    EXPECT_EQ(requester->HasReviewed(), test.reviewed);
    std::vector<std::string> actions;
    // The first argument of each recorded call is the action name; the order must match the
    // presses.
    for (const auto& call : RecordedAnalytics::Calls("Analytics.RatingAction")) actions.push_back(call.Arguments.at(0));
    EXPECT_EQ(actions, test.actions);
    const StorageDictionary saved = requester->Serialize();
    // The fallback is the opposite of the expected value, so a key missing from the saved data
    // fails the check too.
    EXPECT_EQ(saved.Get<bool>(RatingRequester::HasReviewedKey, !test.reviewed), test.reviewed);
    requester->Release();
  }
  // Counted over all three cases: only the one that agrees to rate may open the store.
  EXPECT_EQ(bindings->StorePagesOpened().size(), 1u);
}

TEST_F(RatingRequesterTest, ARunEndingWithADialogOpenStartsTheNextStillQualified) {
  storage.Set(RatingRequester::QualifiedKey, true);
  auto requester = Make();
  requester->TryRequestRating();
  ASSERT_NE(Dialog(), nullptr);
  // Saved while the dialog is still open, as when a run ends before the player answers.
  storage = requester->Serialize();
  requester->Release();
  requester.reset();
  // Closes the popup without running a button action, so no answer reaches the requester that is
  // already gone.
  game.PopupManager().ClosePopup(Dialog(), true);
  auto next = Make();
  EXPECT_TRUE(next->QualifiedForRating());
  // The open dialog was not part of the saved state, so the next run is free to ask again.
  EXPECT_FALSE(next->IsShowingRatingRequest());
  EXPECT_TRUE(next->CanRequestPopup());
}

}  // namespace
}  // namespace isle
