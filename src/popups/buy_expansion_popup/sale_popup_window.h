// Switches a popup's window between its normal look and the sale look (the sale window style with
// the "sale" ribbon and, where the window has one, the time left) while a live sale runs.
#pragma once

#include "engine/core/component.h"
#include "src/popups/popup_views/popup_window_style_type.h"

namespace engine {
class GameObject;
}

namespace isle {

class DateTimeTimerView;
class ILiveOpsEvent;
class PopupWindow;

class SalePopupWindow : public engine::Component {
 public:
  static constexpr PopupWindowStyleType SaleStyle = PopupWindowStyleType::Fancy_Orange;

  // Scene data.
  void Configure(PopupWindow* popupWindow, engine::GameObject* saleRibbon, DateTimeTimerView* eventTimerView = nullptr) {
    _popupWindow = popupWindow;
    _saleRibbon = saleRibbon;
    _eventTimerView = eventTimerView;
  }

  // The sale look while an event is given, else the normal style; true when the sale shows.
  bool TryShowSale(const ILiveOpsEvent* saleEvent, PopupWindowStyleType normalStyle);
  void HideSale();
  bool IsShowingSale() const { return _showingSale; }

 private:
  void ToggleTimer(const ILiveOpsEvent* saleEvent);

  PopupWindow* _popupWindow = nullptr;
  engine::GameObject* _saleRibbon = nullptr;
  DateTimeTimerView* _eventTimerView = nullptr;
  PopupWindowStyleType _normalStyle = PopupWindowStyleType::Square_White;
  bool _showingSale = false;
};

}  // namespace isle
