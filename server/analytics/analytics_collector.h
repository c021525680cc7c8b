// The collector of the game's own analytics client: it takes the client's batches (one protobuf
// container per POST) and keeps each event once, in the order they came, and answers the client's
// request for its queue tunables. The client signs nothing, so the collector checks what it can:
// the body's size and shape, and the address's request rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "server/analytics/analytics_storage.h"

namespace isle::server {

struct AnalyticsTunables {
  std::int32_t ChunkSize = 100;
  std::int32_t MaxQueueLength = 1000;
  float SendIntervalSeconds = 10;

  // The client's override document; every member is written, since it reads a missing one as 0.
  std::string ToJson() const;
};

class AnalyticsCollector {
 public:
  // Bounds of one container, far above what the client sends (a batch of the chunk size plus one,
  // each event with a few dozen parameters and properties under short names), so that what one
  // request costs and stores stays near its own size. A container past them is refused whole.
  static constexpr int kMaxEventsPerBatch = 1000;  // or the chunk size plus one, when larger
  static constexpr int kMaxParametersPerEvent = 512;  // over its five lists
  static constexpr std::size_t kMaxTablePrefixBytes = 64;
  static constexpr std::size_t kMaxEventNameBytes = 256;
  static constexpr std::size_t kMaxQuenbyIdBytes = 64;

  struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
  };

  explicit AnalyticsCollector(std::shared_ptr<IAnalyticsStorage> storage, AnalyticsTunables tunables = {});

  // body: the container's bytes; nowMicros: the server's time. Throws StorageError.
  Answer Collect(const std::string& body, std::int64_t nowMicros);
  Answer Tunables() const;

  IAnalyticsStorage& Storage() { return *_storage; }

 private:
  std::shared_ptr<IAnalyticsStorage> _storage;
  AnalyticsTunables _tunables;
};

}  // namespace isle::server
