// The support form's template: a white window with the message box, its character counter and the
// send and close buttons.
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace engine {
class RectTransform;
}

namespace isle {

struct PopupStyle;
class SupportFormPopupWelcome;

namespace popup_builders {

PopupManagerView::PopupTemplate SupportFormPopupTemplate(std::shared_ptr<const PopupStyle> style);
// The title screen's copy, left closed under the parent.
SupportFormPopupWelcome* BuildSupportFormPopupWelcome(engine::RectTransform& parent,
                                                      const std::shared_ptr<const PopupStyle>& style);

}  // namespace popup_builders
}  // namespace isle
