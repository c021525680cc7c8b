// The social network's app events over the desktop's recording SDK: nothing before the SDK has been
// started, then the standard events with their parameters.
#include "src/adsanalytics/facebook/facebook_events_implementation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/social/app_events_sdk.h"

namespace isle {
namespace {

using ::testing::ElementsAre;

// Installs a recording SDK for each test and removes it afterwards, so no test sees another's
// events. The calls go through FacebookForeverManager, which covers its pause handling as well as
// the events.
class FacebookEventsTest : public ::testing::Test {
 protected:
  // Members are initialized before the constructor body runs, so the recorder declared below
  // already exists here.
  FacebookEventsTest() { sdk::AppEventsSdk::Set(recording); }
  ~FacebookEventsTest() override { sdk::AppEventsSdk::Set(nullptr); }

  std::shared_ptr<sdk::RecordingAppEventsSdk> recording = std::make_shared<sdk::RecordingAppEventsSdk>();
  FacebookForeverManager forever;
};

// Makes the calls first and starts the SDK afterwards, so an implementation that queued early
// events would be caught too.
TEST_F(FacebookEventsTest, NothingIsSentOrKeptForLaterBeforeTheSdkIsStarted) {
  IFacebookEvents& events = forever.EventsImplementation();
  forever.ApplicationPaused(false);
  events.LevelUp(12);
  events.SpentCredits("Gold", 5);
  events.CompleteRegistration("GooglePlay");
  recording->SetInitialized(true);
  // The SDK is running by now, so an empty record shows that the pause itself sends nothing, not
  // that it was dropped.
  forever.ApplicationPaused(true);  // going away is no return
  EXPECT_TRUE(recording->Events().empty());
}

TEST_F(FacebookEventsTest, EachOperationSendsItsStandardEvent) {
  recording->SetInitialized(true);
  IFacebookEvents& events = forever.EventsImplementation();
  forever.ApplicationPaused(false);
  events.LevelUp(12);
  events.CompleteTutorial();
  events.SpentCredits("Gold", 0);  // nothing spent, nothing sent
  events.SpentCredits("Gold", 25);
  events.AchievedQuest("collect_taxes: 10");
  events.CompleteRegistration("None");
  using sdk::AppEvent;
  // ElementsAre fixes both order and number: seven calls after the start must leave exactly six
  // events, so sending the zero amount would fail. The 25 spent is expected as the double 25.0,
  // whereas level 12 is expected as text.
  EXPECT_THAT(recording->Events(),
              ElementsAre(AppEvent{"fb_mobile_activate_app", std::nullopt, {}},
                          AppEvent{"fb_mobile_level_achieved", std::nullopt, {{"fb_level", std::string("12")}}},
                          AppEvent{"fb_mobile_tutorial_completion", std::nullopt, {{"fb_success", std::int64_t{1}}}},
                          AppEvent{"fb_mobile_spent_credits", 25.0, {{"fb_content_id", std::string("Gold")}}},
                          AppEvent{"fb_mobile_achievement_unlocked", std::nullopt,
                                   {{"fb_description", std::string("collect_taxes: 10")}}},
                          AppEvent{"fb_mobile_complete_registration", std::nullopt,
                                   {{"fb_registration_method", std::string("None")}}}));
}

}  // namespace
}  // namespace isle
