// The game's connector to the backend's visiting service: uploads the player's own town at most once
// per PushInterval of trusted time and one at a time, reuses a downloaded town for RetrieveInterval,
// and sends likes. Downloads and likes refresh the cache of other players' profiles.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/lifetime.h"
#include "src/backend/vardel/vardel_social_records.h"
#include "src/backend/vardel/vardel_webservice.h"
#include "src/foundations/packages/debug_utility.h"

namespace isle {

class GameProfileCache;
class GameProfileData;
class IVisitingConvertable;
class VardelVisitingAPI;

class VardelVisitingManager {
 public:
  static constexpr double RetrieveInterval = 600.0;  // seconds
  static constexpr double PushInterval = 600.0;      // seconds
  using Clock = std::function<engine::DateTime()>;   // the trusted UTC now
  using VisitingDataCallback = std::function<void(const VardelVisitingData&, const GameProfileData&)>;

  static const DebugUtility& Debug();

  VardelVisitingManager(VardelVisitingAPI& api, GameProfileCache& profiles, std::function<bool()> isAuthenticated,
                        Clock trustedNow);

  bool CooldownElapsed() const { return _trustedNow() > _cooldownEnd; }
  bool IsPushing() const { return _pushing; }
  bool AllowedToPush() const { return !_pushing && _isAuthenticated() && CooldownElapsed(); }

  // After each save: uploads the islands' visiting form when allowed; failures are logged only.
  void TryPushIslandVisitingData(const IVisitingConvertable& islandsManager, std::int32_t level,
                                 const std::string& saveGuid);
  // Answers at once, before returning, from a download younger than RetrieveInterval.
  void GetIslandVisitingData(const std::string& userId, VisitingDataCallback onSuccess, VardelErrorCallback onError);
  // onSuccess gets the owner's new like count.
  void AddLike(const std::string& userId, std::function<void(std::int32_t)> onSuccess, VardelErrorCallback onError);

 private:
  struct CachedVisitingData {
    VardelVisitingData VisitingData;
    VardelGameProfile GameProfile;
    engine::DateTime TimeStamp;
  };

  VardelVisitingAPI& _api;
  GameProfileCache& _profiles;
  std::function<bool()> _isAuthenticated;
  Clock _trustedNow;
  std::map<std::string, CachedVisitingData> _cache;
  bool _pushing = false;
  engine::DateTime _cooldownEnd;
  engine::Lifetime _lifetime;
};

}  // namespace isle
