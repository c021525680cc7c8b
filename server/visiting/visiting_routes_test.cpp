/*
 * Runs the visiting routes end to end, from the game's client through the HTTP server to each
 * storage engine. One test follows a town from its first push through likes, visits and a second
 * push; the other checks who owns a push and which forms are refused. The helpers wrap one client
 * call each and return its outcome, and raw form posts cover input the client would not produce.
 * State builds up within a test, so the order of its calls matters.
 */
#include "server/visiting/visiting_routes.h"

#include "server/testing/social_players_fixture.h"
#include "src/backend/vardel/vardel_api_response_code.h"
#include "src/backend/vardel/vardel_cloud_saving_api.h"

namespace isle::server {
namespace {

using testing::Outcome;
using Code = VardelAPIResponseCode;

class VisitingRoutesTest : public testing::SocialPlayersEngineTest {
 protected:
  // Sends data version 0 and no custom profile data. The save id is made from the player's own id,
  // so a fetch can show whose data came back.
  Outcome<VardelBaseAPIResponse> Push(Player& player, const std::string& text, std::int32_t level) {
    return Run<VardelBaseAPIResponse>([&](auto ok, auto fail) {
      player.backend->VisitingAPI().PushVisitingData(0, "save-" + player.userId, level, text, nullptr, ok, fail);
    });
  }
  Outcome<VardelGetVisitingDataResponse> Fetch(Player& visitor, Player& owner) {
    return Run<VardelGetVisitingDataResponse>(
        [&](auto ok, auto fail) { visitor.backend->VisitingAPI().GetVisitingData(owner.userId, ok, fail); });
  }
  Outcome<VardelVisitingGameProfileResponse> Like(Player& visitor, Player& owner) {
    return Run<VardelVisitingGameProfileResponse>(
        [&](auto ok, auto fail) { visitor.backend->VisitingAPI().AddLike(owner.userId, ok, fail); });
  }
  Outcome<VardelVisitingGameProfileResponse> Visit(Player& visitor, Player& owner) {
    return Run<VardelVisitingGameProfileResponse>(
        [&](auto ok, auto fail) { visitor.backend->VisitingAPI().AddUniqueVisit(owner.userId, ok, fail); });
  }
};

// Each test below runs once per engine, and an engine whose scratch storage is unavailable is
// skipped in SetUp. The leading :: is needed because plain testing means isle::server::testing
// here.
INSTANTIATE_TEST_SUITE_P(Engines, VisitingRoutesTest,
                         ::testing::Values(testing::StorageEngine::Sqlite, testing::StorageEngine::Postgres),
                         testing::EngineTestName);

TEST_P(VisitingRoutesTest, VisitorsFetchATownAndCountTheirLikesAndVisitsOnce) {
  Player& ana = SignUp("Ana");
  Player& ben = SignUp("Ben");
  Player& cem = SignUp("Cem");
  // Ana has signed up but pushed nothing, and both calls must be refused with their own error
  // code.
  EXPECT_EQ(Fetch(ben, ana).ErrorCode(), ToInt(Code::Visiting_GetVisitingDataError));
  EXPECT_EQ(Like(ben, ana).ErrorCode(), ToInt(Code::Visiting_AddLikeError));

  ASSERT_TRUE(Push(ana, "ana's islands", 12).reply);
  auto fetched = Fetch(ben, ana);
  ASSERT_TRUE(fetched.reply);
  EXPECT_EQ(fetched.reply->VisitingData.OwnerMasterAccountId, ana.userId);
  EXPECT_EQ(fetched.reply->VisitingData.GameVersion, "1.4.1");
  EXPECT_EQ(fetched.reply->VisitingData.SaveGuid, "save-" + ana.userId);
  std::string text;
  // The payload travels in compressed form, so it is unpacked before it is compared with the
  // pushed text.
  ASSERT_TRUE(TryDecompressSaveData(fetched.reply->VisitingData.VisitingDataPayloadBase64, text));
  EXPECT_EQ(text, "ana's islands");
  EXPECT_EQ(fetched.reply->GameProfile.DisplayName, "Ana");
  EXPECT_EQ(fetched.reply->GameProfile.PlayerLevel, 12);
  EXPECT_TRUE(VisitingGameProfileData::HasVisitingData(fetched.reply->GameProfile));

  // Each visiting account counts once; the owner's own like is refused and own visit not counted.
  struct Step {
    const char* what;
    std::function<Outcome<VardelVisitingGameProfileResponse>()> act;
    std::int32_t likes, visits;
  };
  // The steps run in order on the same town. Ben's second like leaves the total at 1, and Cem's
  // raises it to 2.
  const std::vector<Step> steps = {
      {"Ben likes", [&] { return Like(ben, ana); }, 1, 0},
      {"Ben likes again", [&] { return Like(ben, ana); }, 1, 0},
      {"Cem likes", [&] { return Like(cem, ana); }, 2, 0},
      {"Ben visits", [&] { return Visit(ben, ana); }, 2, 1},
      {"Ben visits again", [&] { return Visit(ben, ana); }, 2, 1},
      {"Ana visits herself", [&] { return Visit(ana, ana); }, 2, 1},
  };
  for (const Step& step : steps) {
    auto outcome = step.act();
    // An ASSERT, because the next lines read the reply and cannot go on without one.
    ASSERT_TRUE(outcome.reply) << step.what;
    EXPECT_EQ(VisitingGameProfileData::GetVisitingLikeAmount(outcome.reply->GameProfile), step.likes) << step.what;
    EXPECT_EQ(VisitingGameProfileData::GetVisitingUniqueVisitsAmount(outcome.reply->GameProfile), step.visits)
        << step.what;
  }
  EXPECT_EQ(Like(ana, ana).ErrorCode(), ToInt(Code::Visiting_AddLikeError));

  // A later push replaces the data and keeps the counters.
  ASSERT_TRUE(Push(ana, "ana's bigger islands", 13).reply);
  // Two likes were counted before this push, and the fetch must show them beside the new level 13.
  auto again = Fetch(cem, ana);
  ASSERT_TRUE(again.reply);
  EXPECT_EQ(VisitingGameProfileData::GetVisitingLikeAmount(again.reply->GameProfile), 2);
  EXPECT_EQ(again.reply->GameProfile.PlayerLevel, 13);
}

TEST_P(VisitingRoutesTest, APushWritesOnlyTheSessionsOwnDataWithinItsSize) {
  Player& ana = SignUp("Ana");
  Player& ben = SignUp("Ben");
  // A town's data is far larger than a small form.
  std::string town;
  // A fixed seed gives the same letters on every run; the first is 'g', since 7 leads to
  // 3429651764 and that leaves 6 modulo 26. Mixed letters keep the text from shrinking to almost
  // nothing when compressed. The unsigned arithmetic wraps by design.
  for (std::uint32_t seed = 7; town.size() < 200'000;) town += static_cast<char>('a' + (seed = seed * 1103515245u + 12345u) % 26);
  ASSERT_TRUE(Push(ben, town, 3).reply);
  ASSERT_TRUE(Push(ana, "ana's islands", 3).reply);

  // The older form names a user; the server takes the session's account all the same.
  ASSERT_TRUE((Run<VardelBaseAPIResponse>([&](auto ok, auto fail) {
                 // Ben's session sends Ana's id. Her town must still read as she pushed it, and
                 // his must name him as the owner.
                 ben.backend->VisitingAPI().PushVisitingData(ana.userId, "ben's islands", 5, ok, fail);
               }).reply));
  std::string text;
  auto anas = Fetch(ben, ana);
  ASSERT_TRUE(anas.reply);
  ASSERT_TRUE(TryDecompressSaveData(anas.reply->VisitingData.VisitingDataPayloadBase64, text));
  EXPECT_EQ(text, "ana's islands");
  auto bens = Fetch(ana, ben);
  ASSERT_TRUE(bens.reply);
  EXPECT_EQ(bens.reply->VisitingData.OwnerMasterAccountId, ben.userId);

  // These fields are valid, so each refused case below fails because of its blob alone.
  const std::string common = "gameVersion=1.4.1&dataVersion=0&saveGuid=s&playerLevel=1";
  struct Case {
    const char* what;
    std::string body;
    int status;
    std::int32_t code;
  };
  // The first blob is one character over the limit, 1048577 against 1048576. The second decodes to
  // "<script>", whose angle brackets are outside the Base64 alphabet. The last is a valid push
  // whose custom data decodes to {"LikeAmount":"5000"}.
  const std::vector<Case> cases = {
      {"too large", common + "&visitingDataBlob=" + std::string(VisitingRoutes::MaxVisitingDataBytes + 1, 'A'), 418,
       ToInt(Code::BadRequest)},
      {"not Base64", common + "&visitingDataBlob=%3Cscript%3E", 418, ToInt(Code::Visiting_SetVisitingDataError)},
      {"empty", common + "&visitingDataBlob=", 418, ToInt(Code::Visiting_SetVisitingDataError)},
      {"a counter in the custom data",
       common + "&visitingDataBlob=QUJD&optionalCustomProfileDataJson=%7B%22LikeAmount%22%3A%225000%22%7D", 200, 0},
  };
  for (const Case& c : cases) {
    const auto [status, body] = RawPost("visiting/v1/updateVisitingData", c.body, ana.token);
    EXPECT_EQ(status, c.status) << c.what;
    // A code of 0 marks the accepted case, which has no error code to look for in the body.
    if (c.code != 0) {
      EXPECT_NE(body.find("\"ErrorCode\":" + std::to_string(c.code)), std::string::npos) << c.what;
    }
  }
  auto after = Fetch(ben, ana);
  ASSERT_TRUE(after.reply);
  // The push with the forged counter was accepted, yet the like amount must still read 0, as
  // nobody has liked Ana's town.
  EXPECT_EQ(VisitingGameProfileData::GetVisitingLikeAmount(after.reply->GameProfile), 0);
}

}  // namespace
}  // namespace isle::server
