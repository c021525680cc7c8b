/*
 * Holds installed package names in a locked set; a lookup returns the stored name or throws.
 */
#include "sdk/native/package_manager_sdk.h"

#include <utility>

namespace sdk {

std::string LocalPackageManager::GetPackageInfoPackageName(std::string_view name) {
  std::lock_guard guard(_lock);
  // The set's transparent comparator lets find take the string_view without building a string.
  const auto it = _installed.find(name);
  if (it == _installed.end()) throw PackageNotFound(std::string(name));
  return *it;
}

void LocalPackageManager::Install(std::string packageName) {
  std::lock_guard guard(_lock);
  _installed.insert(std::move(packageName));
}

}  // namespace sdk
