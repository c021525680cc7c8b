// Starts the native packages once per process, however often a first scene is entered.
#pragma once

#include <functional>

namespace isle {

class PackagesBootstrapper {
 public:
  // What starts each package, in the order they are started. An empty function is skipped.
  struct Starters {
    std::function<void()> NativeBindings;
    std::function<void()> InstallReferrers;
    std::function<void()> AnalyticsClient;
  };

  // Only the first call starts anything.
  static void Initialize(const Starters& starters);
  static bool IsInitialized();
};

}  // namespace isle
