#include "sdk/ads/rewarded_video_sdk.h"

#include <utility>

namespace sdk {

bool LocalRewardedVideoSdk::IsReady() const {
  std::lock_guard guard(_lock);
  return _ready && !_showing;
}

bool LocalRewardedVideoSdk::Show(std::string_view placement, Completion completion) {
  std::lock_guard guard(_lock);
  if (!_ready || _showing) return false;
  // A completion that does nothing still marks the video as on screen.
  _showing = completion ? std::move(completion) : [](bool) {};
  _shown.emplace_back(placement);
  return true;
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

bool LocalRewardedVideoSdk::FinishShowing() {
  Completion completion;
  RewardedVideoOutcome outcome = RewardedVideoOutcome::Watched;
  {
    std::lock_guard guard(_lock);
    if (!_showing) return false;
    completion = std::exchange(_showing, nullptr);
    if (!_outcomes.empty()) {
      outcome = _outcomes.front();
      _outcomes.pop_front();
    }
  }
  // Outside the lock: the completion may show the next video.
  completion(outcome == RewardedVideoOutcome::Watched);
  return true;
}

std::vector<std::string> LocalRewardedVideoSdk::ShownPlacements() const {
  std::lock_guard guard(_lock);
  return _shown;
}

}  // namespace sdk
