/*
 * Looks the shop up among the popups by its type name, and holds it and the building list of one
 * tab through references that read null once the object is destroyed. Each Take needs a Release
 * before the next one, because the handle of the tab listener is simply overwritten.
 */
#include "src/tutorials/view/tutorial_shop_tab.h"

#include <string>
#include <utility>

#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/shop_popup/shop_building_content.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/popups/shop_popup/shop_popup_request.h"

namespace isle {

void TutorialShopTab::Take(PopupManagerView* popups, ShopMenuTabs tab, std::function<void()> onTabChanged) {
  auto* shop = popups != nullptr ? dynamic_cast<ShopPopup*>(popups->GetPopup(std::string(ShopPopupRequest::PopupTypeName)))
                                 : nullptr;
  _shopPopup = shop;
  _content = shop != nullptr ? shop->GetShopContent<ShopPopupBuildingContent>(tab) : nullptr;
  if (shop != nullptr) {
    _tabHandle = shop->TabChangedEvent.Add([changed = std::move(onTabChanged)](ShopMenuTabs) { changed(); });
  }
}

void TutorialShopTab::Release(bool isDestroyed) {
  if (ShopPopup* shop = _shopPopup.get(); shop != nullptr && _tabHandle != 0) shop->TabChangedEvent.Remove(_tabHandle);
  _tabHandle = 0;
  _shopPopup = nullptr;
  // Must come before _content is cleared, since ToggleScrolling reaches the list through it.
  if (!isDestroyed) ToggleScrolling(true);
  _content = nullptr;
}

ShopPopup* TutorialShopTab::Shop() const { return _shopPopup.get(); }

ShopPopupBuildingContent* TutorialShopTab::Content() const { return _content.get(); }

ShopPopup* TutorialShopTab::TopShop(PopupManagerView* popups) const {
  auto* top = popups != nullptr ? dynamic_cast<ShopPopup*>(popups->TopPopup()) : nullptr;
  // A shop popup other than the held one does not count, and neither does the held shop while
  // another popup covers it.
  return top != nullptr && top == _shopPopup.get() ? top : nullptr;
}

void TutorialShopTab::ToggleScrolling(bool active) const {
  if (ShopPopupBuildingContent* content = _content.get()) content->ToggleScrolling(active);
}

}  // namespace isle
