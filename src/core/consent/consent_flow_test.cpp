// The launch's consent flow and the ad consent gate over the desktop's consent dialogs, their answers
// scripted: which questions are asked in which case, what the gate answers, and how a failing
// consent platform is retried.
#include "src/core/consent/consent_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "sdk/consent/ad_consent_sdk.h"
#include "sdk/consent/terms_consent_plugin.h"
#include "sdk/consent/tracking_transparency_sdk.h"
#include "src/adsanalytics/consent/consent_requester/consent_requester.h"
#include "src/core/ads/ad_consent_manager.h"
#include "src/core/ads/admob_ad_consent_requester.h"
#include "src/core/consent/apple_att_manager.h"
#include "src/core/consent/korvel_consent_manager.h"
#include "src/foundations/scheduling/main_thread_dispatcher.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

using engine::LogLevel;

engine::Routine RunToEnd(engine::Routine routine, bool* done) {
  co_yield routine;
  *done = true;
}

class ConsentFlowTest : public ::testing::Test {
 protected:
  // The local SDKs are installed before the requester is created and registered. Clearing the list
  // last drops anything raised during this set-up, so a test hears only its own changes.
  ConsentFlowTest() {
    engine::Application::SetPersistentDataPath(folder.path());
    MainThreadDispatcher::Initialize();
    sdk::TermsConsentPlugin::Set(terms);
    sdk::TrackingTransparencySdk::Set(tracking);
    sdk::AdConsentSdk::Set(adConsent);
    requester = std::make_shared<AdMobAdConsentRequester>();
    AdConsentManager::SetRequester(requester);
    consentEvents = AdConsentManager::ConsentChangedEvent().Add([this](bool consent) { heard.push_back(consent); });
    heard.clear();
  }
  // The listener goes first because it captures this fixture and the event outlives it. The static
  // slots are then emptied so that the next test starts without this one's objects.
  ~ConsentFlowTest() override {
    AdConsentManager::ConsentChangedEvent().Remove(consentEvents);
    AdConsentManager::SetRequester(nullptr);
    requester.reset();
    sdk::TermsConsentPlugin::Set(nullptr);
    sdk::TrackingTransparencySdk::Set(nullptr);
    sdk::AdConsentSdk::Set(nullptr);
    engine::Application::SetPersistentDataPath({});
  }

  // Gives the routine at most 20 frames of 0.02 s by default, 0.4 s in all. False means it was
  // still waiting at the end, so a flow that hangs fails instead of blocking the test.
  bool Run(engine::Routine routine, int frames = 20) {
    bool done = false;
    runner.StartRoutine(RunToEnd(std::move(routine), &done));
    for (int i = 0; i < frames && !done; ++i) loop.Step(0.02);
    return done;
  }
  void Frames(int count, double seconds = 0.02) {
    for (int i = 0; i < count; ++i) loop.Step(seconds);
  }

  engine::testing::TempFolder folder;
  engine::Loop loop;
  RoutineRunner runner{"ConsentFlowTestRunner"};
  std::shared_ptr<sdk::LocalTermsConsentPlugin> terms = std::make_shared<sdk::LocalTermsConsentPlugin>();
  std::shared_ptr<sdk::LocalTrackingTransparencySdk> tracking = std::make_shared<sdk::LocalTrackingTransparencySdk>();
  std::shared_ptr<sdk::LocalAdConsentSdk> adConsent = std::make_shared<sdk::LocalAdConsentSdk>();
  std::shared_ptr<AdMobAdConsentRequester> requester;
  engine::EventHandle consentEvents = 0;
  std::vector<bool> heard;
};

TEST_F(ConsentFlowTest, TheTermsThenTheTrackingPromptThenTheAdFormAreAskedAsEachCaseNeeds) {
  // The expected ad consent differs from the scripted answer in the third case: the form would say
  // yes, but without tracking it is not shown and consent stays false.
  const struct {
    const char* name;
    bool termsAcceptedBefore;
    bool trackingApplies;
    bool allowTracking;
    bool adConsent;
    int termsShown, promptsShown, formsShown;
    bool hasConsent;
  } cases[] = {
      {"a fresh start that says yes", false, true, true, true, 1, 1, 1, true},
      {"terms accepted before, no tracking rule", true, false, false, false, 0, 0, 1, false},
      {"tracking refused: no ad form", false, true, false, true, 1, 1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the last case left on disk before new SDK objects are made, so that terms
    // accepted in one case do not count in the next.
    std::filesystem::remove_all(folder.path() / "platform");
    terms = std::make_shared<sdk::LocalTermsConsentPlugin>();
    tracking = std::make_shared<sdk::LocalTrackingTransparencySdk>();
    adConsent = std::make_shared<sdk::LocalAdConsentSdk>();
    sdk::TermsConsentPlugin::Set(terms);
    sdk::TrackingTransparencySdk::Set(tracking);
    sdk::AdConsentSdk::Set(adConsent);
    // The earlier acceptance is made through the dialog itself, so that dialog is counted too.
    // Taking termsBefore afterwards leaves only the dialogs of the flow under test.
    if (c.termsAcceptedBefore) {
      terms->ScriptAnswer("true");
      terms->ShowConsentDialog({}, nullptr);
    }
    const int termsBefore = terms->DialogsShown();
    tracking->SetPermissionRequired(c.trackingApplies);
    tracking->ScriptAnswer(c.allowTracking);
    // Answers are scripted even where no question is expected, so a question asked by mistake is
    // answered and shows up as a wrong count.
    terms->ScriptAnswer("true");
    adConsent->ScriptFormAnswer(c.adConsent);
    heard.clear();

    ASSERT_TRUE(Run(ConsentManager::RequestConsentRoutine()));
    EXPECT_EQ(terms->DialogsShown() - termsBefore, c.termsShown);
    EXPECT_EQ(tracking->PromptsShown(), c.promptsShown);
    EXPECT_EQ(adConsent->FormsShown(), c.formsShown);
    // One update in each case: the ad consent request makes it when tracking is allowed, the bare
    // update when it is not.
    EXPECT_EQ(adConsent->UpdatesRequested(), 1);
    // After a refusal the flow does not wait for the update, so it gets two more frames to finish
    // before the answer is read.
    Frames(2);
    EXPECT_EQ(AdConsentManager::HasConsent(), c.hasConsent);
    EXPECT_EQ(KorvelConsentManager::HasConsent(), true);
    // Only an answered request tells the listeners; a bare update does not.
    EXPECT_EQ(heard, c.formsShown == 1 ? std::vector<bool>{c.hasConsent} : std::vector<bool>{});
  }
}

TEST_F(ConsentFlowTest, ATermsDialogThatCannotBeShownOrIsRefusedDoesNotHoldTheLaunch) {
  // Throws without ever running the callback, so only a caller that treats the failure as an
  // answer lets the routine end.
  struct BrokenPlugin : sdk::LocalTermsConsentPlugin {
    void ShowConsentDialog(sdk::TermsDialogTexts, std::function<void(std::string)>) override {
      throw std::runtime_error("no dialog here");
    }
  };
  for (const bool broken : {true, false}) {
    SCOPED_TRACE(broken ? "broken plugin" : "refused");
    std::shared_ptr<sdk::LocalTermsConsentPlugin> plugin =
        broken ? std::make_shared<BrokenPlugin>() : std::make_shared<sdk::LocalTermsConsentPlugin>();
    if (!broken) plugin->ScriptAnswer("false");
    sdk::TermsConsentPlugin::Set(plugin);
    // Made anew in each pass, so the error logged for the broken plugin is not found again in the
    // refused one.
    engine::testing::LogCapture log;
    ASSERT_TRUE(Run(KorvelConsentManager::RequestConsentRoutine()));
    EXPECT_FALSE(KorvelConsentManager::HasConsent());
    EXPECT_EQ(log.Contains(LogLevel::Error, "[PlatformConsentRequester] Failed to call 'ShowConsentDialog'."), broken);
  }
}

TEST_F(ConsentFlowTest, TheTermsAnswerIsRaisedOnTheMainThreadAsTrueOnlyForTheExactAcceptedText) {
  std::vector<bool> answers;
  Consent::ConsentRequester::ConsentReceivedEvent().Add([&answers](bool accepted) { answers.push_back(accepted); });
  // Only the first of the five is accepted; True with a capital counts as a refusal.
  for (const char* message : {"true", "True", "false", "", "yes"}) Consent::ConsentRequester::ConsentRequestCallback(message);
  EXPECT_TRUE(answers.empty());  // never inside the call
  Frames(2);
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(ConsentFlowTest, AFailingConsentUpdateIsRetriedAfterGrowingWaitsUntilItSucceeds) {
  // One error is used up by each update, so the first request and the first retry fail and the
  // third update succeeds.
  adConsent->ScriptUpdateError({sdk::LocalAdConsentSdk::NetworkErrorCode, "offline"});
  adConsent->ScriptUpdateError({sdk::LocalAdConsentSdk::TimeoutCode, "slow"});
  engine::testing::LogCapture log;
  std::vector<bool> answers;
  AdConsentManager::RequestConsent([&answers](bool success) { answers.push_back(success); });
  Frames(2);
  // The caller hears the first failure at once; the retries run on without it.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(AdConsentManager::HasConsent());
  EXPECT_FALSE(AdConsentManager::CanManageConsent());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Retrying UpdateConsentInformation after 30 seconds"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Update' failed with error code 2: offline"));
  // Past the 30 s wait but far short of the 300 s one, so exactly one retry has run.
  Frames(16, 2);  // 32 s
  EXPECT_EQ(adConsent->UpdatesRequested(), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Retrying UpdateConsentInformation after 300 seconds"));
  // 302 s, just past the second wait; the two short frames after it let the answer arrive.
  Frames(151, 2);
  Frames(2);
  EXPECT_EQ(adConsent->UpdatesRequested(), 3);
  EXPECT_FALSE(requester->IsRetryScheduled());
  EXPECT_TRUE(AdConsentManager::CanManageConsent());
  // 800 s with no failure outstanding must bring no further update.
  Frames(400, 2);
  EXPECT_EQ(adConsent->UpdatesRequested(), 3);
  // The wait is never reset in a run.
  adConsent->ScriptUpdateError({sdk::LocalAdConsentSdk::InternalErrorCode, "broken"});
  AdConsentManager::UpdateConsentInformation();
  Frames(2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Retrying UpdateConsentInformation after 600 seconds"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'Update' failed with error code 1: broken"));
  EXPECT_EQ(heard, std::vector<bool>{false});  // the request told its answer; the retries tell nobody
}

TEST_F(ConsentFlowTest, ManagingConsentThatCannotBeManagedAnswersNoAtOnceAndTheSettingsShowAnError) {
  std::vector<bool> answers;
  // No update has run yet, so consent cannot be managed and the callback runs inside the call,
  // with no frame stepped.
  AdConsentManager::ManageConsent([&answers](bool success) { answers.push_back(success); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(heard.empty());

  PopupManager popups;
  AdConsentManager::ManageConsent(popups);
  ASSERT_TRUE(popups.IsShowingPopup());
  auto request = std::dynamic_pointer_cast<GenericPopupRequest>(popups.TopPopupRequest());
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->AnalyticsScreenName(), "consent_failed_to_show");

  // Once the information is up to date the privacy options change the answer, and listeners hear it.
  AdConsentManager::UpdateConsentInformation();
  Frames(2);
  ASSERT_TRUE(AdConsentManager::CanManageConsent());
  adConsent->ScriptFormAnswer(true);
  AdConsentManager::ManageConsent([&answers](bool success) { answers.push_back(success); });
  Frames(2);
  // The first false is from the attempt refused at the start. Listeners heard only the second,
  // which came from an answered form.
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_EQ(heard, std::vector<bool>{true});
}

}  // namespace
}  // namespace isle
