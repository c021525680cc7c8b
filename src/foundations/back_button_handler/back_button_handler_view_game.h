// The game scene's back key: the top popup gets it; with none open the quit confirmation joins the
// running popup sequence.
#pragma once

#include "engine/core/object_ref.h"
#include "src/foundations/back_button_handler/back_button_handler_view_base.h"

namespace isle {

class PopupManagerView;

class BackButtonHandlerViewGame : public BackButtonHandlerViewBase {
 public:
  void Initialize(GameQuitter& gameQuitter, PopupManagerView& popupManagerView);

 protected:
  IBackButtonReceiver* GetTopReceiver() override;
  void OpenQuitGamePopup() override;

 private:
  engine::ObjectRef<PopupManagerView> _popupManagerView;
};

}  // namespace isle
