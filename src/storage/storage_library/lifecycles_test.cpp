/*
 * Checks the lifecycle folders and the escaping of player names under a fixed "/data" folder, so
 * the results depend on neither the device nor its disk.
 */
#include "src/storage/storage_library/lifecycles.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace isle {
namespace {

namespace fs = std::filesystem;

TEST(LifecyclesTest, EachLifecycleHasItsFolder) {
  const fs::path data = "/data";
  EXPECT_EQ(Lifecycles::GetPath(data, StorageLifecycle::Forever), fs::path("/data/Storage"));
  EXPECT_EQ(Lifecycles::GetPath(data, StorageLifecycle::Purchases), fs::path("/data/Storage/P"));
  // With no name given, the folder comes from DefaultPlayer.
  EXPECT_EQ(Lifecycles::GetPath(data, StorageLifecycle::Player), fs::path("/data/Storage/Player"));
  EXPECT_EQ(Lifecycles::GetPath(data, StorageLifecycle::Game, "Anna"), fs::path("/data/Storage/Anna/Game"));
  EXPECT_EQ(Lifecycles::GetPath(data, StorageLifecycle::Session), std::nullopt);
}

TEST(LifecyclesTest, APlayersNameNamesOneFolderInsideTheStorageFolder) {
  struct Case {
    const char* name;
    const char* folder;
  };
  // Covers names of dots alone, separators of both kinds, a letter of two UTF-8 bytes, a space,
  // and names that must stay unchanged.
  const Case cases[] = {
      {".", "%2E"},          {"..", "%2E%2E"},        {"...", "%2E%2E%2E"},    {"../../etc", "..%2F..%2Fetc"},
      {"a/b", "a%2Fb"},      {"/root", "%2Froot"},    {"Zoë", "Zo%C3%AB"},     {"a b", "a%20b"},
      {"..\\x", "..%5Cx"},   {".hidden", ".hidden"},  {"~me", "~me"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path path = *Lifecycles::GetPath("/data", StorageLifecycle::Player, c.name);
    EXPECT_EQ(path, fs::path("/data/Storage") / c.folder);
    // Normalizing resolves any "." or ".." left in the path. An unescaped ".." would give
    // "/data/", whose parent is "/data", and fail here.
    EXPECT_EQ(path.lexically_normal().parent_path(), fs::path("/data/Storage"));
  }
  EXPECT_THROW(Lifecycles::GetPath("/data", StorageLifecycle::Game, ""), std::invalid_argument);
}

}  // namespace
}  // namespace isle
