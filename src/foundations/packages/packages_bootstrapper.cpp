/*
 * Runs the given starters in a fixed order behind a process-wide flag.
 */
#include "src/foundations/packages/packages_bootstrapper.h"

namespace isle {

namespace {
bool initialized = false;  // the main thread only
}  // namespace

void PackagesBootstrapper::Initialize(const Starters& starters) {
  if (initialized) return;
  for (const std::function<void()>* start : {&starters.NativeBindings, &starters.InstallReferrers, &starters.AnalyticsClient})
    if (*start) (*start)();
  // Set last, so a starter that throws leaves the flag false.
  initialized = true;
}

bool PackagesBootstrapper::IsInitialized() { return initialized; }

}  // namespace isle
