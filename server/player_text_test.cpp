// Text one player sends reaches other players' screens (friends lists, leaderboards, visited towns):
// what is not UTF-8 is refused where it enters, and what was kept before cannot break a reply.
#include <httplib.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "server/friends/friend_routes.h"
#include "server/friends/sqlite_friends_storage.h"
#include "server/leaderboards/leaderboard_routes.h"
#include "server/security/credentials.h"
#include "server/storage/sqlite_storage.h"
#include "server/testing/social_players_fixture.h"
#include "server/visiting/sqlite_visiting_storage.h"
#include "server/visiting/visiting_routes.h"
#include "src/backend/vardel/vardel_api_response_code.h"

namespace isle::server {
namespace {

using testing::SocialPlayersTest;

// U+FFFD in UTF-8, the character that stands in for bytes that cannot be decoded.
constexpr const char* kReplacement = "\xEF\xBF\xBD";

class PlayerTextTest : public SocialPlayersTest {
 protected:
  // Posts with the API key and no session, as a player without an account has to. When no answer
  // arrives the status is -1, so the caller's comparison fails with a readable value and no
  // missing result is read.
  std::pair<int, std::string> PostWithKey(const std::string& route, const std::string& body) {
    httplib::Client client("127.0.0.1", server->Port());
    auto result = client.Post("/api/raxo/" + route, httplib::Headers{{"AuthAPIKey", kApiKey}}, body,
                              "application/x-www-form-urlencoded");
    return result ? std::pair{result->status, result->body} : std::pair{-1, std::string()};
  }
};

TEST_F(PlayerTextTest, TextThatIsNotUtf8IsRefusedWhereItEnters) {
  const Player& player = SignUp("sender");
  const Player& other = SignUp("receiver");
  // %FF is a byte that never occurs in UTF-8, %C3( a sequence cut short, %ED%A0%80 a surrogate.
  const struct {
    const char* route;
    // Already percent-encoded, so the bad bytes reach the server exactly as written. The last
    // row's %C0%AE is an overlong form: its bits give 0x2E, a plain dot, but UTF-8 forbids two
    // bytes for what fits in one.
    std::string body;
  } cases[] = {
      {"users/createUserUsernamePassword", "username=ab%FFcd&password=long-secret"},
      {"gameprofile/v1/updateProfileData",
       "displayName=Bad%C3(name&playerLevel=3&removeKeysJSON=%5B%5D&customDataJSON=%7B%7D"},
      {"gamefriends/v1/sendGiftToUserId",
       "toUserId=" + other.userId + "&giftType=coin%ED%A0%80&expireDurationSeconds=60"},
      {"simpleLeaderboards/postscore",
       "gameVersion=1.4%FF&xpLevel=3&primaryScore=1&secondaryScore=0&tertiaryScore=0"},
      {"visiting/v1/updateVisitingData",
       "gameVersion=%FF&dataVersion=1&saveGuid=g&playerLevel=3&visitingDataBlob=H4sIAAAAAAAAAwMAAAAAAAAAAAA%3D"},
      {"cloudsaving/v2/updateCloudSave",
       "saveGameBlob=H4sIAAAAAAAAAwMAAAAAAAAAAAA%3D&gameVersion=1.%C0%AE&pushedMillis=1&saveStateGuid=s&saveGuid=g"
       "&deviceId=d&playerLevel=3"},
  };
  for (const auto& call : cases) {
    SCOPED_TRACE(call.route);
    // The account route is called with the API key, the others with the sender's session.
    const auto [status, body] = std::string(call.route).starts_with("users/")
                                    ? PostWithKey(call.route, call.body)
                                    : RawPost(call.route, call.body, player.token);
    // The refusal arrives as status 418 with the backend's own code in the JSON body, so both are
    // checked. The text searched for has no space after the colon and relies on compact JSON.
    EXPECT_EQ(status, 418);
    EXPECT_NE(body.find("\"ErrorCode\":" + std::to_string(ToInt(VardelAPIResponseCode::BadRequest))),
              std::string::npos)
        << body;
  }
  // Well-formed text of any script is taken.
  EXPECT_EQ(PostWithKey("users/createUserUsernamePassword", "username=%C3%85sa%F0%9F%8F%9D&password=long-secret").first,
            200);
}

// Text kept before the server checked, written behind its back, as an older server would have kept it.
TEST_F(PlayerTextTest, TextKeptBeforeItWasCheckedCannotBreakOtherPlayersReplies) {
  const Player& victim = SignUp("victim");
  std::string badId;
  const std::string badToken = NewSessionToken();
  {
    // A second connection to the server's own database file, closed at the end of this block
    // before the requests begin. Writing through the storage passes by the check the routes make.
    SqliteStorage accounts(folder / "isletown.sqlite3");
    // The parenthesis ends the hex escape and leaves 0xC3 without the continuation byte it
    // announces.
    std::optional<AccountRecord> account = accounts.CreatePasswordAccount("Bad\xC3(name", "unused", 1);
    ASSERT_TRUE(account);
    badId = account->Id;
    // The account gets its session by hand, as its password is a dummy. The table takes the
    // token's hash while the requests send the token itself; it lasts an hour from the test's now.
    accounts.AddSession(HashToken(badToken), badId, kNowMillis / 1000 + 3600);
  }
  // Friendship and score go through the real routes, so the bad name is picked up as it would be
  // in play. They are asserted because the reads below would otherwise have nothing to show.
  ASSERT_EQ(RawPost("gamefriends/v1/sendFriendRequestToUserId", "toUserId=" + victim.userId, badToken).first, 200);
  ASSERT_EQ(RawPost("gamefriends/v1/acceptFriendRequest", "targetUserId=" + badId, victim.token).first, 200);
  ASSERT_EQ(RawPost("simpleLeaderboards/postscore",
                    "gameVersion=1.4.1&xpLevel=3&primaryScore=9&secondaryScore=0&tertiaryScore=0", badToken)
                .first,
            200);
  {
    SqliteFriendsStorage friends(folder / FriendRoutes::FileName);
    // Profile, gift and town each carry a broken byte of their own, so the replies meet bad text
    // from several tables and not just from the account's name.
    friends.PutProfile(ProfileRecord{badId, "Bad\xFFprofile", 3, {{"Flag", "on"}, {"Visiting_DataVersion", "1"}}});
    const std::int64_t now = kNowMillis / 1000;
    friends.AddGift(GiftRecord{"gift-1", badId, victim.userId, "coin\xFE", now, now + 3600, false});
    SqliteVisitingStorage visiting(folder / VisitingRoutes::FileName);
    // Stored under data version 1, the version the last read asks for.
    visiting.PutVisitingData(VisitingDataRecord{badId, "1.\xFF", 1, "guid", "H4sIAAAAAAAAAwMAAAAAAAAAAAA=", 1});
  }

  const struct {
    const char* route;
    std::string body;
  } reads[] = {
      {"gamefriends/v1/getFriendsList", ""},
      {"simpleLeaderboards/getTopX", "gameVersion=1.4.1&amount=10&optionalProfileKeysJson=%5B%22Flag%22%5D"},
      {"simpleLeaderboards/getAround40",
       "gameVersion=1.4.1&totalScore=100&optionalProfileKeysJson=%5B%22Flag%22%5D"},
      {"visiting/v1/getVisitingData", "userId=" + badId + "&dataVersion=1"},
  };
  for (const auto& read : reads) {
    SCOPED_TRACE(read.route);
    const auto [status, body] = RawPost(read.route, read.body, victim.token);
    // By default nlohmann::json throws when it writes out a string that is not UTF-8, so one
    // player's name could cost another the whole reply.
    EXPECT_EQ(status, 200) << body;
    // A 200 alone would also come from a reply that left the bad entry out. The replacement
    // character shows that the text was included, with its broken bytes exchanged.
    EXPECT_NE(body.find(kReplacement), std::string::npos) << body;
  }
}

}  // namespace
}  // namespace isle::server
