// Breadcrumbs around native calls: each records when the call began and, once it returned, when it
// was completed, so that a crash report shows a native call that never came back. The 10 newest
// are kept. Safe to use from any thread.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace isle {

class PluginBreadcrumb {
 public:
  PluginBreadcrumb(std::string name, double startTime) : _name(std::move(name)), _startTime(startTime) {}

  // Stamps the completion time the first time only.
  void Complete();
  void AddMetadata(std::string_view key, std::string_view value);

  const std::string& Name() const { return _name; }
  double StartTime() const { return _startTime; }
  // Seconds since the store started; -1 until completed.
  double CompletionTime() const;
  std::map<std::string, std::string> Metadata() const;

 private:
  const std::string _name;
  const double _startTime;
  mutable std::mutex _lock;
  double _completionTime = -1;
  std::unique_ptr<std::map<std::string, std::string>> _metadata;  // made on first use
};

class PluginBreadcrumbs {
 public:
  static constexpr std::size_t MaxBreadcrumbs = 10;

  static std::shared_ptr<PluginBreadcrumb> AddBreadcrumb(std::string_view name);
  // Oldest first.
  static std::vector<std::shared_ptr<PluginBreadcrumb>> Breadcrumbs();

  static void ResetForTests();
};

}  // namespace isle
