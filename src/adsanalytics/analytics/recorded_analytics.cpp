#include "src/adsanalytics/analytics/recorded_analytics.h"

#include <deque>
#include <mutex>
#include <utility>

namespace isle {

namespace {
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
// Bounded, so that a long session cannot grow it without limit.
constexpr std::size_t kMaxKept = 1000;

std::deque<RecordedAnalyticsCall>& Store() {
  // Never destroyed: other threads may reach it until the process ends
  static std::deque<RecordedAnalyticsCall>& calls = *new std::deque<RecordedAnalyticsCall>();
  return calls;
}
}  // namespace

void RecordedAnalytics::Add(RecordedAnalyticsCall call) {
  std::lock_guard guard(Lock());
  Store().push_back(std::move(call));
  if (Store().size() > kMaxKept) Store().pop_front();
}

std::vector<RecordedAnalyticsCall> RecordedAnalytics::Calls() {
  std::lock_guard guard(Lock());
  return {Store().begin(), Store().end()};
}

std::vector<RecordedAnalyticsCall> RecordedAnalytics::Calls(std::string_view operation) {
  std::lock_guard guard(Lock());
  std::vector<RecordedAnalyticsCall> result;
  for (const RecordedAnalyticsCall& call : Store()) {
    if (call.Operation == operation) result.push_back(call);
  }
  return result;
}

void RecordedAnalytics::Clear() {
  std::lock_guard guard(Lock());
  Store().clear();
}

}  // namespace isle
