// What the desktop's ad network shows while a rewarded video plays: the video, its progress, a
// countdown of the seconds left and a close button that skips it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "sdk/ads/rewarded_video_sdk.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace sdk {

class RewardedVideoOverlay : public engine::Component {
 public:
  // Builds the overlay for the video `show` of `network`; a video that fails ends after `failAfter`.
  static RewardedVideoOverlay* Create(IVideoOverlayOwner& network, std::uint64_t show, double durationSeconds,
                                      std::optional<double> failAfter);

  double secondsLeft() const { return _secondsLeft; }
  // The close button: skips the video while it plays.
  void OnCloseClicked();
  // The network is gone: the overlay reports to nobody.
  void Detach() { _network = nullptr; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Redraw();
  void End(RewardedVideoOutcome outcome);

  IVideoOverlayOwner* _network = nullptr;
  std::uint64_t _show = 0;
  double _duration = 0;
  double _secondsLeft = 0;
  std::optional<double> _failAfter;
  bool _ended = false;
  engine::Text* _countdown = nullptr;
  engine::Image* _progress = nullptr;
  engine::Image* _picture = nullptr;
};

}  // namespace sdk
