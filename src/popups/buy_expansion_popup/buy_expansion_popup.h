// The dialog that offers an expansion block for gold or for cash, each on its own button. While an
// expansion sale runs the window takes its sale look, and each button whose currency the sale and
// the block allow shows the lowered price with the full one crossed out and a badge. The block
// decides whether the player can pay; the dialog closes once the block is open.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "src/economy/currencies/currency.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/popups/popup_views/popup.h"
#include "src/popups/popup_views/popup_window_style_type.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class CurrencySaleButton;
class ExpansionSaleEvent;
class LiveOpsEventQuery;
class PopupWindow;
class SalePopupWindow;
class TextBadge;

class BuyExpansionPopupPurchaseButton : public engine::Component {
 public:
  using OnClickedDelegate = std::function<void(const Currency&)>;

  // Scene data.
  void Configure(engine::GameObject* root, CurrencySaleButton* currencySaleButton, TextBadge* salePercentageBadge,
                 ExpansionDiscountType discountType) {
    _root = root;
    _currencySaleButton = currencySaleButton;
    _salePercentageBadge = salePercentageBadge;
    _discountType = discountType;
  }

  BuyExpansionPopupPurchaseButton& SetPrice(const Currency& fullPrice, const ExpansionSaleEvent* saleEvent,
                                            ExpansionDiscountType allowedDiscountTypes);
  void Show(OnClickedDelegate onClicked);
  void Hide();
  // Bound to the button.
  void OnClicked();

  const Currency& CurrentPrice() const { return _currentPrice; }
  bool IsShown() const;
  bool IsBadgeShown() const;

 private:
  engine::GameObject* _root = nullptr;
  CurrencySaleButton* _currencySaleButton = nullptr;
  ExpansionDiscountType _discountType = ExpansionDiscountType::None;
  TextBadge* _salePercentageBadge = nullptr;
  Currency _currentPrice = Currency::Invalid;
  OnClickedDelegate _onClicked;
};

class BuyExpansionPopup : public Popup {
 public:
  static constexpr PopupWindowStyleType NormalStyle = PopupWindowStyleType::Square_White;

  // Scene data, set by the template's builder.
  struct Parts {
    PopupWindow* popupWindow = nullptr;
    SalePopupWindow* salePopupWindow = nullptr;
    BuyExpansionPopupPurchaseButton* goldPurchaseButton = nullptr;
    BuyExpansionPopupPurchaseButton* cashPurchaseButton = nullptr;
    engine::RectTransform* buyWithGoldMaskTransform = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }
  // The gold button's area, which the expansion tutorial highlights.
  engine::RectTransform* BuyWithGoldMaskTransform() const { return _parts.buyWithGoldMaskTransform; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "buy_expansion"; }
  // Null while closed.
  ExpansionBlockBase* ExpansionBlock() const { return _expansionBlock; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void OnPurchaseClicked(const Currency& toSpend);
  void Unsubscribe();

  Parts _parts;
  LiveOpsEventQuery* _expansionSaleQuery = nullptr;
  ExpansionBlockBase* _expansionBlock = nullptr;
  engine::EventHandle _unlockedHandle = 0;
};

}  // namespace isle
