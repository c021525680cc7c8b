// The template of the newsletter's sign-up popup: a line of text, the address field and the send
// button. Layout numbers come from data/ui/newsletter_popup.json.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

inline constexpr std::string_view NewsletterPopupLayoutPath = "ui/newsletter_popup.json";

namespace popup_builders {

PopupManagerView::PopupTemplate NewsletterPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
