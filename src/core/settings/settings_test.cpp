/*
 * Runs Settings against FixedCultures, an in-memory list of three languages, and checks what is
 * loaded, saved, announced and reported. The fixture points the application at a temporary folder
 * and clears the recorded analytics before each test, because both are reached through static
 * calls and would carry over. Watch can only be called once the settings exist, so a language
 * change made by the constructor is not collected.
 */
#include "src/core/settings/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/player_prefs.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "sdk/analytics/analytics_sdk.h"
#include "src/adsanalytics/firebase/testing/started_cloud_services.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/citylife/audio/audio_player_settings.h"
#include "src/core/settings/i_localization_cultures.h"

namespace isle {
namespace {

// Starts on "de" while the default is "en", so a test can tell the current culture from the
// default one. SetCulture takes whatever it is given; the check against offered is left to
// Settings::SwitchLanguage.
class FixedCultures : public ILocalizationCultures {
 public:
  std::string CurrentCultureIdentifier() const override { return current; }
  std::string DefaultCultureIdentifier() const override { return "en"; }
  bool ContainsCulture(std::string_view identifier) const override {
    return std::find(offered.begin(), offered.end(), identifier) != offered.end();
  }
  void SetCulture(std::string_view identifier) override { current = std::string(identifier); }

  std::vector<std::string> offered{"en", "de", "fr"};
  std::string current = "de";
};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::ResetForTests();
    engine::Application::SetPersistentDataPath(temp.path());
    engine::PlayerPrefs::ReloadForTests();
    RecordedAnalytics::Clear();
  }
  void TearDown() override {
    engine::PlayerPrefs::ReloadForTests();
    engine::Application::ResetForTests();
  }

  // The listener writes to the fixture's changes, so the settings must not fire after the fixture
  // is gone; a Settings local to the test body meets this.
  void Watch(Settings& settings) {
    settings.SettingChangedEvent.Add([this](SettingType type) { changes.push_back(type); });
  }

  engine::testing::TempFolder temp;
  FixedCultures cultures;
  std::vector<SettingType> changes;
};

TEST_F(SettingsTest, AnEmptyBranchGivesTheDefaults) {
  Settings settings(StorageDictionary(), cultures);
  EXPECT_TRUE(settings.MusicEnabled());
  EXPECT_TRUE(settings.SoundEffectsEnabled());
  EXPECT_TRUE(settings.NotificationsEnabled());
  EXPECT_FALSE(settings.SocialAuthenticationAllowed());
  // Nothing is saved, so the language stays the current "de" and does not become the default "en".
  EXPECT_EQ(settings.CultureIdentifier(), "de");
  EXPECT_EQ(cultures.current, "de");
}

TEST_F(SettingsTest, SettingsPersistAndApplyTheirLanguage) {
  StorageDictionary branch;
  {
    Settings settings(branch, cultures);
    settings.ToggleMusic(false);
    settings.ToggleSoundEffects(false);
    settings.ToggleNotifications(false);
    settings.ToggleSocialAuthenticationAllowed(true);
    settings.SwitchLanguage("fr", true);
    // The returned dictionary is dropped and the values are read from branch below, so the test
    // relies on copies of a StorageDictionary sharing their contents.
    settings.Serialize();
  }
  EXPECT_EQ(branch.Get<bool>("MusicEnabled", true), false);
  EXPECT_EQ(branch.Get<std::string>("CultureIdentifier", ""), "fr");

  engine::PlayerPrefs::ReloadForTests();
  // The first settings left "fr" current; moving to "en" makes the later check pass only if the
  // constructor really applies the saved language.
  cultures.current = "en";
  Settings reloaded(branch, cultures);
  EXPECT_FALSE(reloaded.MusicEnabled());
  EXPECT_FALSE(reloaded.SoundEffectsEnabled());
  EXPECT_FALSE(reloaded.NotificationsEnabled());
  EXPECT_TRUE(reloaded.SocialAuthenticationAllowed());
  EXPECT_EQ(cultures.current, "fr");
  // The audio that plays before the model exists sees the switches read.
  EXPECT_FALSE(FallbackAudioPlayerSettings::MusicEnabledPref());
  EXPECT_FALSE(FallbackAudioPlayerSettings::SfxEnabledPref());
}

TEST_F(SettingsTest, TogglesAnnounceAndReportOnlyChanges) {
  auto analyticsSdk = std::make_shared<sdk::RecordingAnalyticsSdk>();
  sdk::AnalyticsSdk::Set(analyticsSdk);
  engine::Loop loop;
  const testing::StartedCloudServices cloud;
  Settings settings(StorageDictionary(), cultures);
  Watch(settings);
  // Music is on by default, "de" is current and "xx" is not offered, so none of the three calls
  // may announce or report.
  settings.ToggleMusic(true);
  settings.SwitchLanguage("de", true);
  settings.SwitchLanguage("xx", true);
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(RecordedAnalytics::Calls().empty());

  settings.ToggleMusic(false);
  settings.ToggleSoundEffects(false);
  settings.ToggleNotifications(false);
  settings.ToggleSocialAuthenticationAllowed(true);
  // Passing false still announces the change but does not report it, which is why six changes but
  // five analytics calls are expected below.
  settings.SwitchLanguage("en", false);
  settings.SwitchLanguage("fr", true);
  EXPECT_EQ(changes, (std::vector<SettingType>{SettingType::Music, SettingType::SoundEffects,
                                               SettingType::Notifications, SettingType::SocialAuthentication,
                                               SettingType::Language, SettingType::Language}));
  EXPECT_EQ(RecordedAnalytics::Calls(), (std::vector<RecordedAnalyticsCall>{
                                            {"Analytics.SettingsMusicChanged", {"False"}},
                                            {"Analytics.SettingsSFXChanged", {"False"}},
                                            {"Analytics.SettingsNotificationsChanged", {"False"}},
                                            {"Analytics.SocialAuthenticationChanged", {"True"}},
                                            {"Analytics.SettingsLanguageChanged", {"fr"}},
                                        }));
  EXPECT_FALSE(FallbackAudioPlayerSettings::MusicEnabledPref());
  EXPECT_EQ(analyticsSdk->UserPropertyCalls(),
            (std::vector<std::pair<std::string, std::string>>{{"notifications", "false"}}));
  sdk::AnalyticsSdk::Set(nullptr);
}

TEST_F(SettingsTest, AnUnknownSavedLanguageGivesWayToTheDefault) {
  // From "de" the constructor has to switch to "en". From "en" SwitchLanguage returns at once, and
  // the identifier is right only because the constructor took the current one before calling it.
  for (const char* current : {"de", "en"}) {
    SCOPED_TRACE(current);
    cultures.current = current;
    StorageDictionary branch;
    branch.Set("CultureIdentifier", "xx");
    // Must exist before the settings, whose constructor writes the error.
    engine::testing::LogCapture log;
    Settings settings(branch, cultures);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Deserialized invalid CultureIdentifier: xx. The identifier 'en' will be used instead."));
    EXPECT_EQ(cultures.current, "en");
    EXPECT_EQ(settings.CultureIdentifier(), "en");
    EXPECT_TRUE(RecordedAnalytics::Calls().empty());
  }
}

}  // namespace
}  // namespace isle
