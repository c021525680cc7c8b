// Where the consent service keeps the answers it takes, in the order it took them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace isle::server {

struct ConsentRecordRow {
  std::int64_t Id = 0;          // order of arrival
  std::int64_t ReceivedAt = 0;  // milliseconds since 1970-01-01 UTC, by the server
  std::string GameShortcode;
  std::string SdkVersion;
  std::optional<std::string> InstallId;
  bool ConsentGiven = false;
  std::int64_t TimeAnswered = 0;  // seconds since 1970-01-01 UTC, by the player's device
  std::string Ids;                // the known ids as one JSON object
};

class IConsentStorage {
 public:
  virtual ~IConsentStorage() = default;
  // Returns the new record's id. Throws StorageError.
  virtual std::int64_t AddRecord(const ConsentRecordRow& record) = 0;
  // Oldest first, at most limit, after the id given.
  virtual std::vector<ConsentRecordRow> Records(std::int64_t afterId, int limit) = 0;
};

}  // namespace isle::server
