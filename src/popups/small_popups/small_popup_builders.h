// The templates of the spinner and about-us popups.
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate SpinnerPopupTemplate(std::shared_ptr<const PopupStyle> style);
PopupManagerView::PopupTemplate AboutUsPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
