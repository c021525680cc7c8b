/*
 * Answers friend, gift and profile calls by checking each against one IFriendsStorage and throwing
 * a RouteRefusal with the game's response code when a rule is broken. Register chooses the storage
 * and puts it, the account lookup and the clock into one shared Friends object that the route
 * lambdas keep alive. Rules needed by several routes live in that object, while rules of a single
 * route stand in its lambda. Where a route changes something and answers with a friend record, the
 * record is built after the change, so it shows the new state.
 */
#include "server/friends/friend_routes.h"

#include <httplib.h>

#include <algorithm>

#include "server/friends/postgres_friends_storage.h"
#include "server/friends/sqlite_friends_storage.h"
#include "server/security/credentials.h"
#include "server/server_settings.h"
#include "src/backend/vardel/vardel_visiting_api.h"
#include "src/foundations/json/json_reader.h"

namespace isle::server {
namespace {

using Code = VardelAPIResponseCode;
using nlohmann::json;

// Upper limit for the level fields, so that casting them from 64 to 32 bits keeps their value.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// The number depends on whose side is asked: while a request from Ana to Ben is pending, Ana reads
// 1 and Ben reads 2. None leaves the switch and gives -1.
std::int32_t StatusNumber(Relation relation) {
  switch (relation) {
    case Relation::Outgoing:
      return 1;
    case Relation::Incoming:
      return 2;
    case Relation::Friends:
      return 3;
    case Relation::None:
      break;
  }
  return -1;
}

// The expiry time is not among the fields sent; the client gets the creation time in seconds.
json GiftJson(const GiftRecord& gift) {
  return json{{"GiftId", gift.GiftId},       {"InitiatorUserId", gift.FromUserId},
              {"TargetUserId", gift.ToUserId}, {"GiftType", gift.GiftType},
              {"CreationTimeStamp", gift.CreatedAtSeconds}, {"Redeemed", gift.Redeemed}};
}

// Shared by the routes through a pointer to const, so its members stay as Register set them.
// Lasting changes go through the storage pointer.
struct Friends {
  std::shared_ptr<IFriendsStorage> storage;
  FriendRoutes::FindAccount findAccount;
  FriendRoutes::Clock nowMillis;

  // Gift times are kept in seconds while the clock counts milliseconds. The division drops the
  // rest, so 61999 becomes 61.
  std::int64_t NowSeconds() const { return nowMillis() / 1000; }

  // The other account as the caller sees it, with the open gifts between them.
  json FriendJson(const std::string& callerId, const std::string& otherId) const {
    // The profile's name is preferred, and the account's name steps in when there is no profile or
    // its name is empty. The level has no second source and stays 0 without a profile. An account
    // that cannot be found leaves the name empty instead of failing the call.
    std::string name;
    std::int32_t level = 0;
    if (std::optional<ProfileRecord> profile = storage->FindProfile(otherId)) {
      name = profile->DisplayName;
      level = profile->PlayerLevel;
    }
    if (name.empty()) {
      if (std::optional<AccountRecord> account = findAccount(otherId)) name = account->DisplayName;
    }
    json gifts = json::array();
    for (const GiftRecord& gift : storage->OpenGifts(callerId, otherId, NowSeconds())) gifts.push_back(GiftJson(gift));
    return json{{"DisplayName", name},
                {"XPLevel", level},
                {"UserId", otherId},
                {"FriendStatus", StatusNumber(storage->RelationOf(callerId, otherId))},
                {"Gifts", std::move(gifts)}};
  }

  // Both ways of sending a request, by invite code and by user id, end here, so a player's own
  // invite code is refused just like their own id.
  json SendRequest(const AccountRecord& caller, const std::string& targetId) const {
    if (targetId == caller.Id) throw RouteRefusal{Code::BadRequest, "A player cannot befriend themselves."};
    if (!findAccount(targetId)) throw RouteRefusal{Code::AccountNotFound, "There is no such player."};
    // A pending request in either direction counts. If Ben has already asked Ana, Ana's own
    // request is refused and does not make them friends; she has to accept his.
    if (storage->RelationOf(caller.Id, targetId) != Relation::None) {
      throw RouteRefusal{Code::GameFriendRequestExists, "A request or friendship exists already."};
    }
    // Room is checked here and again on acceptance, because either player may gain friends while
    // the request waits.
    CheckRoom(caller.Id, targetId);
    storage->AddRequest(caller.Id, targetId, NowSeconds());
    return OkEnvelope({{"GameFriend", FriendJson(caller.Id, targetId)}});
  }

  // With the limit of 100, a player with 99 friends passes and one with 100 is refused. The caller
  // is checked first, so two full players get the Requester code. That code means the caller even
  // when the caller is the one accepting.
  void CheckRoom(const std::string& callerId, const std::string& otherId) const {
    if (storage->FriendCount(callerId) >= FriendRoutes::MaxFriends) {
      throw RouteRefusal{Code::GameFriendsMaxFriendsReachedRequester, "You have the most friends a player can have."};
    }
    if (storage->FriendCount(otherId) >= FriendRoutes::MaxFriends) {
      throw RouteRefusal{Code::GameFriendsMaxFriendsReachedTarget, "The player has the most friends a player can have."};
    }
  }

  // Redeems one gift for the caller, or throws the reason it cannot be.
  GiftRecord Redeem(const std::string& callerId, const std::string& giftId) const {
    std::optional<GiftRecord> gift = storage->FindGift(giftId);
    if (!gift) throw RouteRefusal{Code::GameFriendGiftDoesNotExist, "There is no such gift."};
    // Ownership is checked before the gift's state, so a player who names someone else's gift gets
    // the same refusal whether it is open, redeemed or expired.
    if (gift->ToUserId != callerId) throw RouteRefusal{Code::GameFriendGiftNotForUserId, "The gift is not for you."};
    // Tested before the expiry, so a gift that was redeemed and has since run out still reports as
    // redeemed.
    if (gift->Redeemed) throw RouteRefusal{Code::GameFriendGiftRedeemed, "The gift has been redeemed already."};
    // The expiry second itself is already too late: a gift made at second 1000 for 60 seconds can
    // be redeemed through 1059 and is refused from 1060.
    if (gift->ExpiresAtSeconds <= NowSeconds()) throw RouteRefusal{Code::GameFriendGiftExpired, "The gift has expired."};
    // Two calls may both have read the gift as unredeemed above, so the storage's answer decides
    // here, and false is refused like a gift redeemed earlier.
    if (!storage->MarkRedeemed(giftId)) throw RouteRefusal{Code::GameFriendGiftRedeemed, "The gift has been redeemed already."};
    // The copy was read before the mark, so it is brought into line before it is returned.
    gift->Redeemed = true;
    return *gift;
  }
};

}  // namespace

// Guards both ways a profile update could touch these keys: CustomValues skips them among the new
// values, and the update route ignores them in the list of removals.
bool FriendRoutes::IsServerKey(const std::string& key) {
  return key == VisitingGameProfileData::LikeAmountKey || key == VisitingGameProfileData::UniqueVisitsAmountKey ||
         key == VisitingGameProfileData::DataVersionKey;
}

std::map<std::string, std::string> FriendRoutes::CustomValues(const std::string& text, const char* fieldName) {
  // Text that is not JSON becomes a JSON null, which fails the object test below and so gets the
  // same refusal as an array or a number.
  const json object = Json::TryReadJson(text).value_or(json());
  bool valid = object.is_object() && object.size() <= MaxCustomValues;
  std::map<std::string, std::string> values;
  if (valid) {
    for (auto it = object.begin(); it != object.end() && valid; ++it) {
      // The type is tested before get_ref, which throws on a value that is not a string. Sizes
      // count bytes, so a non-ASCII letter in UTF-8 uses more than one. The first bad entry ends
      // the loop and the whole field is refused.
      valid = it.key().size() <= MaxCustomKeyBytes && it.value().is_string() &&
              it.value().get_ref<const std::string&>().size() <= MaxCustomValueBytes;
      // A server key is dropped without an error, but it has passed the same checks first:
      // "LikeAmount" with a short text is skipped, while the same key with a number refuses the
      // field.
      if (valid && !IsServerKey(it.key())) values.emplace(it.key(), it.value().get<std::string>());
    }
  }
  if (!valid) throw RouteRefusal{Code::BadRequest, std::string("The field '") + fieldName + "' is not an object of texts"};
  return values;
}

json FriendRoutes::ProfileJson(const ProfileRecord& profile, const std::vector<std::string>& wantedKeys) {
  json custom = json::object();
  for (const auto& [key, value] : profile.Custom) {
    // A wanted key that the profile lacks is left out of the answer and is no error.
    if (wantedKeys.empty() || std::find(wantedKeys.begin(), wantedKeys.end(), key) != wantedKeys.end()) {
      custom[key] = value;
    }
  }
  return json{{"UserId", profile.UserId},
              {"DisplayName", profile.DisplayName},
              {"PlayerLevel", profile.PlayerLevel},
              {"CustomProfileData", std::move(custom)}};
}

std::shared_ptr<IFriendsStorage> FriendRoutes::Register(httplib::Server& http, const ServerSettings& settings,
                                                        SessionRoutes::Admit admit,
                                                        SessionRoutes::FindSession findSession,
                                                        FindAccount findAccount, Clock nowMillis,
                                                        std::shared_ptr<IFriendsStorage> storage) {
  // A storage handed in by the caller wins over both settings.
  if (!storage && !settings.PostgresConnection.empty()) {
    storage = std::make_shared<PostgresFriendsStorage>(settings.PostgresConnection);
  } else if (!storage) {
    storage = std::make_shared<SqliteFriendsStorage>(settings.StorageFile(FileName));
  }
  const SessionRoutes routes = SessionRoutes::Of(http, settings, std::move(admit), std::move(findSession));
  // The storage pointer is copied, not moved, because Register still returns it at the end; routes
  // and caller then work on the same object.
  const auto friends = std::make_shared<const Friends>(Friends{storage, std::move(findAccount), std::move(nowMillis)});

  routes.Add("gamefriends/v1/sendFriendRequestToInviteCode", [friends](const SessionCall& call) {
    // The code is looked up as it was sent, without a change of case.
    std::optional<std::string> owner = friends->storage->OwnerOfInviteCode(call.Field("inviteCode", 32));
    if (!owner) throw RouteRefusal{Code::GameFriendsInviteCodeNotFound, "There is no such invite code."};
    return friends->SendRequest(call.account, *owner);
  });
  routes.Add("gamefriends/v1/sendFriendRequestToUserId", [friends](const SessionCall& call) {
    return friends->SendRequest(call.account, call.Field("toUserId", 128));
  });
  routes.Add("gamefriends/v1/acceptFriendRequest", [friends](const SessionCall& call) {
    const std::string& other = call.Field("targetUserId", 128);
    // Incoming is the one relation that can be accepted. The sender sees Outgoing and so cannot
    // accept on the other player's behalf.
    if (friends->storage->RelationOf(call.account.Id, other) != Relation::Incoming) {
      throw RouteRefusal{Code::GameFriendsNoSuchRequest, "There is no such friend request."};
    }
    friends->CheckRoom(call.account.Id, other);
    // The sender's id goes first, as in AddRequest. A false result gets the same refusal as the
    // check above, which covers a request that vanished between the two steps.
    if (!friends->storage->AcceptRequest(other, call.account.Id, friends->NowSeconds())) {
      throw RouteRefusal{Code::GameFriendsNoSuchRequest, "There is no such friend request."};
    }
    return OkEnvelope({{"GameFriend", friends->FriendJson(call.account.Id, other)}});
  });
  routes.Add("gamefriends/v1/declineFriendRequest", [friends](const SessionCall& call) {
    const std::string& other = call.Field("friendUserId", 128);
    // RemoveRequest takes the sender first. Declining therefore passes the other player first and
    // cancelling passes the caller first; with the ids swapped, each side could do what belongs to
    // the other.
    if (!friends->storage->RemoveRequest(other, call.account.Id)) {
      throw RouteRefusal{Code::GameFriendsNoSuchRequest, "There is no such friend request."};
    }
    return OkEnvelope({{"FriendUserId", other}});
  });
  routes.Add("gamefriends/v1/cancelFriendRequest", [friends](const SessionCall& call) {
    const std::string& other = call.Field("friendUserId", 128);
    if (!friends->storage->RemoveRequest(call.account.Id, other)) {
      throw RouteRefusal{Code::GameFriendsNoSuchRequest, "There is no such friend request."};
    }
    return OkEnvelope({{"FriendUserId", other}});
  });
  routes.Add("gamefriends/v1/deleteFriend", [friends](const SessionCall& call) {
    const std::string& other = call.Field("friendUserId", 128);
    if (!friends->storage->RemoveFriendship(call.account.Id, other)) {
      throw RouteRefusal{Code::GameFriendsNoSuchFriendship, "There is no such friendship."};
    }
    return OkEnvelope({{"DeletedFriendUserId", other}});
  });
  routes.Add("gamefriends/v1/getFriendsList", [friends](const SessionCall& call) {
    json list = json::array();
    // Pending requests are listed along with friends, told apart by FriendStatus. Every entry
    // makes its own profile, gift and relation lookups, so the cost grows with the list.
    for (const auto& [other, relation] : friends->storage->Relations(call.account.Id)) {
      list.push_back(friends->FriendJson(call.account.Id, other));
    }
    return OkEnvelope({{"Friends", std::move(list)}});
  });
  routes.Add("gamefriends/v1/getInviteCode", [friends](const SessionCall& call) {
    std::optional<std::string> code = friends->storage->InviteCodeOf(call.account.Id);
    // A player who has a code keeps it and skips the loop. Otherwise a candidate counts only once
    // SetInviteCode accepts it, and after eight refused candidates the call fails.
    for (int attempt = 0; !code && attempt < 8; ++attempt) {
      std::string candidate = RandomHex(4);
      std::transform(candidate.begin(), candidate.end(), candidate.begin(), ::toupper);
      if (friends->storage->SetInviteCode(call.account.Id, candidate)) code = candidate;
    }
    if (!code) throw RouteRefusal{Code::GameFriendsGenerateCodeError, "No invite code could be made."};
    return OkEnvelope({{"InviteCode", *code}});
  });
  // Suggestions are other players with a profile, neither friends nor asked yet.
  const auto suggest = [friends](const SessionCall& call, std::int32_t minLevel, std::int32_t maxLevel) {
    // Four times the wanted amount is read because friends and pending requests are dropped below.
    // For an amount of 5, up to 20 profiles are read; if 17 of those are dropped, the answer holds
    // 3.
    const int amount = static_cast<int>(call.Number("amount", 1, MaxSuggestions));
    json list = json::array();
    for (const ProfileRecord& profile :
         friends->storage->ProfilesInLevelRange(minLevel, maxLevel, amount * 4, call.account.Id)) {
      // Tested before the relation lookup, so a full list costs no further storage calls.
      if (static_cast<int>(list.size()) >= amount) break;
      if (friends->storage->RelationOf(call.account.Id, profile.UserId) != Relation::None) continue;
      list.push_back(friends->FriendJson(call.account.Id, profile.UserId));
    }
    return OkEnvelope({{"SuggestedFriends", std::move(list)}});
  };
  routes.Add("gamefriends/v1/getFriendSuggestions", [suggest](const SessionCall& call) {
    // The full range of the type means that the level excludes nobody.
    return suggest(call, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  });
  routes.Add("gamefriends/v1/getFriendSuggestionsWithLevelRange", [suggest](const SessionCall& call) {
    const auto minLevel = static_cast<std::int32_t>(call.Number("minLevel", 0, kInt32Max));
    const auto maxLevel = static_cast<std::int32_t>(call.Number("maxLevel", 0, kInt32Max));
    return suggest(call, minLevel, maxLevel);
  });
  routes.Add("gamefriends/v1/sendGiftToUserId", [friends](const SessionCall& call) {
    const std::string& other = call.Field("toUserId", 128);
    const std::string& type = call.Field("giftType", 64);
    const std::int64_t lifetime = call.Number("expireDurationSeconds", 1, MaxGiftLifetimeSeconds);
    if (type.empty()) throw RouteRefusal{Code::BadRequest, "The field 'giftType' is empty"};
    if (friends->storage->RelationOf(call.account.Id, other) != Relation::Friends) {
      throw RouteRefusal{Code::GameFriendsNoSuchFriendship, "Gifts go to friends only."};
    }
    // One reading of the clock serves the search for open gifts and both times of the new gift, so
    // they cannot fall on different seconds.
    const std::int64_t now = friends->NowSeconds();
    for (const GiftRecord& open : friends->storage->OpenGifts(call.account.Id, other, now)) {
      // Only the caller's own gift of the same type blocks. While Ana's "Coins" wait for Ben, she
      // may still send "Wood" and he may send "Coins" back.
      if (open.FromUserId == call.account.Id && open.GiftType == type) {
        throw RouteRefusal{Code::GameFriendGiftAlreadyExists, "A gift of this type is waiting for the player already."};
      }
    }
    // The values are matched by position: id, sender, receiver, type, creation, expiry, redeemed.
    // Sender and receiver are both strings, so a swap would still compile.
    friends->storage->AddGift(GiftRecord{RandomHex(16), call.account.Id, other, type, now, now + lifetime, false});
    return OkEnvelope({{"GameFriend", friends->FriendJson(call.account.Id, other)}, {"SentGiftType", type}});
  });
  routes.Add("gamefriends/v1/redeemGift", [friends](const SessionCall& call) {
    const GiftRecord gift = friends->Redeem(call.account.Id, call.Field("giftId", 64));
    return OkEnvelope({{"GameFriend", friends->FriendJson(call.account.Id, gift.FromUserId)},
                       {"RedeemedGiftId", gift.GiftId}});
  });
  // Gifts that cannot be redeemed are skipped; a list of which none could be is an error.
  routes.Add("gamefriends/v1/redeemGifts", [friends](const SessionCall& call) {
    const std::vector<std::string> ids = call.TextList("giftIdsJSON", 100, 64);
    json redeemed = json::array();
    json senders = json::array();
    std::vector<std::string> senderIds;
    // Each gift is redeemed on its own. An id named twice succeeds once and is then skipped as
    // already redeemed. A storage error is not caught here, and gifts redeemed before it stay
    // redeemed.
    for (const std::string& id : ids) {
      try {
        const GiftRecord gift = friends->Redeem(call.account.Id, id);
        redeemed.push_back(gift.GiftId);
        if (std::find(senderIds.begin(), senderIds.end(), gift.FromUserId) == senderIds.end()) {
          senderIds.push_back(gift.FromUserId);
        }
      } catch (const RouteRefusal&) {
      }
    }
    // One success is enough: of two ids with one expired, the answer names the other. An empty
    // list of ids is a success with empty results.
    if (!ids.empty() && redeemed.empty()) throw RouteRefusal{Code::GameFriendGiftsRedeemedError, "No gift could be redeemed."};
    // Built after the loop, so a sender of several gifts appears once, with all the redemptions
    // already taken into account.
    for (const std::string& sender : senderIds) senders.push_back(friends->FriendJson(call.account.Id, sender));
    return OkEnvelope({{"GameFriends", std::move(senders)}, {"RedeemedGiftIds", std::move(redeemed)}});
  });

  routes.Add("gameprofile/v1/updateProfileData", [friends](const SessionCall& call) {
    // Starting from the stored profile keeps the custom values this call does not name, the
    // server's own among them.
    ProfileRecord profile = friends->storage->FindProfile(call.account.Id).value_or(ProfileRecord{call.account.Id, "", 0, {}});
    profile.DisplayName = call.Field("displayName", 64);
    profile.PlayerLevel = static_cast<std::int32_t>(call.Number("playerLevel", 0, kInt32Max));
    // Removals run before the new values are written, so a key named in both ends up with its new
    // value.
    for (const std::string& key : call.TextList("removeKeysJSON", MaxCustomValues, MaxCustomKeyBytes)) {
      if (!IsServerKey(key)) profile.Custom.erase(key);
    }
    // The field may be 98304 bytes long. The largest allowed content, 64 entries of 64 + 1024
    // bytes, takes 69632, which leaves room for quotes and escapes.
    for (auto& [key, value] : CustomValues(call.Field("customDataJSON", 96 * 1024), "customDataJSON")) {
      profile.Custom[key] = std::move(value);
    }
    // The three extra places match the three server keys, for 67 in all. The merged result has to
    // be counted: 40 stored values and 30 new ones each pass alone but make 70 together. Nothing
    // has been stored when this refuses.
    if (profile.Custom.size() > MaxCustomValues + 3) {
      throw RouteRefusal{Code::GameProfile_UpdateProfileError, "The profile holds too many values."};
    }
    friends->storage->PutProfile(profile);
    return OkEnvelope(json::object());
  });
  routes.Add("gameprofile/v1/getProfileData", [friends](const SessionCall& call) {
    const std::string& userId = call.Field("userId", 128);
    const std::vector<std::string> keys = call.TextList("customDataKeysJSON", MaxCustomValues, MaxCustomKeyBytes);
    std::optional<ProfileRecord> profile = friends->storage->FindProfile(userId);
    if (!profile) throw RouteRefusal{Code::GameProfileNotFound, "The player has no profile."};
    return OkEnvelope({{"GameProfile", ProfileJson(*profile, keys)}});
  });
  routes.Add("gameprofile/v1/getProfileDataForUsers", [friends](const SessionCall& call) {
    const std::vector<std::string> users = call.TextList("userIdsJSON", 100, 128);
    const std::vector<std::string> keys = call.TextList("customDataKeysJSON", MaxCustomValues, MaxCustomKeyBytes);
    json list = json::array();
    for (const std::string& userId : users) {
      // A player without a profile is left out here, where the route for a single player refuses.
      if (std::optional<ProfileRecord> profile = friends->storage->FindProfile(userId)) {
        list.push_back(ProfileJson(*profile, keys));
      }
    }
    return OkEnvelope({{"GameProfiles", std::move(list)}});
  });
  return storage;
}

}  // namespace isle::server
