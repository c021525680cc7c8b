// The ad network's rewarded videos: whether one is loaded, and showing it for a placement. The
// local stand-in is scripted by tests and the app: ready or not, and for each video whether the
// player watches it to the end, skips it or it fails.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/instance.h"

namespace sdk {

class IRewardedVideoSdk {
 public:
  // True when the video was watched to the end.
  using Completion = std::function<void(bool watched)>;

  virtual ~IRewardedVideoSdk() = default;
  virtual bool IsReady() const = 0;
  // False when no video can start, and completion is never called. Otherwise completion is called
  // once, when the video closes.
  virtual bool Show(std::string_view placement, Completion completion) = 0;
};

enum class RewardedVideoOutcome { Watched, Skipped, Failed };

class LocalRewardedVideoSdk : public IRewardedVideoSdk {
 public:
  bool IsReady() const override;
  bool Show(std::string_view placement, Completion completion) override;

  void SetReady(bool ready);
  // The outcomes of the next videos, in order; a video without one is watched.
  void ScriptOutcome(RewardedVideoOutcome outcome);
  bool IsShowing() const;
  // Closes the video on screen with its outcome; false when none is showing.
  bool FinishShowing();
  // The placements of the videos started, oldest first.
  std::vector<std::string> ShownPlacements() const;

 private:
  mutable std::mutex _lock;
  bool _ready = true;
  std::deque<RewardedVideoOutcome> _outcomes;
  Completion _showing;
  std::vector<std::string> _shown;
};

using RewardedVideoSdk = Instance<IRewardedVideoSdk, LocalRewardedVideoSdk>;

}  // namespace sdk
