// What the leaderboards use of the backend server object: the client, the sign-in test, the cached
// account data and its change event, and the profile cache. A test hands in a client of its own.
#pragma once

#include <functional>

#include "engine/base/event.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/backend/vardel/vardel_records.h"
#include "src/backend/vardel_server/game_profile_cache.h"
#include "src/backend/vardel_server/vardel_server.h"

namespace isle {

struct LeaderboardBackend {
  VardelBackendInstance* Instance = nullptr;
  std::function<bool()> IsAuthenticated;
  std::function<const MasterAccountUserData*()> AccountData;
  engine::Event<>* AccountDataChanged = nullptr;
  GameProfileCache* Profiles = nullptr;  // none: profiles are not kept

  static LeaderboardBackend Of(VardelServer& server) {
    return LeaderboardBackend{&server.API(), [&server] { return server.IsAuthenticated(); },
                              [&server] { return server.CachedMasterAccountUserData(); },
                              &server.CachedMasterAccountDataChangedEvent, &server.GameProfileCache()};
  }
};

}  // namespace isle
