// The administration routes ("admin/users/..."): administrator rights, the cheater mark and account
// look-ups for administration tools. Each needs a signed-in session and the server's admin key in
// the administration header; without both it is refused as unauthorised and changes nothing.
#pragma once

#include <memory>

#include "server/session_route.h"
#include "server/storage/server_storage.h"

namespace isle::server {

struct AdminRoutes {
  static void Register(httplib::Server& http, const ServerSettings& settings, SessionRoutes::Admit admit,
                       SessionRoutes::FindSession findSession, std::shared_ptr<IServerStorage> storage);
};

}  // namespace isle::server
