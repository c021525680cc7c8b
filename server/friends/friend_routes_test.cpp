/*
 * Plays the friend, gift and profile calls through the game's own client interfaces, with several
 * signed-up players acting on each other, on both storage engines. Run turns a call's success and
 * failure callbacks into an Outcome: reply is set on success, and ErrorCode gives the refusal, or
 * -1 when there was none. The fixture's serverNowMillis stands for the server's clock, so a test
 * can let a gift expire without waiting. Steps within a test build on the state left by the
 * earlier ones, so their order matters.
 */
#include "server/friends/friend_routes.h"

#include "server/testing/social_players_fixture.h"
#include "src/backend/vardel/vardel_api_response_code.h"
#include "src/backend/vardel/vardel_leaderboards_records.h"

namespace isle::server {
namespace {

using testing::Outcome;
using Code = VardelAPIResponseCode;

// The helpers take players instead of ids, so that each call shows who acts; the acting player's
// own backend sends it.
class FriendRoutesTest : public testing::SocialPlayersEngineTest {
 protected:
  VardelGameFriendsAPI& Friends(Player& player) { return player.backend->GameFriendsAPI(); }

  // Takes both players through the whole exchange: to hands out an invite code, from sends the
  // request, and to accepts it. The outcome returned is that of the sending, so its record still
  // says OutgoingPending although the two are friends by then. A refused request returns early,
  // with nothing to accept.
  Outcome<SendGameFriendRequestResponse> Befriend(Player& from, Player& to) {
    auto code = Run<GetGameFriendsInviteCodeResponse>(
        [&](auto ok, auto fail) { Friends(to).GetFriendInviteCode(ok, fail); });
    EXPECT_TRUE(code.reply);
    auto sent = Run<SendGameFriendRequestResponse>([&](auto ok, auto fail) {
      // Guards against reading a reply that never came; the expectation above has recorded that
      // failure already.
      Friends(from).SendFriendRequestToInviteCode(code.reply ? code.reply->InviteCode : "", ok, fail);
    });
    if (!sent.reply) return sent;
    auto accepted = Run<AcceptGameFriendRequestResponse>(
        [&](auto ok, auto fail) { Friends(to).AcceptFriendRequest(from.userId, ok, fail); });
    EXPECT_TRUE(accepted.reply);
    if (accepted.reply) {
      EXPECT_EQ(accepted.reply->GameFriend.FriendStatus, EGameFriendStatus::Friends);
    }
    return sent;
  }

  // The lifetime is in seconds, while the fixture's clock counts milliseconds.
  Outcome<SendGiftToUserIdRequestResponse> Gift(Player& from, Player& to, const std::string& type,
                                                std::int64_t lifetime) {
    return Run<SendGiftToUserIdRequestResponse>(
        [&](auto ok, auto fail) { Friends(from).SendGiftToUserId(to.userId, type, lifetime, ok, fail); });
  }
  Outcome<RedeemGiftRequestResponse> Redeem(Player& player, const std::string& giftId) {
    return Run<RedeemGiftRequestResponse>([&](auto ok, auto fail) { Friends(player).RedeemGift(giftId, ok, fail); });
  }
  std::vector<VardelGameFriend> List(Player& player) {
    auto list = Run<GetGameFriendsListResponse>([&](auto ok, auto fail) { Friends(player).GetFriendsList(ok, fail); });
    // A failed call also gives an empty list, so taking element 0 needs a relation that is known
    // to stand.
    return list.reply ? list.reply->Friends : std::vector<VardelGameFriend>{};
  }
};

// Every TEST_P below runs once for each of the two engines, so both storages must give the same
// answers.
INSTANTIATE_TEST_SUITE_P(Engines, FriendRoutesTest,
                         ::testing::Values(testing::StorageEngine::Sqlite, testing::StorageEngine::Postgres),
                         testing::EngineTestName);

TEST_P(FriendRoutesTest, TwoPlayersBefriendByInviteCodeAndAGiftIsRedeemedOnce) {
  Player& ana = SignUp("Ana");
  Player& ben = SignUp("Ben");

  auto sent = Befriend(ana, ben);
  ASSERT_TRUE(sent.reply);
  EXPECT_EQ(sent.reply->GameFriend.UserId, ben.userId);
  EXPECT_EQ(sent.reply->GameFriend.FriendStatus, EGameFriendStatus::OutgoingPending);
  // Ben has not stored a profile, so this name comes from his account.
  EXPECT_EQ(sent.reply->GameFriend.DisplayName, "Ben");
  ASSERT_EQ(List(ana).size(), 1u);
  EXPECT_EQ(List(ana)[0].FriendStatus, EGameFriendStatus::Friends);

  // Asking again, either way, is refused while the friendship stands.
  auto again = Run<SendGameFriendRequestResponse>(
      [&](auto ok, auto fail) { Friends(ben).SendFriendRequestToUserId(ana.userId, ok, fail); });
  EXPECT_EQ(again.ErrorCode(), ToInt(Code::GameFriendRequestExists));

  auto gift = Gift(ana, ben, "Coins", 3600);
  ASSERT_TRUE(gift.reply);
  EXPECT_EQ(gift.reply->SentGiftType, "Coins");
  // The first gift is still open, and a second of the same type from the same sender is refused
  // until then.
  EXPECT_EQ(Gift(ana, ben, "Coins", 3600).ErrorCode(), ToInt(Code::GameFriendGiftAlreadyExists));

  // Ben sees the waiting gift on Ana's friend record; only Ben may redeem it, and only once.
  std::vector<VardelGameFriend> bens = List(ben);
  ASSERT_EQ(bens.size(), 1u);
  ASSERT_EQ(bens[0].Gifts.size(), 1u);
  const VardelGameGift waiting = bens[0].Gifts[0];
  EXPECT_EQ(waiting.InitiatorUserId, ana.userId);
  EXPECT_EQ(waiting.TargetUserId, ben.userId);
  // The clock has not moved since the start, so the stamp is the starting time cut to seconds.
  EXPECT_EQ(waiting.CreationTimeStamp, kNowMillis / 1000);
  EXPECT_FALSE(waiting.Redeemed);

  // Ana is the sender, not the receiver. Her refused attempt must leave the gift open, which Ben's
  // success right after it proves.
  EXPECT_EQ(Redeem(ana, waiting.GiftId).ErrorCode(), ToInt(Code::GameFriendGiftNotForUserId));
  auto redeemed = Redeem(ben, waiting.GiftId);
  ASSERT_TRUE(redeemed.reply);
  EXPECT_EQ(redeemed.reply->RedeemedGiftId, waiting.GiftId);
  EXPECT_EQ(redeemed.reply->GameFriend.UserId, ana.userId);
  // The friend record in the reply is read after the redeeming, so the gift is no longer among the
  // open ones.
  EXPECT_TRUE(redeemed.reply->GameFriend.Gifts.empty());
  // A redeemed gift can still be found by its id, which is why this refusal differs from the one
  // for an id that never existed.
  EXPECT_EQ(Redeem(ben, waiting.GiftId).ErrorCode(), ToInt(Code::GameFriendGiftRedeemed));
  EXPECT_EQ(Redeem(ben, "no-such-gift").ErrorCode(), ToInt(Code::GameFriendGiftDoesNotExist));
}

TEST_P(FriendRoutesTest, GiftsExpireAndGoToFriendsOnly) {
  Player& ana = SignUp("Ana");
  Player& ben = SignUp("Ben");
  Player& cem = SignUp("Cem");
  ASSERT_TRUE(Befriend(ana, ben).reply);

  // Cem has an account but no relation to Ana, so the refusal is about friendship and not about a
  // missing player.
  EXPECT_EQ(Gift(ana, cem, "Coins", 3600).ErrorCode(), ToInt(Code::GameFriendsNoSuchFriendship));
  // The shortest lifetime allowed is 1 second, so 0 is refused as a bad field although the two are
  // friends.
  EXPECT_EQ(Gift(ana, ben, "Coins", 0).ErrorCode(), ToInt(Code::BadRequest));
  ASSERT_TRUE(Gift(ana, ben, "Coins", 60).reply);
  // The id has to be taken now, because the list stops showing the gift once it has expired.
  const std::string giftId = List(ben)[0].Gifts.at(0).GiftId;
  // Moves the clock 61 seconds on, past the gift's 60. The gift then leaves the list, yet
  // redeeming it by id reports it as expired and not as unknown.
  serverNowMillis += 61'000;
  EXPECT_TRUE(List(ben)[0].Gifts.empty());
  EXPECT_EQ(Redeem(ben, giftId).ErrorCode(), ToInt(Code::GameFriendGiftExpired));

  // A list of which nothing can be redeemed fails; none at all sends an empty list and succeeds.
  auto many = Run<RedeemGiftsRequestResponse>(
      [&](auto ok, auto fail) { Friends(ben).RedeemGifts(std::vector<std::string>{giftId}, ok, fail); });
  EXPECT_EQ(many.ErrorCode(), ToInt(Code::GameFriendGiftsRedeemedError));
  auto none = Run<RedeemGiftsRequestResponse>(
      [&](auto ok, auto fail) { Friends(ben).RedeemGifts(std::nullopt, ok, fail); });
  ASSERT_TRUE(none.reply);
  EXPECT_TRUE(none.reply->RedeemedGiftIds.empty());

  // Ben ends a friendship that Ana had asked for: either side may do so, and it disappears from
  // the other's list as well.
  auto deleted = Run<DeleteGameFriendResponse>(
      [&](auto ok, auto fail) { Friends(ben).DeleteFriend(ana.userId, ok, fail); });
  ASSERT_TRUE(deleted.reply);
  EXPECT_EQ(deleted.reply->DeletedFriendUserId, ana.userId);
  EXPECT_TRUE(List(ana).empty());
  // With the friendship gone, the gift is refused whatever its type, and Ana is back where she
  // stood with Cem.
  EXPECT_EQ(Gift(ana, ben, "Wood", 60).ErrorCode(), ToInt(Code::GameFriendsNoSuchFriendship));
}

TEST_P(FriendRoutesTest, RequestsAreDeclinedOrCancelledOnlyByTheirOwnSides) {
  Player& ana = SignUp("Ana");
  Player& ben = SignUp("Ben");
  // One step of the sequence: act makes the call and returns its error code, where -1 means that
  // it succeeded.
  struct Case {
    const char* what;
    std::function<std::int32_t()> act;
    std::int32_t expected;
  };
  // Ana is the sender in both uses, so in the cases below she is the side that may cancel and Ben
  // the side that may decline.
  auto send = [&] {
    return Run<SendGameFriendRequestResponse>(
               [&](auto ok, auto fail) { Friends(ana).SendFriendRequestToUserId(ben.userId, ok, fail); })
        .ErrorCode();
  };
  auto decline = [&](Player& by, Player& other) {
    return Run<DeclineGameFriendRequestResponse>(
               [&](auto ok, auto fail) { Friends(by).DeclineFriendRequest(other.userId, ok, fail); })
        .ErrorCode();
  };
  auto cancel = [&](Player& by, Player& other) {
    return Run<CancelGameFriendRequestResponse>(
               [&](auto ok, auto fail) { Friends(by).CancelFriendRequest(other.userId, ok, fail); })
        .ErrorCode();
  };
  // The cases form one story and cannot be reordered. The two refused attempts must leave the
  // request standing, or Ben's decline would fail; the decline must remove it fully, or "send
  // again" would be refused as a request that exists already.
  const std::vector<Case> cases = {
      {"send", send, -1},
      {"the sender cannot decline", [&] { return decline(ana, ben); }, ToInt(Code::GameFriendsNoSuchRequest)},
      {"the receiver cannot cancel", [&] { return cancel(ben, ana); }, ToInt(Code::GameFriendsNoSuchRequest)},
      {"the receiver declines", [&] { return decline(ben, ana); }, -1},
      {"send again", send, -1},
      {"the sender cancels", [&] { return cancel(ana, ben); }, -1},
      {"nothing left to accept",
       [&] {
         // Ana cancelled in the step before, so Ben no longer has an incoming request from her.
         return Run<AcceptGameFriendRequestResponse>(
                    [&](auto ok, auto fail) { Friends(ben).AcceptFriendRequest(ana.userId, ok, fail); })
             .ErrorCode();
       },
       ToInt(Code::GameFriendsNoSuchRequest)},
      {"an unknown invite code",
       [&] {
         // No player owns this code, so the call ends before the checks that a request by user id
         // goes through.
         return Run<SendGameFriendRequestResponse>(
                    [&](auto ok, auto fail) { Friends(ana).SendFriendRequestToInviteCode("NOPE", ok, fail); })
             .ErrorCode();
       },
       ToInt(Code::GameFriendsInviteCodeNotFound)},
      {"oneself",
       [&] {
         // The test for oneself comes first among the checks, so the answer is BadRequest and not
         // a word about an existing relation.
         return Run<SendGameFriendRequestResponse>(
                    [&](auto ok, auto fail) { Friends(ana).SendFriendRequestToUserId(ana.userId, ok, fail); })
             .ErrorCode();
       },
       ToInt(Code::BadRequest)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.act(), c.expected) << c.what;
  // Neither side may keep a leftover of the two requests, as the list would show pending ones too.
  EXPECT_TRUE(List(ana).empty());
  EXPECT_TRUE(List(ben).empty());
}

TEST_P(FriendRoutesTest, ProfilesKeepTheirOwnersValuesButNotTheServersCounters) {
  Player& ana = SignUp("Ana");
  Player& ben = SignUp("Ben");
  // Reads the owner's profile as another player sees it. An empty list of keys asks for every
  // custom value.
  auto profileOf = [&](Player& reader, Player& owner, std::vector<std::string> keys) {
    return Run<GetGameProfileDataResponse>(
        [&](auto ok, auto fail) { reader.backend->GameProfileAPI().GetProfileData(owner.userId, keys, ok, fail); });
  };
  // Signing up alone creates no profile; the first update below does.
  EXPECT_EQ(profileOf(ben, ana, {}).ErrorCode(), ToInt(Code::GameProfileNotFound));

  StringDictionaryBuilder custom;
  custom.SetString("Motto", "Sea breeze");
  custom.SetString("Theme", "Dunes");
  custom.SetString("LikeAmount", "99999");  // the server's counter: dropped
  ASSERT_TRUE((Run<VardelBaseAPIResponse>([&](auto ok, auto fail) {
                 ana.backend->GameProfileAPI().UpdateGameProfile("Ana of the Isle", 7, &custom, std::nullopt, ok, fail);
               }).reply));
  // The second update sends no new values and removes one key. "Motto" must outlive it, which
  // shows that an update merges into the stored profile and does not replace it.
  ASSERT_TRUE((Run<VardelBaseAPIResponse>([&](auto ok, auto fail) {
                 ana.backend->GameProfileAPI().UpdateGameProfile("Ana of the Isle", 8, nullptr,
                                                                 std::vector<std::string>{"Theme"}, ok, fail);
               }).reply));

  auto all = profileOf(ben, ana, {});
  ASSERT_TRUE(all.reply);
  EXPECT_EQ(all.reply->GameProfile.DisplayName, "Ana of the Isle");
  EXPECT_EQ(all.reply->GameProfile.PlayerLevel, 8);
  EXPECT_EQ(GetString(all.reply->GameProfile, "Motto"), "Sea breeze");
  EXPECT_FALSE(all.reply->GameProfile.TryGetString("Theme"));
  // The fallback of -1 comes back because the key is missing altogether: the player's 99999 was
  // not stored, and no 0 was put in its place.
  EXPECT_EQ(GetInt(all.reply->GameProfile, "LikeAmount", -1), -1);

  // "Theme" was removed, so asking for it gives an empty set and no error. "Motto" is still stored
  // but was not asked for, so it stays out.
  auto some = profileOf(ben, ana, {"Theme"});
  ASSERT_TRUE(some.reply);
  EXPECT_TRUE(some.reply->GameProfile.CustomProfileData.empty());

  auto many = Run<GetGameProfileDataForUsersResponse>([&](auto ok, auto fail) {
    ben.backend->GameProfileAPI().GetProfileDataForUsers(std::vector<std::string>{ana.userId, ben.userId},
                                                         std::nullopt, ok, fail);
  });
  ASSERT_TRUE(many.reply);
  ASSERT_EQ(many.reply->GameProfiles.size(), 1u);  // Ben has no profile yet
  EXPECT_EQ(many.reply->GameProfiles[0].UserId, ana.userId);
  // No user list travels as the JSON null, which is not a list.
  auto noList = Run<GetGameProfileDataForUsersResponse>([&](auto ok, auto fail) {
    ben.backend->GameProfileAPI().GetProfileDataForUsers(std::nullopt, std::nullopt, ok, fail);
  });
  EXPECT_EQ(noList.ErrorCode(), ToInt(Code::BadRequest));

  // Suggestions name other players with a profile who are neither friends nor asked.
  auto suggested = Run<GetGameFriendsSuggestionResponse>(
      [&](auto ok, auto fail) { Friends(ben).GetFriendSuggestionsWithLevelRange(5, 8, 9, ok, fail); });
  ASSERT_TRUE(suggested.reply);
  ASSERT_EQ(suggested.reply->SuggestedFriends.size(), 1u);
  EXPECT_EQ(suggested.reply->SuggestedFriends[0].UserId, ana.userId);
  // This is the level from Ana's second update, so suggestions read the stored profile as it
  // stands now.
  EXPECT_EQ(suggested.reply->SuggestedFriends[0].XPLevel, 8);
  auto outOfRange = Run<GetGameFriendsSuggestionResponse>(
      [&](auto ok, auto fail) { Friends(ben).GetFriendSuggestionsWithLevelRange(5, 0, 8, ok, fail); });
  ASSERT_TRUE(outOfRange.reply);
  EXPECT_TRUE(outOfRange.reply->SuggestedFriends.empty());
}

TEST_P(FriendRoutesTest, EveryRouteNeedsASession) {
  SignUp("Ana");
  for (const char* route : {"gamefriends/v1/getFriendsList", "gamefriends/v1/redeemGift",
                            "gameprofile/v1/updateProfileData", "gamefriends/v1/getInviteCode"}) {
    // Posts directly, because a signed-in client would send its own valid session. All four routes
    // get the same body although their fields differ: the refusal has to come from the session
    // check, before a route looks at its fields.
    const auto [status, body] = RawPost(route, "giftId=x", "not-a-session");
    EXPECT_EQ(status, 418) << route;
    EXPECT_NE(body.find("\"ErrorCode\":2"), std::string::npos) << route;
  }
}

// Once an account is deleted, nothing of it reaches other players: not its request, profile, town
// or leaderboard entry.
TEST_P(FriendRoutesTest, ADeletedAccountLeavesNothingForOtherPlayers) {
  // Ana leaves three traces that Ben could see: a pending request to him, visiting data and a
  // leaderboard score. Each step is asserted, since a trace that was never made would let the
  // later checks pass for nothing.
  Player& ana = SignUp("Ana");
  Player& ben = SignUp("Ben");
  ASSERT_TRUE(Run<SendGameFriendRequestResponse>([&](auto ok, auto fail) {
                Friends(ana).SendFriendRequestToUserId(ben.userId, ok, fail);
              }).reply);
  ASSERT_TRUE(Run<VardelBaseAPIResponse>([&](auto ok, auto fail) {
                ana.backend->VisitingAPI().PushVisitingData(0, "save-ana", 7, "ana's islands", nullptr, ok, fail);
              }).reply);
  ASSERT_TRUE(Run<PostLeaderboardScoreResponse>([&](auto ok, auto fail) {
                ana.backend->SimpleLeaderboardsAPI().PostLeaderboardScore(7, 50, 0, 0, ok, fail);
              }).reply);
  const auto top = [&] {
    auto read = Run<GetLeaderboardEntriesResponse>(
        [&](auto ok, auto fail) { ben.backend->SimpleLeaderboardsAPI().GetLeaderboardTop(10, std::nullopt, ok, fail); });
    // A failed read gives 99, which matches neither the 1 expected before the deletion nor the 0
    // expected after it.
    return read.reply ? read.reply->Entries.size() : 99u;
  };
  // Confirms that Ben sees the entry and the request beforehand, so the empty answers further down
  // are the work of the deletion.
  ASSERT_EQ(top(), 1u);
  ASSERT_EQ(List(ben).size(), 1u);

  ASSERT_TRUE(Run<VardelBaseAPIResponse>([&](auto ok, auto fail) { ana.backend->UsersAPI().DeleteAccount(ok, fail); }).reply);
  EXPECT_TRUE(List(ben).empty()) << "the request";
  // Ben's own session asks here, with the id he knew from before. The profile must answer as if it
  // had never existed, and the visiting data below must be refused too.
  EXPECT_EQ(Run<GetGameProfileDataResponse>([&](auto ok, auto fail) {
              ben.backend->GameProfileAPI().GetProfileData(ana.userId, std::nullopt, ok, fail);
            }).ErrorCode(),
            ToInt(Code::GameProfileNotFound));
  EXPECT_EQ(Run<VardelGetVisitingDataResponse>([&](auto ok, auto fail) {
              ben.backend->VisitingAPI().GetVisitingData(ana.userId, ok, fail);
            }).ErrorCode(),
            ToInt(Code::Visiting_GetVisitingDataError));
  EXPECT_EQ(top(), 0u) << "the leaderboard entry";
}

}  // namespace
}  // namespace isle::server
