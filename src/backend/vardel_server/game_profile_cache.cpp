/*
 * Keeps other players' profiles in a map by user id, filled from the stored branch at construction
 * and refreshed from backend profiles by upserts. Serialize writes the map back into that branch.
 * Both classes hold on to the dictionary they were read from, so values under keys they do not
 * know are written out again.
 */
#include "src/backend/vardel_server/game_profile_cache.h"

#include <utility>

#include "engine/base/guid.h"
#include "engine/core/log.h"

namespace isle {

GameProfileData::GameProfileData(StorageDictionary storage, engine::DateTime utcNow) : _storage(std::move(storage)) {
  UserId = _storage.Get<std::string>("UserId", engine::Guid::Empty.ToString());
  DisplayName = _storage.Get<std::string>("DisplayName", std::string("unknown"));
  // Minus one stands for unknown here and for the visiting data version, where it makes
  // HasVisitingData false.
  PlayerLevel = _storage.Get<std::int32_t>("PlayerLevel", -1);
  VisitingDataVersion = _storage.Get<std::int32_t>("VisitingDataVersion", -1);
  VisitingLikeAmount = _storage.Get<std::int32_t>("VisitingLikeAmount", 0);
  // An entry without a time counts as updated now, so it is kept and its 14 days start with this
  // run.
  LastUpdated = _storage.GetDateTime("LastUpdated", utcNow);
}

StorageDictionary GameProfileData::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set("UserId", UserId);
  storage.SetDateTime("LastUpdated", LastUpdated);
  storage.Set("DisplayName", DisplayName);
  storage.Set("PlayerLevel", PlayerLevel);
  storage.Set("VisitingDataVersion", VisitingDataVersion);
  storage.Set("VisitingLikeAmount", VisitingLikeAmount);
  return storage;
}

GameProfileCache::GameProfileCache(StorageDictionary storage, engine::DateTime utcNow) : _storage(std::move(storage)) {
  const engine::DateTime oldest = utcNow.AddDays(-CacheDurationDays);
  try {
    for (auto& [userId, branch] : _storage.GetDictionary<StorageDictionary>(GameProfileDataCacheKey)) {
      GameProfileData profile(branch, utcNow);
      // Strictly older entries are dropped; one that is exactly 14 days old stays.
      if (profile.LastUpdated < oldest) continue;
      _profiles.emplace(userId, std::move(profile));
    }
  } catch (const std::exception& error) {
    // A damaged cache only costs fetching the profiles again.
    engine::Log::Warning(std::string("[GameProfileCache]: The stored profiles are unreadable: ") + error.what());
    // Entries read before the failure go too, so the cache is either read whole or starts empty.
    _profiles.clear();
  }
}

const GameProfileData* GameProfileCache::TryGetProfileData(const std::string& userId) const {
  auto found = _profiles.find(userId);
  return found == _profiles.end() ? nullptr : &found->second;
}

const GameProfileData& GameProfileCache::UpsertGameProfileData(const VardelGameProfile& profile,
                                                              engine::DateTime utcNow) {
  auto found = _profiles.find(profile.UserId);
  // Map entries do not move when others are added, so the returned reference outlives later
  // upserts.
  if (found == _profiles.end()) found = _profiles.emplace(profile.UserId, GameProfileData(StorageDictionary(), utcNow)).first;
  GameProfileData& data = found->second;
  data.UserId = profile.UserId;
  data.DisplayName = profile.DisplayName;
  data.PlayerLevel = profile.PlayerLevel;
  // A profile without this value resets an earlier known version to -1.
  data.VisitingDataVersion = GetInt(profile, "Visiting_DataVersion", -1);
  data.VisitingLikeAmount = GetInt(profile, "LikeAmount", 0);
  data.LastUpdated = utcNow;
  return data;
}

StorageDictionary GameProfileCache::Serialize() const {
  std::map<std::string, StorageDictionary> stored;
  // Entries skipped as too old at load are not in the map and so are not written again.
  for (const auto& [userId, profile] : _profiles) stored.emplace(userId, profile.Serialize());
  StorageDictionary storage = _storage;
  storage.Set(GameProfileDataCacheKey, stored);
  return storage;
}

}  // namespace isle
