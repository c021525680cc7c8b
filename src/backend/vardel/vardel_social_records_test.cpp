/*
 * Checks that social replies fill absent fields with defaults, survive a write followed by a read,
 * and reject a list element of the wrong kind. A table of cases then covers the visiting counters,
 * which are numbers stored as text in a profile's custom values.
 */
#include "src/backend/vardel/vardel_social_records.h"

#include <gtest/gtest.h>

#include "src/backend/vardel/vardel_visiting_api.h"

namespace isle {
namespace {

TEST(VardelSocialRecordsTest, AbsentMembersReadAsTheirDefaults) {
  // The body leaves out SentGiftType and the friend's Gifts, and gives the status as a bare
  // number.
  std::optional<SendGiftToUserIdRequestResponse> sent = DecodeVardelReply<SendGiftToUserIdRequestResponse>(
      R"({"ResponseCode":1,"GameFriend":{"UserId":"u2","DisplayName":"Ben","XPLevel":4,"FriendStatus":3}})");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->SentGiftType, "UNKNOWN");
  EXPECT_EQ(sent->GameFriend.FriendStatus, EGameFriendStatus::Friends);
  EXPECT_TRUE(sent->GameFriend.Gifts.empty());

  std::optional<GetGameProfileDataResponse> profile =
      DecodeVardelReply<GetGameProfileDataResponse>(R"({"GameProfile":{"UserId":"u1","PlayerLevel":3}})");
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->GameProfile.DisplayName, "");
  EXPECT_TRUE(profile->GameProfile.CustomProfileData.empty());
}

TEST(VardelSocialRecordsTest, GiftsAndListsSurviveAWriteAndARead) {
  RedeemGiftsRequestResponse reply;
  reply.ResponseCode = 1;
  // Filled by position: name, level, id, status, gifts.
  VardelGameFriend ana{"Ana", 9, "u1", EGameFriendStatus::IncomingPending, {}};
  ana.Gifts.push_back(VardelGameGift{"g1", "u1", "u2", "Coins", 1'700'000'000, true});
  reply.GameFriends = {ana};
  reply.RedeemedGiftIds = {"g1", "g2"};
  std::optional<RedeemGiftsRequestResponse> read =
      DecodeVardelReply<RedeemGiftsRequestResponse>(EncodeVardelReply(reply));
  ASSERT_TRUE(read);
  // ASSERT, not EXPECT, because the lines below index element 0 and must not run on an empty list.
  ASSERT_EQ(read->GameFriends.size(), 1u);
  EXPECT_EQ(read->GameFriends[0].FriendStatus, EGameFriendStatus::IncomingPending);
  ASSERT_EQ(read->GameFriends[0].Gifts.size(), 1u);
  EXPECT_EQ(read->GameFriends[0].Gifts[0].GiftType, "Coins");
  EXPECT_TRUE(read->GameFriends[0].Gifts[0].Redeemed);
  // Both sides use the same conversion, so this proves that the stamp survived, not that the
  // calendar date is right.
  EXPECT_EQ(read->GameFriends[0].Gifts[0].CreationDateTime(), SecondsToDateTime(1'700'000'000));
  EXPECT_EQ(read->RedeemedGiftIds, (std::vector<std::string>{"g1", "g2"}));

  // A list member of the wrong kind is a bad reply, not an empty list.
  EXPECT_THROW(DecodeVardelReply<RedeemGiftsRequestResponse>(R"({"RedeemedGiftIds":[1]})"), std::runtime_error);
}

TEST(VisitingGameProfileDataTest, CountersReadFromCustomValues) {
  struct Case {
    std::map<std::string, std::string, std::less<>> custom;
    std::int32_t likes, visits, version;
    bool hasData;
  };
  // No values give zero counters and version -1. Version "0" still counts as having data. "many"
  // falls back to 0, while " 12 " is read despite its spaces. "1,234" reads as 1234, and version
  // "x" gives -1, hence no data.
  const std::vector<Case> cases = {
      {{}, 0, 0, -1, false},
      {{{"Visiting_DataVersion", "0"}}, 0, 0, 0, true},
      {{{"LikeAmount", "many"}, {"UniqueVisits", " 12 "}, {"Visiting_DataVersion", "2"}}, 0, 12, 2, true},
      {{{"LikeAmount", "1,234"}, {"Visiting_DataVersion", "x"}}, 1234, 0, -1, false},
  };
  for (const Case& c : cases) {
    // A fresh profile for each case, so no custom value carries over from the one before.
    VardelGameProfile profile;
    profile.CustomProfileData = c.custom;
    EXPECT_EQ(VisitingGameProfileData::GetVisitingLikeAmount(profile), c.likes);
    EXPECT_EQ(VisitingGameProfileData::GetVisitingUniqueVisitsAmount(profile), c.visits);
    EXPECT_EQ(VisitingGameProfileData::GetVisitingDataVersion(profile), c.version);
    EXPECT_EQ(VisitingGameProfileData::HasVisitingData(profile), c.hasData);
  }
}

}  // namespace
}  // namespace isle
