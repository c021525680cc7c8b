/*
 * Drives the leaderboard routes over real HTTP with the game's own backend client, once for each
 * storage engine. A test signs players up, posts scores and reads the boards back. Each request's
 * callbacks fill an Outcome, and Wait steps the client's loop until one of them has run. The
 * server's time is moved by the tests, which settles who came first among equal scores. Restart
 * builds a new server on the same storage to show that the boards persist, and RawPost sends the
 * forms that the client itself would not.
 */
#include "server/leaderboards/leaderboard_routes.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/temp_folder.h"
#include "server/game_server.h"
#include "server/testing/scratch_storage.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;
using testing::ScratchStorage;
using testing::StorageEngine;

constexpr std::int64_t kNowMillis = 1'700'000'000'000;
constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";

// Collects what a request's callbacks deliver. The callbacks hold it by reference, so it must live
// until Wait has returned.
template <class T>
struct Outcome {
  std::optional<T> reply;
  std::optional<VardelErrorResponse> error;
  bool Done() const { return reply || error; }
  // Gives -1 when there is no error, so a reply is never mistaken for an error code.
  std::int32_t ErrorCode() const { return error ? error->ErrorCode : -1; }
};

// Players of one game version on the game's server, each with a backend client of their own, on
// either storage engine.
class LeaderboardRoutesTest : public ::testing::TestWithParam<StorageEngine> {
 protected:
  // The id and the token are filled in by SignIn. The token is kept for RawPost, which goes around
  // the client.
  struct Player {
    std::unique_ptr<VardelBackendInstance> backend;
    std::string userId;
    std::string token;
  };

  void SetUp() override {
    scratch = std::make_unique<ScratchStorage>(GetParam(), folder.path());
    // An engine that cannot be reached here skips the test. The skip also leaves SetUp, so no
    // server is started for it.
    if (!scratch->Unavailable().empty()) GTEST_SKIP() << scratch->Unavailable();
    StartServer();
  }

  void StartServer() {
    ServerSettings settings;
    settings.DataFolder = folder.path();
    settings.GameAPIKey = kApiKey;
    settings.PasswordCost = PasswordHashCost::Minimal();
    // This picks the leaderboards' engine: a connection text selects PostgreSQL, an empty one the
    // file in the data folder.
    settings.PostgresConnection = scratch->PostgresConnection();
    // The old server is destroyed first. Assigning alone would build the new one while the old one
    // still had the storage open.
    server.reset();
    // The lambda reads the atomic on each call, so a test can move the time while the server is
    // running.
    server = std::make_unique<GameServer>(settings, scratch->Open(), [this] { return serverNowMillis.load(); });
    server->Start();
  }

  std::unique_ptr<VardelBackendInstance> NewBackend() {
    VardelBackendSettings settings;
    // The address is copied when the client is made, so a client works only with the server that
    // was running then.
    settings.BaseUrl = server->BaseUrl();
    settings.GameId = "raxo";
    settings.GameVersion = "1.4.1";
    settings.GameAPIKey = kApiKey;
    // The client's time stands still, even when a test moves the server's.
    return std::make_unique<VardelBackendInstance>(settings, std::make_shared<RoutineRunner>("PlayerRunner"), [] {
      return engine::DateTime::FromUnixTimeMilliseconds(kNowMillis);
    });
  }

  template <class T>
  void Wait(const Outcome<T>& outcome) {
    // The limit is in real time and not in frames, because the answer comes from a server that
    // works beside this loop.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!outcome.Done() && std::chrono::steady_clock::now() < deadline) {
      // The client's callbacks run inside the loop's steps, so without stepping no outcome would
      // ever be done. The short sleep leaves the server time to answer.
      loop.Step(0.02);
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(outcome.Done());
  }

  Player& SignUp(const std::string& name) {
    // References into a std::map stay valid when more players are added, so a test can keep the
    // returned player while signing up others.
    Player& player = players[name];
    player.backend = NewBackend();
    Outcome<CreateAccountUsernamePasswordResponse> created;
    // The password follows from the name, so Restart can sign everyone in again without storing
    // it.
    player.backend->UsersAPI().RegisterAccountWithUsernamePassword(
        name, "password-" + name, [&](const auto& r) { created.reply = r; }, [&](const auto& e) { created.error = e; });
    Wait(created);
    // The registration's own result is not checked. If it was refused, signing in fails and
    // reports it.
    SignIn(player, name);
    return player;
  }
  // After a restart the server listens on another port: each player's game starts again.
  void Restart() {
    StartServer();
    for (auto& [name, player] : players) {
      // The old client still points at the old port, so it is replaced before signing in. Its
      // token is renewed with it.
      player.backend = NewBackend();
      SignIn(player, name);
    }
  }
  void SignIn(Player& player, const std::string& name) {
    Outcome<UserAuthenticateUsernamePasswordResponse> signedIn;
    player.backend->AuthenticationAPI().GetAuthenticator<VardelUsernamePasswordAuthentication>()->Authenticate(
        name, "password-" + name, [&](const auto& r, auto) { signedIn.reply = r; },
        [&](const auto& e) { signedIn.error = e; });
    Wait(signedIn);
    // The reply is read just below, so a refused sign-in has to stop here.
    ASSERT_TRUE(signedIn.reply);
    player.userId = signedIn.reply->MasterAccountUserId;
    player.token = signedIn.reply->SessionToken;
  }

  Outcome<PostLeaderboardScoreResponse> Post(Player& player, std::int32_t level, std::int32_t primary,
                                             std::int32_t secondary, std::int32_t tertiary) {
    Outcome<PostLeaderboardScoreResponse> outcome;
    player.backend->SimpleLeaderboardsAPI().PostLeaderboardScore(
        level, primary, secondary, tertiary, [&](const auto& r) { outcome.reply = r; },
        [&](const auto& e) { outcome.error = e; });
    Wait(outcome);
    // Returns the whole outcome and not only the reply, so a test can also print the error.
    return outcome;
  }
  std::vector<SimpleLeaderboardsEntry> Top(Player& player, std::int32_t amount) {
    Outcome<GetLeaderboardEntriesResponse> outcome;
    // Keys are always asked for here, although these players have no such values. Reads without
    // keys are made by the tests themselves.
    player.backend->SimpleLeaderboardsAPI().GetLeaderboardTop(
        amount, std::vector<std::string>{"Visiting_DataVersion", "LikeAmount"},
        [&](const auto& r) { outcome.reply = r; }, [&](const auto& e) { outcome.error = e; });
    Wait(outcome);
    // A failed read gives an empty list, which then fails the comparison with the expected names.
    return outcome.reply ? outcome.reply->Entries : std::vector<SimpleLeaderboardsEntry>{};
  }
  // Joins name and rank into one text, such as "Bruno@1", so a single comparison covers both the
  // order and the ranks.
  std::vector<std::string> Names(const std::vector<SimpleLeaderboardsEntry>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.DisplayName + "@" + std::to_string(entry.Rank));
    return names;
  }
  // A raw form POST, for what the game's client would never send.
  std::pair<int, std::string> RawPost(const std::string& route, const std::string& body, const std::string& token) {
    httplib::Client client("127.0.0.1", server->Port());
    httplib::Headers headers;
    // With an empty token the header is left out altogether, which is how the tests send a request
    // without a session.
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    auto result = client.Post("/api/raxo/" + route, headers, body, "application/x-www-form-urlencoded");
    // A status of -1 means that no HTTP answer came at all, which no expected status matches.
    return result ? std::pair{result->status, result->body} : std::pair{-1, std::string()};
  }

  // The order of these members matters. They are destroyed from the last to the first, so the
  // clients go before the server, and the server before its clock, its storage and the folder.
  engine::testing::TempFolder folder;
  std::unique_ptr<ScratchStorage> scratch;
  engine::Loop loop;
  // Atomic because the test changes it while the server's threads read it.
  std::atomic<std::int64_t> serverNowMillis = kNowMillis;
  std::unique_ptr<GameServer> server;
  std::map<std::string, Player> players;
};

TEST_P(LeaderboardRoutesTest, PlayersSeeTheirRanksAndNeighboursAlsoAfterARestart) {
  // name, level, primary, secondary, tertiary; the expected order breaks ties by primary, then
  // secondary, then tertiary, then who reached the score first.
  struct Case {
    const char* name;
    std::int32_t level, primary, secondary, tertiary;
  };
  // Traced: Elin leads with primary 4194303, then Bruno with 5. Cleo, Annika and Dario share
  // primary 3, where secondary 41 puts Cleo ahead of the two with 40. Annika and Dario are equal
  // in all three scores, and Annika posted first. Femke has only a tertiary score of 5. The levels
  // follow no such order, so ranking by level would show.
  const std::vector<Case> cases = {
      {"Annika", 12, 3, 40, 900}, {"Bruno", 20, 5, 2, 10},   {"Cleo", 15, 3, 41, 0},
      {"Dario", 9, 3, 40, 900},   {"Elin", 30, 4194303, 0, 0}, {"Femke", 2, 0, 0, 5},
  };
  for (const Case& c : cases) {
    Player& player = SignUp(c.name);
    // A second passes before each post, so equal scores have a clear first. Without it Annika and
    // Dario would carry the same time.
    serverNowMillis += 1000;
    Outcome<PostLeaderboardScoreResponse> posted = Post(player, c.level, c.primary, c.secondary, c.tertiary);
    // The error text is read only if the assertion fails, and then the outcome holds an error, as
    // Wait has seen it done.
    ASSERT_TRUE(posted.reply) << c.name << ": " << posted.error->ErrorMessage;
    EXPECT_EQ(posted.reply->UpdatedEntry.UserId, player.userId);
    EXPECT_EQ(posted.reply->UpdatedEntry.DisplayName, c.name);
    // The total is calculated on the server, so this shows that the client and the server pack the
    // scores alike.
    EXPECT_EQ(posted.reply->UpdatedEntry.TotalScore,
              LeaderboardsUtils::CalcTotalScore(c.primary, c.secondary, c.tertiary));
  }
  // The highest primary score packs into the sign bit and still ranks first.
  const std::vector<std::string> expected = {"Elin@0", "Bruno@1", "Cleo@2", "Annika@3", "Dario@4", "Femke@5"};
  EXPECT_EQ(Names(Top(players["Femke"], 100)), expected);
  // A shorter read is the start of the same ranking, with the same ranks.
  EXPECT_EQ(Names(Top(players["Femke"], 2)), (std::vector<std::string>{"Elin@0", "Bruno@1"}));

  // Posting the same score again keeps the earlier place among equals.
  serverNowMillis += 1000;
  // Only the level differs from her first post, 13 instead of 12. If the new time were taken over,
  // she would fall behind Dario to rank 4.
  Outcome<PostLeaderboardScoreResponse> again = Post(players["Annika"], 13, 3, 40, 900);
  ASSERT_TRUE(again.reply);
  EXPECT_EQ(again.reply->UpdatedEntry.Rank, 3);
  EXPECT_EQ(again.reply->UpdatedEntry.XPLevel, 13);

  // After this the boards can come only from the storage, since the server and all the clients are
  // new.
  Restart();
  EXPECT_EQ(Names(Top(players["Bruno"], 100)), expected);

  Outcome<GetLeaderboardScoreResponse> dario;
  // One player asks for another's entry by user id. The session does not limit whose rank may be
  // read.
  players["Annika"].backend->SimpleLeaderboardsAPI().GetUserLeaderboardMetadata(
      players["Dario"].userId, std::nullopt, [&](const auto& r) { dario.reply = r; },
      [&](const auto& e) { dario.error = e; });
  Wait(dario);
  ASSERT_TRUE(dario.reply);
  EXPECT_EQ(dario.reply->LeaderboardEntry.Rank, 4);
  EXPECT_EQ(dario.reply->LeaderboardEntry.XPLevel, 9);

  Outcome<GetLeaderboardEntriesAroundResponse> around;
  // The window is asked for by score and not by player. This total is Cleo's own.
  players["Cleo"].backend->SimpleLeaderboardsAPI().GetLeaderboardAround40(
      LeaderboardsUtils::CalcTotalScore(3, 41, 0), std::nullopt, [&](const auto& r) { around.reply = r; },
      [&](const auto& e) { around.error = e; });
  Wait(around);
  ASSERT_TRUE(around.reply);
  EXPECT_EQ(around.reply->ResultMode, ELeaderboardAroundMode::FortyMaxAround);
  EXPECT_EQ(Names(around.reply->Entries), expected);  // fewer than 40 players: all of them

  Outcome<VardelBaseAPIResponse> count;
  players["Cleo"].backend->SimpleLeaderboardsAPI().GetLeaderboardEntriesCount(
      [&](const auto& r) { count.reply = r; }, [&](const auto& e) { count.error = e; });
  Wait(count);
  ASSERT_TRUE(count.reply);
  // The count arrives as text in the message, because the reply has no field for it.
  EXPECT_EQ(count.reply->ResponseMessage, "6");
}

// What a row needs to offer a visit: the player's profile with the values the game asked for.
TEST_P(LeaderboardRoutesTest, EntriesCarryTheAskedProfileValuesOfPlayersWithAProfile) {
  Player& annika = SignUp("Annika");
  Player& bruno = SignUp("Bruno");
  Outcome<VardelBaseAPIResponse> updated;
  // Two values are stored and only "Motto" is asked for later, so the other one shows whether the
  // server sends more than was asked.
  annika.backend->GameProfileAPI().UpdateGameProfile(
      "Annika", 12, std::map<std::string, std::string>{{"Motto", "Sea air"}, {"Hidden", "no"}}, std::nullopt,
      [&](const auto& r) { updated.reply = r; }, [&](const auto& e) { updated.error = e; });
  Wait(updated);
  ASSERT_TRUE(updated.reply);
  // Annika's 5 against Bruno's 4 fixes the order, so entries[0] is hers and entries[1] his below.
  ASSERT_TRUE(Post(annika, 12, 5, 0, 0).reply);
  ASSERT_TRUE(Post(bruno, 3, 4, 0, 0).reply);

  // Bruno never wrote a profile: his row has none rather than an empty one.
  const auto read = [&](const std::optional<std::vector<std::string>>& keys) {
    Outcome<GetLeaderboardEntriesResponse> top;
    bruno.backend->SimpleLeaderboardsAPI().GetLeaderboardTop(
        10, keys, [&](const auto& r) { top.reply = r; }, [&](const auto& e) { top.error = e; });
    Wait(top);
    // The lambda returns a value, so it can use only the non-fatal check. After a failure it hands
    // back an empty list.
    EXPECT_TRUE(top.reply);
    return top.reply ? top.reply->Entries : std::vector<SimpleLeaderboardsEntry>{};
  };
  std::vector<SimpleLeaderboardsEntry> entries = read(std::vector<std::string>{"Motto"});
  // Keeps the indexing below within the list.
  ASSERT_EQ(entries.size(), 2u);
  ASSERT_TRUE(entries[0].GameProfile);
  EXPECT_EQ(entries[0].GameProfile->UserId, annika.userId);
  EXPECT_EQ(entries[0].GameProfile->PlayerLevel, 12);
  // The whole map is compared, so a "Hidden" value sent along would fail the test.
  EXPECT_EQ(entries[0].GameProfile->CustomProfileData, (std::map<std::string, std::string, std::less<>>{{"Motto", "Sea air"}}));
  EXPECT_FALSE(entries[1].GameProfile);
  // Without keys no row carries a profile, as before.
  for (const SimpleLeaderboardsEntry& entry : read(std::nullopt)) EXPECT_FALSE(entry.GameProfile) << entry.DisplayName;

  Outcome<GetLeaderboardEntriesAroundResponse> around;
  // The read around a score attaches profiles on its own path, so it is checked apart from the top
  // read.
  bruno.backend->SimpleLeaderboardsAPI().GetLeaderboardAround40(
      LeaderboardsUtils::CalcTotalScore(4, 0, 0), std::vector<std::string>{"Motto"},
      [&](const auto& r) { around.reply = r; }, [&](const auto& e) { around.error = e; });
  Wait(around);
  ASSERT_TRUE(around.reply);
  ASSERT_FALSE(around.reply->Entries.empty());
  EXPECT_TRUE(around.reply->Entries[0].GameProfile);
}

TEST_P(LeaderboardRoutesTest, AroundReadsAFullWindowNearTheEnds) {
  // Gala only asks and never posts, so the board holds exactly the 100 others.
  Player& player = SignUp("Gala");
  // 100 players with tertiary scores 0..99.
  for (int i = 0; i < 100; ++i) {
    Player& other = SignUp("p" + std::to_string(i) + "xx");
    // With the other two scores at 0 the total equals the tertiary score, so the player with score
    // i has rank 99 - i.
    ASSERT_TRUE(Post(other, 1, 0, 0, i).reply);
  }
  auto around = [&](std::int64_t total) {
    Outcome<GetLeaderboardEntriesAroundResponse> outcome;
    player.backend->SimpleLeaderboardsAPI().GetLeaderboardAround40(
        total, std::nullopt, [&](const auto& r) { outcome.reply = r; }, [&](const auto& e) { outcome.error = e; });
    Wait(outcome);
    return outcome.reply->Entries;
  };
  // total -> first rank of the window; -1 is every score at its limit, above everyone.
  const std::vector<std::pair<std::int64_t, std::int64_t>> cases = {{1000, 0}, {99, 0}, {50, 29}, {0, 60}, {-1, 0}};
  // Traced: total 50 has rank 49, and the window starts 20 places above it, at 29. Total 99 has
  // rank 0, so the window cannot start higher than 0. Total 0 has rank 99, where 20 above would
  // leave too few rows, so it moves up to 60, which is 100 - 40.
  for (auto [total, firstRank] : cases) {
    const std::vector<SimpleLeaderboardsEntry> entries = around(total);
    ASSERT_EQ(entries.size(), 40u) << total;
    EXPECT_EQ(entries.front().Rank, firstRank) << total;
    // Ties the rank to the right player: at first rank 29 the score must be 70.
    EXPECT_EQ(entries.front().TertiaryScore, 99 - firstRank) << total;
    // Forty rows without a gap end 39 ranks after the first.
    EXPECT_EQ(entries.back().Rank, firstRank + 39) << total;
  }
}

TEST_P(LeaderboardRoutesTest, RefusesScoresBeyondTheLimitsAndNeverPostsForAnotherAccount) {
  Player& hugo = SignUp("Hugo");
  Player& ines = SignUp("Ines");
  // Ines has a score already, so a post wrongly made in her name would change her row.
  ASSERT_TRUE(Post(ines, 5, 1, 1, 1).reply);

  // A field naming another player is ignored: the session decides whose score it is.
  const auto [status, body] =
      RawPost("simpleLeaderboards/postscore",
              "gameVersion=1.4.1&xpLevel=3&primaryScore=9&secondaryScore=0&tertiaryScore=0&userId=" + ines.userId +
                  "&displayName=Ines",
              hugo.token);
  EXPECT_EQ(status, 200);
  EXPECT_NE(body.find("\"UserId\":\"" + hugo.userId + "\""), std::string::npos) << body;
  // Hugo's 9 stands above Ines's 1, and both are there. Had the form's userId counted, Hugo would
  // have no row.
  EXPECT_EQ(Names(Top(hugo, 10)), (std::vector<std::string>{"Hugo@0", "Ines@1"}));

  // route, body -> the refusal's code
  const std::vector<std::tuple<std::string, std::string, int>> refused = {
      {"simpleLeaderboards/postscore", "gameVersion=1&xpLevel=1&primaryScore=4194304&secondaryScore=0&tertiaryScore=0", 8},
      {"simpleLeaderboards/postscore", "gameVersion=1&xpLevel=1&primaryScore=0&secondaryScore=2097152&tertiaryScore=0", 8},
      {"simpleLeaderboards/postscore", "gameVersion=1&xpLevel=1&primaryScore=0&secondaryScore=0&tertiaryScore=2097152", 8},
      {"simpleLeaderboards/postscore", "gameVersion=1&xpLevel=1&primaryScore=-1&secondaryScore=0&tertiaryScore=0", 8},
      {"simpleLeaderboards/postscore", "gameVersion=1&xpLevel=-2&primaryScore=0&secondaryScore=0&tertiaryScore=0", 8},
      {"simpleLeaderboards/postscore", "gameVersion=1&xpLevel=1&primaryScore=1x&secondaryScore=0&tertiaryScore=0", 8},
      {"simpleLeaderboards/postscore", "xpLevel=1&primaryScore=0&secondaryScore=0&tertiaryScore=0", 8},
      {"simpleLeaderboards/getTopX", "gameVersion=1&amount=1001", 8},
      {"simpleLeaderboards/getTopX", "gameVersion=1&amount=0", 8},
      {"simpleLeaderboards/getTopX", "gameVersion=1&amount=5&optionalProfileKeysJson=%7B%7D", 8},
      {"simpleLeaderboards/getUserRankAndScore", "gameVersion=1&userId=nobody", 10},
      {"simpleLeaderboards/leaderboardRebuild", "gameVersion=1", 2},
      {"simpleLeaderboards/removeUserFromLeaderboard", "gameVersion=1&userId=" + ines.userId + "&displayName=Ines", 2},
      {"eventleaderboards/v1/postscore", "xpLevel=1&score=-5&gameVersion=1&eventId=7", 8},
      {"eventleaderboards/v1/postscore", "xpLevel=1&score=2147483648&gameVersion=1&eventId=7", 8},
      {"eventleaderboards/v1/getTopX", "amount=10", 8},
  };
  // The limits are probed one step beyond: 4194304 for the primary score, 2097152 for the other
  // two, 2147483648 for an event score, and 0 and 1001 for the amount. Code 8 is a bad request, 10
  // a player without a score, and 2 something the session may not do.
  for (const auto& [route, form, code] : refused) {
    const auto [refusedStatus, refusal] = RawPost(route, form, hugo.token);
    EXPECT_EQ(refusedStatus, 418) << route << " " << form;
    // The comma is part of the searched text, so code 2 does not match a longer number that begins
    // with 2.
    EXPECT_NE(refusal.find("\"ErrorCode\":" + std::to_string(code) + ","), std::string::npos) << form << refusal;
  }
  // Without a session, or with a made-up one, nothing is read or posted.
  for (const std::string& token : {std::string(), std::string("not-a-session")}) {
    // The request itself is valid, so only the missing or unknown session can be the reason for
    // the refusal.
    const auto [unauthorized, refusal] = RawPost("simpleLeaderboards/getTopX", "gameVersion=1.4.1&amount=5", token);
    EXPECT_EQ(unauthorized, 418);
    EXPECT_NE(refusal.find("\"ErrorCode\":2,"), std::string::npos);
  }
  // The players' board reads the same as before the refused requests.
  EXPECT_EQ(Names(Top(ines, 10)), (std::vector<std::string>{"Hugo@0", "Ines@1"}));
}

TEST_P(LeaderboardRoutesTest, EventBoardsAreApartPerEventAndRankByScore) {
  // Jonas and Lotta tie at 120 and Jonas posts first, so he must rank above her. Kaja posts second
  // but has the highest score.
  const std::vector<std::pair<const char*, std::int32_t>> scores = {
      {"Jonas", 120}, {"Kaja", 400}, {"Lotta", 120}, {"Milo", 90}};
  for (const auto& [name, score] : scores) {
    Player& player = SignUp(name);
    serverNowMillis += 1000;
    Outcome<PostEventLeaderboardScoreResponse> posted;
    // The arguments are the level, the score and the event's id. The level is the same for all, so
    // it cannot affect the order.
    player.backend->EventLeaderboardsAPI().PostScore(
        7, score, 5001, [&](const auto& r) { posted.reply = r; }, [&](const auto& e) { posted.error = e; });
    Wait(posted);
    ASSERT_TRUE(posted.reply);
    EXPECT_EQ(posted.reply->UpdatedEntry.EventScore, score);
    EXPECT_EQ(posted.reply->UpdatedEntry.TotalScore, score);
  }
  Outcome<PostEventLeaderboardScoreResponse> elsewhere;
  // The same player posts a lower score to another event. Rank 0 there shows that the boards are
  // apart, as 10 would be last on the first one.
  players["Milo"].backend->EventLeaderboardsAPI().PostScore(
      7, 10, 5002, [&](const auto& r) { elsewhere.reply = r; }, [&](const auto& e) { elsewhere.error = e; });
  Wait(elsewhere);
  ASSERT_TRUE(elsewhere.reply);
  EXPECT_EQ(elsewhere.reply->UpdatedEntry.Rank, 0);

  Restart();
  Outcome<GetEventLeaderboardEntriesResponse> top;
  // Asks for more than there are players, which gives all four and is no error.
  players["Milo"].backend->EventLeaderboardsAPI().GetTopX(
      250, 5001, [&](const auto& r) { top.reply = r; }, [&](const auto& e) { top.error = e; });
  Wait(top);
  ASSERT_TRUE(top.reply);
  std::vector<std::string> names;
  for (const auto& entry : top.reply->Entries) names.push_back(entry.DisplayName + "@" + std::to_string(entry.Rank));
  // Milo still has his 90 and the last place here, so his later post of 10 to the other event did
  // not touch this board.
  EXPECT_EQ(names, (std::vector<std::string>{"Kaja@0", "Jonas@1", "Lotta@2", "Milo@3"}));

  Outcome<GetEventLeaderboardEntriesAroundResponse> around;
  players["Milo"].backend->EventLeaderboardsAPI().GetAround40(
      90, 5001, [&](const auto& r) { around.reply = r; }, [&](const auto& e) { around.error = e; });
  Wait(around);
  ASSERT_TRUE(around.reply);
  EXPECT_EQ(around.reply->ResultMode, EEventLeaderboardAroundMode::FortyMaxAround);
  // With fewer than 40 players the window is the whole board. The size is checked before the last
  // entry is read.
  ASSERT_EQ(around.reply->Entries.size(), 4u);
  EXPECT_EQ(around.reply->Entries.back().UserId, players["Milo"].userId);
}

// Runs each test above once per engine and names the runs after the engine, so a failure shows
// which storage it belongs to.
INSTANTIATE_TEST_SUITE_P(Engines, LeaderboardRoutesTest,
                         ::testing::Values(StorageEngine::Sqlite, StorageEngine::Postgres),
                         [](const auto& info) { return testing::EngineName(info.param); });

}  // namespace
}  // namespace isle::server
