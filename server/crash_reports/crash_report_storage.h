// Where the crash-report collector keeps the reports it takes, in the order it took them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace isle::server {

struct CrashReportRecord {
  std::int64_t Id = 0;      // order of arrival
  std::string Kind;         // "error", "exception", "anr" or "native-crash"
  std::int64_t ReceivedAt = 0;  // milliseconds since 1970-01-01 UTC, by the server
  std::string Fields;       // the kept form fields as one JSON object
};

class ICrashReportStorage {
 public:
  virtual ~ICrashReportStorage() = default;
  // Returns the new report's id. Throws StorageError.
  virtual std::int64_t AddReport(const CrashReportRecord& report) = 0;
  // Oldest first, at most limit, after the id given.
  virtual std::vector<CrashReportRecord> Reports(std::int64_t afterId, int limit) = 0;
};

}  // namespace isle::server
