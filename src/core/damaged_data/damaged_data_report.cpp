/*
 * Logs the damage first, then stores the report in the run state of the current loop, where
 * Current looks it up. Without a loop the log line is the sole trace, and Current gives nullopt.
 * The reason is copied, so the caller's text may go away.
 */
#include "src/core/damaged_data/damaged_data_report.h"

#include "engine/core/log.h"
#include "engine/core/loop.h"

namespace isle {

namespace {

struct ReportState {
  std::optional<DamagedDataReport> report;
};

}  // namespace

void DamagedDataReport::Report(Part part, std::string_view reason) {
  engine::Log::ErrorFormat("The game cannot start, {0} cannot be read: {1}",
                           part == Part::Texts ? "its texts" : "its data", reason);
  engine::Loop* loop = engine::Loop::Current();
  if (loop == nullptr) return;
  loop->RunState<ReportState>().report = DamagedDataReport{part, std::string(reason)};
}

std::optional<DamagedDataReport> DamagedDataReport::Current() {
  const engine::Loop* loop = engine::Loop::Current();
  const ReportState* state = loop != nullptr ? loop->FindRunState<ReportState>() : nullptr;
  return state != nullptr ? state->report : std::nullopt;
}

}  // namespace isle
