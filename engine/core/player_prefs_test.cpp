/*
 * Exercises PlayerPrefs against a real file in a temporary folder. Restart drops the values in
 * memory, so what a test reads afterwards can only come from prefs.json. Some tests write that
 * file by hand to see how damage is handled, and others block or parse it to check what Save does.
 */
#include "engine/core/player_prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/file_system.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // The values and the data path are process-wide, so each test points them at its own folder and
  // starts with nothing loaded. TearDown clears both again for the tests that follow.
  void SetUp() override {
    Application::ResetForTests();
    Application::SetPersistentDataPath(temp.path());
    PlayerPrefs::ReloadForTests();
  }
  void TearDown() override {
    PlayerPrefs::ReloadForTests();
    Application::ResetForTests();
  }
  // What a new run of the game sees: nothing in memory, only the file.
  static void Restart() { PlayerPrefs::ReloadForTests(); }

  // The write returns an error code, which is false on success. A failed assertion here ends only
  // this helper, not the test that called it.
  void WriteFile(std::string_view text) { ASSERT_FALSE(FileSystem::WriteAtomically(temp / "prefs.json", text)); }

  testing::TempFolder temp;
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const std::pair<const char*, std::int32_t> ints[] = {
      {"zero", 0},
      {"min", std::numeric_limits<std::int32_t>::min()},
      {"max", std::numeric_limits<std::int32_t>::max()}};
  // The edges of the float range: 1e-45f becomes the smallest subnormal, 3.4e38f lies just under
  // the maximum, and the infinities have no JSON number and travel as text.
  const std::pair<const char*, float> floats[] = {{"tenth", 0.1f}, {"whole", 2.0f},     {"tiny", 1e-45f},
                                                  {"big", 3.4e38f}, {"minus", -kInf}, {"plus", kInf}};
  const std::pair<const char*, const char*> strings[] = {
      {"empty", ""}, {"quotes", "say \"hi\"\n\\ \t"}, {"utf8", "Grüße, 日本"}, {"", "empty key"}};

  for (const auto& [key, value] : ints) PlayerPrefs::SetInt(key, value);
  for (const auto& [key, value] : floats) PlayerPrefs::SetFloat(key, value);
  for (const auto& [key, value] : strings) PlayerPrefs::SetString(key, value);
  // Kept out of the table because NaN equals nothing, not even itself; it needs isnan below.
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();

  // The default 7 is in none of the tables, so a lost value cannot pass for a stored one.
  for (const auto& [key, value] : ints) EXPECT_EQ(PlayerPrefs::GetInt(key, 7), value) << key;
  for (const auto& [key, value] : floats) EXPECT_EQ(PlayerPrefs::GetFloat(key, 7), value) << key;
  for (const auto& [key, value] : strings) EXPECT_EQ(PlayerPrefs::GetString(key, "default"), value) << key;
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
  // A whole float stays a float.
  EXPECT_EQ(PlayerPrefs::GetInt("whole", 7), 7);
}

TEST_F(PlayerPrefsTest, ChangesReachTheFileOnlyThroughSave) {
  PlayerPrefs::SetInt("kept", 1);
  PlayerPrefs::SetString("dropped", "x");
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::DeleteKey("dropped");
  PlayerPrefs::SetInt("unsaved", 2);
  // Neither the deletion nor the new value was saved, so the restart undoes both.
  Restart();
  EXPECT_TRUE(PlayerPrefs::HasKey("dropped"));
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

  PlayerPrefs::DeleteKey("dropped");
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("dropped"));
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);

  PlayerPrefs::DeleteAll();
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
}

TEST_F(PlayerPrefsTest, AKeyHoldsOneValueOfOneType) {
  PlayerPrefs::SetInt("key", 5);
  PlayerPrefs::SetString("key", "text");
  // The string replaced the integer under this key, so the other types see only their defaults.
  EXPECT_EQ(PlayerPrefs::GetInt("key", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("key", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("key"), "text");
  EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
}

TEST_F(PlayerPrefsTest, DamagedFileKeepsWhatIsReadableAndWarns) {
  struct Case {
    const char* name;
    const char* content;
    std::vector<std::string> readable;
  };
  // Each case lists the keys that should survive. In the last one, eight entries are dropped:
  // "big" and "neg" exceed 32 bits, "f" is no integer, "huge" exceeds a float, "word" is not one
  // of the texts kept for special floats, and "s", "n" and "num" have the wrong JSON type.
  const Case cases[] = {
      {"not json", "{\"ints\": {\"a\": 1", {}},
      {"empty", "", {}},
      {"not an object", "[1, 2]", {}},
      {"section of wrong kind", R"({"ints": [1], "strings": {"t": "ok"}})", {"t"}},
      {"bad entries",
       R"({"ints": {"a": 1, "big": 3000000000, "neg": -3000000000, "f": 1.5, "s": "1"},
           "floats": {"g": 1.5, "huge": 1e300, "word": "many", "n": null},
           "strings": {"t": "ok", "num": 5}})",
       {"a", "g", "t"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(c.content);
    Restart();
    // Must exist before the first HasKey, as that call loads the file and logs the warning.
    testing::LogCapture log;
    std::vector<std::string> readable;
    // Survivors are collected in this order, so the lists above have to follow it.
    for (const char* key : {"a", "big", "neg", "f", "s", "g", "huge", "word", "n", "t", "num"}) {
      if (PlayerPrefs::HasKey(key)) readable.push_back(key);
    }
    EXPECT_EQ(readable, c.readable);
    EXPECT_TRUE(log.Any(LogLevel::Warning));
  }
  // The values of the last case are still loaded after the loop.
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("g"), 1.5f);

  // The next save leaves a clean file.
  PlayerPrefs::SetInt("new", 3);
  // Only what was readable is in memory, so this save writes the file without the damaged entries,
  // and the next load has nothing to warn about.
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  testing::LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetString("t"), "ok");
  EXPECT_EQ(PlayerPrefs::GetInt("new"), 3);
  EXPECT_FALSE(log.Any(LogLevel::Warning));
}

TEST_F(PlayerPrefsTest, FirstRunStartsEmptyWithoutAWarning) {
  testing::LogCapture log;
  EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
  EXPECT_FALSE(log.Any(LogLevel::Warning));
  // Having nothing to save counts as success.
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_FALSE(fs::exists(temp / "prefs.json"));  // nothing changed, nothing written
}

TEST_F(PlayerPrefsTest, FailedSaveIsReportedAndKeepsTheChanges) {
  // A file where the data folder should be.
  std::ofstream(temp / "blocked") << "x";
  // A folder cannot be made beneath a regular file, so Save fails while creating the directory.
  Application::SetPersistentDataPath(temp / "blocked" / "data");
  PlayerPrefs::ReloadForTests();
  PlayerPrefs::SetInt("level", 4);
  {
    testing::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not save player prefs"));
  }
  fs::remove(temp / "blocked");
  // No value is set again in between: the save works because the failed one left the changes
  // marked as unsaved.
  EXPECT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
}

TEST_F(PlayerPrefsTest, FileIsPlainJsonByType) {
  PlayerPrefs::SetInt("UserId", 42);
  PlayerPrefs::SetFloat("Volume", 0.5f);
  PlayerPrefs::SetString("UserKey", "abc");
  ASSERT_TRUE(PlayerPrefs::Save());
  auto json = nlohmann::json::parse(FileSystem::ReadText(temp / "prefs.json").text);
  // Compares parsed values, so layout and key order do not matter. 0.5 is exact as a float and
  // matches the number in the text.
  EXPECT_EQ(json, nlohmann::json::parse(R"({"ints": {"UserId": 42}, "floats": {"Volume": 0.5},
                                             "strings": {"UserKey": "abc"}})"));
}

}  // namespace
}  // namespace engine
