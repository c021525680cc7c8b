// The platform's in-app updates as the update check manager drives them. Disposing stops the
// checker's running routine.
#pragma once

#include <memory>

namespace sdk {
class IAppUpdateSdk;
}

namespace isle {

class RoutineRunner;
class UpdateCheckManager;

class IUpdateChecker {
 public:
  virtual ~IUpdateChecker() = default;
  virtual void PerformUpdateCheck() = 0;
  virtual void RequestDownloadUpdate() = 0;
  virtual void RequestInstallUpdate() = 0;
  virtual void Dispose() = 0;
};

// For platforms without in-app updates.
class UpdateCheckerStub final : public IUpdateChecker {
 public:
  void PerformUpdateCheck() override {}
  void RequestDownloadUpdate() override {}
  void RequestInstallUpdate() override {}
  void Dispose() override {}
};

// The store's checker over the given updates SDK; null takes the platform's own.
std::unique_ptr<IUpdateChecker> CreateUpdateChecker(UpdateCheckManager& owner, RoutineRunner& routineRunner,
                                                    std::shared_ptr<sdk::IAppUpdateSdk> updates);

}  // namespace isle
