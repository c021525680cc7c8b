/*
 * Screens incoming link text, keeps the last accepted link under a lock and announces it to
 * listeners. A refused link leaves the stored address as it was and raises no event.
 */
#include "sdk/native/deep_link_sdk.h"

#include <cctype>

#include "engine/core/log.h"

namespace sdk {

bool DeepLinkSdk::IsAcceptedAddress(std::string_view address) {
  if (address.size() < Scheme.size() || address.size() > MaxLength) return false;
  for (std::size_t i = 0; i < Scheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(address[i])) != Scheme[i]) return false;
  }
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F) return false;
  }
  return true;
}

bool DeepLinkSdk::Deliver(std::string_view address) {
  if (!IsAcceptedAddress(address)) {
    // The text itself stays out of the log: it may hold anything.
    engine::Log::WarningFormat("[DeepLinks] Ignored a link that is not an isletown: address ({0} bytes)",
                               address.size());
    return false;
  }
  const std::string link(address);
  {
    // The lock ends with this block, before the event fires: a listener that calls AbsoluteURL
    // takes the same non-recursive mutex and would otherwise deadlock.
    std::lock_guard guard(_lock);
    _absoluteUrl = link;
  }
  DeepLinkActivatedEvent.Fire(link);
  return true;
}

std::string DeepLinkSdk::AbsoluteURL() const {
  std::lock_guard guard(_lock);
  return _absoluteUrl;
}

}  // namespace sdk
