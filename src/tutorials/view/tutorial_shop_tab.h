// A tutorial view's hold on the shop and on the building list of one of its tabs: it hears the shop
// change tabs, and on release stops listening and lets the list scroll again.
#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/core/object_ref.h"
#include "src/economy/shop/shop_menu_tabs.h"

namespace isle {

class PopupManagerView;
class ShopPopup;
class ShopPopupBuildingContent;

class TutorialShopTab {
 public:
  void Take(PopupManagerView* popups, ShopMenuTabs tab, std::function<void()> onTabChanged);
  // Unless the scene is going away, the list scrolls again.
  void Release(bool isDestroyed);

  ShopPopup* Shop() const;
  ShopPopupBuildingContent* Content() const;
  // The held shop while it is the top popup.
  ShopPopup* TopShop(PopupManagerView* popups) const;
  void ToggleScrolling(bool active) const;

 private:
  engine::ObjectRef<ShopPopup> _shopPopup;
  engine::ObjectRef<ShopPopupBuildingContent> _content;
  engine::EventHandle _tabHandle = 0;
};

}  // namespace isle
