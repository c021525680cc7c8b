// The visiting routes of the game's server ("visiting/v1/..."): each account pushes its own visiting
// data (never another's: the owner is the session's account), visitors fetch it with the owner's
// profile, and likes and unique visits count each visiting account once into the owner's profile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "server/friends/friend_routes.h"
#include "server/friends/friends_storage.h"
#include "server/session_route.h"
#include "server/visiting/visiting_storage.h"

namespace isle::server {

struct ServerSettings;

class VisitingRoutes {
 public:
  static constexpr const char* FileName = "visiting.sqlite3";
  // The largest visiting data a push may carry, in its compressed text form.
  static constexpr std::size_t MaxVisitingDataBytes = 1024u * 1024u;

  // The storage is, unless given, the shared PostgreSQL database when the settings name one, else the
  // data folder's "visiting.sqlite3" (in memory without a data folder);
  // the counters go into the profiles of the friends routes. Returns the storage.
  static std::shared_ptr<IVisitingStorage> Register(httplib::Server& http, const ServerSettings& settings, SessionRoutes::Admit admit,
                       SessionRoutes::FindSession findSession, FriendRoutes::FindAccount findAccount,
                       FriendRoutes::Clock nowMillis, std::shared_ptr<IFriendsStorage> profiles,
                       std::shared_ptr<IVisitingStorage> storage = nullptr);
};

}  // namespace isle::server
