// The store's install-referrer plugin: started once at launch, then asked for the referrer address
// with which the store delivered the installation. Like any platform plugin, a call may throw (a
// missing plugin class does).
#pragma once

#include <mutex>
#include <string>

#include "sdk/instance.h"

namespace sdk {

class IInstallReferrerPlugin {
 public:
  virtual ~IInstallReferrerPlugin() = default;
  virtual void Initialize() = 0;
  virtual std::string GetReferrerUrl() = 0;
};

// This desktop installs from no store, so its referrer is empty; tests set one, or take the plugin
// away so that every call throws.
class LocalInstallReferrerPlugin : public IInstallReferrerPlugin {
 public:
  void Initialize() override;
  std::string GetReferrerUrl() override;

  void SetReferrerUrl(std::string url);
  void SetMissing(bool missing);
  int Initializations() const;

 private:
  void ThrowIfMissing() const;

  mutable std::mutex _lock;
  std::string _referrerUrl;
  bool _missing = false;
  int _initializations = 0;
};

using InstallReferrerPlugin = Instance<IInstallReferrerPlugin, LocalInstallReferrerPlugin>;

}  // namespace sdk
