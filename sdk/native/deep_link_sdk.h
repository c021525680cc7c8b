// The platform's deep links: the link that opened the app and the links it receives while it
// runs. A link is outside input, so only the game's own address form gets through; anything else
// is logged and dropped before the game sees it.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "sdk/instance.h"

namespace sdk {

class DeepLinkSdk {
 public:
  static constexpr std::string_view Scheme = "isletown:";
  // Longer links are refused: no form of the game's comes near it.
  static constexpr std::size_t MaxLength = 2048;

  // "isletown:" (any letter case), then printable ASCII without blanks, at most MaxLength bytes.
  static bool IsAcceptedAddress(std::string_view address);

  // The desktop's handler and the command line hand a link here. An accepted one becomes the
  // current address and is announced; any other is logged (without its text) and ignored.
  bool Deliver(std::string_view address);

  // The accepted link that opened the app, or the last one received; empty when none.
  std::string AbsoluteURL() const;

  // The full link text. Raised on the thread that delivered it: the main thread on this desktop.
  engine::Event<const std::string&> DeepLinkActivatedEvent;

 private:
  mutable std::mutex _lock;
  std::string _absoluteUrl;
};

using DeepLinks = Instance<DeepLinkSdk, DeepLinkSdk>;

}  // namespace sdk
