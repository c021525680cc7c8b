// The full-screen cross-promotion popup's request: skipped when its turn comes once the ad's picture
// is gone.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

namespace CrossPromotion {
class CrossPromoAd;
}

class CrossPromoPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "CrossPromoPopup";

  // isValid: whether the ad still has its picture.
  CrossPromoPopupRequest(std::shared_ptr<CrossPromotion::CrossPromoAd> ad, std::function<bool()> isValid)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false),
        _ad(std::move(ad)),
        _isValid(std::move(isValid)) {}

  const std::shared_ptr<CrossPromotion::CrossPromoAd>& CrossPromoAd() const { return _ad; }
  bool IsValid() const override { return _ad != nullptr && _isValid && _isValid(); }

 private:
  std::shared_ptr<CrossPromotion::CrossPromoAd> _ad;
  std::function<bool()> _isValid;
};

}  // namespace isle
