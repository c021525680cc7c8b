/*
 * Keeps a settable referrer address, a missing switch and a start counter behind one mutex; while
 * the switch is on, both plugin calls throw.
 */
#include "sdk/native/install_referrer_sdk.h"

#include <stdexcept>
#include <utility>

namespace sdk {

// Reads _missing without locking, so the caller must already hold _lock.
void LocalInstallReferrerPlugin::ThrowIfMissing() const {
  if (_missing) throw std::runtime_error("class InstallReferrerGooglePlay not found");
}

void LocalInstallReferrerPlugin::Initialize() {
  std::lock_guard guard(_lock);
  // Comes before the increment, so a start that throws is not counted.
  ThrowIfMissing();
  ++_initializations;
}

std::string LocalInstallReferrerPlugin::GetReferrerUrl() {
  std::lock_guard guard(_lock);
  ThrowIfMissing();
  return _referrerUrl;
}

void LocalInstallReferrerPlugin::SetReferrerUrl(std::string url) {
  std::lock_guard guard(_lock);
  _referrerUrl = std::move(url);
}

void LocalInstallReferrerPlugin::SetMissing(bool missing) {
  std::lock_guard guard(_lock);
  _missing = missing;
}

int LocalInstallReferrerPlugin::Initializations() const {
  std::lock_guard guard(_lock);
  return _initializations;
}

}  // namespace sdk
