// The ad network's rewarded videos: whether one is loaded, and showing it for a placement. The
// local stand-in plays a video as a real network does, as a full-screen overlay with a countdown and
// a close button (data/Ads/video_settings.json: length, load time, failures); tests script it
// instead: ready or not, and for each video whether the player watches it to the end, skips it or
// it fails.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/object_ref.h"
#include "sdk/instance.h"

namespace engine {
class GameObject;
}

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

class RewardedVideoOverlay;

// The network whose ad the overlay plays: told once how the show `show` ended, and whether anyone
// is to hear of it.
class IVideoOverlayOwner {
 public:
  virtual void Close(std::uint64_t show, RewardedVideoOutcome outcome, bool answer) = 0;

 protected:
  ~IVideoOverlayOwner() = default;
};

struct LocalVideoSettings {
  static constexpr std::string_view File = "Ads/video_settings.json";

  // Off: a video stays on screen until FinishShowing, as tests script it.
  bool overlay = false;
  // The countdown; closing before it ends skips the video.
  double durationSeconds = 5;
  // Real seconds after a video before the next one is ready.
  double loadSeconds = 0;
  // The share of videos that fail to play, drawn from the seed (or the shared generator).
  double failureChance = 0;
  std::optional<std::int32_t> seed;

  // From File; the defaults for what it lacks, out-of-range values clamped, and the overlay off
  // when it cannot be read.
  static LocalVideoSettings Load();
};

class LocalRewardedVideoSdk : public IRewardedVideoSdk, private IVideoOverlayOwner {
 public:
  LocalRewardedVideoSdk() = default;
  explicit LocalRewardedVideoSdk(LocalVideoSettings settings);
  ~LocalRewardedVideoSdk() override;

  bool IsReady() const override;
  bool Show(std::string_view placement, Completion completion) override;

  void SetReady(bool ready);
  // The outcomes of the next videos, in order; a video without one is watched.
  void ScriptOutcome(RewardedVideoOutcome outcome);
  bool IsShowing() const;
  // Closes the video on screen with its (scripted) outcome; false when none is showing.
  bool FinishShowing();
  // The overlay of the video on screen, or null.
  engine::GameObject* Overlay() const;
  const LocalVideoSettings& Settings() const { return _settings; }
  // The placements of the videos started, oldest first.
  std::vector<std::string> ShownPlacements() const;

 private:
  friend class RewardedVideoOverlay;
  // Ends the video `show` (a stale one is ignored) and calls its completion once, if `answer`.
  void Close(std::uint64_t show, RewardedVideoOutcome outcome, bool answer = true) override;

  LocalVideoSettings _settings;
  std::optional<engine::SeededRandom> _random;
  mutable std::mutex _lock;
  bool _ready = true;
  double _readyAt = 0;
  std::uint64_t _show = 0;
  engine::ObjectRef<RewardedVideoOverlay> _overlay;
  std::deque<RewardedVideoOutcome> _outcomes;
  Completion _showing;
  std::vector<std::string> _shown;
};

using RewardedVideoSdk = Instance<IRewardedVideoSdk, LocalRewardedVideoSdk>;

}  // namespace sdk
