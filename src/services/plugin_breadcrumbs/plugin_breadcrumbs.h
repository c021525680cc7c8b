// Breadcrumbs around calls into the platform: each call opens one and completes it when the call
// returns, so a crash report shows which native call never came back. The 10 newest are kept.
// Safe from any thread.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace isle {

class PluginBreadcrumb {
 public:
  // Seconds since the store started, by the device clock.
  struct Record {
    std::string name;
    double startTime = 0;
    double completionTime = -1;  // -1 while not completed
    std::map<std::string, std::string> metadata;
  };

  explicit PluginBreadcrumb(std::string name, double startTime);

  // Stamps the completion time; later calls change nothing.
  void Complete();
  void AddMetadata(std::string_view key, std::string_view value);

  Record Snapshot() const;

 private:
  friend class PluginBreadcrumbs;
  Record _record;
};

class PluginBreadcrumbs {
 public:
  static constexpr std::size_t MaxBreadcrumbs = 10;

  static std::shared_ptr<PluginBreadcrumb> AddBreadcrumb(std::string_view name);
  // Oldest first.
  static std::vector<PluginBreadcrumb::Record> GetBreadcrumbs();

  static void ClearForTests();
};

}  // namespace isle
