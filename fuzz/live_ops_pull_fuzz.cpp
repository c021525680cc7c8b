// Feeds pull answers to the live-events web manager: every object is taken or refused alone, and
// what was taken saves and loads back without a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "src/liveops/event_managers/live_ops.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  isle::StorageDictionary saved;
  {
    isle::LiveOps liveOps(saved, {}, {}, isle::LiveOpsSettings{});
    liveOps.LiveOpsEventsWebManager().ParseWebRequest(text);
    // A second pull of the same answer merges into what the first made.
    liveOps.LiveOpsEventsWebManager().ParseWebRequest(text);
    saved = liveOps.Serialize();
  }
  isle::LiveOps loaded(saved, {}, {}, isle::LiveOpsSettings{});
  (void)loaded.LiveOpsEventQueryManager().GetXPMultiplier();
  return 0;
}
