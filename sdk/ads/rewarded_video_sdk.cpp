/*
 * Plays one rewarded video at a time and answers its completion at most once. Show stores the
 * completion, which doubles as the mark that a video is on screen, and gives the show a number.
 * The overlay, or FinishShowing without one, ends it through Close, which frees the slot and
 * starts the load wait. The lock guards that bookkeeping; overlays are created and completions
 * called outside it.
 */
#include "sdk/ads/rewarded_video_sdk.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "sdk/ads/ad_settings_file.h"
#include "sdk/ads/rewarded_video_overlay.h"

namespace sdk {

namespace {

// A failing video shows its overlay this long before it reports.
constexpr double kFailAfterSeconds = 1.0;

}  // namespace

LocalVideoSettings LocalVideoSettings::Load() {
  LocalVideoSettings settings;
  const std::optional<nlohmann::json> json =
      ReadAdSettingsFile(File, "The video ad settings cannot be read; videos are not shown.",
                         "The video ad settings are malformed; videos are not shown.");
  if (!json) return settings;
  ReadSharedAdSettings(*json, settings.overlay, settings.durationSeconds, settings.loadSeconds, settings.seed);
  settings.failureChance = ClampedSetting(*json, "failureChance", settings.failureChance, 0, 1);
  return settings;
}

LocalRewardedVideoSdk::LocalRewardedVideoSdk(LocalVideoSettings settings) : _settings(std::move(settings)) {
  // Without a seed this stays empty and Show draws from the shared generator.
  if (_settings.seed) _random.emplace(*_settings.seed);
}

LocalRewardedVideoSdk::~LocalRewardedVideoSdk() {
  if (RewardedVideoOverlay* overlay = _overlay) {
    // Detached before it is destroyed, so the overlay cannot report to a network that is gone. A
    // pending completion is dropped uncalled.
    overlay->Detach();
    engine::Destroy(overlay->gameObject());
  }
}

bool LocalRewardedVideoSdk::IsReady() const {
  std::lock_guard guard(_lock);
  return _ready && !_showing && engine::Time::realtimeSinceStartupAsDouble() >= _readyAt;
}

bool LocalRewardedVideoSdk::Show(std::string_view placement, Completion completion) {
  std::uint64_t show = 0;
  {
    std::lock_guard guard(_lock);
    // Repeats the test of IsReady instead of calling it: the mutex is not recursive, and testing
    // and claiming the slot must happen under one lock so that two callers cannot both start.
    if (!_ready || _showing || engine::Time::realtimeSinceStartupAsDouble() < _readyAt) return false;
    // A completion that does nothing still marks the video as on screen.
    _showing = completion ? std::move(completion) : [](bool) {};
    _shown.emplace_back(placement);
    show = ++_show;
  }
  if (_settings.overlay && engine::Loop::Current() != nullptr) {
    // Drawn for each overlay video even when the chance is 0, so a video's draw from a seed does
    // not depend on the chance.
    const double draw = _random ? _random->NextDouble() : static_cast<double>(engine::Random::Value());
    std::optional<double> failAfter;
    // A failure never comes after the countdown: a 0.5 second video fails at 0.5, not at 1.
    if (draw < _settings.failureChance) failAfter = std::min(kFailAfterSeconds, _settings.durationSeconds);
    _overlay = RewardedVideoOverlay::Create(*this, show, _settings.durationSeconds, failAfter);
  }
  return true;
}

void LocalRewardedVideoSdk::Close(std::uint64_t show, RewardedVideoOutcome outcome, bool answer) {
  Completion completion;
  {
    std::lock_guard guard(_lock);
    // With show 2 on screen, a late report for show 1 is ignored, as is a second report for a show
    // already closed.
    if (show != _show || !_showing) return;
    completion = std::exchange(_showing, nullptr);
    // Set before the completion runs, so a completion that calls Show is refused unless the load
    // time is 0.
    _readyAt = engine::Time::realtimeSinceStartupAsDouble() + _settings.loadSeconds;
  }
  if (RewardedVideoOverlay* overlay = std::exchange(_overlay, nullptr)) {
    overlay->Detach();
    engine::Destroy(overlay->gameObject());
  }
  // Outside the lock: the completion may show the next video.
  if (answer) completion(outcome == RewardedVideoOutcome::Watched);
}

void LocalRewardedVideoSdk::SetReady(bool ready) {
  std::lock_guard guard(_lock);
  _ready = ready;
}

void LocalRewardedVideoSdk::ScriptOutcome(RewardedVideoOutcome outcome) {
  std::lock_guard guard(_lock);
  _outcomes.push_back(outcome);
}

bool LocalRewardedVideoSdk::IsShowing() const {
  std::lock_guard guard(_lock);
  return static_cast<bool>(_showing);
}

engine::GameObject* LocalRewardedVideoSdk::Overlay() const {
  RewardedVideoOverlay* overlay = _overlay;
  return overlay != nullptr ? overlay->gameObject() : nullptr;
}

bool LocalRewardedVideoSdk::FinishShowing() {
  RewardedVideoOutcome outcome = RewardedVideoOutcome::Watched;
  std::uint64_t show = 0;
  {
    std::lock_guard guard(_lock);
    if (!_showing) return false;
    show = _show;
    // A scripted outcome is used up only here, when a video is showing; one that ends through its
    // overlay leaves the queue alone.
    if (!_outcomes.empty()) {
      outcome = _outcomes.front();
      _outcomes.pop_front();
    }
  }
  // The lock is released by now, because Close takes it itself.
  Close(show, outcome);
  return true;
}

std::vector<std::string> LocalRewardedVideoSdk::ShownPlacements() const {
  std::lock_guard guard(_lock);
  return _shown;
}

}  // namespace sdk
