/*
 * Connects the game to the visiting service with three requests: push the own town, fetch another
 * player's, and send a like. Pushing is held back by a flag and a cool-down, while fetching goes
 * through a cache kept per user id. Replies arrive in callbacks that may outlive the manager, so
 * each checks a life guard before it touches any member.
 */
#include "src/backend/visiting/vardel_visiting_manager.h"

#include "src/backend/vardel/vardel_visiting_api.h"
#include "src/backend/vardel_server/game_profile_cache.h"
#include "src/backend/visiting/visiting_data_version.h"
#include "src/backend/visiting/visiting_game.h"
#include "src/storage/tagged_value/tagged_value_text.h"

namespace isle {

const DebugUtility& VardelVisitingManager::Debug() {
  static const DebugUtility debug("VardelVisitingManager");
  return debug;
}

// _cooldownEnd is read from the member clock, so _trustedNow must stay declared before it. The
// cool-down starts out as already ending now, and the first push is allowed once the clock has
// moved past that moment.
VardelVisitingManager::VardelVisitingManager(VardelVisitingAPI& api, GameProfileCache& profiles,
                                             std::function<bool()> isAuthenticated, Clock trustedNow)
    : _api(api),
      _profiles(profiles),
      _isAuthenticated(std::move(isAuthenticated)),
      _trustedNow(std::move(trustedNow)),
      _cooldownEnd(_trustedNow()) {}

void VardelVisitingManager::TryPushIslandVisitingData(const IVisitingConvertable& islandsManager, std::int32_t level,
                                                      const std::string& saveGuid) {
  // A refused call changes nothing, so being signed out does not use up the cool-down.
  if (!AllowedToPush()) return;
  // The cool-down starts before anything is sent, so a failing upload is not retried at every save.
  _pushing = true;
  _cooldownEnd = _trustedNow().AddSeconds(PushInterval);
  std::string text;
  try {
    text = DictToString(VisitingGame::CreateVisitingStorage(islandsManager));
  } catch (const std::exception& error) {
    // Nothing was sent, so no callback will clear the flag and it has to be cleared here. The
    // cool-down stays, and the next try comes after PushInterval.
    _pushing = false;
    Debug().LogError(std::string("Failed to push visiting data: ") + error.what());
    return;
  }
  const engine::LifeGuard guard = _lifetime.guard();
  _api.PushVisitingData(
      VisitingDataVersion::Current(), saveGuid, level, text, nullptr,
      [this, guard](const VardelBaseAPIResponse&) {
        // Both outcomes clear the flag. Until one arrives no other push starts, even when the 600
        // seconds are over.
        if (guard) _pushing = false;
      },
      [this, guard](const VardelErrorResponse& error) {
        if (!guard) return;
        _pushing = false;
        LogErrorResponse(error, "VardelVisitingManager", "Failed to push visiting data.");
      });
}

void VardelVisitingManager::GetIslandVisitingData(const std::string& userId, VisitingDataCallback onSuccess,
                                                  VardelErrorCallback onError) {
  const engine::DateTime now = _trustedNow();
  auto cached = _cache.find(userId);
  // A download 599 seconds old is reused; at 600 it is fetched again and the entry overwritten.
  if (cached != _cache.end() && (now - cached->second.TimeStamp).TotalSeconds() < RetrieveInterval) {
    // The profile cache comes first because a like may have refreshed it since the download. The
    // copy stored with the town is used only when the profile is no longer there.
    const GameProfileData* profile = _profiles.TryGetProfileData(userId);
    if (profile == nullptr) profile = &_profiles.UpsertGameProfileData(cached->second.GameProfile, now);
    if (onSuccess) onSuccess(cached->second.VisitingData, *profile);
    return;
  }
  const engine::LifeGuard guard = _lifetime.guard();
  _api.GetVisitingData(
      userId, VisitingDataVersion::Current(), std::nullopt,
      [this, guard, userId, onSuccess](const VardelGetVisitingDataResponse& reply) {
        // Once the manager is gone, neither callback is called, so a caller must not count on an
        // answer.
        if (!guard) return;
        // The age counts from the reply's arrival, not from the request.
        const engine::DateTime now = _trustedNow();
        _cache[userId] = CachedVisitingData{reply.VisitingData, reply.GameProfile, now};
        const GameProfileData& profile = _profiles.UpsertGameProfileData(reply.GameProfile, now);
        if (onSuccess) onSuccess(reply.VisitingData, profile);
      },
      [guard, onError](const VardelErrorResponse& error) {
        if (!guard) return;
        LogErrorResponse(error, "VardelVisitingManager", "Failed to retrieve visiting data.");
        if (onError) onError(error);
      });
}

void VardelVisitingManager::AddLike(const std::string& userId, std::function<void(std::int32_t)> onSuccess,
                                    VardelErrorCallback onError) {
  const engine::LifeGuard guard = _lifetime.guard();
  _api.AddLike(
      userId,
      [this, guard, onSuccess](const VardelVisitingGameProfileResponse& reply) {
        if (!guard) return;
        // The reply carries the owner's whole profile, so the count passed on is the backend's
        // total and not a local sum.
        const GameProfileData& profile = _profiles.UpsertGameProfileData(reply.GameProfile, _trustedNow());
        if (onSuccess) onSuccess(profile.VisitingLikeAmount);
      },
      [guard, onError](const VardelErrorResponse& error) {
        if (!guard) return;
        LogErrorResponse(error, "VardelVisitingManager", "Failed to add visiting like");
        if (onError) onError(error);
      });
}

}  // namespace isle
