// What the game knows of other players' profiles, kept across runs in its own branch; an entry not
// refreshed for CacheDurationDays is dropped at the next start.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/base/date_time.h"
#include "src/backend/vardel/vardel_game_profile.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class GameProfileData : public IStorable {
 public:
  // The stored form; a missing value reads as its default (the last update as now).
  GameProfileData(StorageDictionary storage, engine::DateTime utcNow);

  std::string UserId;
  std::string DisplayName;
  std::int32_t PlayerLevel = -1;
  std::int32_t VisitingDataVersion = -1;
  std::int32_t VisitingLikeAmount = 0;
  engine::DateTime LastUpdated;

  // Against the current visiting data version (0 while no visiting migrator exists).
  bool HasVisitingData(std::int32_t currentVisitingDataVersion = 0) const {
    return VisitingDataVersion >= 0 && VisitingDataVersion <= currentVisitingDataVersion;
  }

  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
};

class GameProfileCache : public IStorable {
 public:
  static constexpr double CacheDurationDays = 14.0;
  static constexpr const char* GameProfileDataCacheKey = "GameProfileDataCache";

  GameProfileCache(StorageDictionary storage, engine::DateTime utcNow);

  const GameProfileData* TryGetProfileData(const std::string& userId) const;
  // The cached profile of the backend profile's user, updated from it (or made from it) now.
  const GameProfileData& UpsertGameProfileData(const VardelGameProfile& profile, engine::DateTime utcNow);
  std::size_t Count() const { return _profiles.size(); }

  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  std::map<std::string, GameProfileData> _profiles;
};

}  // namespace isle
