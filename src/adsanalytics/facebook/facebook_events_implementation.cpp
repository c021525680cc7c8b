/*
 * Translates the game's events into the SDK's named app events. Each method asks StartedSdk for
 * the SDK at the moment of the call and drops the event if it gets null; nothing is queued, so
 * events from before the start are lost.
 */
#include "src/adsanalytics/facebook/facebook_events_implementation.h"

#include <memory>
#include <string>

#include "sdk/social/app_events_sdk.h"

namespace isle {

namespace {
// Folds "not started" into a null pointer, so callers need one test. The state is read anew on
// each call, so a later start takes effect at once.
std::shared_ptr<sdk::IAppEventsSdk> StartedSdk() {
  std::shared_ptr<sdk::IAppEventsSdk> sdk = sdk::AppEventsSdk::Get();
  return sdk->IsInitialized() ? sdk : nullptr;
}
}  // namespace

void FacebookEventsImplementation::ReturnedToGame() {
  if (auto sdk = StartedSdk()) sdk->ActivateApp();
}

void FacebookEventsImplementation::LevelUp(std::int32_t level) {
  // std::to_string writes no grouping or culture's digits.
  if (auto sdk = StartedSdk()) sdk->LogAppEvent({"fb_mobile_level_achieved", std::nullopt, {{"fb_level", std::to_string(level)}}});
}

void FacebookEventsImplementation::CompleteTutorial() {
  if (auto sdk = StartedSdk()) sdk->LogAppEvent({"fb_mobile_tutorial_completion", std::nullopt, {{"fb_success", std::int64_t{1}}}});
}

void FacebookEventsImplementation::SpentCredits(std::string_view currency, std::int64_t amount) {
  if (amount == 0) return;
  if (auto sdk = StartedSdk()) {
    // The amount travels as the event's numeric value, while the currency name goes in as a
    // parameter.
    sdk->LogAppEvent({"fb_mobile_spent_credits", static_cast<double>(amount), {{"fb_content_id", std::string(currency)}}});
  }
}

void FacebookEventsImplementation::AchievedQuest(std::string_view description) {
  if (auto sdk = StartedSdk()) {
    sdk->LogAppEvent({"fb_mobile_achievement_unlocked", std::nullopt, {{"fb_description", std::string(description)}}});
  }
}

void FacebookEventsImplementation::CompleteRegistration(std::string_view registrationMethod) {
  if (auto sdk = StartedSdk()) {
    sdk->LogAppEvent(
        {"fb_mobile_complete_registration", std::nullopt, {{"fb_registration_method", std::string(registrationMethod)}}});
  }
}

}  // namespace isle
