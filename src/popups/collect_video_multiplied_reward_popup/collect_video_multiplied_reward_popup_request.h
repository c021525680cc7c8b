// The request for the dialog that offers a video to multiply a reward, then runs the owner's
// collect action. The dialog never grants the reward itself: the collect action pays
// VideoMultipliedReward::Currency().
#pragma once

#include <functional>
#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class VideoMultipliedReward;

class CollectVideoMultipliedRewardPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "CollectVideoMultipliedRewardPopup";

  // The reward outlives the request (its owner keeps it until it pays it). onCollect may be empty.
  CollectVideoMultipliedRewardPopupRequest(isle::VideoMultipliedReward& videoMultipliedReward,
                                           std::function<void()> onCollect, PopupDismissableType dismissable)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, dismissable),
        _videoMultipliedReward(&videoMultipliedReward),
        _onCollect(std::move(onCollect)) {}

  isle::VideoMultipliedReward& VideoMultipliedReward() const { return *_videoMultipliedReward; }
  const std::function<void()>& OnCollect() const { return _onCollect; }

 private:
  isle::VideoMultipliedReward* _videoMultipliedReward;
  std::function<void()> _onCollect;
};

}  // namespace isle
