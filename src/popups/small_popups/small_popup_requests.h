// The requests of the small popups: about us (credits and legal links), the blocking spinner
// shown while a purchase or a deletion runs, and announcements of a downloaded picture.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "src/popups/popup_manager/popup_request.h"
#include "src/popups/spinner_popup/spinner_popup_request.h"

namespace isle {

class LoadedAsset;

class AboutUsPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "AboutUsPopup";
  AboutUsPopupRequest() : PopupRequest(isle::PopupType(PopupTypeName)) {}
};

class AnnouncementPopupRequest : public PopupRequest {
 public:
  // The popup class names the concrete announcement popup.
  AnnouncementPopupRequest(isle::PopupType popupType, std::shared_ptr<const LoadedAsset> loadedAsset,
                           std::function<void()> closeCallback)
      : PopupRequest(std::move(popupType), GameContext::Default, PopupDismissableType::All, false, true),
        _loadedAsset(std::move(loadedAsset)),
        _closeCallback(std::move(closeCallback)) {}

  const std::shared_ptr<const LoadedAsset>& GetLoadedAsset() const { return _loadedAsset; }
  const std::function<void()>& CloseCallback() const { return _closeCallback; }
  // The asset is there, valid, and has its background picture.
  bool IsValid() const override;

 private:
  std::shared_ptr<const LoadedAsset> _loadedAsset;
  std::function<void()> _closeCallback;
};

}  // namespace isle
