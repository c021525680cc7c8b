// The title screen's back key: its open popup gets it; with none open the quit confirmation opens in
// the scene's own generic popup.
#pragma once

#include "engine/core/object_ref.h"
#include "src/foundations/back_button_handler/back_button_handler_view_base.h"

namespace isle {

class WelcomeScenePopupManagerView;

class BackButtonHandlerViewWelcome final : public BackButtonHandlerViewBase {
 public:
  void Initialize(GameQuitter& gameQuitter, WelcomeScenePopupManagerView& popupManagerView);

 protected:
  IBackButtonReceiver* GetTopReceiver() override;
  void OpenQuitGamePopup() override;

 private:
  engine::ObjectRef<WelcomeScenePopupManagerView> _popupManagerView;
};

}  // namespace isle
