/*
 * Serves the four visiting routes over two stores: the visiting storage holds each town and who
 * liked or visited it, and the friends' profile storage holds the level and the counters shown to
 * players. A push writes the town first and then the owner's profile. A like or visit is recorded
 * in the visiting storage, whose total is then copied into the profile. The handlers share one
 * const Visiting object, and refusals leave them as a thrown RouteRefusal.
 */
#include "server/visiting/visiting_routes.h"

#include <httplib.h>

#include <algorithm>

#include "server/server_settings.h"
#include "server/visiting/postgres_visiting_storage.h"
#include "server/visiting/sqlite_visiting_storage.h"
#include "src/backend/vardel/vardel_visiting_api.h"

namespace isle::server {
namespace {

using Code = VardelAPIResponseCode;
using nlohmann::json;

// Upper bound for the numbers read from a form, so that narrowing them to 32 bits cannot overflow.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Checks the characters only and does not decode: "QUJD" passes and "<script>" fails at its first
// character. Empty text passes too, so the push handler tests for that itself. The unsigned char
// matters because isalnum is undefined for negative values.
bool IsBase64(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '+' || c == '/' || c == '=';
  });
}

// Held through a shared_ptr that each handler copies, so it lives as long as the routes do.
struct Visiting {
  std::shared_ptr<IVisitingStorage> storage;
  std::shared_ptr<IFriendsStorage> profiles;
  FriendRoutes::FindAccount findAccount;
  FriendRoutes::Clock nowMillis;

  // Falls back to a new profile with level 0 and no custom values, named after the account if it
  // is found. The fallback is not stored here; that happens only if the caller puts it.
  ProfileRecord ProfileOf(const std::string& userId) const {
    if (std::optional<ProfileRecord> profile = profiles->FindProfile(userId)) return *profile;
    ProfileRecord made{userId, "", 0, {}};
    if (std::optional<AccountRecord> account = findAccount(userId)) made.DisplayName = account->DisplayName;
    return made;
  }

  // The visiting counters always travel, whatever else was asked for.
  static std::vector<std::string> WithVisitingKeys(std::vector<std::string> keys) {
    // An empty list must stay empty. Adding the three names would turn a request without a
    // selection into one for these keys alone.
    if (keys.empty()) return keys;
    for (const char* key : {VisitingGameProfileData::LikeAmountKey, VisitingGameProfileData::UniqueVisitsAmountKey,
                            VisitingGameProfileData::DataVersionKey}) {
      keys.emplace_back(key);
    }
    return keys;
  }

  // Shared by likes and visits; the flag picks the error code, the table and the counter key. The
  // checks come before any write, so a refused call changes neither store.
  json Count(const SessionCall& call, bool like) const {
    const std::string& ownerId = call.Field("userId", 128);
    const Code failure = like ? Code::Visiting_AddLikeError : Code::Visiting_AddUniqueVisitError;
    if (!storage->FindVisitingData(ownerId)) throw RouteRefusal{failure, "The player has no town to visit."};
    ProfileRecord profile = ProfileOf(ownerId);
    // A player's own likes and visits of their town do not count.
    if (ownerId == call.account.Id) {
      if (like) throw RouteRefusal{failure, "A player cannot like their own town."};
      // A visit to one's own town is answered like any other, with the profile as it stands, but
      // nothing is recorded.
      return OkEnvelope({{"GameProfile", FriendRoutes::ProfileJson(profile, {})}});
    }
    const std::int64_t count =
        like ? storage->AddLike(ownerId, call.account.Id) : storage->AddUniqueVisit(ownerId, call.account.Id);
    // Sets the counter to the stored total instead of adding one, so a repeated call writes the
    // same number again.
    profile.Custom[like ? VisitingGameProfileData::LikeAmountKey : VisitingGameProfileData::UniqueVisitsAmountKey] =
        std::to_string(count);
    profiles->PutProfile(profile);
    return OkEnvelope({{"GameProfile", FriendRoutes::ProfileJson(profile, {})}});
  }
};

}  // namespace

std::shared_ptr<IVisitingStorage> VisitingRoutes::Register(httplib::Server& http, const ServerSettings& settings, SessionRoutes::Admit admit,
                              SessionRoutes::FindSession findSession, FriendRoutes::FindAccount findAccount,
                              FriendRoutes::Clock nowMillis, std::shared_ptr<IFriendsStorage> profiles,
                              std::shared_ptr<IVisitingStorage> storage) {
  // A storage passed in wins over the settings. Otherwise a PostgreSQL connection string selects
  // that engine, and SQLite is used when there is none.
  if (!storage && !settings.PostgresConnection.empty()) {
    storage = std::make_shared<PostgresVisitingStorage>(settings.PostgresConnection);
  } else if (!storage) {
    storage = std::make_shared<SqliteVisitingStorage>(settings.StorageFile(FileName));
  }
  const SessionRoutes routes = SessionRoutes::Of(http, settings, std::move(admit), std::move(findSession));
  // storage is copied, not moved, because it is also the return value.
  const auto visiting = std::make_shared<const Visiting>(
      Visiting{storage, std::move(profiles), std::move(findAccount), std::move(nowMillis)});

  routes.Add("visiting/v1/updateVisitingData", [visiting](const SessionCall& call) {
    VisitingDataRecord data;
    // The owner comes from the session and not from the form, so a push cannot write another
    // account's town.
    data.OwnerId = call.account.Id;
    data.GameVersion = call.Field("gameVersion", 64);
    data.DataVersion = static_cast<std::int32_t>(call.Number("dataVersion", 0, kInt32Max));
    data.SaveGuid = call.Field("saveGuid", 64);
    // The level belongs to the profile and is not part of the visiting record.
    const auto level = static_cast<std::int32_t>(call.Number("playerLevel", 0, kInt32Max));
    data.PayloadBase64 = call.Field("visitingDataBlob", MaxVisitingDataBytes);
    if (data.GameVersion.empty() || data.PayloadBase64.empty() || !IsBase64(data.PayloadBase64)) {
      throw RouteRefusal{Code::Visiting_SetVisitingDataError, "The visiting data is not in its compressed text form."};
    }
    // The custom values are parsed before the first write, so a refusal here leaves the town and
    // the profile as they were.
    std::map<std::string, std::string> custom;
    if (std::optional<std::string> text = call.OptionalField("optionalCustomProfileDataJson", 96 * 1024)) {
      custom = FriendRoutes::CustomValues(*text, "optionalCustomProfileDataJson");
    }
    data.PushedAtMillis = visiting->nowMillis();
    visiting->storage->PutVisitingData(data);
    ProfileRecord profile = visiting->ProfileOf(call.account.Id);
    profile.PlayerLevel = level;
    // Merges by key: values sent replace those of the same name, and the rest stay, including the
    // like and visit counters.
    for (auto& [key, value] : custom) profile.Custom[key] = std::move(value);
    // Set after the merge, so the stored version wins over a value of the same name in the custom
    // data.
    profile.Custom[VisitingGameProfileData::DataVersionKey] = std::to_string(data.DataVersion);
    visiting->profiles->PutProfile(profile);
    return OkEnvelope(json::object());
  });
  routes.Add("visiting/v1/getVisitingData", [visiting](const SessionCall& call) {
    const std::string& ownerId = call.Field("userId", 128);
    // The result is dropped: the version asked for does not select the data, and the answer
    // carries the stored one.
    call.Number("dataVersion", 0, kInt32Max);
    std::vector<std::string> keys;
    if (std::optional<std::string> text = call.OptionalField("optionalCustomProfileKeysJson", 8 * 1024)) {
      keys = call.TextList(*text, "optionalCustomProfileKeysJson", FriendRoutes::MaxCustomValues,
                           FriendRoutes::MaxCustomKeyBytes);
    }
    std::optional<VisitingDataRecord> data = visiting->storage->FindVisitingData(ownerId);
    if (!data) throw RouteRefusal{Code::Visiting_GetVisitingDataError, "The player has no town to visit."};
    return OkEnvelope({{"VisitingData",
                        {{"OwnerMasterAccountId", data->OwnerId},
                         {"GameVersion", data->GameVersion},
                         {"DataVersion", data->DataVersion},
                         {"SaveGuid", data->SaveGuid},
                         {"VisitingDataPayloadBase64", data->PayloadBase64}}},
                       {"GameProfile", FriendRoutes::ProfileJson(visiting->ProfileOf(ownerId),
                                                                 Visiting::WithVisitingKeys(std::move(keys)))}});
  });
  // The flag is Count's like parameter: true records a like, false a unique visit.
  routes.Add("visiting/v1/addLike", [visiting](const SessionCall& call) { return visiting->Count(call, true); });
  routes.Add("visiting/v1/addUniqueVisit",
             [visiting](const SessionCall& call) { return visiting->Count(call, false); });
  return storage;
}

}  // namespace isle::server
