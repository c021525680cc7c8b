// The request for the running starter pack's offer; dropped when its turn comes once the pack can
// no longer be shown (ended, or not sold by the store).
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class StarterPack;

class StarterPackPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "StarterPackPopup";

  // canBeShown: whether the pack can still be shown when the request's turn comes.
  StarterPackPopupRequest(std::shared_ptr<isle::StarterPack> starterPack, std::function<bool()> canBeShown)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::BackButton, true,
                     false),
        _starterPack(std::move(starterPack)),
        _canBeShown(std::move(canBeShown)) {}

  const std::shared_ptr<isle::StarterPack>& StarterPack() const { return _starterPack; }
  bool IsValid() const override { return _starterPack != nullptr && _canBeShown && _canBeShown(); }

 private:
  std::shared_ptr<isle::StarterPack> _starterPack;
  std::function<bool()> _canBeShown;
};

}  // namespace isle
