// The templates of the dialogs that sell land and show what an expansion holds: the buy-expansion
// dialog and the expansion chest preview, laid out from ui/land_popups.json.
#pragma once

#include <memory>
#include <vector>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct LandPopupsStyle;
struct PopupStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate BuyExpansionPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                          std::shared_ptr<const LandPopupsStyle> layout);
// The expansions' dialogs: buying a block and previewing a chest.
std::vector<PopupManagerView::PopupTemplate> ExpansionPopupTemplates(const std::shared_ptr<const PopupStyle>& style,
                                                            const std::shared_ptr<const LandPopupsStyle>& layout);

}  // namespace popup_builders
}  // namespace isle
