// The generic popup's template: a styled window with a header ribbon for the title, a subtitle,
// an icon beside two body texts, two buttons in a row at the bottom and a close button.
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate GenericPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
