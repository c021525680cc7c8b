// The platform's package manager: what it knows about an installed application. Asking about one
// that is not installed throws, as the phone's own does.
#pragma once

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sdk/instance.h"

namespace sdk {

class PackageNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IPackageManager {
 public:
  virtual ~IPackageManager() = default;
  // The package name the installed application reports; throws PackageNotFound.
  virtual std::string GetPackageInfoPackageName(std::string_view name) = 0;
};

// This desktop has none of the maker's other games installed; tests install some by name.
class LocalPackageManager : public IPackageManager {
 public:
  std::string GetPackageInfoPackageName(std::string_view name) override;
  void Install(std::string packageName);

 private:
  std::mutex _lock;
  std::set<std::string, std::less<>> _installed;
};

using PackageManager = Instance<IPackageManager, LocalPackageManager>;

}  // namespace sdk
