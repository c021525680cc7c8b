// The generic popup of the welcome scene, opened outside the popup queue with a generic request.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object_ref.h"
#include "src/popups/popup_views/welcome_popup.h"

namespace isle {

class GenericPopupBody;
class GenericPopupRequest;

class GenericPopupWelcome : public WelcomePopup {
 public:
  // Scene data, set by the builder.
  void SetGenericPopupBody(GenericPopupBody* body);

  std::string AnalyticsScreenName() const override;
  // Shows the request; its buttons close this popup after their actions.
  void Open(std::shared_ptr<GenericPopupRequest> request);

 protected:
  // The back key and the shade dismiss as the close button does, with the request's closed action.
  void OnHandleCloseClicked() override;

 private:
  using WelcomePopup::Open;

  engine::ObjectRef<GenericPopupBody> _genericPopupBody;
};

}  // namespace isle
