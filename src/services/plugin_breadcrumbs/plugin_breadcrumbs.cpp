/*
 * Keeps a short process-wide queue of breadcrumbs, each shared between the queue and the caller
 * that opened it. One mutex guards the queue and the records inside the breadcrumbs, so
 * completing, tagging and listing never see a half-written record.
 */
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <utility>

namespace isle {

namespace {

std::mutex& Lock() {
  static std::mutex mutex;
  return mutex;
}

// Callers hold Lock() around each use; the function itself locks nothing.
std::deque<std::shared_ptr<PluginBreadcrumb>>& Queue() {
  // Never destroyed: other threads may reach it until the process ends
  static std::deque<std::shared_ptr<PluginBreadcrumb>>& queue = *new std::deque<std::shared_ptr<PluginBreadcrumb>>();
  return queue;
}

double SecondsSinceStart() {
  static const auto start = std::chrono::system_clock::now();
  return std::chrono::duration<double>(std::chrono::system_clock::now() - start).count();
}

}  // namespace

PluginBreadcrumb::PluginBreadcrumb(std::string name, double startTime) {
  _record.name = std::move(name);
  _record.startTime = startTime;
}

void PluginBreadcrumb::Complete() {
  const double now = SecondsSinceStart();
  std::lock_guard lock(Lock());
  // Only the initial -1 is negative here, so the first stamp stays.
  if (_record.completionTime < 0) _record.completionTime = now;
}

void PluginBreadcrumb::AddMetadata(std::string_view key, std::string_view value) {
  std::lock_guard lock(Lock());
  _record.metadata[std::string(key)] = std::string(value);
}

PluginBreadcrumb::Record PluginBreadcrumb::Snapshot() const {
  std::lock_guard lock(Lock());
  return _record;
}

std::shared_ptr<PluginBreadcrumb> PluginBreadcrumbs::AddBreadcrumb(std::string_view name) {
  const double now = SecondsSinceStart();
  auto breadcrumb = std::make_shared<PluginBreadcrumb>(std::string(name), now);
  std::lock_guard lock(Lock());
  // The eleventh entry pushes out the oldest; a caller still holding that one keeps it alive
  // through its own pointer.
  Queue().push_back(breadcrumb);
  while (Queue().size() > MaxBreadcrumbs) Queue().pop_front();
  return breadcrumb;
}

std::vector<PluginBreadcrumb::Record> PluginBreadcrumbs::GetBreadcrumbs() {
  std::lock_guard lock(Lock());
  std::vector<PluginBreadcrumb::Record> records;
  records.reserve(Queue().size());
  // Reads _record directly because Snapshot() would take the same non-recursive mutex again on
  // this thread.
  for (const auto& breadcrumb : Queue()) records.push_back(breadcrumb->_record);
  return records;
}

void PluginBreadcrumbs::ClearForTests() {
  std::lock_guard lock(Lock());
  Queue().clear();
}

}  // namespace isle
