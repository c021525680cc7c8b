// The small in-house package pieces: per-package logging, stored flags, the one-time start and the
// social-media links.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/player_prefs.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "src/foundations/packages/debug_utility.h"
#include "src/foundations/packages/packages_bootstrapper.h"
#include "src/foundations/packages/player_project_prefs.h"
#include "src/foundations/packages/social_media_links.h"

namespace isle {
namespace {

using engine::LogLevel;
using LogType = DebugUtility::LogType;

TEST(DebugUtilityTest, OnlyWarningsAndErrorsReachTheLogWithThePackageName) {
  struct Case {
    LogType type;
    // Empty for the types that must leave no trace in the log.
    std::optional<LogLevel> level;
  };
  const Case cases[] = {
      {LogType::Warning, LogLevel::Warning}, {LogType::Error, LogLevel::Error}, {LogType::Exception, LogLevel::Error},
      {LogType::Log, std::nullopt},          {LogType::Assert, std::nullopt},
  };
  DebugUtility debug("Consent");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Declared inside the loop, so that each case is checked against a capture of its own.
    engine::testing::LogCapture log;
    debug.Log("request failed", c.type);
    // An empty optional equals no level, so a dropped type expects false three times, while
    // Warning expects false, true, false. This also catches a message logged at the wrong level.
    for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error})
      EXPECT_EQ(log.Contains(level, "[Consent] request failed"), c.level == level);
  }
  engine::testing::LogCapture log;
  debug.LogWarning("w");
  debug.LogError("e");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Consent] w"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Consent] e"));
}

class PlayerProjectPrefsTest : public testing::Test {
 protected:
  // The data path is set before the preferences are reloaded, so that the reload works with the
  // test's own temporary folder and not with stored settings from elsewhere.
  void SetUp() override {
    engine::Application::ResetForTests();
    engine::Application::SetPersistentDataPath(_temp.path());
    engine::PlayerPrefs::ReloadForTests();
  }
  void TearDown() override {
    engine::PlayerPrefs::ReloadForTests();
    engine::Application::ResetForTests();
  }
  engine::testing::TempFolder _temp;
};

TEST_F(PlayerProjectPrefsTest, FlagsAreOneOrZeroAndAnyPositiveNumberReadsTrue) {
  struct Case {
    std::int32_t stored;
    bool flag;
  };
  // 7 and -1 are values SetBool never writes; they pin the rule that the sign decides, not a
  // comparison with 1 or with 0.
  const Case cases[] = {{1, true}, {0, false}, {7, true}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    PlayerProjectPrefs::SetInt("k", c.stored);
    // 99 is none of the stored values, so getting the default back would fail the check.
    EXPECT_EQ(PlayerProjectPrefs::GetInt("k", 99), c.stored);
    // The default is the opposite of the expected flag, so a read that fell back to it would be
    // noticed.
    EXPECT_EQ(PlayerProjectPrefs::GetBool("k", !c.flag), c.flag);
  }
  PlayerProjectPrefs::SetBool("k", true);
  // Read through the engine's own class to check the number that is really stored, not just that
  // writing and reading agree.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("k"), 1);
  PlayerProjectPrefs::SetBool("k", false);
  // The default of 5 tells a stored 0 from a key that was not written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("k", 5), 0);
  EXPECT_TRUE(PlayerProjectPrefs::GetBool("missing", true));
  EXPECT_FALSE(PlayerProjectPrefs::GetBool("missing", false));
  EXPECT_EQ(PlayerProjectPrefs::GetInt("missing", 3), 3);
}

TEST(PackagesBootstrapperTest, StartsThePackagesInOrderOnlyOnce) {
  std::vector<std::string> started;
  PackagesBootstrapper::Starters starters{[&] { started.push_back("native"); },
                                          [&] { started.push_back("referrers"); },
                                          [&] { started.push_back("analytics"); }};
  // Needs a process in which nothing has called Initialize yet, since the flag is never set back
  // to false.
  EXPECT_FALSE(PackagesBootstrapper::IsInitialized());
  PackagesBootstrapper::Initialize(starters);
  PackagesBootstrapper::Initialize(starters);
  // Three entries after two calls show both the order and that the second call started nothing.
  EXPECT_EQ(started, (std::vector<std::string>{"native", "referrers", "analytics"}));
  EXPECT_TRUE(PackagesBootstrapper::IsInitialized());
}

class SocialMediaLinksTest : public testing::Test {
 protected:
  void SetUp() override {
    // The opener records the address instead of opening it. It holds a pointer to this fixture, so
    // it must not be called once the fixture is gone.
    engine::Application::SetUrlOpener([this](const std::string& url) {
      _opened.push_back(url);
      return true;
    });
  }
  void TearDown() override { engine::Application::ResetForTests(); }

  std::vector<std::string> _opened;
  std::vector<SocialMediaType> _reported;
  SocialMediaLinks::LinkOpenedHandler Report() {
    return [this](SocialMediaType type) { _reported.push_back(type); };
  }
};

TEST_F(SocialMediaLinksTest, EachTypeOpensItsPageAndIsReported) {
  // Six different addresses, so that two types mixed up would show in the comparison.
  SocialMediaLinks::Settings settings{"https://i.example/a", "https://f.example/b", "https://f.example/group",
                                      "https://x.example/c", "https://y.example/d", "https://d.example/e"};
  SocialMediaLinks links(settings, Report());
  const SocialMediaType types[] = {SocialMediaType::Instagram, SocialMediaType::Facebook,
                                   SocialMediaType::FacebookFanGroup, SocialMediaType::X,
                                   SocialMediaType::YouTube, SocialMediaType::Discord};
  for (SocialMediaType type : types) links.OpenUrl(type);
  EXPECT_EQ(_opened, (std::vector<std::string>{settings.InstagramUrl, settings.FacebookUrl, settings.FacebookFanGroupUrl,
                                               settings.XUrl, settings.YouTubeUrl, settings.DiscordUrl}));
  // The reports must come in the order of the calls, one for each type.
  EXPECT_EQ(_reported, std::vector<SocialMediaType>(std::begin(types), std::end(types)));
}

TEST_F(SocialMediaLinksTest, NoMemberOrARefusedAddressOpensAndReportsNothing) {
  SocialMediaLinks links({}, Report());
  // Neither number belongs to a member of the enum, so the call must throw before anything is
  // opened or reported.
  for (int value : {-1, 6}) {
    try {
      links.OpenUrl(static_cast<SocialMediaType>(value));
      // Reached only when nothing was thrown; it ends the test at once and prints the number.
      FAIL() << value;
    } catch (const std::out_of_range& error) {
      EXPECT_NE(std::string(error.what()).find("socialMediaType"), std::string::npos);
    }
  }
  SocialMediaLinks::Settings notWeb;
  // An address that is not a web one must be refused without an exception and without reaching the
  // opener.
  notWeb.DiscordUrl = "file:///etc/passwd";
  SocialMediaLinks refused(notWeb, Report());
  engine::testing::LogCapture log;
  refused.OpenUrl(SocialMediaType::Discord);
  // Covers both parts of the test: the two numbers without a member and the refused address.
  EXPECT_TRUE(_opened.empty());
  EXPECT_TRUE(_reported.empty());
}

}  // namespace
}  // namespace isle
