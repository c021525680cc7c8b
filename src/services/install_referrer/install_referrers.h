// The store's install referrer, for attribution: the plugin is started once at launch and asked
// again at every read. No error leaves here: a failing plugin is logged and reads as empty.
#pragma once

#include <string>

namespace isle {

class IGooglePlayInstallReferrer {
 public:
  virtual ~IGooglePlayInstallReferrer() = default;
  virtual void Initialize() = 0;
  virtual std::string ReferrerUrl() = 0;
};

class GooglePlayInstallReferrerImplementation final : public IGooglePlayInstallReferrer {
 public:
  void Initialize() override;
  std::string ReferrerUrl() override { return CallStatic("getReferrerUrl", ""); }

 private:
  static std::string CallStatic(const std::string& method, const std::string& defaultValue);
};

// The other store's counterpart has no operations yet.
class IIOSInstallReferrer {
 public:
  virtual ~IIOSInstallReferrer() = default;
};

class IOSInstallReferrerDummy final : public IIOSInstallReferrer {};

class InstallReferrers {
 public:
  // Once per process, from the package bootstrapper.
  static void Initialize();
  static IGooglePlayInstallReferrer& GooglePlayInstallReferrer();
  static IIOSInstallReferrer& IOSInstallReferrer();
};

}  // namespace isle
