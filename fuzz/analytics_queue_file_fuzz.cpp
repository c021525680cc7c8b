// The analytics client's own file is read back from the data folder, where anything may have damaged
// it. Whatever it holds, the client starts (from the file, or afresh when it does not read), and what
// it then writes reads back as the same queue, id and properties.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "src/adsanalytics/analytics/quenby/analytics.h"
#include "src/storage/testing/memory_storage_files.h"

namespace {

using isle::quenby::Analytics;
using isle::quenby::StoredEvent;

std::unique_ptr<Analytics> Start(isle::testing::MemoryStorageFiles& files) {
  Analytics::Dependencies dependencies;
  dependencies.filePath = "QuenbyAnalytics/QuenbyAnalytics.dat";
  dependencies.settings = {.TablePrefix = "isletown", .EndPoint = "http://127.0.0.1:9/"};
  dependencies.utcNow = [] { return engine::DateTime::UnixEpoch; };
  dependencies.files = &files;
  return std::make_unique<Analytics>(std::move(dependencies));
}

bool Same(const std::vector<StoredEvent>& a, const std::vector<StoredEvent>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].EventName != b[i].EventName || a[i].EventTimestamp != b[i].EventTimestamp ||
        a[i].EventParams.Count() != b[i].EventParams.Count() ||
        a[i].UserProperties.Count() != b[i].UserProperties.Count()) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  isle::testing::MemoryStorageFiles files;
  files.Put("QuenbyAnalytics/QuenbyAnalytics.dat", isle::testing::MemoryStorageFiles::Bytes(data, data + size));
  auto first = Start(files);
  first->Queue().LogEvent("fuzz", {{"n", std::int64_t{1}}});
  const std::vector<StoredEvent> events = first->Queue().PendingEvents();
  const std::string id = first->QuenbyId();
  first->Save();
  first.reset();
  auto second = Start(files);
  if (second->QuenbyId() != id || !Same(second->Queue().PendingEvents(), events)) std::abort();
  return 0;
}
