// The template of a character's message: the character standing at the left, the balloon beside it.
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct LandPopupsStyle;
struct PopupStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate CharacterWithMessagePopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                                  std::shared_ptr<const LandPopupsStyle> layout);

}  // namespace popup_builders
}  // namespace isle
