// The bridge to the maker's terms-of-service plugin: whether and when the player accepted, and its
// dialog, whose answer arrives later (on any thread) and is raised on the main thread as
// ConsentReceivedEvent. Its state lives as long as the loop that first used it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace isle::Consent {

class IConsentRequester {
 public:
  virtual ~IConsentRequester() = default;
  virtual bool HasConsent() = 0;
  // Milliseconds since 1970-01-01 UTC.
  virtual std::int64_t ConsentRequestTimeStamp() = 0;
  // False when the dialog could not be shown: then no answer will come.
  virtual bool ShowConsentDialog(std::string title, std::string message, std::string termsButton,
                                 std::string acceptButton) = 0;
};

// Over the platform's plugin; a failing plugin call is logged and answers "no".
class PlatformConsentRequester final : public IConsentRequester {
 public:
  bool HasConsent() override;
  std::int64_t ConsentRequestTimeStamp() override;
  bool ShowConsentDialog(std::string title, std::string message, std::string termsButton,
                         std::string acceptButton) override;
};

class ConsentRequester {
 public:
  static constexpr std::string_view AcceptedAnswer = "true";

  static IConsentRequester& Instance();
  // Tests: another requester for this loop; null goes back to the platform's.
  static void SetInstance(std::unique_ptr<IConsentRequester> requester);
  // Raised on the main thread with whether the answer was the accepted one. Needs a running loop.
  static engine::Event<bool>& ConsentReceivedEvent();
  // The plugin's message, from any thread.
  static void ConsentRequestCallback(std::string message);
};

}  // namespace isle::Consent
