/*
 * Exercises the account storage, the profile cache and the settings reader mostly through input
 * that is old, damaged, partial or absent. The account and settings tests write real files into a
 * temporary folder and read them back through the class under test. The cache tests work on
 * in-memory dictionaries and pass the time in, so their outcome does not depend on the clock. No
 * test contacts a server.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/testing/temp_folder.h"
#include "src/backend/vardel_server/game_profile_cache.h"
#include "src/backend/vardel_server/vardel_account_storage.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/storage_library/lifecycles.h"
#include "src/storage/storage_library/storage.h"

namespace isle {
namespace {

TEST(VardelAccountStorageTest, AnEntryWrittenUnsealedIsStillRead) {
  engine::testing::TempFolder folder;
  {
    // The inner scope ends this Storage before VardelAccountStorage opens the same player data.
    Storage storage(*Lifecycles::GetPath(folder.path(), StorageLifecycle::Player));
    StorageDictionary account(storage.GetDictionary(VardelAccountStorage::AccountStorageKey));
    // Setting the two keys directly goes around SaveAccount, which is what leaves the entry
    // unsealed.
    account.Set(VardelAccountStorage::UsernameKey, "Gunnar");
    account.Set(VardelAccountStorage::PasswordKey, "5B471832015FA1C0345C6DCA049587F81D97175B");
    storage.Save();
  }
  const VardelAccountStorage::Account account = VardelAccountStorage(folder.path()).LoadAccount();
  EXPECT_EQ(account.Username, "Gunnar");
  EXPECT_EQ(account.Password, "5B471832015FA1C0345C6DCA049587F81D97175B");
}

TEST(VardelAccountStorageTest, ASealedEntryWhoseKeyIsGoneReadsEmpty) {
  engine::testing::TempFolder folder;
  const VardelAccountStorage storage(folder.path());
  storage.SaveAccount("Hedda", "0123456789ABCDEF0123456789ABCDEF01234567");
  const std::filesystem::path key =
      *Lifecycles::GetPath(folder.path(), StorageLifecycle::Player) / VardelAccountStorage::KeyFileName;
  // Masking with perms::all leaves just the read, write and execute bits, so the comparison
  // demands exactly 0600 and ignores set-id and sticky bits.
  EXPECT_EQ(std::filesystem::status(key).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The temporary stream closes at the end of this statement, so the replaced key is on disk
  // before LoadAccount runs. The key file still exists, but its content no longer matches the one
  // that sealed the entry.
  std::ofstream(key, std::ios::binary | std::ios::trunc) << std::string(32, 'k');
  EXPECT_EQ(storage.LoadAccount().Password, "");
  // A missing file is an empty account, and deleting one that is not there writes nothing.
  engine::testing::TempFolder empty;
  VardelAccountStorage(empty.path()).DeleteAccount();
  EXPECT_EQ(VardelAccountStorage(empty.path()).LoadAccount().Username, "");
  EXPECT_FALSE(std::filesystem::exists(*Lifecycles::GetPath(empty.path(), StorageLifecycle::Player)));
}

TEST(GameProfileCacheTest, ProfilesOlderThanTwoWeeksAreDroppedAtStart) {
  const engine::DateTime now = engine::DateTime::FromUnixTimeSeconds(1'700'000'000);
  StorageDictionary storage;
  // The cache is built from storage, so what is written through this nested dictionary has to show
  // up in its parent.
  StorageDictionary profiles = storage.GetStorageDict(GameProfileCache::GameProfileDataCacheKey);
  // The ages sit one day either side of the 14-day limit: 13 days is kept, 15 is dropped.
  for (const auto& [id, daysAgo] : {std::pair{"recent", 13.0}, std::pair{"stale", 15.0}}) {
    StorageDictionary profile = profiles.GetStorageDict(id);
    profile.Set("UserId", std::string(id));
    profile.SetDateTime("LastUpdated", now.AddDays(-daysAgo));
  }
  profiles.GetStorageDict("defaults");  // every value missing: read as defaults, updated now

  const GameProfileCache cache(storage, now);
  EXPECT_NE(cache.TryGetProfileData("recent"), nullptr);
  EXPECT_EQ(cache.TryGetProfileData("stale"), nullptr);
  const GameProfileData* defaults = cache.TryGetProfileData("defaults");
  ASSERT_NE(defaults, nullptr);
  // The entry is found under its dictionary key "defaults" although its UserId reads as the
  // default id, so the lookup goes by key.
  EXPECT_EQ(defaults->UserId, "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(defaults->DisplayName, "unknown");
  EXPECT_FALSE(defaults->HasVisitingData());

  const GameProfileCache reloaded(cache.Serialize(), now);
  // "recent" and "defaults" remain; "stale" must not come back through Serialize.
  EXPECT_EQ(reloaded.Count(), 2u);
  // Saving must keep the original time. If it were renewed on each save, a profile would never
  // reach the age limit.
  EXPECT_EQ(reloaded.TryGetProfileData("recent")->LastUpdated, now.AddDays(-13.0));
}

TEST(GameProfileCacheTest, VisitingDataCountsOnlyForKnownVersions) {
  StorageDictionary storage;
  GameProfileData profile(storage, engine::DateTime::FromUnixTimeSeconds(0));
  // Tries the values on both sides of 0, the one version that counts as known here.
  for (const auto& [version, expected] : {std::pair{-1, false}, std::pair{0, true}, std::pair{1, false}}) {
    profile.VisitingDataVersion = version;
    EXPECT_EQ(profile.HasVisitingData(), expected) << version;
  }
}

TEST(VardelServerSettingsTest, AClientFileIsReadOrRefusedWithItsReason) {
  engine::testing::TempFolder folder;
  struct Case {
    const char* name;
    const char* text;
    bool reads;
    // Rows that leave this out expect UsernamePassword, which is also what a file without
    // "SocialSignIn" must yield.
    VardelAuthenticationType socialSignIn = VardelAuthenticationType::UsernamePassword;
  };
  const Case cases[] = {
      {"whole", R"({"BaseUrl": "https://127.0.0.1:8443", "GameAPIKey": "k", "CertificateAuthorityFile": "/ca.pem"})", true},
      {"not json", "BaseUrl=https://x", false},
      {"key not a text", R"({"BaseUrl": "https://x", "GameAPIKey": 5})", false},
      {"not a web address", R"({"BaseUrl": "file:///etc/passwd"})", false},
      {"platform sign-in",
       R"({"BaseUrl": "https://127.0.0.1:8443", "GameAPIKey": "k", "CertificateAuthorityFile": "/ca.pem",
           "SocialSignIn": "GameCenter"})",
       true, VardelAuthenticationType::GameCenter},
      {"sign-in of no kind here", R"({"BaseUrl": "https://x", "SocialSignIn": "Facebook"})", false},
      {"sign-in not a text", R"({"BaseUrl": "https://x", "SocialSignIn": 3})", false},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = folder.path() / (std::string(c.name) + ".json");
    std::ofstream(file) << c.text;
    // Declared inside the loop so that a message from one refused file cannot carry over into the
    // next case.
    std::string error;
    const std::optional<VardelServerSettings> settings = VardelServerSettings::LoadFile(file, error);
    EXPECT_EQ(settings.has_value(), c.reads) << c.name;
    // A file that reads must leave the error empty and a refused one must fill it, so both checks
    // compare with the same flag.
    EXPECT_EQ(error.empty(), c.reads) << c.name;
    // Both rows that read carry the same address, key and authority file, which lets these
    // expectations be constants; the sign-in type alone varies by row.
    if (settings) {
      EXPECT_EQ(settings->BaseUrl, "https://127.0.0.1:8443");
      EXPECT_EQ(settings->GameAPIKey, "k");
      EXPECT_EQ(settings->CertificateAuthorityFile, "/ca.pem");
      EXPECT_EQ(settings->SocialSignIn, c.socialSignIn) << c.name;
    }
  }
  std::string error;
  EXPECT_FALSE(VardelServerSettings::LoadFile(folder.path() / "missing.json", error));
}

}  // namespace
}  // namespace isle
