// The desktop's consent dialogs, driven by scripted taps on a 1280x720 offscreen screen: what each
// asks, what each answer sends back, and what the next run remembers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/testing/screen_fixture.h"
#include "sdk/consent/ad_consent_sdk.h"
#include "sdk/consent/consent_dialog.h"
#include "sdk/consent/terms_consent_plugin.h"
#include "sdk/consent/tracking_transparency_sdk.h"

namespace sdk {
namespace {

// Every test gets its own temporary data folder and an event system with a pointer module, which
// is what turns scripted taps into button presses. The plugins look the data path up on each load
// and store, so it has to be set before a test touches one.
class ConsentDialogsTest : public engine::testing::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    engine::Application::SetPersistentDataPath(folder.path());
    engine::GameObject* system = engine::GameObject::Create("EventSystem");
    system->AddComponent<engine::EventSystem>();
    system->AddComponent<engine::PointerInputModule>();
  }
  void TearDown() override {
    // Clears the path here because the folder is a member and goes only after this method, so no
    // later code is left pointing at a deleted folder.
    engine::Application::SetPersistentDataPath({});
    ScreenFixture::TearDown();
  }

  // Gives the first button of that name under the dialog, or null when the dialog or the button is
  // absent. The null lets a test check that a dialog has no close button. "Button 0" and "Button
  // 1" follow the index in the content's button list.
  static engine::Button* ButtonOf(ConsentDialog* dialog, const std::string& name) {
    if (dialog == nullptr) return nullptr;
    for (engine::Button* button : dialog->GetComponentsInChildren<engine::Button>()) {
      if (button->name() == name) return button;
    }
    return nullptr;
  }
  void Screenshot(const std::string& name) {
    ASSERT_TRUE(renderer->Screenshot(screenshots / name));
  }

  // GoogleTest builds a new fixture for each test, so answers stored by one test are never read by
  // another.
  engine::testing::TempFolder folder;
  engine::testing::ScreenshotFolder screenshots;
};

TEST_F(ConsentDialogsTest, TheTermsDialogAnswersTrueOnlyForAcceptAndTheNextRunRemembersIt) {
  const struct {
    const char* press;
    std::string answer;
    // The order of the cases matters: closing stores nothing, so the second case still starts
    // without consent. The other way round, the stored acceptance would make the closing case find
    // consent.
    bool remembered;
  } cases[] = {{"Close", "false", false}, {"Button 1", "true", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.press);
    auto plugin = std::make_unique<LocalTermsConsentPlugin>();
    std::vector<std::string> opened;
    // Replaces the default opener, which would hand the address to the browser.
    plugin->SetTermsOpener([&opened](std::string_view address) { opened.emplace_back(address); });
    std::vector<std::string> answers;
    plugin->ShowConsentDialog({"Important", "By choosing Accept you agree.", "Terms of Service", "Accept"},
                              [&answers](std::string answer) { answers.push_back(answer); });
    Run(3);
    ASSERT_NE(plugin->Dialog(), nullptr);
    EXPECT_EQ(plugin->Dialog()->content().title, "Important");
    EXPECT_EQ(plugin->Dialog()->content().buttons, (std::vector<std::string>{"Terms of Service", "Accept"}));
    // Both cases show the same dialog, so one picture is enough.
    if (c.remembered) Screenshot("terms-dialog.png");
    // The terms button shows the terms and leaves the question open.
    Tap(ButtonOf(plugin->Dialog(), "Button 0"));
    Run(3);
    // Button 0 is the content's link button: pressing it runs the link action, not the answer, so
    // the address is recorded once and the list of answers stays empty.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(opened, std::vector<std::string>{std::string(LocalTermsConsentPlugin::TermsAddress)});
    ASSERT_NE(plugin->Dialog(), nullptr);

    Tap(ButtonOf(plugin->Dialog(), c.press));
    Run(3);
    EXPECT_EQ(plugin->Dialog(), nullptr);
    EXPECT_EQ(answers, std::vector<std::string>{c.answer});

    // A second plugin shares nothing with the first but the file in the data folder, so it sees
    // what a restarted game would see. After "Close" there is no file content to find: no consent
    // and a time of 0.
    LocalTermsConsentPlugin nextRun;
    EXPECT_EQ(nextRun.HasConsent(), c.remembered);
    EXPECT_EQ(nextRun.GetConsentTimeStamp() > 0, c.remembered);
  }
}

TEST_F(ConsentDialogsTest, TheTrackingPromptIsAskedOnceAndItsAnswerKept) {
  const struct {
    const char* press;
    TrackingStatus status;
  } cases[] = {{"Button 0", TrackingStatus::Denied}, {"Button 1", TrackingStatus::Authorized}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.press);
    // The refusal kept by the first case would otherwise be found by the second, whose status
    // would start as Denied and whose prompt would never show.
    std::filesystem::remove_all(folder.path() / "platform");
    auto sdk = std::make_unique<LocalTrackingTransparencySdk>();
    EXPECT_EQ(sdk->Status(), TrackingStatus::NotDetermined);
    std::vector<TrackingStatus> answers;
    sdk->RequestTrackingAuthorization([&answers](TrackingStatus status) { answers.push_back(status); });
    Run(3);
    ASSERT_NE(sdk->Prompt(), nullptr);
    if (c.status == TrackingStatus::Denied) Screenshot("tracking-prompt.png");
    Tap(ButtonOf(sdk->Prompt(), c.press));
    Run(3);
    EXPECT_EQ(sdk->Prompt(), nullptr);
    EXPECT_EQ(answers, std::vector<TrackingStatus>{c.status});

    // The new object reads the stored answer, so the request is answered inside the call: no
    // frames are run before the checks, and its own prompt count stays 0.
    LocalTrackingTransparencySdk nextRun;
    EXPECT_EQ(nextRun.Status(), c.status);
    nextRun.RequestTrackingAuthorization([&answers](TrackingStatus status) { answers.push_back(status); });
    EXPECT_EQ(nextRun.PromptsShown(), 0);
    EXPECT_EQ(answers.back(), c.status);
  }
}

TEST_F(ConsentDialogsTest, TheAdConsentFormAsksOnceAndARefusalStaysUntilThePrivacyOptionsChangeIt) {
  std::vector<std::optional<FormError>> answers;
  // One list gathers the answers of both runs. An empty optional means the step went through, a
  // filled one carries its error.
  auto record = [&answers](std::optional<FormError> error) { answers.push_back(error); };
  {
    // The block ends the first run: its SDK object is gone before the next one is made, so the
    // refusal can reach the second run only through what was stored.
    LocalAdConsentSdk sdk;
    // Nothing is known before the information is brought up to date.
    EXPECT_FALSE(sdk.CanRequestAds());
    sdk.LoadAndShowConsentFormIfRequired(record);
    ASSERT_EQ(answers.size(), 1u);
    // Asking for the form before an update is answered at once with an error and shows no form.
    ASSERT_TRUE(answers[0].has_value());
    EXPECT_EQ(sdk.FormsShown(), 0);

    sdk.RequestConsentInfoUpdate(false, record);
    EXPECT_FALSE(answers.back().has_value());
    sdk.LoadAndShowConsentFormIfRequired(record);
    Run(3);
    ASSERT_NE(sdk.Form(), nullptr);
    EXPECT_EQ(ButtonOf(sdk.Form(), "Close"), nullptr);  // the first question needs an answer
    Screenshot("ad-consent-form.png");
    Tap(ButtonOf(sdk.Form(), "Button 0"));
    Run(3);
    // The three answers are the early error, the update and the refused form.
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_FALSE(sdk.CanRequestAds());
  }
  LocalAdConsentSdk nextRun;
  nextRun.RequestConsentInfoUpdate(false, record);
  nextRun.LoadAndShowConsentFormIfRequired(record);
  EXPECT_EQ(nextRun.FormsShown(), 0);
  EXPECT_FALSE(nextRun.CanRequestAds());
  // A kept refusal still leaves the form available, which is what the privacy options below rely
  // on to change it.
  EXPECT_TRUE(nextRun.IsConsentFormAvailable());

  nextRun.ShowPrivacyOptionsForm(record);
  Run(3);
  ASSERT_NE(nextRun.Form(), nullptr);
  Screenshot("privacy-options-form.png");
  // Closing the privacy options changes nothing; consenting there does.
  Tap(ButtonOf(nextRun.Form(), "Close"));
  Run(3);
  EXPECT_FALSE(nextRun.CanRequestAds());
  nextRun.ShowPrivacyOptionsForm(record);
  Run(3);
  Tap(ButtonOf(nextRun.Form(), "Button 1"));
  Run(3);
  EXPECT_TRUE(nextRun.CanRequestAds());
  // Skips the first answer, the expected error from before the update; no later step may report
  // one.
  for (const std::optional<FormError>& answer : std::vector(answers.begin() + 1, answers.end())) {
    EXPECT_FALSE(answer.has_value());
  }
}

// Consent is granted first, so that the final refusal to request ads can come only from the failed
// update. The scripted form answer takes effect within the call, without a tap or a frame, and the
// null callbacks check that a caller may leave them out.
TEST_F(ConsentDialogsTest, AnUpdateScriptedToFailAnswersItsErrorAndLeavesNoConsent) {
  LocalAdConsentSdk sdk;
  sdk.ScriptFormAnswer(true);
  sdk.RequestConsentInfoUpdate(false, nullptr);
  sdk.LoadAndShowConsentFormIfRequired(nullptr);
  ASSERT_TRUE(sdk.CanRequestAds());
  sdk.ScriptUpdateError({LocalAdConsentSdk::NetworkErrorCode, "offline"});
  std::optional<FormError> heard;
  sdk.RequestConsentInfoUpdate(false, [&heard](std::optional<FormError> error) { heard = error; });
  ASSERT_TRUE(heard.has_value());
  EXPECT_EQ(heard->code, LocalAdConsentSdk::NetworkErrorCode);
  EXPECT_FALSE(sdk.CanRequestAds());
  EXPECT_FALSE(sdk.IsConsentFormAvailable());
}

TEST_F(ConsentDialogsTest, ADialogLeftOpenWhenItsOwnerGoesAnswersNobody) {
  std::vector<std::string> answers;
  // Declared outside the block so that it outlives the plugin. The reference reads as null once
  // the dialog is gone, where a plain pointer would dangle.
  engine::ObjectRef<ConsentDialog> dialog;
  {
    LocalTermsConsentPlugin plugin;
    plugin.ShowConsentDialog({"t", "m", "terms", "accept"}, [&answers](std::string answer) { answers.push_back(answer); });
    Run(2);
    dialog = plugin.Dialog();
    ASSERT_NE(dialog.get(), nullptr);
  }
  // The plugin's destructor has dismissed the dialog by now; frames are run before checking that
  // it is gone and that the callback was never called.
  Run(2);
  EXPECT_EQ(dialog.get(), nullptr);
  EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace sdk
