// Where the game's server keeps each account's pushed visiting data and who liked or visited whom.
// Every call throws StorageError when the engine fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace isle::server {

struct VisitingDataRecord {
  std::string OwnerId;
  std::string GameVersion;
  std::int32_t DataVersion = 0;
  std::string SaveGuid;
  std::string PayloadBase64;
  std::int64_t PushedAtMillis = 0;
};

class IVisitingStorage {
 public:
  virtual ~IVisitingStorage() = default;
  // Replaces the owner's data.
  virtual void PutVisitingData(const VisitingDataRecord& data) = 0;
  virtual std::optional<VisitingDataRecord> FindVisitingData(const std::string& ownerId) = 0;
  // Records that visitorId liked (or visited) ownerId once and returns how many accounts have.
  virtual std::int64_t AddLike(const std::string& ownerId, const std::string& visitorId) = 0;
  virtual std::int64_t AddUniqueVisit(const std::string& ownerId, const std::string& visitorId) = 0;
  // Forgets a deleted account's town with its likes and visits; what it gave others stays counted.
  virtual void RemoveAccount(const std::string& ownerId) = 0;
};

}  // namespace isle::server
