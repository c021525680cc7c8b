/*
 * Checks the leaderboard replies as JSON text, both well formed and broken, and how a profile
 * taken from a leaderboard entry is kept in the game profile cache. The record tests go only
 * through DecodeVardelReply and EncodeVardelReply, so they cover the field lists and the shared
 * reader and writer together.
 */
#include "src/backend/vardel/vardel_leaderboards_records.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/base/date_time.h"
#include "src/backend/vardel_server/game_profile_cache.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {
namespace {

TEST(VardelLeaderboardsRecordsTest, EntriesReadWithAndWithoutTheirProfiles) {
  // The first entry is full; the second has two known keys and one the field list does not name,
  // which the reader never looks up and so ignores.
  const std::string body = R"({"ResponseCode":1,"ResultMode":1,"Entries":[
      {"UserId":"u1","DisplayName":"Bruno","TotalScore":4398046511104,"Rank":0,"XPLevel":31,
       "PrimaryScore":1,"SecondaryScore":0,"TertiaryScore":0,
       "GameProfile":{"UserId":"u1","PlayerLevel":31,"CustomProfileData":{"LikeAmount":"7"}}},
      {"UserId":"u2","Rank":1,"Unknown":true}]})";
  const std::optional<GetLeaderboardEntriesAroundResponse> reply =
      DecodeVardelReply<GetLeaderboardEntriesAroundResponse>(body);
  // ASSERT stops the test here, before an empty optional is dereferenced; the size check below
  // guards the indexing in the same way.
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->ResultMode, ELeaderboardAroundMode::FortyMaxAround);
  ASSERT_EQ(reply->Entries.size(), 2u);
  // The total needs more than 32 bits, so a narrower member or read would show up here.
  EXPECT_EQ(reply->Entries[0].TotalScore, std::int64_t{1} << 42);
  ASSERT_TRUE(reply->Entries[0].GameProfile);
  EXPECT_EQ(GetInt(*reply->Entries[0].GameProfile, "LikeAmount"), 7);
  EXPECT_EQ(reply->Entries[0].GameProfile->DisplayName, "");  // absent: empty
  EXPECT_FALSE(reply->Entries[1].GameProfile);
  EXPECT_EQ(reply->Entries[1].DisplayName, "");

  // An absent profile is left out of the JSON rather than written as null.
  const std::string written = EncodeVardelReply(*reply);
  // Searching the whole text works because no name or value in the body contains these four
  // letters.
  EXPECT_EQ(written.find("null"), std::string::npos) << written;
  const auto again = DecodeVardelReply<GetLeaderboardEntriesAroundResponse>(written);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->Entries[0].GameProfile);
  EXPECT_FALSE(again->Entries[1].GameProfile);
}

// JSON null decodes to no record, while the bodies in the loop must throw: an object in place of
// the list, a text as Rank, an XPLevel of 2 to the power of 32, and valid JSON that is no object.
// The XPLevel fits the 64-bit read and fails the 32-bit range check; a bare cast would have turned
// it into 0.
TEST(VardelLeaderboardsRecordsTest, ABrokenReplyIsAnErrorAndNullIsNothing) {
  EXPECT_FALSE(DecodeVardelReply<PostLeaderboardScoreResponse>("null"));
  for (const char* body : {R"({"Entries":{}})", R"({"Entries":[{"Rank":"first"}]})",
                           R"({"Entries":[{"XPLevel":4294967296}]})", "[1]"}) {
    EXPECT_THROW(DecodeVardelReply<GetEventLeaderboardEntriesResponse>(body), std::runtime_error) << body;
  }
}

TEST(GameProfileCacheTest, ALeaderboardProfileIsAddedAndThenUpdated) {
  const engine::DateTime now = engine::DateTime::FromUnixTimeSeconds(1'700'000'000);
  GameProfileCache cache(StorageDictionary(), now);
  VardelGameProfile profile;
  profile.UserId = "u1";
  profile.DisplayName = "Bruno";
  profile.PlayerLevel = 12;
  profile.CustomProfileData = {{"LikeAmount", "3"}, {"Visiting_DataVersion", "0"}};
  cache.UpsertGameProfileData(profile, now);
  // The second round replaces the whole map, so Visiting_DataVersion is gone and the like amount
  // is no longer a number; 0 is expected for it, not the earlier 3.
  profile.CustomProfileData = {{"LikeAmount", "not a number"}};
  profile.PlayerLevel = 13;
  const GameProfileData& updated = cache.UpsertGameProfileData(profile, now.AddHours(1));
  EXPECT_EQ(cache.Count(), 1u);
  EXPECT_EQ(updated.PlayerLevel, 13);
  EXPECT_EQ(updated.VisitingLikeAmount, 0);
  EXPECT_FALSE(updated.HasVisitingData());
  EXPECT_EQ(updated.LastUpdated, now.AddHours(1));
  // Rebuilds a cache from the serialized one to show that the entry survives. The temporary cache
  // lives until the end of this full expression, so the looked-up profile may be used within it
  // but not kept.
  EXPECT_EQ(GameProfileCache(cache.Serialize(), now).TryGetProfileData("u1")->DisplayName, "Bruno");
}

}  // namespace
}  // namespace isle
