/*
 * Checks asset lookup against real files in a temporary folder: a text with a byte-order mark, a
 * small binary, and a file just outside the data folder. The chosen root is static state shared by
 * the whole process, so the fixture sets it before each test and clears it afterwards. The tests
 * then read by relative path, check both results and logged errors, and change the root to see
 * which source wins.
 */
#include "engine/core/resources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/file_system.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/scoped_env.h"
#include "engine/core/testing/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = temp / "data";
    fs::create_directories(root / "Properties");
    Put(root / "Properties" / "raxo.objects.properties", "\xEF\xBB\xBFxpLevels.level1=10\n");
    // The explicit length 6 keeps the zero byte and the one after it; without it the string would
    // end after "PNG".
    Put(root / "picture.png", std::string("\x89PNG\0\x01", 6));
    Put(temp / "secret", "outside");
    Resources::SetRoot(root);
  }
  void TearDown() override { Resources::SetRoot({}); }

  static void Put(const fs::path& file, std::string_view data) {
    // A true result counts as failure here. ASSERT leaves only Put, so SetUp would still run its
    // remaining lines.
    ASSERT_FALSE(FileSystem::WriteAtomically(file, data));
  }

  testing::TempFolder temp;
  fs::path root;
};

TEST_F(ResourcesTest, LoadsTextAndBytesByRelativePath) {
  EXPECT_EQ(Resources::LoadText("Properties/raxo.objects.properties"), "xpLevels.level1=10\n");
  EXPECT_EQ(Resources::LoadBytes("picture.png"), (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0, 1}));
  EXPECT_EQ(Resources::LoadText("./Properties/raxo.objects.properties"), "xpLevels.level1=10\n");
}

TEST_F(ResourcesTest, MissingAssetIsAClearError) {
  testing::LogCapture log;
  EXPECT_EQ(Resources::LoadText("Properties/missing.properties"), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource 'Properties/missing.properties' not found"));
  // The folder exists, so the lookup succeeds and the failure comes from reading; hence a
  // different message from the one above.
  EXPECT_EQ(Resources::LoadBytes("Properties"), std::nullopt);  // a folder is no asset
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource 'Properties' could not be read"));
}

TEST_F(ResourcesTest, PathsOutsideTheDataFolderAreRefused) {
  // This file really exists, so a refusal cannot be mistaken for a missing file.
  const std::string outside = (temp / "secret").string();
  for (const std::string& path : {std::string("../secret"), std::string("Properties/../../secret"), outside,
                                  std::string("/etc/passwd"), std::string(""), std::string("..")}) {
    SCOPED_TRACE(path);
    // A new capture for each path, so an error logged for an earlier path cannot satisfy the
    // check.
    testing::LogCapture log;
    EXPECT_EQ(Resources::LoadText(path), std::nullopt);
    EXPECT_EQ(Resources::LoadBytes(path), std::nullopt);
    EXPECT_EQ(Resources::FullPath(path), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Refused resource path"));
  }
}

TEST_F(ResourcesTest, RootIsSetThenEnvironmentThenSourceTree) {
  testing::ScopedEnv env;
  env.Set("ISLE_DATA_DIR", std::nullopt);
  // SetUp has already chosen a root, which would hide both fallbacks.
  Resources::SetRoot({});
  EXPECT_EQ(Resources::root(), fs::path(ISLE_DATA_DIR));

  // No SetRoot call comes between the two checks, so root() has to notice the changed variable by
  // itself.
  env.Set("ISLE_DATA_DIR", root.string());
  EXPECT_EQ(Resources::root(), root);
  EXPECT_EQ(Resources::LoadBytes("picture.png")->size(), 6u);

  // The variable is still set here, and the folder was never created: an explicit root wins and is
  // returned without having to exist.
  Resources::SetRoot(temp / "other");
  EXPECT_EQ(Resources::root(), temp / "other");
}

}  // namespace
}  // namespace engine
