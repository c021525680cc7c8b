// The request for a chest's opening popup: the rewards of one opened chest, shown until the
// player collects them. It cannot be dismissed, so the rewards are never lost by a stray tap.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class TreasureChestRewards;

class TreasureChestPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "TreasureChestPopup";

  // rewards is not null.
  TreasureChestPopupRequest(std::shared_ptr<TreasureChestRewards> rewards, bool skipToOverview)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::None, true, false,
                     HUDRegionFlags::All()),
        _rewards(std::move(rewards)),
        _skipToOverview(skipToOverview) {}

  const std::shared_ptr<TreasureChestRewards>& Rewards() const { return _rewards; }
  bool SkipToOverview() const { return _skipToOverview; }

 private:
  std::shared_ptr<TreasureChestRewards> _rewards;
  bool _skipToOverview;
};

}  // namespace isle
