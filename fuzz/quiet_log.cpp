// Linked into every fuzz target: they feed refused input millions of times, and the log's echo would
// write a line to stderr for each. Handlers still receive every message.
#include "engine/core/log.h"

namespace {

struct QuietLog {
  QuietLog() { engine::Log::SetEchoEnabled(false); }
} quietLog;

}  // namespace
