/*
 * Puts the terms plugin behind an interface that can be replaced and carries its answer to the
 * main thread. The current requester and the answer event live in the loop's run state, so both
 * need a running loop, and only the plain queries work without one. An answer travels from the
 * plugin's callback through the main thread dispatcher to the event.
 */
#include "src/adsanalytics/consent/consent_requester/consent_requester.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "sdk/consent/terms_consent_plugin.h"
#include "src/foundations/scheduling/main_thread_dispatcher.h"

namespace isle::Consent {

namespace {

// The instance is never null: it starts as the platform's requester, and SetInstance puts that
// back when given null.
struct RequesterState {
  std::unique_ptr<IConsentRequester> instance = std::make_unique<PlatformConsentRequester>();
  engine::Event<bool> consentReceivedEvent;
};

// Null outside a loop; each caller decides whether to fall back, log, throw or drop.
RequesterState* State() {
  engine::Loop* loop = engine::Loop::Current();
  return loop != nullptr ? &loop->RunState<RequesterState>() : nullptr;
}

void LogFailure(std::string_view operation, const std::exception& error) {
  engine::Log::ErrorFormat("[{0}] Failed to call '{1}'.\n {2}", "PlatformConsentRequester", operation, error.what());
}

}  // namespace

// A failed call reads the same as a player who has not accepted.
bool PlatformConsentRequester::HasConsent() {
  try {
    return sdk::TermsConsentPlugin::Get()->HasConsent();
  } catch (const std::exception& error) {
    LogFailure("HasConsent", error);
    return false;
  }
}

std::int64_t PlatformConsentRequester::ConsentRequestTimeStamp() {
  try {
    return sdk::TermsConsentPlugin::Get()->GetConsentTimeStamp();
  } catch (const std::exception& error) {
    LogFailure("ConsentRequestTimeStamp", error);
    return 0;
  }
}

// The callback captures nothing, so a late answer does not depend on this requester still
// existing.
bool PlatformConsentRequester::ShowConsentDialog(std::string title, std::string message, std::string termsButton,
                                                 std::string acceptButton) {
  try {
    sdk::TermsConsentPlugin::Get()->ShowConsentDialog(
        {std::move(title), std::move(message), std::move(termsButton), std::move(acceptButton)},
        [](std::string answer) { ConsentRequester::ConsentRequestCallback(std::move(answer)); });
    return true;
  } catch (const std::exception& error) {
    LogFailure("ShowConsentDialog", error);
    return false;
  }
}

// The reference holds only until SetInstance replaces the requester.
IConsentRequester& ConsentRequester::Instance() {
  if (RequesterState* state = State()) return *state->instance;
  // Outside a loop only the plugin's stored answer can be read; the requester holds nothing.
  thread_local PlatformConsentRequester stateless;
  return stateless;
}

void ConsentRequester::SetInstance(std::unique_ptr<IConsentRequester> requester) {
  RequesterState* state = State();
  if (state == nullptr) {
    engine::Log::Error("The consent requester can only be replaced while the loop runs.");
    return;
  }
  state->instance = requester ? std::move(requester) : std::make_unique<PlatformConsentRequester>();
}

// Throws instead of falling back as Instance does, since a subscription needs a state to live in.
engine::Event<bool>& ConsentRequester::ConsentReceivedEvent() {
  RequesterState* state = State();
  if (state == nullptr) throw std::logic_error("The consent answer is raised only while the loop runs.");
  return state->consentReceivedEvent;
}

void ConsentRequester::ConsentRequestCallback(std::string message) {
  // The state is looked up when the closure runs, not when the message arrives, so an answer with
  // no loop left is dropped. The comparison is exact: "true" fires true, while "True" or an empty
  // message fires false.
  MainThreadDispatcher::InvokeOnMainThread([message = std::move(message)] {
    if (RequesterState* state = State()) state->consentReceivedEvent.Fire(message == AcceptedAnswer);
  });
}

}  // namespace isle::Consent
