// The analytics service's tunables reply is outside input: any text is applied whole or refused,
// never a crash, and a refused one leaves the tunables as they were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "src/adsanalytics/analytics/quenby/properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  isle::quenby::Properties properties(isle::SaveObject(), nullptr, isle::quenby::EndPoint{}, "isletown");
  auto& queue = properties.QueueProperties();
  if (!properties.TryApplyOverrides(text)) {
    if (queue.ChunkSize.GetValue() != 100 || queue.MaxQueueLength.GetValue() != 1000 ||
        queue.SendIntervalSeconds.GetValue() != 10) {
      std::abort();
    }
  }
  return 0;
}
