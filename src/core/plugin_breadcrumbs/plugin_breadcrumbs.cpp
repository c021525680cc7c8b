/*
 * Keeps the newest breadcrumbs in one process-wide queue. A caller gets the same shared object
 * that the queue holds, so completing it later is visible to whoever reads the queue. The store's
 * lock guards the queue, and each breadcrumb's own lock guards its completion time and metadata.
 */
#include "src/core/plugin_breadcrumbs/plugin_breadcrumbs.h"

#include <chrono>
#include <deque>

namespace isle {

namespace {

using SteadyClock = std::chrono::steady_clock;

struct BreadcrumbStore {
  std::mutex lock;
  // Fixed when the store is first used, which makes it the zero point of all times.
  SteadyClock::time_point start = SteadyClock::now();
  std::deque<std::shared_ptr<PluginBreadcrumb>> queue;
};

BreadcrumbStore& Store() {
  static BreadcrumbStore store;
  return store;
}

// Takes no lock, since AddBreadcrumb calls it while holding the store's non-recursive mutex.
double SecondsSinceStart() {
  return std::chrono::duration<double>(SteadyClock::now() - Store().start).count();
}

}  // namespace

void PluginBreadcrumb::Complete() {
  // Read before locking, so that waiting for the lock does not lengthen the call.
  double now = SecondsSinceStart();
  std::lock_guard guard(_lock);
  if (_completionTime < 0) _completionTime = now;
}

void PluginBreadcrumb::AddMetadata(std::string_view key, std::string_view value) {
  std::lock_guard guard(_lock);
  if (!_metadata) _metadata = std::make_unique<std::map<std::string, std::string>>();
  (*_metadata)[std::string(key)] = std::string(value);
}

double PluginBreadcrumb::CompletionTime() const {
  std::lock_guard guard(_lock);
  return _completionTime;
}

std::map<std::string, std::string> PluginBreadcrumb::Metadata() const {
  std::lock_guard guard(_lock);
  return _metadata ? *_metadata : std::map<std::string, std::string>{};
}

std::shared_ptr<PluginBreadcrumb> PluginBreadcrumbs::AddBreadcrumb(std::string_view name) {
  BreadcrumbStore& store = Store();
  std::lock_guard guard(store.lock);
  // Stamped under the store's lock, so queue order and start times agree.
  auto breadcrumb = std::make_shared<PluginBreadcrumb>(std::string(name), SecondsSinceStart());
  store.queue.push_back(breadcrumb);
  // The eleventh breadcrumb pushes out the first, which lives on while its caller holds it.
  if (store.queue.size() > MaxBreadcrumbs) store.queue.pop_front();
  return breadcrumb;
}

std::vector<std::shared_ptr<PluginBreadcrumb>> PluginBreadcrumbs::Breadcrumbs() {
  BreadcrumbStore& store = Store();
  std::lock_guard guard(store.lock);
  // Copies the pointers, not the breadcrumbs: later completions still show through.
  return {store.queue.begin(), store.queue.end()};
}

void PluginBreadcrumbs::ResetForTests() {
  BreadcrumbStore& store = Store();
  std::lock_guard guard(store.lock);
  store.queue.clear();
}

}  // namespace isle
