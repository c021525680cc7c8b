// The support form's template: a white window with the message box, its character counter and the
// send and close buttons.
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate SupportFormPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
