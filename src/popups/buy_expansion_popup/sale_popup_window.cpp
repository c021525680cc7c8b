#include "src/popups/buy_expansion_popup/sale_popup_window.h"

#include "engine/core/game_object.h"
#include "src/popups/popup_views/popup_window.h"

namespace isle {

bool SalePopupWindow::TryShowSale(const ILiveOpsEvent* saleEvent, PopupWindowStyleType normalStyle) {
  _normalStyle = normalStyle;
  _showingSale = saleEvent != nullptr;
  if (_popupWindow != nullptr) _popupWindow->ApplyStyle(_showingSale ? SaleStyle : normalStyle);
  if (_saleRibbon != nullptr) _saleRibbon->SetActive(_showingSale);
  return _showingSale;
}

void SalePopupWindow::HideSale() {
  if (_showingSale && _popupWindow != nullptr) _popupWindow->ApplyStyle(_normalStyle);
  _showingSale = false;
  if (_saleRibbon != nullptr) _saleRibbon->SetActive(false);
}

}  // namespace isle
