#include "engine/core/application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/file_system.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/scoped_env.h"
#include "engine/core/testing/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { Application::ResetForTests(); }
  void TearDown() override { Application::ResetForTests(); }
  testing::TempFolder temp;
  testing::ScopedEnv env;
};

TEST_F(ApplicationTest, PersistentDataPathFollowsOverrideThenXdgThenHome) {
  struct Case {
    const char* name;
    std::optional<std::string> xdg;
    const char* override;
    fs::path expected;
  };
  const fs::path home = temp / "home";
  const Case cases[] = {
      {"xdg", (temp / "xdg").string(), nullptr, temp / "xdg" / "isletown"},
      {"no xdg", std::nullopt, nullptr, home / ".local" / "share" / "isletown"},
      {"empty xdg", "", nullptr, home / ".local" / "share" / "isletown"},
      {"relative xdg is ignored", "relative", nullptr, home / ".local" / "share" / "isletown"},
      {"data dir flag", (temp / "xdg").string(), "flag", temp / "flag"},
  };
  env.Set("HOME", home.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Application::ResetForTests();
    env.Set("XDG_DATA_HOME", c.xdg);
    if (c.override) Application::SetPersistentDataPath(temp / c.override);
    fs::path path = Application::persistentDataPath();
    EXPECT_EQ(path, c.expected);
    EXPECT_TRUE(fs::is_directory(path));
  }
}

TEST_F(ApplicationTest, RelativeDataDirIsHeldAbsolute) {
  fs::path before = fs::current_path();
  fs::current_path(temp.path());
  Application::SetPersistentDataPath("saves");
  fs::current_path(before);
  EXPECT_EQ(Application::persistentDataPath(), temp / "saves");
  EXPECT_TRUE(fs::is_directory(temp / "saves"));
}

TEST_F(ApplicationTest, OpensOnlyWebAndMailAddresses) {
  struct Case {
    std::string url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.org/page?a=1&b=2", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", true},
      {"MAILTO:someone@example.org?subject=Hi%20there&body=a%26b", true},
      {"mailto:", false},
      {"mailto:?body=x", false},
      {"mailto:someone@example.org?body=a b", false},
      {"mailto:someone@example.org\n", false},
      {"ftp://example.org", false},
      {"https://", false},
      {"-https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--help", false},
      {"", false},
  };
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    testing::LogCapture log;
    opened.clear();
    EXPECT_EQ(Application::OpenURL(c.url), c.opened);
    EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_EQ(log.Contains(LogLevel::Error, "only http, https and mailto"), !c.opened);
  }
}

TEST_F(ApplicationTest, DesktopOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
  // A stand-in xdg-open that records its arguments.
  fs::path bin = temp / "bin";
  fs::path record = temp / "record";
  fs::create_directory(bin);
  {
    std::ofstream script(bin / "xdg-open");
    script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << (temp / "partial").string() << "'\nmv '"
           << (temp / "partial").string() << "' '" << record.string() << "'\n";
  }
  ::chmod((bin / "xdg-open").c_str(), 0755);
  env.Set("PATH", bin.string() + ":/usr/bin:/bin");

  const std::string url = "https://example.org/?q=$(touch${IFS}pwned);echo`id`'x'&b=\"";
  ASSERT_TRUE(Application::OpenURL(url));
  for (int i = 0; i < 1000 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(FileSystem::ReadText(record).text, "1|" + url + "|");
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(ApplicationTest, MissingDesktopOpenerIsReportedAsFailure) {
  env.Set("PATH", temp.path().string());
  testing::LogCapture log;
  EXPECT_FALSE(Application::OpenURL("https://example.org"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "xdg-open"));
}

TEST_F(ApplicationTest, SystemLanguageComesFromTheLocale) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "de"},
      {"pt_BR.UTF-8", nullptr, "de_DE.UTF-8", "pt"},
      {nullptr, "fr_FR", "de_DE", "fr"},
      {"", "", "nl_NL", "nl"},
      {"C", nullptr, "de_DE.UTF-8", "en"},
      {nullptr, nullptr, "C.UTF-8", "en"},
      {nullptr, nullptr, "POSIX", "en"},
      {nullptr, nullptr, "sr_RS@latin", "sr"},
      {nullptr, nullptr, "fil_PH.UTF-8", "fil"},
      {nullptr, nullptr, "EN_us", "en"},
      {nullptr, nullptr, "1234", "en"},
      {nullptr, nullptr, nullptr, "en"},
  };
  auto value = [](const char* text) { return text ? std::optional<std::string>(text) : std::nullopt; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    env.Set("LC_ALL", value(c.lcAll));
    env.Set("LC_MESSAGES", value(c.lcMessages));
    env.Set("LANG", value(c.lang));
    EXPECT_EQ(Application::systemLanguage(), c.expected);
  }
}

TEST_F(ApplicationTest, DescribesTheRunningGameAndMachine) {
  EXPECT_EQ(Application::version(), "1.4.1");
  Application::SetVersion("1.5.0");
  EXPECT_EQ(Application::version(), "1.5.0");
  EXPECT_EQ(Application::platform(), "Linux");
  EXPECT_EQ(Application::operatingSystem().rfind("Linux ", 0), 0u);
#ifdef NDEBUG
  EXPECT_FALSE(Application::isDevelopmentBuild());
#else
  EXPECT_TRUE(Application::isDevelopmentBuild());
#endif
}

}  // namespace
}  // namespace engine
