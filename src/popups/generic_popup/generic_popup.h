// The dialog most features use: one popup filled from a GenericPopupRequest.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object_ref.h"
#include "src/popups/popup_views/popup.h"

namespace isle {

class GenericPopupBody;
class GenericPopupRequest;

class GenericPopup : public Popup {
 public:
  // Scene data, set by the template's builder.
  void SetGenericPopupBody(GenericPopupBody* body);
  GenericPopupBody* Body() const;

  std::string AnalyticsScreenName() const override;

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;

 private:
  // Closes the request unless it is closed already, so a second press does nothing more.
  void ClosePopupCallback(const std::shared_ptr<GenericPopupRequest>& request);

  engine::ObjectRef<GenericPopupBody> _genericPopupBody;
};

}  // namespace isle
